#pragma once
// A button of the step player's panel: Space and Enter press it; the arrows, which would
// move the focus between buttons, go on to the panel as its step keys.

#include <QKeyEvent>
#include <QPushButton>

class PanelButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent *event) override {
        switch (event->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) break;
                click();
                return;
            case Qt::Key_Left:
            case Qt::Key_Right:
            case Qt::Key_Up:
            case Qt::Key_Down:
                event->ignore();
                return;
        }
        QPushButton::keyPressEvent(event);
    }
};

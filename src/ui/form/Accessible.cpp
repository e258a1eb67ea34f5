// What screen readers say of the buttons beyond their captions: the two columns have the
// same captions ("Поиск min" twice, ...), so each button's description, from its design row,
// says which array it works on. The captions, and so the names, stay as designed.

#include "form/Design.h"
#include "form/Form1.h"

void Form1::describeControls() {
    for (int n = 0; n < kControlCount; ++n) {
        const ControlDesign &d = kControlDesign[n];
        if (!d.description) continue;
        QWidget *control = controlOf(*this, d);
        control->setAccessibleDescription(QString::fromUtf8(d.description));
    }
}

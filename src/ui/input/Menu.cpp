// The window's own menu: entering either kind of array by hand or taking a ready-made one,
// and copying the current one as the console lists it. Nothing of it shows until it is
// asked for.

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

#include "arrays/Listing.h"
#include "arrays/StoredArray.h"
#include "form/Form1.h"
#include "form/Texts.h"
#include "input/ArrayInputDialog.h"
#include "input/Presets.h"
#include "text/Utf8.h"
#include "trace/TracePlayer.h"

namespace {
struct PresetEntry {
    presets::Preset preset;
    const char *caption;
};
constexpr PresetEntry kPresetEntries[] = {
    {presets::Preset::Sorted, Text::PresetSorted},
    {presets::Preset::Reversed, Text::PresetReversed},
    {presets::Preset::AllEqual, Text::PresetAllEqual},
    {presets::Preset::RepeatedExtremes, Text::PresetRepeatedExtremes},
    {presets::Preset::EqualNeighbours, Text::PresetEqualNeighbours},
};
}  // namespace

void Form1::contextMenuEvent(QContextMenuEvent *event) {
    // A control without a menu of its own passes its right press on to the window; only the
    // window's own surface, outside every control, has this menu.
    if (event->reason() == QContextMenuEvent::Mouse && childAt(event->pos())) {
        event->ignore();
        return;
    }
    if (event->reason() == QContextMenuEvent::Mouse)
        on_Form1_contextMenu(event->globalPos());
    else
        on_Form1_contextMenu(keyboardMenuPlace());
}

void Form1::keyPressEvent(QKeyEvent *event) {
    // The menu key and Shift+F10, wherever the focus is in the window; the controls pass
    // both on.
    const bool menuKey = event->key() == Qt::Key_Menu && event->modifiers() == Qt::NoModifier;
    const bool shiftF10 = event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier;
    if (menuKey || shiftF10) {
        on_Form1_contextMenu(keyboardMenuPlace());
        return;
    }
    QWidget::keyPressEvent(event);
}

QPoint Form1::keyboardMenuPlace() const {
    // Beside the focused control, so the menu opens where the pupil is looking.
    const QWidget *focus = focusWidget();
    if (focus && focus != this && isAncestorOf(focus))
        return focus->mapToGlobal(focus->rect().center());
    return mapToGlobal(QPoint(width() / 4, height() / 4));
}

void Form1::on_Form1_contextMenu(QPoint globalPos) {
    // The menu is used as a control is: a running trace ends first, so the step player
    // never shows an array that is no longer there.
    if (tracePlayer) tracePlayer->end();
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("ArrayMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(text(Text::MenuEnterArray1), this, [this] { enterArray(false); });
    menu->addAction(text(Text::MenuEnterArray2), this, [this] { enterArray(true); });
    QMenu *ready = menu->addMenu(text(Text::MenuPresets));
    for (bool grid : {false, true}) {
        QMenu *kind = ready->addMenu(text(grid ? Text::InputTitle2 : Text::InputTitle1));
        for (const PresetEntry &e : kPresetEntries)
            kind->addAction(text(e.caption), this,
                            [this, grid, p = e.preset] { installPreset(grid, p); });
    }
    menu->addAction(text(Text::MenuTaskCode), this, &Form1::enterTaskCode);
    menu->addSeparator();
    QAction *copy = menu->addAction(text(Text::MenuCopyArray), this, &Form1::copyArray);
    copy->setShortcut(QKeySequence::Copy);
    copy->setEnabled(wb.Array1Active || wb.Array2Active);
    menu->addSeparator();
    QAction *contrast = menu->addAction(text(Text::MenuContrastColours));
    contrast->setCheckable(true);
    contrast->setChecked(contrastColours);
    connect(contrast, &QAction::toggled, this, &Form1::setContrastColours);
    menu->popup(globalPos);
}

void Form1::enterArray(bool grid) {
    const bool current = grid ? wb.Array2Active : wb.Array1Active;
    auto *dialog = new ArrayInputDialog(grid, current ? arrayListing() : QString(), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this,
            [this, dialog] { installArray(dialog->grid(), dialog->values()); });
    dialog->open();
}

QString Form1::arrayListing() const {
    const StoredArray a = storedArray(wb);
    return listingText(a.begin(), a.count);
}

std::vector<float> Form1::drawPreset(bool grid, presets::Preset preset) {
    // Reseeded as the random buttons are, so a lesson's first choice differs from the last
    // lesson's.
    rng.reseedFromTimeOfDay();
    return presets::make(preset, grid ? kGridCells : kLineLength, [this] { return rng.next(); });
}

void Form1::installPreset(bool grid, presets::Preset preset) {
    installArray(grid, drawPreset(grid, preset));
}

void Form1::copyArray() {
    if (!wb.Array1Active && !wb.Array2Active) return;
    QApplication::clipboard()->setText(arrayListing());
}

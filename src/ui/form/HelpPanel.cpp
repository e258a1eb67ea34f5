// "Вопрос1" and the scroll bar with the four help pictures.

#include <QPixmap>
#include <QStringList>

#include "form/Form1.h"
#include "form/Texts.h"
#include "pictures/HelpPicture.h"
#include "trace/Listings.h"
#include "trace/TracePlayer.h"

namespace {
// The scroll bar's values 1..4: the picture shown, its title, which is also the name screen
// readers give the picture, and the listing it shows. The window, the step player and the
// screen readers all find the pictures here.
struct HelpRow {
    QLabel *Form1::*image;
    int picture;
    const char *title;
};
const HelpRow kHelpRows[] = {
    {&Form1::Image1, 1, Text::HelpMin},
    {&Form1::Image2, 2, Text::HelpMax},
    {&Form1::Image3, 3, Text::HelpSortUp},
    {&Form1::Image4, 4, Text::HelpSortDown},
};
}  // namespace

void Form1::on_Command2_clicked() {
    if (!wb.Question1Shown) {
        Label2->setText(QString::fromUtf8(Text::Task1));
        wb.Question1Shown = true;
        Command2->setText(QString::fromUtf8(Text::Question1));
    } else {
        Label2->setText(QString::fromUtf8(Text::Task2));
        wb.Question1Shown = false;
        Command2->setText(QString::fromUtf8(Text::Question2));
    }
}

QLabel *Form1::helpImage(int number) const {
    return number >= 1 && number <= listings::kCount ? this->*kHelpRows[number - 1].image : nullptr;
}

void Form1::nameHelpPictures() {
    for (const HelpRow &row : kHelpRows)
        (this->*row.image)->setAccessibleName(QString::fromUtf8(row.title));
}

// Image4, Image3, Image2, Image1, in that order.
void Form1::hideHelpPictures() {
    for (int n = listings::kCount; n >= 1; --n) helpImage(n)->setVisible(false);
}

void Form1::showHelpPicture(QLabel *image, int number) {
    // Pictures are made when first shown, so start-up does not wait for them. They are drawn
    // from the listing table at the screen's own pixel ratio, as crisp as the canvas text at
    // 125 or 175 % too; without the PT Sans family the stored ones, drawn at twice their
    // natural size, stand in. Either shows 275 pixels wide.
    constexpr qreal kStoredScale = 2;
    if (image->pixmap().isNull()) {
        const QImage drawn = drawHelpPicture(listings::listing(number), image->devicePixelRatioF());
        QPixmap picture = drawn.isNull()
                              ? QPixmap(QStringLiteral(":/pictures/help%1.png").arg(number))
                              : QPixmap::fromImage(drawn);
        if (drawn.isNull()) picture.setDevicePixelRatio(kStoredScale);
        image->setPixmap(picture);
        // The listing as text, for those who cannot see the picture.
        QStringList lines;
        for (const listings::ListingLine &line : listings::listing(number).lines)
            lines << line.text;
        image->setAccessibleDescription(lines.join(QLatin1Char('\n')));
    }
    image->setVisible(true);
}

void Form1::on_HScroll1_valueChanged() {
    const int value = HScroll1->value();
    // Image4, Image3, Image2, Image1 in that order, showing at most one.
    for (int n = 3; n >= 0; --n) {
        const HelpRow &row = kHelpRows[n];
        if (row.picture == value)
            showHelpPicture(this->*row.image, row.picture);
        else
            (this->*row.image)->setVisible(false);
    }
    if (value >= 1 && value <= listings::kCount)
        Label2->setText(QString::fromUtf8(kHelpRows[value - 1].title));
    else
        Label2->setText(QString());
}

void Form1::followHelpListing() {
    // The player is made when a listing is first shown, so the window at rest is as designed.
    const int value = HScroll1->value();
    if (!tracePlayer && value >= 1 && value <= listings::kCount)
        tracePlayer = new TracePlayer(this);
    if (tracePlayer) tracePlayer->followListing();
}

// The locate-the-extremes quiz: each left press on the canvas is judged against the
// minimum and the maximum of the array as it now stands (quiz/Scoring.h); "Очистка" starts
// afresh.

#include "arrays/StoredArray.h"
#include "canvas/Colour.h"
#include "canvas/NumberText.h"
#include "form/Form1.h"
#include "form/Texts.h"
#include "plot/Plot.h"
#include "quiz/Scoring.h"

void Form1::showVerdict(bool right, float x, float y) {
    Canvas &c = *Picture1;
    c.setDrawWidth(kPressWidth);
    if (right) {
        c.PlotPoint(x, y, colourFromNumber(kRed));
        Label2->setText(QString::fromUtf8(Text::Right));
    } else {
        Graf();  // leaves the draw width at 1, so the blue point is thin
        c.PlotPoint(x, y, colourFromNumber(kBlue));
        Label2->setText(QString::fromUtf8(Text::Wrong));
    }
    c.setDrawWidth(1);
}

void Form1::on_Picture1_mousePressed(int button, int /*shift*/, float x, float y) {
    Picture1->setCurrentPosition(x, y);
    const quiz::Outcome o =
        quiz::scorePress(storedArray(wb), button, x, y, {int(wb.CorrectCount), int(wb.ErrorCount)});
    if (o.verdict != quiz::Verdict::None) showVerdict(o.verdict == quiz::Verdict::Right, x, y);
    wb.CorrectCount = float(o.counts.right);
    wb.ErrorCount = static_cast<std::int16_t>(o.counts.errors);
    if (o.scoreShown) {
        Label2->setVisible(true);
        Label2->setText(QString::fromUtf8(Text::ScoreRight) + countText(o.shown.right) +
                        QString::fromUtf8(Text::ScoreErrors) + countText(o.shown.errors) +
                        QString::fromUtf8(Text::ScoreTail));
    }
}

void Form1::on_Command8_clicked() {
    console.ClearConsole();
    Label1->setText(QString::fromUtf8(Text::MakeAnyArray));
    Picture1->ClearCanvas();
    Оси();
    hideHelpPictures();
    Label2->setText(QString());
    HScroll1->setValue(0);
    wb.CorrectCount = 0;
    wb.ErrorCount = 0;
    Label2->setText(QString());
}

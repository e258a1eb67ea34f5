// The locate-the-extremes quiz: each left press on the canvas is judged against the
// minimum and the maximum of the array as it now stands; "Очистка" starts afresh.

#include "canvas/Colour.h"
#include "canvas/NumberText.h"
#include "form/Form1.h"
#include "form/Texts.h"
#include "quiz/Judge.h"

namespace {
constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;
constexpr int kRightAnswersToScore = 2;
constexpr int kErrorsToScore = 4;
}  // namespace

void Form1::judgePress(bool grid, float x, float y) {
    Canvas &c = *Picture1;
    c.setDrawWidth(kPressWidth);
    float values[kGridCells + 1];
    const int n = currentValues(wb, values);
    if (isExtremePress(values, n, grid ? kGridAxis : kLineAxis, x, y)) {
        c.PlotPoint(x, y, colourFromNumber(kRed));
        Label2->setText(QString::fromUtf8(Text::Right));
        wb.CorrectCount = wb.CorrectCount + 1;
    } else {
        Graf();  // leaves the draw width at 1, so the blue point is thin
        c.PlotPoint(x, y, colourFromNumber(kBlue));
        Label2->setText(QString::fromUtf8(Text::Wrong));
        wb.ErrorCount = static_cast<std::int16_t>(wb.ErrorCount + 1);
    }
    c.setDrawWidth(1);
}

void Form1::on_Picture1_mousePressed(int button, int /*shift*/, float x, float y) {
    Picture1->setCurrentPosition(x, y);
    auto judging = [&] {
        return button == kLeftButton && wb.CorrectCount < kRightAnswersToScore &&
               wb.ErrorCount < kErrorsToScore;
    };
    if (wb.Array1Active && judging()) judgePress(false, x, y);
    if (wb.Array2Active && judging()) judgePress(true, x, y);
    if (button == kRightButton || wb.ErrorCount > kErrorsToScore - 1 ||
        wb.CorrectCount >= kRightAnswersToScore) {
        Label2->setVisible(true);
        Label2->setText(QString::fromUtf8(Text::ScoreRight) + countText(wb.CorrectCount) +
                        QString::fromUtf8(Text::ScoreErrors) + countText(wb.ErrorCount) +
                        QString::fromUtf8(Text::ScoreTail));
        wb.CorrectCount = 0;
        wb.ErrorCount = 0;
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

// Reading typed arrays: a grid's listing as the dialog sees it at every keystroke, and a
// megabyte pasted by mistake, good to its end or wrong at its end, so it is read whole. Also
// one keystroke in the dialog on a grid's listing: the field's change, the reading, the message.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>

#include "arrays/Listing.h"
#include "arrays/Workbench.h"
#include "input/ArrayInputDialog.h"
#include "input/ArrayText.h"

namespace {
QString gridListing() {
    float cells[kGridCells];
    for (int n = 0; n < kGridCells; ++n) cells[n] = float((n * 37) % 201 - 100);
    return listingText(cells, kGridCells);
}

void BM_ReadGridListing(benchmark::State &state) {
    const QString text = gridListing();
    for (auto _ : state) benchmark::DoNotOptimize(arraytext::read(text, kGridCells));
    state.SetBytesProcessed(state.iterations() * text.size() * 2);
}
BENCHMARK(BM_ReadGridListing);

// A megabyte of blanks before a good line: every character is looked at.
void BM_ReadMegabyteGood(benchmark::State &state) {
    const QString text =
        QString(1 << 20, QLatin1Char(' ')) + QStringLiteral("1 2 3 4 5 6 7 8 9 10");
    for (auto _ : state) benchmark::DoNotOptimize(arraytext::read(text, kLineLength));
    state.SetBytesProcessed(state.iterations() * text.size() * 2);
}
BENCHMARK(BM_ReadMegabyteGood)->Unit(benchmark::kMillisecond);

// Half a million values, a bad one at the very end: all of them are read and counted.
void BM_ReadMegabyteOfValues(benchmark::State &state) {
    const QString text = QStringLiteral("5 ").repeated(1 << 19) + QStringLiteral("x");
    for (auto _ : state) benchmark::DoNotOptimize(arraytext::read(text, kLineLength));
    state.SetBytesProcessed(state.iterations() * text.size() * 2);
}
BENCHMARK(BM_ReadMegabyteOfValues)->Unit(benchmark::kMillisecond);

void BM_DialogKeystrokeOnGrid(benchmark::State &state) {
    ArrayInputDialog dialog(true, gridListing(), nullptr);
    dialog.show();
    auto *field = dialog.findChild<QPlainTextEdit *>(QStringLiteral("ArrayInputText"));
    field->moveCursor(QTextCursor::End);
    for (auto _ : state) {
        QTest::keyClick(field, Qt::Key_5);
        QTest::keyClick(field, Qt::Key_Backspace);
    }
    state.SetLabel("two keystrokes per iteration");
}
BENCHMARK(BM_DialogKeystrokeOnGrid)->Unit(benchmark::kMicrosecond);
}  // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

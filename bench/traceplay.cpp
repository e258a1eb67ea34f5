// The step player at its top speed: 500 frames, 10 s at 50 frames a second, each going the
// steps a tick goes at that speed, on the grid sort's trace at the large size; each frame's
// work (the steps and the repaint they cause) timed on the wall clock, and their
// distribution printed. Without QT_SCALE_FACTOR in the
// environment it runs at ratio 2.
//
//   arraylab_bench_traceplay

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "form/Form1.h"
#include "trace/TracePlayer.h"

namespace {
void settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

double percentile(const std::vector<double> &sorted, double p) {
    return sorted[std::min(sorted.size() - 1, size_t(p * double(sorted.size())))];
}
}  // namespace

int main(int argc, char **argv) {
    setenv("QT_SCALE_FACTOR", "2", 0);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("QT_QPA_UPDATE_IDLE_TIME", "0", 1);
    QApplication app(argc, argv);
    Form1 form;
    form.show();
    settle();
    // The large size class, once shown: before, the window would be fitted to the platform's
    // default screen, smaller than the large window.
    form.resize(1400, 800);
    settle();
    form.on_Command6_clicked();
    form.HScroll1->setValue(3);
    TracePlayer *player = form.tracePlayer;
    player->setSpeed(TracePlayer::kMaxSpeed);
    player->forward();
    settle();

    constexpr int kFrames = 10 * trace::Playback::kFramesPerSecond;
    constexpr int kStepsPerFrame = TracePlayer::kMaxSpeed / trace::Playback::kFramesPerSecond;
    std::vector<double> ms;
    ms.reserve(kFrames);
    QElapsedTimer clock;
    for (int n = 0; n < kFrames; ++n) {
        clock.start();
        player->goTo(player->step() + kStepsPerFrame);  // what a tick of the playing clock does
        settle();
        ms.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("step player at %d steps/s, %d frames of %d steps, window %dx%d, pixel ratio %g\n",
                TracePlayer::kMaxSpeed, kFrames, kStepsPerFrame, form.width(), form.height(),
                form.devicePixelRatioF());
    std::printf("frame work ms: min %.3f  median %.3f  p90 %.3f  p99 %.3f  max %.3f\n", ms.front(),
                percentile(ms, 0.5), percentile(ms, 0.9), percentile(ms, 0.99), ms.back());
    const long over = std::count_if(ms.begin(), ms.end(), [](double v) { return v > 4.0; });
    std::printf("frames over 4 ms: %ld\n", over);
    return 0;
}

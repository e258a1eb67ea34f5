#pragma once
// The step player: a compact panel under the help listing on show that runs the listing on a
// copy of the current array, step by step, forward and back. While a trace runs, the line
// executed is marked on the listing and the canvas shows the trace's copy; both are overlays
// over the pictures, which the player never draws into, so ending it shows exactly what was
// there. It reads the Workbench and changes nothing of the window's own.
//
// Keys while the panel has the focus: Space play/pause, Left/Right a step, Home/End the first
// and last step, + and - the speed, Esc ends the trace.

#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QVariantList>
#include <QWidget>
#include <memory>

#include "trace/Recorder.h"

class Form1;
class TraceView;
class LineBand;

class TracePlayer : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int listing READ listing)
    Q_PROPERTY(int step READ step)
    Q_PROPERTY(int steps READ steps)
    Q_PROPERTY(int line READ line)
    Q_PROPERTY(int comparisons READ comparisons)
    Q_PROPERTY(int swaps READ swaps)
    Q_PROPERTY(int updates READ updates)
    Q_PROPERTY(QString narration READ narration)
    Q_PROPERTY(QVariantList values READ values)
    Q_PROPERTY(bool playing READ playing)

public:
    static constexpr int kMinSpeed = 1;  // steps a second
    static constexpr int kMaxSpeed = 50;
    static constexpr int kStartSpeed = 5;

    explicit TracePlayer(Form1 *form);
    ~TracePlayer() override;

    int listing() const;  // 1..4 while a trace runs, 0 when idle
    int step() const;     // 1..steps
    int steps() const;
    int line() const;  // 1-based line of the listing
    int comparisons() const;
    int swaps() const;
    int updates() const;
    QString narration() const;
    QVariantList values() const;  // the trace's copy in storage order
    bool playing() const { return timer_.isActive(); }
    int stepInterval() const { return timer_.interval(); }  // milliseconds from step to step

    // What the overlays show; null when idle.
    const trace::Trace *currentTrace() const { return trace_.get(); }
    const trace::Cursor *cursor() const { return cursor_.get(); }

    void first();
    void back();
    void togglePlay();
    void forward();
    void last();
    void toPassEnd();
    void goTo(int step);  // 1..steps, paused
    void setSpeed(int stepsPerSecond);
    // Ends the trace: the overlays go, the panel says what it does.
    void end();
    // The scroll bar's value changed: the panel stands under the listing on show, or hides.
    void followListing();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void place();
    bool ensureTrace();
    bool currentArray(std::vector<float> &values) const;
    void showStep(int k);
    void tick();
    void showIdle();
    void setNarration(const QString &text);
    void fitNarration();
    bool playerKey(int key);

    Form1 *form_;
    QPushButton *first_, *back_, *play_, *step_, *last_, *pass_;
    QSlider *speed_;
    QLabel *speedLabel_, *status_, *variables_, *narration_;
    QTimer timer_;
    std::unique_ptr<trace::Trace> trace_;
    std::unique_ptr<trace::Cursor> cursor_;
    TraceView *view_;
    LineBand *band_;
    QLabel *bandImage_ = nullptr;  // the image view the band lies on
    bool swallowRelease_ = false;  // a canvas press ended the trace: its release is ours too
};

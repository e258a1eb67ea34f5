#pragma once
// The step player: a compact panel under the help listing on show that runs the listing on a
// copy of the current array, step by step, forward and back. The playing itself is the
// core's (trace::Playback); after each change the panel makes the step's scene
// (trace::sceneOf) and pushes it to its texts, to the view over the canvas (TraceView) and to
// the band on the listing (LineBand). Both overlays lie over pictures the player never draws
// into, so ending it shows exactly what was there. The window ends a running trace before
// any of its own handlers runs (the event table in Form1.cpp); the player changes nothing
// of the window's own.
//
// Keys where no button or slider of the panel takes them: Space play/pause, Left/Right a
// step, Home/End the first and last step, + and - the speed, Esc ends the trace; Space and
// Enter on a focused button press it.

#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QVariantList>
#include <QWidget>

#include "trace/Playback.h"
#include "trace/Variants.h"

class Form1;
class TraceView;
class LineBand;
class TaskStrip;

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
    Q_PROPERTY(int speed READ speed)
    // The task strip (TaskStrip): the question asked, for the checks, and the counts.
    Q_PROPERTY(QString taskKind READ taskKind)
    Q_PROPERTY(int taskPass READ taskPass)
    Q_PROPERTY(int taskPosition READ taskPosition)
    Q_PROPERTY(QString taskVariant READ taskVariant)
    Q_PROPERTY(int taskAnswer READ taskAnswer)
    Q_PROPERTY(int tasksAsked READ tasksAsked)
    Q_PROPERTY(int tasksSolved READ tasksSolved)
    Q_PROPERTY(int tasksShown READ tasksShown)
    Q_PROPERTY(QString taskCode READ taskCode)

public:
    static constexpr int kMinSpeed = trace::Playback::kMinSpeed;  // steps a second
    static constexpr int kMaxSpeed = trace::Playback::kMaxSpeed;
    static constexpr int kStartSpeed = trace::Playback::kStartSpeed;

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
    bool playing() const { return playback_.playing(); }
    int speed() const { return playback_.speed(); }
    int stepInterval() const { return playback_.interval(); }  // milliseconds from tick to tick

    QString taskKind() const;
    int taskPass() const;
    int taskPosition() const;
    QString taskVariant() const;
    int taskAnswer() const;
    int tasksAsked() const;
    int tasksSolved() const;
    int tasksShown() const;
    QString taskCode() const;
    // «Задача»: the task strip opens under the player, or closes.
    void toggleTask();
    // A class's task code was entered: the strip opens on its series.
    void openTaskCode(int code);

    // What the overlays show; null when idle.
    const trace::Trace *currentTrace() const { return playback_.trace(); }
    const trace::Cursor *cursor() const { return playback_.cursor(); }

    void first();
    void back();
    void togglePlay();
    void forward();
    void last();
    void toPassEnd();
    void goTo(int step);  // 1..steps, paused
    // A task's deciding step k (from 0) of the listing run as `variant` changes it.
    void showTaskStep(int k, trace::Variant variant);
    void setSpeed(int stepsPerSecond);
    // Ends the trace: the overlays go, the panel says what it does.
    void end();
    // The scroll bar's value changed: the panel stands under the listing on show, or hides.
    void followListing();
    // The window changed size: the panel and its overlays follow the pictures they lie on.
    void followWindow();
    // A handler of the window has run: the task strip follows the array it left.
    void followArray();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void place();
    int coveredLeft() const;
    void arrange();      // lays out the panel's controls, and the task strip while it is open
    bool ensureTrace();  // false, saying which array to make, where there is none
    void showPlayback();
    void showIdle();
    void setNarration(const QString &text);
    void fitNarration();
    bool playerKey(int key);

    Form1 *form_;
    trace::Playback playback_;
    QPushButton *first_, *back_, *play_, *step_, *last_, *pass_, *task_;
    QSlider *speed_;
    QLabel *speedLabel_, *status_, *narration_;
    QTimer timer_;
    TraceView *view_;
    LineBand *band_;
    QLabel *bandImage_ = nullptr;  // the image view the band lies on
    TaskStrip *taskStrip_;
};

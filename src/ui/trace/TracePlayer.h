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
// step, Home/End the first and last step, + and - the speed, Esc ends the trace, and in self
// mode 1 and 2 answer; Space and Enter on a focused button press it.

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
class SelfPanel;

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
    // Self mode (SelfPanel.cpp): the pupil answers each decision of the listing.
    Q_PROPERTY(bool self READ self)
    Q_PROPERTY(bool waiting READ waiting)
    Q_PROPERTY(int asked READ asked)
    Q_PROPERTY(int right READ right)
    Q_PROPERTY(int wrong READ wrong)
    Q_PROPERTY(int shown READ shown)
    Q_PROPERTY(QString question READ question)
    Q_PROPERTY(QString verdict READ verdict)
    Q_PROPERTY(QString diagnosis READ diagnosis)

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
    bool self() const;
    bool waiting() const;  // a decision waits for the pupil's answer
    int asked() const;     // decisions the pupil answered
    int right() const;
    int wrong() const;
    int shown() const;  // decisions passed by a jump, answered by the listing
    QString question() const;
    QString verdict() const;
    QString diagnosis() const;  // the pupil's wrong rule, named; empty when none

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
    // «Сам»: self mode on starts the listing again from its first step; off goes back to
    // watching where the trace stands.
    void toggleSelf();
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
    void leaveSelf();
    void relayout();

    Form1 *form_;
    trace::Playback playback_;
    QPushButton *first_, *back_, *play_, *step_, *last_, *pass_, *task_;
    QSlider *speed_;
    QLabel *speedLabel_, *status_, *narration_;
    QTimer timer_;
    QPushButton *selfToggle_;
    SelfPanel *self_;
    TraceView *view_;
    LineBand *band_;
    QLabel *bandImage_ = nullptr;  // the image view the band lies on
    TaskStrip *taskStrip_;
};

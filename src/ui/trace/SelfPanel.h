#pragma once
// Self mode of the step player: the pupil runs the listing. At every executed If line the
// playback's gate holds the step, and this panel asks what the listing will do there, takes
// the answer (its two buttons, or the keys 1 and 2), says whether it is the listing's and
// why not, and lets the trace run on, along the listing's path, to the next decision. The
// judging and the score are the core's (trace::SelfScore); this only shows them.
//
// The TracePlayer creates it, places it under its speed row while self mode is on, and tells
// it of every change of the playback; at rest it is hidden and the panel looks as before.

#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <functional>

#include "trace/Playback.h"
#include "trace/SelfJudge.h"

class QKeyEvent;

class SelfPanel : public QWidget {
public:
    SelfPanel(QWidget *player, trace::Playback &playback);

    bool on() const { return on_; }
    // Self mode on a listing's trace about to start, and off again.
    void begin(int listing);
    void leave();
    // The playback changed: ask at a held decision, sum up at the end.
    void follow();
    // A jump went past a decision: shown, not answered. The score line follows once the
    // jump is over, not at each of the thousands a jump may pass.
    void passed() {
        score_.show();
        scoreChanged_ = true;
    }
    void answer(bool yes);
    // Keys 1 and 2 (the top row's or the keypad's, in any layout) answer; true when taken.
    bool takeKey(const QKeyEvent &event);
    // The height it takes at `width`, its first row leaving `reserve` at the right (for the
    // player's «Сам»); `resized` is called when a new text needs another height.
    int heightFor(int width, int reserve);
    std::function<void()> resized;

    const trace::SelfScore &score() const { return score_; }
    bool waiting() const { return on_ && playback_.waiting(); }
    QString question() const { return asked_ >= 0 ? question_->text() : QString(); }
    QString verdict() const { return verdict_; }  // of the last answer
    // What the run comes to, said when the pupil leaves it or it ends.
    QString summary() const {
        const QString said = score_.summary(playback_.atEnd()), remark = score_.remark();
        return remark.isEmpty() ? said : said + QLatin1Char(' ') + remark;
    }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void setVerdict(const QString &said, bool right);
    void setCaptions(bool sort);
    void setText(QLabel *label, const QString &said);  // and asks for a new height if needed
    int questionHeight() const;
    int verdictHeight() const;
    int reserve_ = 0;
    bool scoreChanged_ = false;
    QString verdict_;  // the last answer's

    trace::Playback &playback_;
    trace::SelfScore score_;
    bool on_ = false;
    int asked_ = -1;  // the step whose question shows; -1: none
    QLabel *question_, *verdictLabel_, *scoreLine_;
    QPushButton *yes_, *no_;
};

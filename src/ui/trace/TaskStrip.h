#pragma once
// The task strip of the step player: an exam-style question about the listing on show, run
// on the current array (trace/Tasks.h), a field for the pupil's whole number, «Проверить»
// (also Enter), «Показать», which says the answer and why and puts the player on the step
// that decides it, «Другая задача», the verdict and the count. A question on a changed
// listing lays the changed picture, its line marked, over the help picture while it is asked.
//
// The strip reads the window's state and writes none of it; the player places it and goes to
// the step it is told. A class's task code seeds the series of questions: while the code's
// array is current the strip names the code.

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "trace/Tasks.h"

class Form1;
class TextField;

class TaskStrip : public QWidget {
    Q_OBJECT

public:
    TaskStrip(Form1 *form, QWidget *parent);
    ~TaskStrip() override;

    void open();              // shows the strip with a question of the listing on show
    void close();             // hides it; the counts stay
    void openCode(int code);  // the code's array is current: its series from its first question
    void ask();               // the next question
    void check();             // reads the field and says «Верно» or «Неверно»
    void reveal();            // «Показать»
    // The listing on show or the array may have changed: a question of the old one goes.
    void follow();

    int heightFor(int width) const;  // the strip's height at this width

    // What the checks read.
    QString kind() const { return asked_ ? QLatin1String(question_.kind->id) : QString(); }
    int pass() const { return asked_ ? question_.pass : 0; }
    int position() const { return asked_ ? question_.position : 0; }
    QString variant() const {
        return asked_ ? QLatin1String(trace::variantId(question_.variant)) : QString();
    }
    int answer() const { return asked_ ? solution().answer : 0; }
    int tasksAsked() const { return tasksAsked_; }
    int tasksSolved() const { return tasksSolved_; }
    int tasksShown() const { return tasksShown_; }
    QString code() const { return codeShown() ? QString::number(code_) : QString(); }

    // Puts the player on a step (from 0) of the listing as it reads.
    std::function<void(int step, trace::Variant variant)> goToStep;
    // The strip's height may have changed with a new question: the player lays it out again.
    std::function<void()> resized;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layOut();
    int lines(int n) const;
    int textHeight(const QLabel *label, int width, int least) const;
    int countRowHeight(int width) const;
    int countHeight(int width) const;
    void fit(const QLabel *changed);
    bool current(const std::vector<float> &values, int listing) const;  // the question's own
    bool codeShown() const;
    void showCount();
    void say(const QString &verdict);
    void showChangedPicture();
    struct ChangedPart {
        QPixmap pixmap;  // the changed picture where it differs; null without the font
        QRect place;     // where that lies on the help picture
    };
    ChangedPart changedPart(const QLabel *image);
    void hideChangedPicture();

    Form1 *form_;
    QLabel *questionText_, *verdict_, *count_;
    TextField *answer_;
    QPushButton *check_, *show_, *next_;
    std::optional<trace::TaskSeries> series_;
    trace::Question question_;
    // Worked out when first needed: asking shows the question without running the listing.
    mutable std::optional<trace::Solution> solution_;
    const trace::Solution &solution() const;
    bool asked_ = false, solved_ = false, shown_ = false;
    int tasksAsked_ = 0, tasksSolved_ = 0, tasksShown_ = 0;
    struct {
        int question = 0, count = 0, verdict = 0;
    } laid_;                         // the heights the strip was last laid out for
    int code_ = 0;                   // the last code entered; 0: none
    std::vector<float> codeValues_;  // its array, [1..count]
    QLabel *changed_ = nullptr;      // the changed picture over the help picture
    std::map<std::tuple<int, trace::Variant, qreal>, ChangedPart> pictures_;  // drawn so far
};

#include "form/Form1.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "canvas/CanvasOverlay.h"
#include "canvas/Colour.h"
#include "form/Design.h"
#include "form/Fonts.h"
#include "form/Placement.h"
#include "form/Texts.h"
#include "trace/TracePlayer.h"

namespace {
QFont designFont(double points, bool bold) {
    QFont f(installedDesignFamily());
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

void paintBackground(QWidget *w, std::uint32_t colour, QPalette::ColorRole role) {
    QPalette pal = w->palette();
    pal.setColor(role, colourFromNumber(colour));
    w->setPalette(pal);
}

// The window as screen readers see it: its controls, then the text console printed on its
// own surface, which has no widget of its own.
class Form1Accessible : public QAccessibleWidget {
public:
    explicit Form1Accessible(Form1 *form) : QAccessibleWidget(form, QAccessible::Window) {}
    int childCount() const override { return QAccessibleWidget::childCount() + 1; }
    QAccessibleInterface *child(int index) const override {
        if (index == QAccessibleWidget::childCount()) return console();
        return QAccessibleWidget::child(index);
    }
    int indexOfChild(const QAccessibleInterface *child) const override {
        if (child == console()) return QAccessibleWidget::childCount();
        return QAccessibleWidget::indexOfChild(child);
    }
    // The console lies under every control, so a point off the controls is the console.
    QAccessibleInterface *childAt(int x, int y) const override {
        if (QAccessibleInterface *control = QAccessibleWidget::childAt(x, y)) return control;
        return rect().contains(x, y) ? console() : nullptr;
    }

private:
    QAccessibleInterface *console() const {
        return static_cast<Form1 *>(widget())->console.accessible(
            QString::fromUtf8(Text::ConsoleName));
    }
};

// The canvas is a picture: its description says what kind of plot it holds (Оси and the
// series plot keep it current), and its text reads the plot out, values and found extreme;
// the text interface is what the accessibility bus passes on (Qt 6.4 gives it no picture
// description), the picture's description says the same where a platform asks for it.
class CanvasAccessible : public QAccessibleWidget,
                         public QAccessibleImageInterface,
                         public QAccessibleTextInterface {
public:
    explicit CanvasAccessible(QWidget *canvas) : QAccessibleWidget(canvas, QAccessible::Graphic) {}
    void *interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ImageInterface) return static_cast<QAccessibleImageInterface *>(this);
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    // The picture.
    QString imageDescription() const override { return account(); }
    QSize imageSize() const override { return widget()->size(); }
    QPoint imagePosition() const override { return widget()->mapToGlobal(QPoint(0, 0)); }
    // The text: read only, with no selection and no caret of its own.
    QString text(int start, int end) const override { return account().mid(start, end - start); }
    using QAccessibleWidget::text;
    int characterCount() const override { return int(account().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void selection(int, int *start, int *end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int *start, int *end) const override {
        *start = 0;
        *end = characterCount();
        return QString();
    }

private:
    QString account() const {
        const auto *form = qobject_cast<const Form1 *>(widget()->parentWidget());
        return form ? form->plotAccount() : QString();
    }
};

QAccessibleInterface *accessibleFactory(const QString &className, QObject *object) {
    if (!object || !object->isWidgetType()) return nullptr;
    if (className == QLatin1String("Form1"))
        return new Form1Accessible(static_cast<Form1 *>(object));
    // The canvas is a picture; Оси and the series plot keep its description current.
    if (className == QLatin1String("Canvas"))
        return new CanvasAccessible(static_cast<QWidget *>(object));
    return nullptr;
}
}  // namespace

// The children outlive this body: a control that loses focus as it goes (the canvas hides its
// cursor then) must not call a handler of the window that is already being taken apart.
// The step player lies over the window's pictures, so it goes first, while the window is whole.
Form1::~Form1() {
    delete tracePlayer;
    tracePlayer = nullptr;
    for (QObject *child : findChildren<QObject *>()) disconnect(child, nullptr, this, nullptr);
}

Form1::Form1(QWidget *parent) : QWidget(parent) {
#ifdef ARRAYLAB_HAVE_PICTURES
    // The help pictures are compiled into the static library, which does not register them.
    Q_INIT_RESOURCE(pictures);
#endif
    ensureFontSubstitutions();
    static const bool accessibleInstalled = (QAccessible::installFactory(accessibleFactory), true);
    (void)accessibleInstalled;
    setWindowTitle(QString::fromUtf8(Text::Form1));
    paintBackground(this, kWindowBackground, QPalette::Window);
    setAutoFillBackground(true);
    const QFont windowFont = designFont(kWindowFontPoints, true);
    setFont(windowFont);
    console.setFont(windowFont);
    console.setColour(palette().color(QPalette::WindowText));
    createControls();
    connectEvents();
    // The design place and size, kept on the screen: at 175 or 200 % the design place times
    // the scale would put the panel past the screen's edge.
    const QRect design(twipsToPixels(kDesignScreenLeft), twipsToPixels(kDesignScreenTop),
                       twipsToPixels(kDesignInnerWidth), twipsToPixels(kDesignInnerHeight));
    QScreen *screen = QGuiApplication::screenAt(design.center());
    if (!screen) screen = QGuiApplication::primaryScreen();
    const QRect placed = screen ? keptOnScreen(design, screen->availableGeometry()) : design;
    resize(placed.size());
    move(placed.topLeft());
    on_Form1_load();
}

void Form1::createControls() {
    const QFont windowFont = font();
    std::vector<std::pair<int, QWidget *>> tabStops;
    for (int n = 0; n < kControlCount; ++n) {
        const ControlDesign &d = kControlDesign[n];
        const QString caption = d.caption ? QString::fromUtf8(d.caption) : QString();
        const QFont font = d.fontPoints > 0 ? designFont(d.fontPoints, d.bold) : windowFont;
        // The new control goes straight into its member, whose type the design table
        // matches to the kind (checked when the table is compiled).
        auto set = [this, &d](auto *control) {
            using Widget = std::remove_pointer_t<decltype(control)>;
            this->*std::get<MemberOf<Widget>>(d.member) = control;
            return control;
        };
        QWidget *w = nullptr;
        switch (d.kind) {
            case ControlKind::Button: {
                auto *b = set(new QPushButton(caption, this));
                if (d.background != kSystemColour) {
                    // The graphical style: the button face takes the design colour.
                    paintBackground(b, static_cast<std::uint32_t>(d.background), QPalette::Button);
                }
                w = b;
                break;
            }
            case ControlKind::CheckBox: {
                auto *c = set(new QCheckBox(caption, this));
                paintBackground(c, static_cast<std::uint32_t>(d.background), c->backgroundRole());
                c->setAutoFillBackground(true);
                w = c;
                break;
            }
            case ControlKind::ScrollBar: {
                auto *s = set(new QScrollBar(Qt::Horizontal, this));
                s->setRange(0, 4);
                s->setSingleStep(1);
                s->setPageStep(1);
                s->setValue(0);
                // A tab stop, so the arrow keys can move it. A horizontal QScrollBar inverts
                // its keys by default (Right lowers the value); Right should go forward.
                s->setFocusPolicy(Qt::StrongFocus);
                s->setInvertedControls(false);
                // The style draws no focus on a scroll bar; a frame over it shows the focus.
                new FocusFrameOverlay(s);
                // Qt's own menu of scroll commands, in English, is none of the design's: the
                // right button goes on to the window, as on every other control.
                s->setContextMenuPolicy(Qt::NoContextMenu);
                w = s;
                break;
            }
            case ControlKind::Label: {
                auto *l = set(new QLabel(caption, this));
                l->setWordWrap(true);
                l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
                // Labels keep the system's colours and hide the console text beneath them.
                // Every role is marked as set, or the window's grey would be inherited.
                QPalette system = QApplication::palette(l);
                system.setResolveMask(~QPalette::ResolveMask(0));
                l->setPalette(system);
                l->setAutoFillBackground(true);
                w = l;
                break;
            }
            case ControlKind::Image: {
                auto *l = set(new QLabel(this));
                l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
                l->hide();
                w = l;
                break;
            }
            case ControlKind::Canvas: {
                auto *c = set(new Canvas(this));
                c->setFocusPolicy(Qt::StrongFocus);
                w = c;
                break;
            }
        }
        w->setObjectName(QString::fromLatin1(d.name));
        w->setFont(font);
        w->setGeometry(twipsToPixels(d.left), twipsToPixels(d.top), twipsToPixels(d.width),
                       twipsToPixels(d.height));
        if (d.tabOrder != kNoTabStop && w->focusPolicy() != Qt::NoFocus)
            tabStops.emplace_back(d.tabOrder, w);
    }
    std::sort(tabStops.begin(), tabStops.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });
    for (size_t n = 1; n < tabStops.size(); ++n)
        setTabOrder(tabStops[n - 1].second, tabStops[n].second);

    // Screen readers say a control's caption; these have none, so they get a name that says
    // what they show.
    HScroll1->setAccessibleName(QString::fromUtf8(Text::HelpScrollName));
    Picture1->setAccessibleName(QString::fromUtf8(Text::CanvasName));
    describeControls();
    nameHelpPictures();
}

// The event table: each control's event reaches the one handler named after it, as its
// design row says. Using a control whose row says so ends a running trace of the step
// player first, so the handler then does exactly what it does without a player.
void Form1::connectEvents() {
    for (int n = 0; n < kControlCount; ++n) {
        const ControlDesign &d = kControlDesign[n];
        if (!d.handler) continue;
        auto run = [this, &d] {
            if (d.endsTrace) endTrace();
            (this->*d.handler)();
            if (d.endsTrace && tracePlayer) tracePlayer->followArray();
        };
        QWidget *control = controlOf(*this, d);
        switch (d.kind) {
            case ControlKind::Button:
                connect(static_cast<QPushButton *>(control), &QPushButton::clicked, this, run);
                break;
            // The check box's event follows its value, so a value the program sets raises it
            // only when it changes; so does the scroll bar's.
            case ControlKind::CheckBox:
                connect(static_cast<QCheckBox *>(control), &QCheckBox::toggled, this, run);
                break;
            case ControlKind::ScrollBar:
                connect(static_cast<QScrollBar *>(control), &QScrollBar::valueChanged, this, run);
                break;
            default:
                break;
        }
    }
    // After the designed handler has shown the picture.
    connect(HScroll1, &QScrollBar::valueChanged, this, &Form1::followHelpListing);
    connect(Picture1, &Canvas::clicked, this, &Form1::on_Picture1_clicked);
    connect(Picture1, &Canvas::mousePressed, this, &Form1::on_Picture1_mousePressed);
    connect(Picture1, &Canvas::cursorMoved, this, &Form1::on_Picture1_cursorMoved);
    connect(Picture1, &Canvas::keyPressDone, this, &Form1::on_Picture1_keyPressDone);
    // A press or a key on the canvas while the trace's view covers it only ends the trace:
    // it is not judged, since the pupil could not see the array being judged.
    connect(Picture1, &Canvas::usedWhileCovered, this, &Form1::endTrace);
    // Ctrl+C anywhere in the window copies the current array.
    connect(new QShortcut(QKeySequence::Copy, this), &QShortcut::activated, this,
            &Form1::copyArray);
}

void Form1::endTrace() {
    if (tracePlayer) tracePlayer->end();
}

void Form1::on_Form1_load() {
    Picture1->SetWorldScale();
    wb.Array1Active = false;
    wb.Array2Active = false;
    Check1->setChecked(false);
    wb.Question1Shown = false;
    hideHelpPictures();
    HScroll1->setValue(0);
}

QString Form1::consoleText() const { return console.text(); }


void Form1::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    if (placedWithFrame_ || !windowHandle()) return;
    placedWithFrame_ = true;
    // Once shown the frame is known where the desktop has drawn it: the frame too must fit.
    const QRect frame = frameGeometry(), inner = geometry();
    const QRect area = screen() ? screen()->availableGeometry() : QRect();
    if (area.isEmpty() || area.contains(frame)) return;
    const QRect kept = keptOnScreen(frame, area);
    resize(kept.width() - (frame.width() - inner.width()),
           kept.height() - (frame.height() - inner.height()));
    move(kept.topLeft());
}

void Form1::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    on_Form1_resized();
    if (tracePlayer) tracePlayer->followWindow();
}

void Form1::paintEvent(QPaintEvent *event) {
    QPainter p(this);
    console.paint(p, event->rect());
}

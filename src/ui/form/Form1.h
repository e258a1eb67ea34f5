#pragma once
// The one window of the program and THE MAP of its code: every handler and shared routine,
// grouped by the folder that defines it.
//
// Data flows one way: a Qt event -> its connection in the event table (Form1.cpp) -> the
// handler named after its control and event -> the shared routines (Оси, Graf, мин, ...) ->
// the Workbench fields and the canvas and console operations -> Qt paints.
//
// The window's files are in src/ui, the core's in src/core, each tree its library's only
// include root. One row per control (form/Design.cpp) carries its design values, handler,
// anchors, screen readers' description, the array it works on and whether it ends a trace;
// the event table, the layout, the descriptions and the search and sort tables read it.
//
// Under the window lies the core library (arraylab_core, Qt Core only, no widget): the
// Workbench and its storage order (arrays/StoredArray.h), the generator, the listing table
// and the listings' one body (trace/Body.h), which scanExtreme and bubbleSort run for the
// buttons, the listing text and the sorts' console rule (arrays/Listing.h), the quiz box test
// and scoring, the step player's playback and scene, the world map, number text and colour
// numbers. Everything here is built on it; nothing in it calls up.

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>
#include <array>
#include <optional>
#include <vector>

#include "arrays/Random.h"
#include "arrays/Workbench.h"
#include "canvas/Canvas.h"
#include "canvas/TextConsole.h"

class QApplication;
struct SearchRow;
struct SortRow;
struct ArrayKind;
class TracePlayer;
namespace presets {
enum class Preset;
}

// form/Desktop.cpp: the menu entry's name, the window icon and Qt's texts in the system's
// language, set once before the window is made.
void joinDesktop(QApplication &app);

class Form1 : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString consoleText READ consoleText)

public:
    explicit Form1(QWidget *parent = nullptr);
    ~Form1() override;  // the controls' signals cut first: none reaches a half-gone window

    // ---- form/: construction, event table, load (Form1.cpp) ----
    void on_Form1_load();         // world scale, flags, check box, pictures, scroll bar
    QString consoleText() const;  // every console line since the last clear
    void endTrace();              // a control is used: a running trace ends before it acts
    // ---- form/Layout.cpp ----
    void on_Form1_resized();  // anchors the controls to the lower right, size class, axes
    // ---- form/HelpPanel.cpp ----
    void on_Command2_clicked();           // "Вопрос1": the two task texts in turn
    void on_HScroll1_valueChanged();      // shows one help picture with its title
    void hideHelpPictures();              // Image4, Image3, Image2, Image1, in that order
    QLabel *helpImage(int number) const;  // the picture of listing 1..4; null for others
    void nameHelpPictures();              // each picture's name for screen readers: its title
    void followHelpListing();             // the step player follows the listing on show

    // ---- arrays/Generation.cpp ----
    void on_Command1_clicked();               // "Массив1": a random array of 10 values
    void on_Command6_clicked();               // "Массив2": a random 10 x 10 grid
    void makeArray(const ArrayKind &kind);    // one row of the generation table: draw, install
    std::vector<float> drawArray(bool grid);  // reseeds, draws Span, Shift and the values
    // Makes the given values (storage order) the current array of that kind, exactly as a new
    // random one: pictures hidden, listing, flags, Оси, Graf, status text, мин and макс.
    void installArray(bool grid, const std::vector<float> &values);
    // ---- arrays/Search.cpp ----
    void мин();                         // remembers the minimum and its position (quiz target)
    void макс();                        // remembers the maximum and its position (quiz target)
    void on_Command4_clicked();         // "Поиск min", one-dimensional
    void on_Command5_clicked();         // "Поиск max", one-dimensional
    void on_Command9_clicked();         // "Поиск min", grid
    void on_Command10_clicked();        // "Поиск max", grid
    void search(const SearchRow &row);  // one row of the search table
    // ---- arrays/Sorts.cpp ----
    void on_Command11_clicked();         // "Сорт1>": one-dimensional, ascending
    void on_Command14_clicked();         // "Сорт1<": one-dimensional, descending
    void on_Command13_clicked();         // "Сорт2>": grid, ascending
    void on_Command12_clicked();         // "Сорт2<": grid, descending
    void sortArray(const SortRow &row);  // one row of the sort table
    // ---- arrays/ConsoleListing.cpp ----
    void listArray();  // the current array on the console: one line, or ten for the grid

    // ---- plot/Axes.cpp ----
    void Оси();  // clears the canvas and draws the axes, ticks and labels
    // ---- plot/Series.cpp ----
    void Graf();                       // plots the current array in a new random colour
    void График();                     // plots the one-dimensional array
    void График1();                    // Оси, then the one-dimensional array
    void drawSeries(bool grid);        // one series: dots of width 4, lines when "Линии"
    void on_Check1_clicked();          // "Линии": redraws with or without lines
    void on_Command15_clicked();       // "График1"
    void on_Command16_clicked();       // "График2": replots the grid over what is there
    void on_Picture1_clicked();        // a click on the canvas: fresh axes and series
    void setContrastColours(bool on);  // the window menu's choice: series drawn to be seen
    QString plotAccount() const;       // the canvas in words: values plotted, the extreme found
    void plotAccountChanging();        // before it changes: screen readers hear the new one once
    // ---- plot/Markers.cpp: sort1 and sort2 keep their design names but sort nothing ----
    void sort1();               // red marker and value of the found one-dimensional extreme
    void sort2();               // the same for the grid
    void drawMarker(double x);  // the marker at x and the found value
    // ---- plot/Values.cpp ----
    void on_Command7_clicked();  // "Значения": labels every point with its value
    // ---- plot/Points.cpp ----
    void on_Command3_clicked();  // "Точки": lists the values again and replots

    // ---- quiz/Quiz.cpp ----
    void on_Picture1_mousePressed(int button, int shift, float x, float y);  // scores a press
    void showVerdict(bool right, float x, float y);  // "Верно" or "Ошибка" for a judged press
    void on_Command8_clicked();  // "Очистка": clears console and canvas, resets the counts
    // ---- quiz/Keyboard.cpp ----
    void on_Picture1_cursorMoved(int position);  // the canvas says where the cursor stands
    void on_Picture1_keyPressDone();  // ... and, after an answer from the keyboard, the verdict
    QString plotDescription() const;  // what the canvas shows: bare axes or which array

    // ---- input/Menu.cpp: the teacher's own arrays ----
    void on_Form1_contextMenu(QPoint globalPos);  // the window's menu: enter either kind, copy
    void enterArray(bool grid);        // the input dialog of that kind; OK installs its values
    void copyArray();                  // the current array on the clipboard (also Ctrl+C)
    QString arrayListing() const;      // the current array as the console lists it, or empty
    QPoint keyboardMenuPlace() const;  // where the menu opens from the keyboard
    // "Готовые массивы": reseeds and draws a ready-made array of that kind; installs it.
    std::vector<float> drawPreset(bool grid, presets::Preset preset);
    void installPreset(bool grid, presets::Preset preset);
    // ---- input/TaskCode.cpp: a class's task code ----
    void enterTaskCode();            // the code's dialog; OK installs the code's task
    void installTaskCode(int code);  // its array installed, its listing shown, the strip open

    // ---- state ----
    Workbench wb;
    // Series drawn at 3 : 1 on white and never in the marker's red; the menu turns it off.
    bool contrastColours = true;
    QString plottedValues, foundExtreme;       // what plotAccount says, kept as the plot is drawn
    std::optional<QString> plotAccountBefore;  // what it said before the handler now running
    Random rng;
    TextConsole console{this};

    // ---- controls, named as designed; the design table (Design.cpp) sets each one ----
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr,
                *Command5 = nullptr, *Command6 = nullptr, *Command7 = nullptr, *Command8 = nullptr,
                *Command9 = nullptr, *Command10 = nullptr, *Command11 = nullptr,
                *Command12 = nullptr, *Command13 = nullptr, *Command14 = nullptr,
                *Command15 = nullptr, *Command16 = nullptr;
    QCheckBox *Check1 = nullptr;
    QScrollBar *HScroll1 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr;
    QLabel *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr, *Image4 = nullptr;
    // The canvas: draw state, world map and operations; its speed machinery lives in
    // canvas/CanvasEngine, and a plain path (setPlain, and a test's twin told every drawing)
    // draws everything with the painter for the checks. Оси draws its axes through drawKeptPicture.
    Canvas *Picture1 = nullptr;

    // ---- trace/: the step player (TracePlayer.cpp, TraceView.cpp, LineBand.cpp) ----
    // Under the help listing on show; runs it step by step on a copy of the current array.
    // The playing is the core's trace::Playback and each step's marks its trace::Scene; the
    // panel pushes the scene to its view over the canvas and its band over the listing. It
    // reads the current array through storedArray and writes nothing of the window's. Made
    // when a listing is first shown: null until then; endTrace ends a running trace. Its task
    // strip (TaskStrip.cpp) asks questions of the listing on show.
    TracePlayer *tracePlayer = nullptr;

protected:
    void showEvent(QShowEvent *event) override;  // keeps the window and its frame on the screen
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;  // the right button's menu
    void keyPressEvent(QKeyEvent *event) override;             // the menu key, Shift+F10

private:
    bool placedWithFrame_ = false;
    void createControls();    // from the design table (Design.cpp), setting each member
    void describeControls();  // which array each button works on (Accessible.cpp)
    void connectEvents();     // the event table
    void showHelpPicture(QLabel *image, int number);  // loads a picture when first shown
};

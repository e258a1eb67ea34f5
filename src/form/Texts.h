/*
 * Holds the Russian wording as narrow strings that callers decode as UTF-8, as on_Command3_clicked
 * does with QString::fromUtf8; a Latin-1 conversion would garble the Cyrillic. Some entries are
 * complete captions or sentences, while others are pieces to be joined or patterns with %1 and %2,
 * so their spaces and markers matter as much as their words.
 */
#pragma once
// Every text the pupil sees, written once.

namespace Text {
// Captions at design.
inline constexpr char Form1[] = "Form1";
inline constexpr char Array1Button[] = "Массив1";
inline constexpr char Array2Button[] = "Массив2";
inline constexpr char Question1[] = "Вопрос1";
inline constexpr char Question2[] = "Вопрос2";
inline constexpr char Points[] = "Точки";
// SearchMin and SearchMax each caption two buttons, one per array, so an edit here changes both.
// The caption does not say which array is meant; the button's colour and column do.
inline constexpr char SearchMin[] = "Поиск min";
inline constexpr char SearchMax[] = "Поиск max";
inline constexpr char Values[] = "Значения";
inline constexpr char Clear[] = "Очистка";
inline constexpr char Sort1Up[] = "Сорт1>";
inline constexpr char Sort1Down[] = "Сорт1<";
inline constexpr char Sort2Up[] = "Сорт2>";
inline constexpr char Sort2Down[] = "Сорт2<";
inline constexpr char Plot1[] = "График1";
inline constexpr char Plot2[] = "График2";
inline constexpr char Lines[] = "Линии";
// Just the starting text of Label1: the plot handlers later replace it, for instance with
// MakeAnyArray.
inline constexpr char Label1Start[] = "Локализация массива";
inline constexpr char Label2Start[] = "Вопросы";

// Hints when the needed array does not exist.
inline constexpr char MakeArray1[] = "Создайте одномерный массив";
inline constexpr char MakeArray2[] = "Создайте двумерный массив";
inline constexpr char MakeAnyArray[] = "Создайте какой-нибудь массив";
// Quotes the caption in Lines, as ScoreTail quotes the one in Clear; rename a control and its
// quoted name has to follow by hand.
inline constexpr char TurnOnLines[] = "Включите 'Линии'";

// Status lines.
inline constexpr char Array1Made[] = "Локализация одномерного массива.  Укажите min и max мышкой";
inline constexpr char Array2Made[] = "Локализация двумерного массива.  Укажите min и max мышкой";
inline constexpr char Array1MinFound[] = "Локализация одномерного массива, поиск min";
inline constexpr char Array1MaxFound[] = "Локализация одномерного массива, поиск max";
inline constexpr char Array2MinFound[] = "Локализация двумерного массива, поиск min";
inline constexpr char Array2MaxFound[] = "Локализация двумерного массива, поиск max";
inline constexpr char Array1SortedUp[] =
    "Локализация одномерного массива отсортированного по возрастанию";
inline constexpr char Array1SortedDown[] =
    "Локализация одномерного массива отсортированного по убыванию";
inline constexpr char Array2SortedUp[] =
    "Локализация двумерного массива отсортированного по возрастанию";
inline constexpr char Array2SortedDown[] =
    "Локализация двумерного массива отсортированного по убыванию";

// Console labels of the search results.
inline constexpr char MinIs[] = "min=";
inline constexpr char MaxIs[] = "max=";
// Differs from MaxIs by the space before the equals sign, so swapping one for the other changes
// the console output.
inline constexpr char GridMaxIs[] = "max =";

// The quiz.
inline constexpr char Right[] = "Верно";
inline constexpr char Wrong[] = "Ошибка";
// The three score pieces carry their own spacing and the full stop, ready to be joined around two
// counts: 7 and 2 give "Правильных ответов 7.  Ошибок 2", then the tail.
inline constexpr char ScoreRight[] = "Правильных ответов ";
inline constexpr char ScoreErrors[] = ".  Ошибок ";
inline constexpr char ScoreTail[] = "                  Нажми 'Очистка'";

// The question and help panel.
inline constexpr char Task1[] = "1. Исследуйте одномерный массив: поиск max, min; сортировку.";
inline constexpr char Task2[] = "2. Исследуйте двумерный массив: поиск max, min; сортировку.";
inline constexpr char HelpMin[] = "Поиск min.";
inline constexpr char HelpMax[] = "Поиск max.";
inline constexpr char HelpSortUp[] = "Сортировка по возрастанию.";
inline constexpr char HelpSortDown[] = "Сортировка по убыванию.";

// What screen readers say: names of the controls without a caption, and what the canvas shows.
inline constexpr char CanvasName[] = "График массива";
inline constexpr char ConsoleName[] = "Значения массива и результаты поиска";
inline constexpr char HelpScrollName[] = "Картинки-подсказки";
inline constexpr char PlotAxesOnly[] = "оси без графика";
// The sizes 10 and 100 are written into these descriptions and do not follow kLineLength or
// kGridCells.
inline constexpr char PlotLine[] = "одномерный массив, 10 точек";
inline constexpr char PlotGrid[] = "двумерный массив, 100 точек";

// The teacher's own arrays: the window's menu, the input dialog and what it says of a wrong
// text (%1, %2 are filled in by the program).
inline constexpr char MenuEnterArray1[] = "Ввести одномерный массив…";
inline constexpr char MenuEnterArray2[] = "Ввести двумерный массив…";
inline constexpr char MenuCopyArray[] = "Копировать массив";
inline constexpr char InputTitle1[] = "Одномерный массив";
inline constexpr char InputTitle2[] = "Двумерный массив";
inline constexpr char InputRule1[] =
    "Введите 10 целых чисел от -100 до 100 через пробел, запятую или с новой строки.";
// The adjacent literals join into one string, so the space after the colon is what separates the
// two halves.
inline constexpr char InputRule2[] =
    "Введите 100 целых чисел от -100 до 100 через пробел, запятую или с новой строки: "
    "по 10 в строке, как их печатает программа.";
inline constexpr char InputOk[] = "ОК";
inline constexpr char InputCancel[] = "Отмена";
inline constexpr char InputEmpty[] = "Введите %1 целых чисел от -100 до 100";
// %1 is the value's place in the input and %2 the text as typed: place 3 and text 4.5 read "3-е
// значение «4.5» — не целое число". The ending after %1 is fixed, which works because it agrees
// with the noun and not with the number.
inline constexpr char InputNotWhole[] = "%1-е значение «%2» — не целое число";
// The limits -100 and 100 are spelled out here, in InputAboveRange, in InputEmpty and in both
// input rules, so a new range means editing all five.
inline constexpr char InputBelowRange[] = "%1-е число «%2» меньше -100";
inline constexpr char InputAboveRange[] = "%1-е число «%2» больше 100";
// Both count messages take the number entered first and the number needed second: 8 values for the
// line array read "введено 8, нужно 10".
inline constexpr char InputTooFew[] = "Не хватает чисел: введено %1, нужно %2";
inline constexpr char InputTooMany[] = "Лишние числа: введено %1, нужно %2";
inline constexpr char InputTooLong[] = "Текст не вставлен: он длиннее %1 знаков";
}  // namespace Text

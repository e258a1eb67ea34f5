#pragma once
// Every text the pupil sees, written once. The core's texts (the parser's messages, the
// step player's narration) are in text/CoreTexts.h, in the same namespace.

#include "text/CoreTexts.h"

namespace Text {
// Captions at design.
inline constexpr char Form1[] = "Form1";
inline constexpr char Array1Button[] = "Массив1";
inline constexpr char Array2Button[] = "Массив2";
inline constexpr char Question1[] = "Вопрос1";
inline constexpr char Question2[] = "Вопрос2";
inline constexpr char Points[] = "Точки";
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
inline constexpr char Label1Start[] = "Локализация массива";
inline constexpr char Label2Start[] = "Вопросы";

// Hints when the needed array does not exist.
inline constexpr char MakeArray1[] = "Создайте одномерный массив";
inline constexpr char MakeArray2[] = "Создайте двумерный массив";
inline constexpr char MakeAnyArray[] = "Создайте какой-нибудь массив";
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
inline constexpr char GridMaxIs[] = "max =";

// The quiz.
inline constexpr char Right[] = "Верно";
inline constexpr char Wrong[] = "Ошибка";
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
inline constexpr char PlotLine[] =
    "одномерный массив, 10 точек. Стрелки влево и вправо, Home и End выбирают точку, "
    "Enter или пробел — ответ, клавиша С — счёт";
inline constexpr char PlotGrid[] =
    "двумерный массив, 100 точек. Стрелки влево и вправо, Home и End выбирают точку, "
    "стрелки вверх и вниз — на 10 точек, Enter или пробел — ответ, клавиша С — счёт";
// What each button of the two columns does, for screen readers: the captions are alike.
inline constexpr char DescribeSearchMin1[] = "Поиск минимума в одномерном массиве";
inline constexpr char DescribeSearchMax1[] = "Поиск максимума в одномерном массиве";
inline constexpr char DescribeSearchMin2[] = "Поиск минимума в двумерном массиве";
inline constexpr char DescribeSearchMax2[] = "Поиск максимума в двумерном массиве";
inline constexpr char DescribeSort1Up[] = "Сортировка одномерного массива по возрастанию";
inline constexpr char DescribeSort1Down[] = "Сортировка одномерного массива по убыванию";
inline constexpr char DescribeSort2Up[] = "Сортировка двумерного массива по возрастанию";
inline constexpr char DescribeSort2Down[] = "Сортировка двумерного массива по убыванию";
inline constexpr char DescribePlot1[] = "Нарисовать график одномерного массива заново";
inline constexpr char DescribePlot2[] = "Нарисовать график двумерного массива ещё раз";
inline constexpr char DescribeArray1[] = "Новый одномерный массив из 10 случайных чисел";
inline constexpr char DescribeArray2[] = "Новый двумерный массив 10 на 10 из случайных чисел";
// What the canvas shows, read out as its picture's description: the values in plot order and
// the extreme found, with its place.
inline constexpr char PlotValues[] = "Значения точек по порядку: %1.";
inline constexpr char FoundMinAt[] = "Найден минимум %1, точка %2.";
inline constexpr char FoundMaxAt[] = "Найден максимум %1, точка %2.";
// Where the keyboard cursor stands: its place, the number of points, the value there.
inline constexpr char CursorAt[] = "точка %1 из %2, значение %3";
// On the grid, also its row and column as the console lists them.
inline constexpr char CursorAtCell[] = "точка %1 из %2, строка %3, столбец %4, значение %5";

// The teacher's own arrays: the window's menu and the input dialog (%1 is filled in by the
// program).
inline constexpr char MenuEnterArray1[] = "Ввести одномерный массив…";
inline constexpr char MenuEnterArray2[] = "Ввести двумерный массив…";
inline constexpr char MenuCopyArray[] = "Копировать массив";
inline constexpr char MenuContrastColours[] = "Контрастные цвета графика";
// Ready-made arrays, for either kind (its entry is the dialog's title for that kind).
inline constexpr char MenuPresets[] = "Готовые массивы";
inline constexpr char PresetSorted[] = "По возрастанию";
inline constexpr char PresetReversed[] = "По убыванию";
inline constexpr char PresetAllEqual[] = "Все числа равны";
inline constexpr char PresetRepeatedExtremes[] = "Минимум и максимум повторяются";
inline constexpr char PresetEqualNeighbours[] = "Есть равные соседи";
inline constexpr char InputTitle1[] = "Одномерный массив";
inline constexpr char InputTitle2[] = "Двумерный массив";
inline constexpr char InputRule1[] =
    "Введите 10 целых чисел от -100 до 100 через пробел, запятую или с новой строки.";
inline constexpr char InputRule2[] =
    "Введите 100 целых чисел от -100 до 100 через пробел, запятую или с новой строки: "
    "по 10 в строке, как их печатает программа.";
// Said after the rule: Enter starts a new line in the field, so OK has a key of its own.
inline constexpr char InputAcceptKeys[] = "Когда числа введены, нажмите «ОК» или Ctrl+Enter.";
// The field's name for screen readers; its description is the message under it.
inline constexpr char InputFieldName1[] = "Числа одномерного массива";
inline constexpr char InputFieldName2[] = "Числа двумерного массива";
inline constexpr char InputOk[] = "ОК";
inline constexpr char InputCancel[] = "Отмена";
inline constexpr char InputTooLong[] = "Текст не вставлен: он длиннее %1 знаков";
// The step player under a help listing: its buttons and their names, the speed, the status
// (%1, %2 are filled in by the program).
inline constexpr char TraceFirst[] = "|◀";
inline constexpr char TraceBack[] = "◀";
inline constexpr char TracePlay[] = "Пуск";
inline constexpr char TracePause[] = "Пауза";
inline constexpr char TraceStep[] = "▶";
inline constexpr char TraceLast[] = "▶|";
inline constexpr char TracePass[] = "Проход";
inline constexpr char TraceFirstName[] = "В начало (Home)";
inline constexpr char TraceBackName[] = "Шаг назад (стрелка влево)";
inline constexpr char TracePlayName[] = "Пуск и пауза (пробел)";
inline constexpr char TraceStepName[] = "Шаг вперёд (стрелка вправо)";
inline constexpr char TraceLastName[] = "В конец (End)";
inline constexpr char TracePassName[] = "До конца прохода";
// What each button does, beyond its name, for screen readers.
inline constexpr char TraceFirstDoes[] = "Вернуться к первой строке программы";
inline constexpr char TraceBackDoes[] = "Показать предыдущую строку программы";
inline constexpr char TracePlayDoes[] = "Выполнять строки одну за другой или остановиться";
inline constexpr char TraceStepDoes[] = "Выполнить следующую строку программы";
inline constexpr char TraceLastDoes[] = "Сразу перейти к концу программы";
inline constexpr char TracePassDoes[] = "Выполнить строки до конца этого прохода сортировки";
inline constexpr char TraceSpeedName[] = "Скорость (плюс и минус)";
inline constexpr char TracePlayerName[] = "Программа по шагам";
inline constexpr char TraceNarrationName[] = "Что сделал шаг";
inline constexpr char TraceSpeed[] = "Скорость: %1 %2 в секунду";
inline constexpr char TraceIdle[] =
    "Выполним программу по шагам на вашем массиве: нажмите «▶» или «Пуск». Esc — выход.";
// The letters and words on the canvas while a trace runs.
inline constexpr char TraceLetterI[] = "i";
inline constexpr char TraceLetterNext[] = "i+1";
inline constexpr char TraceInPlace[] = "на месте";
// Self mode of the step player: its toggle, the answer buttons (%1 is the caption), what
// each does.
inline constexpr char TraceSelf[] = "Сам";
inline constexpr char TraceSelfName[] = "Сам: выполнять программу самому";
inline constexpr char TraceSelfDoes[] =
    "Программа начнётся сначала и на каждом условии If спросит, что делать; отвечайте "
    "кнопками или клавишами 1 и 2";
inline constexpr char SelfWaits[] =
    "Что сделает программа? Ответьте кнопкой или клавишей: 1 — да, 2 — нет";
inline constexpr char SelfSortYes[] = "Меняем";
inline constexpr char SelfSortNo[] = "Не меняем";
inline constexpr char SelfSearchYes[] = "Берём";
inline constexpr char SelfSearchNo[] = "Дальше";
inline constexpr char SelfYesName[] = "%1 (клавиша 1)";
inline constexpr char SelfNoName[] = "%1 (клавиша 2)";
inline constexpr char SelfSortYesDoes[] = "Ответить: программа поменяет эти два числа местами";
inline constexpr char SelfSortNoDoes[] = "Ответить: программа оставит эти два числа на местах";
inline constexpr char SelfSearchYesDoes[] = "Ответить: программа запомнит это число";
inline constexpr char SelfSearchNoDoes[] = "Ответить: программа перейдёт к следующему числу";
}  // namespace Text

namespace Text {
// The task strip of the step player and the task code in the window's menu.
inline constexpr char TaskButton[] = "Задача";
inline constexpr char TaskButtonDoes[] =
    "Открыть вопрос, как на экзамене, о программе на рисунке и текущем массиве";
inline constexpr char TaskAnswerName[] = "Ваш ответ";
inline constexpr char TaskAnswerDoes[] = "Целое число; Enter проверяет ответ";
inline constexpr char TaskCheck[] = "Проверить";
inline constexpr char TaskCheckDoes[] = "Сказать, верен ли ответ (также Enter)";
inline constexpr char TaskShow[] = "Показать";
inline constexpr char TaskShowDoes[] =
    "Показать ответ, почему он такой, и шаг программы, где он получается";
inline constexpr char TaskNext[] = "Другая задача";
inline constexpr char TaskNextDoes[] = "Задать другой вопрос о программе на рисунке";
inline constexpr char TaskRight[] = "Верно";
inline constexpr char TaskWrong[] = "Неверно";
inline constexpr char TaskNotWhole[] = "Напишите ответ целым числом, например 7 или -12";
inline constexpr char TaskCount[] = "Задач решено %1 из %2, показано %3";
inline constexpr char TaskCode[] = "Код задания %1";
inline constexpr char MenuTaskCode[] = "Задание по коду…";
inline constexpr char TaskCodeTitle[] = "Задание по коду";
inline constexpr char TaskCodeRule[] =
    "Введите код задания от учителя: число от 1 до 99999. По одному коду на каждом компьютере "
    "будут один и тот же массив, та же программа и те же вопросы.";
inline constexpr char TaskCodeFieldName[] = "Код задания";
}  // namespace Text

#pragma once
// The core's own texts, written once: what the reading of a typed array says is wrong, and
// how the step player narrates a listing (%1, %2, ... are filled in by the program). The
// window's texts (form/Texts.h) add to the same namespace.

namespace Text {
// What the reading of a typed array says of a wrong text.
inline constexpr char InputEmpty[] = "Введите %1 целых чисел от -100 до 100";
inline constexpr char InputNotWhole[] = "%1-е значение «%2» — не целое число";
inline constexpr char InputBelowRange[] = "%1-е число «%2» меньше -100";
inline constexpr char InputAboveRange[] = "%1-е число «%2» больше 100";
inline constexpr char InputTooFew[] = "Не хватает чисел: введено %1, нужно %2";
inline constexpr char InputTooMany[] = "Лишние числа: введено %1, нужно %2";
// The step player: the plural words, the counts, each line of the listings, the summaries.
// The status and the counts may wrap between counts, never inside one (no-break spaces).
inline constexpr char TraceStatus[] = "Шаг\u00A0%1\u00A0из\u00A0%2";
inline constexpr char TraceStepWords[] = "шаг|шага|шагов";
inline constexpr char TraceTimesWords[] = "раз|раза|раз";
inline constexpr char TraceSortCounts[] = "Сравнений:\u00A0%1   Обменов:\u00A0%2";
// What the searches count: the runs of the line min = a(i), the first, on a(1), included.
inline constexpr char TraceSearchCounts[] =
    "Сравнений:\u00A0%1   %2\u00A0=\u00A0a(i):\u00A0%3\u00A0%4";
inline constexpr char TraceMin[] = "min";
inline constexpr char TraceMax[] = "max";
inline constexpr char TraceVariableI[] = "i";
inline constexpr char TraceVariableJ[] = "j";
inline constexpr char TraceVariableR[] = "r";
inline constexpr char TraceVariableN[] = "n";
inline constexpr char TraceTakeFirst[] = "Сначала %1 — первый элемент: %1 = a(1) = %2";
inline constexpr char TraceForI[] = "Начинаем цикл: i = 1";
inline constexpr char TraceSearchIfYes[] =
    "Сравниваем a(%1)%6 = %2 и %3 = %4: %2 %5 %4, запоминаем a(%1)";
// The first comparison of a search: min = a(1) already, so a(1) is compared with itself.
inline constexpr char TraceSearchIfFirst[] =
    "Сравниваем a(1) = %1 с самим собой (%2 = a(1)): %1 %3 %1 верно, строка %2 = a(i) "
    "выполнится, но значение не изменится";
inline constexpr char TraceSearchIfNo[] =
    "Сравниваем a(%1)%6 = %2 и %3 = %4: неверно, что %2 %5 %4, идём дальше";
inline constexpr char TraceTakeValue[] = "Новое значение: %1 = a(%2) = %3";
// min = a(i) where the value stays: a(1) compared with itself, or a later equal value.
inline constexpr char TraceTakeItself[] =
    "%1 = a(1) = %2: значение не изменилось, ведь a(1) сравнили с самим собой";
inline constexpr char TraceTakeEqual[] =
    "%1 = a(%2) = %3: значение то же, но запомним номер этого элемента";
inline constexpr char TraceTakePosition[] = "Запоминаем номер элемента: n = %1%2";
inline constexpr char TraceEndIf[] = "Конец условия";
inline constexpr char TraceNextI[] = "Следующий элемент: i = %1";
inline constexpr char TraceSearchDone[] = "Цикл закончен: просмотрены все элементы, их %1";
inline constexpr char TraceRed[] = "Цвет текста — красный";
inline constexpr char TracePrintResult[] = "Печатаем ответ: %1= %2, он стоит на месте n = %3%4";
inline constexpr char TraceBlack[] = "Цвет текста снова чёрный. Программа закончена.";
inline constexpr char TraceKeepFirst[] = "В r пока кладём первый элемент: r = a(1) = %1";
inline constexpr char TraceForJ[] = "Начинаем первый проход: j = 1";
inline constexpr char TraceForPairs[] = "Проход %1: начинаем с первой пары, i = 1";
inline constexpr char TraceSortIfYes[] =
    "Сравниваем a(%1)%6 = %2 и a(%3)%7 = %4: %2 %5 %4, меняем местами";
inline constexpr char TraceSortIfNo[] =
    "Сравниваем a(%1)%6 = %2 и a(%3)%7 = %4: неверно, что %2 %5 %4, не меняем";
inline constexpr char TraceKeep[] = "Откладываем a(%1) в r: r = %2";
inline constexpr char TraceMoveDown[] = "a(%1) = a(%2) = %3";
inline constexpr char TraceMoveUp[] = "a(%1) = r = %2: обмен сделан";
inline constexpr char TraceNextPair[] = "Следующая пара: i = %1";
inline constexpr char TracePairsDone[] = "Все пары прохода %1 просмотрены";
inline constexpr char TraceNextJ[] =
    "Проход %1 закончен: в конце массива уже %1 %2. Следующий проход: j = %3";
inline constexpr char TraceElementWords[] =
    "элемент стоит на своём месте|элемента стоят на своих местах|элементов стоят на своих местах";
inline constexpr char TraceSortDone[] = "Все проходы закончены, их %1: массив упорядочен";
inline constexpr char TracePrintEmpty[] = "Печатаем пустую строку";
inline constexpr char TraceForList[] = "Печатаем массив, начиная с i = 1";
inline constexpr char TracePrintValue[] = "Печатаем a(%1) = %2";
inline constexpr char TraceNextList[] = "Следующий элемент для печати: i = %1";
inline constexpr char TraceListDone[] = "Массив напечатан. Программа закончена.";
inline constexpr char TraceSortSummary[] =
    "Сравнений всегда %1 × %1 = %2, какими бы ни были числа. Обменов: %3, из них обменов "
    "равных чисел: %4 — знак %5 меняет местами и равные.";
inline constexpr char TraceSearchSummary[] =
    "Сравнений всегда %1, по одному на элемент. Строка %2 = a(i) выполнена %3 %4, считая "
    "первое сравнение a(1) с самим собой; знак %5 берёт и равные, поэтому из равных "
    "запоминается последний: n = %6.";
// A grid position's row and column, as the console lists the grid.
inline constexpr char TraceCell[] = " (строка %1, столбец %2)";
}  // namespace Text

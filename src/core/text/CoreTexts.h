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
inline constexpr char TraceStatus[] = "Шаг %1 из %2";
inline constexpr char TraceStepWords[] = "шаг|шага|шагов";
inline constexpr char TraceTimesWords[] = "раз|раза|раз";
inline constexpr char TraceSortCounts[] = "Сравнений: %1   Обменов: %2";
inline constexpr char TraceSearchCounts[] = "Сравнений: %1   Новых %2: %3";
inline constexpr char TraceMin[] = "min";
inline constexpr char TraceMax[] = "max";
inline constexpr char TraceVariableI[] = "i";
inline constexpr char TraceVariableJ[] = "j";
inline constexpr char TraceVariableR[] = "r";
inline constexpr char TraceVariableN[] = "n";
inline constexpr char TraceTakeFirst[] = "Сначала %1 — первый элемент: %1 = a(1) = %2";
inline constexpr char TraceForI[] = "Начинаем цикл: i = 1";
inline constexpr char TraceSearchIfYes[] =
    "Сравниваем a(%1) = %2 и %3 = %4: %2 %5 %4, запоминаем a(%1)";
inline constexpr char TraceSearchIfNo[] =
    "Сравниваем a(%1) = %2 и %3 = %4: неверно, что %2 %5 %4, идём дальше";
inline constexpr char TraceTakeValue[] = "Новое значение: %1 = a(%2) = %3";
inline constexpr char TraceTakePosition[] = "Запоминаем номер элемента: n = %1";
inline constexpr char TraceEndIf[] = "Конец условия";
inline constexpr char TraceNextI[] = "Следующий элемент: i = %1";
inline constexpr char TraceSearchDone[] = "Цикл закончен: просмотрены все элементы, их %1";
inline constexpr char TraceRed[] = "Цвет текста — красный";
inline constexpr char TracePrintResult[] = "Печатаем ответ: %1= %2, он стоит на месте n = %3";
inline constexpr char TraceBlack[] = "Цвет текста снова чёрный. Программа закончена";
inline constexpr char TraceKeepFirst[] = "В r пока кладём первый элемент: r = a(1) = %1";
inline constexpr char TraceForJ[] = "Начинаем первый проход: j = 1";
inline constexpr char TraceForPairs[] = "Проход %1: начинаем с первой пары, i = 1";
inline constexpr char TraceSortIfYes[] =
    "Сравниваем a(%1) = %2 и a(%3) = %4: %2 %5 %4, меняем местами";
inline constexpr char TraceSortIfNo[] =
    "Сравниваем a(%1) = %2 и a(%3) = %4: неверно, что %2 %5 %4, не меняем";
inline constexpr char TraceKeep[] = "Откладываем a(%1) в r: r = %2";
inline constexpr char TraceMoveDown[] = "a(%1) = a(%2) = %3";
inline constexpr char TraceMoveUp[] = "a(%1) = r = %2: обмен сделан";
inline constexpr char TraceNextPair[] = "Следующая пара: i = %1";
inline constexpr char TracePairsDone[] = "Все пары прохода %1 просмотрены";
inline constexpr char TraceNextJ[] =
    "Проход %1 закончен: в конце массива на своих местах уже %1 %2. Следующий проход: j = %3";
inline constexpr char TraceElementWords[] = "элемент|элемента|элементов";
inline constexpr char TraceSortDone[] = "Все проходы закончены, их %1: массив упорядочен";
inline constexpr char TracePrintEmpty[] = "Печатаем пустую строку";
inline constexpr char TraceForList[] = "Печатаем массив, начиная с i = 1";
inline constexpr char TracePrintValue[] = "Печатаем a(%1) = %2";
inline constexpr char TraceNextList[] = "Следующий элемент для печати: i = %1";
inline constexpr char TraceListDone[] = "Массив напечатан. Программа закончена";
inline constexpr char TraceSortSummary[] =
    "Сравнений всегда %1 × %1 = %2, какими бы ни были числа. Обменов: %3, из них обменов "
    "равных чисел: %4 — знак %5 меняет местами и равные.";
inline constexpr char TraceSearchSummary[] =
    "Сравнений всегда %1, по одному на элемент. %2 получал новое значение %3 %4; знак %5 "
    "берёт и равные, поэтому из равных запоминается последний: n = %6.";
// The step player's self mode: the question at a decision, why the listing answers as it
// does, the score, the summary of a run and the wrong rules it may name.
inline constexpr char SelfSortQuestion[] = "a(%1) = %2 и a(%3) = %4: меняем местами?";
inline constexpr char SelfSearchQuestion[] = "a(%1) = %2, %3 = %4: берём в %3?";
inline constexpr char SelfSortWhyYes[] = "%1 %2 %3 — верно, значит меняем";
inline constexpr char SelfSortWhyNo[] = "%1 %2 %3 — неверно, значит не меняем";
inline constexpr char SelfSortWhyEqual[] = "%1 %2 %3 — верно: при %2 равные тоже меняем";
inline constexpr char SelfSearchWhyYes[] = "%1 %2 %3 — верно, значит берём в %4";
inline constexpr char SelfSearchWhyNo[] = "%1 %2 %3 — неверно, значит не берём";
inline constexpr char SelfSearchWhyEqual[] = "%1 %2 %3 — верно: при %2 равные тоже берём";
inline constexpr char SelfScore[] = "Ответов %1: верно %2, ошибок %3, подсказано %4";
inline constexpr char SelfSummary[] = "Всего решений %1: верно %2, ошибок %3, подсказано %4.";
inline constexpr char SelfEnded[] = "Программа закончена.";
inline constexpr char SelfLeft[] = "Вы вышли из режима «Сам».";
inline constexpr char SelfAllRight[] = "Все ответы верные!";
inline constexpr char SelfRuleSortStrict[] =
    "Похоже, вы меняете только при %1, а в программе %2: равные соседи тоже меняются местами";
inline constexpr char SelfRuleSortOpposite[] =
    "Похоже, вы меняете при %1, а в программе %2: так массив упорядочится в обратную сторону";
inline constexpr char SelfRuleSortOppositeStrict[] =
    "Похоже, вы меняете только при %1, а в программе %2: знак сравнения у вас обратный, и "
    "равных соседей вы не меняете";
inline constexpr char SelfRuleSearchStrict[] =
    "Похоже, вы берёте в %3 только при %1, а в программе %2: из равных программа запоминает "
    "последний";
inline constexpr char SelfRuleSearchOpposite[] =
    "Похоже, вы берёте в %3 при %1, а в программе %2: так найдётся не %3, а %4";
inline constexpr char SelfRulePrevious[] =
    "Похоже, вы сравниваете a(i) с предыдущим элементом, а в программе — с %3: в %3 хранится "
    "%4 из уже просмотренных чисел";
inline constexpr char SelfSmallest[] = "наименьшее";
inline constexpr char SelfLargest[] = "наибольшее";
}  // namespace Text

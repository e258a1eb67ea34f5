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

namespace Text {
// The tasks: the questions (%1 the pass j, %2 the position k, %3 a line of the listing), the
// changed line, and the sentence «Показать» says (%1 the answer, %2 the pass, or the passes
// where there is none, %3 the position, %4 min or max, %5 the number of values, %6 the word
// for %1 times, %7 the line, %8 the comparison).
inline constexpr char TaskPrinted[] = "Какое число напечатает программа?";
inline constexpr char TaskPosition[] = "Чему будет равно n после цикла?";
inline constexpr char TaskLineRuns[] = "Сколько раз выполнится строка %3?";
inline constexpr char TaskPassSwaps[] = "Сколько обменов сделает проход j = %1?";
inline constexpr char TaskValueAfterPass[] = "Какое число будет в a(%2) после прохода j = %1?";
inline constexpr char TaskTotalSwaps[] = "Сколько обменов сделает вся программа?";
inline constexpr char TaskEqualSwaps[] = "Сколько раз программа поменяет местами два равных числа?";
inline constexpr char TaskChanged[] = "В программе изменена строка %1: %2. ";
inline constexpr char TaskChangedMarked[] = "Изменена строка %1. ";  // the picture marks it
inline constexpr char TaskPrintedWhy[] =
    "Ответ %1: после цикла в %4 осталось %1, это число и печатает строка Print.";
inline constexpr char TaskPositionWhy[] =
    "Ответ %1: в последний раз строка n = i выполнилась при i = %1.";
inline constexpr char TaskPositionNoneWhy[] =
    "Ответ 0: условие ни разу не выполнилось, и n осталось равным 0, как в начале.";
inline constexpr char TaskUpdatesWhy[] =
    "Ответ %1: условие выполнилось %1 %6, и каждый раз за ним выполнялась строка %7.";
inline constexpr char TaskSearchComparisonsWhy[] =
    "Ответ %1: строка If выполняется один раз для каждого i от 1 до %5.";
inline constexpr char TaskSortComparisonsWhy[] =
    "Ответ %1: в каждом из %2 проходов строка If выполняется %2 раз, для i от 1 до %2.";
inline constexpr char TaskShrinkingComparisonsWhy[] =
    "Ответ %1: в проходе j строка If выполняется %5 - j раз, всего %2 + ... + 1 = %1.";
inline constexpr char TaskPassSwapsWhy[] =
    "Ответ %1: в проходе j = %2 условие %8 выполнилось %1 %6, и каждый раз пара менялась "
    "местами.";
inline constexpr char TaskValueAfterPassWhy[] =
    "Ответ %1: когда проход j = %2 закончен, в a(%3) стоит %1.";
inline constexpr char TaskTotalSwapsWhy[] =
    "Ответ %1: за все проходы условие %8 выполнилось %1 %6, и каждый раз был обмен.";
inline constexpr char TaskEqualSwapsWhy[] =
    "Ответ %1: условие %8 верно и для равных соседей, и %1 %6 программа поменяла местами два "
    "равных числа.";
inline constexpr char TaskStrictEqualSwapsWhy[] =
    "Ответ 0: условие %8 неверно для равных соседей, поэтому их программа не меняет.";
// What a typed task code says of a wrong code.
inline constexpr char TaskCodeEmpty[] = "Введите код задания: число от 1 до 99999";
inline constexpr char TaskCodeNotDigits[] = "В коде задания только цифры, а «%1» — не цифра";
inline constexpr char TaskCodeOutOfRange[] = "Такого кода нет: код задания — число от 1 до 99999";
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

#!/usr/bin/env python3
"""Plants small faults in the newest code one at a time and says which checks catch each.

Each fault is one exact text replaced in one file of a copy of the working tree, so the tree
itself is never touched. For every fault the copy is rebuilt, every test but the random
monkey runs (ctest, and tst_monkey's fixed roads), then a short monkey run; the table says
which test functions failed, whether the monkey did, or that nothing did.

  scripts/mutants.py             all faults
  scripts/mutants.py 3 7 12      only these (numbers as in the table)
  MUTANT_DIR     scratch directory (default build-mutants): the copy and its build
  MONKEY_EVENTS  events of the monkey run (default 5000), MONKEY_SEED its seed (default 1)
  JOBS           parallel build and test jobs (default 6)

Not run by CI: a full run takes about a minute and a half a fault.
"""

import os
import re
import shutil
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
WORK = os.path.abspath(os.path.join(ROOT, os.environ.get("MUTANT_DIR", "build-mutants")))
TREE = os.path.join(WORK, "tree")
BUILD = os.path.join(WORK, "build")
JOBS = os.environ.get("JOBS", "6")
EVENTS = os.environ.get("MONKEY_EVENTS", "5000")
SEED = os.environ.get("MONKEY_SEED", "1")
SCREEN = "offscreen:configfile=" + os.path.join(TREE, "tests/support/screen.json")

# (file, text as it stands, text with the fault, what the pupil would see)
FAULTS = [
    ("src/core/trace/Recorder.cpp",
     "a[s.i] <= s.variable : a[s.i] >= s.variable",
     "a[s.i] <= s.variable : a[s.i] > s.variable",
     "the maximum search keeps the first of equal values"),
    ("src/core/trace/Recorder.cpp",
     "            run(sink, s, a, Line::NextI, [&] { ++s.i; });\n            if (s.i > last) break;",
     "            run(sink, s, a, Line::NextI, [&] { ++s.i; });\n            if (s.i >= last) break;",
     "a sort's pass stops one pair short"),
    ("src/core/trace/Recorder.cpp",
     "if (equal) ++s.equalSwaps;",
     "++s.equalSwaps;",
     "every exchange counted as one of equal values"),
    ("src/core/trace/Recorder.cpp",
     "for (int m = key * kKeyEvery; m <= k; ++m)",
     "for (int m = key * kKeyEvery; m < k; ++m)",
     "a jump shows the values before the step's own write"),
    ("src/core/trace/Narration.cpp",
     "a == Algorithm::SearchMin || a == Algorithm::SortDown ?",
     "a == Algorithm::SearchMin || a == Algorithm::SortUp ?",
     "the sorts' narration names the other comparison"),
    ("src/core/trace/Narration.cpp",
     "if (tens >= 11 && tens <= 14)",
     "if (tens >= 11 && tens <= 13)",
     "\"14 элемента\" for fourteen"),
    ("src/core/trace/Narration.cpp",
     "return s.i <= t.count() ? text(Text::TraceNextI).arg(s.i)",
     "return s.i < t.count() ? text(Text::TraceNextI).arg(s.i)",
     "the search says it is done one element early"),
    ("src/core/trace/Narration.cpp",
     "QString::number(s.equalSwaps), comparison(trace));",
     "QString::number(s.swaps), comparison(trace));",
     "the sort's summary counts every exchange as one of equal values"),
    ("src/core/trace/Narration.cpp",
     "return text(Text::TraceSortCounts).arg(s.comparisons).arg(s.swaps);",
     "return text(Text::TraceSortCounts).arg(s.swaps).arg(s.comparisons);",
     "comparisons and exchanges change places in the status line"),
    ("src/ui/trace/TracePlayer.cpp",
     "if (fresh || cursor_->index() == trace_->size() - 1) showStep(0);",
     "if (fresh) showStep(0);",
     "play at the last step does nothing"),
    ("src/ui/trace/TracePlayer.cpp",
     "showStep(trace_->endOfPass(fresh ? 0 : cursor_->index() + 1));",
     "showStep(trace_->endOfPass(fresh ? 0 : cursor_->index()));",
     "the pass button at a pass's end stays there"),
    ("src/ui/trace/TracePlayer.cpp",
     "pass_->setEnabled(listings::listing(value).isSort());",
     "pass_->setEnabled(true);",
     "the pass button is enabled under a search"),
    ("src/ui/trace/TracePlayer.cpp",
     "if (index == t.size() - 1) said += QLatin1Char(' ') + trace::summary(t);",
     "if (index == t.size() - 2) said += QLatin1Char(' ') + trace::summary(t);",
     "the summary comes a step before the end"),
    ("src/ui/trace/TracePlayer.cpp",
     "setSpeed(below == std::begin(kSpeeds) ? kSpeeds[0] : *(below - 1));",
     "setSpeed(below == std::begin(kSpeeds) ? kSpeeds[0] : *below);",
     "the minus key does not slow the player"),
    ("src/ui/trace/TracePlayer.cpp",
     "    if (used) end();\n    return false;\n}",
     "    (void)used;\n    return false;\n}",
     "a button used during a trace leaves the trace running"),
    ("src/ui/trace/TracePlayer.cpp",
     "timer_.setInterval(1000 / stepsPerSecond);",
     "timer_.setInterval(100 / stepsPerSecond);",
     "the player plays ten times as fast as it says"),
    ("src/ui/trace/TraceOverlays.cpp",
     "const bool pair = s.line == Line::If || s.line == Line::Keep || s.line == Line::MoveDown ||\n"
     "                          s.line == Line::MoveUp;",
     "const bool pair = s.line == Line::If || s.line == Line::Keep || s.line == Line::MoveDown;",
     "the pair's marks vanish on the exchange's second half"),
    ("src/ui/trace/TraceOverlays.cpp",
     "const int from = scene.count - scene.passes + 1;",
     "const int from = scene.count - scene.passes;",
     "the part in place is drawn one element too wide"),
    ("src/ui/trace/TraceOverlays.cpp",
     "const double reach = radius(scene) + 6;",
     "const double reach = radius(scene) + 2;",
     "a moved mark's ring leaves pixels behind"),
    ("src/ui/trace/TraceOverlays.cpp",
     "update(QRegion(was) + stripOf(index_));",
     "update(stripOf(index_));",
     "the band's old line stays lit"),
    ("src/ui/trace/TraceOverlays.cpp",
     "mark(n, kCompared, text(Text::TraceLetterNext), false, false);",
     "mark(n, kCompared, text(Text::TraceLetterNext), false, true);",
     "a(i + 1)'s letter above, over a(i)'s"),
    ("src/ui/canvas/CanvasKeys.cpp",
     "return position - kRowStep >= 1 ? position - kRowStep : position;",
     "return position - kRowStep > 1 ? position - kRowStep : position;",
     "Up from point 11 does not reach point 1"),
    ("src/ui/canvas/CanvasKeys.cpp",
     "!(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));",
     "!(e->modifiers() & (Qt::AltModifier | Qt::MetaModifier));",
     "Ctrl+C on the canvas gives the score"),
    ("src/ui/canvas/CanvasKeys.cpp",
     "    heldKey_ = 0;\n    showFocusFrame(false);",
     "    heldKey_ = 0;",
     "the focus frame stays after the focus left"),
    ("src/ui/canvas/CanvasOverlay.cpp",
     "QSize(2 * kCursorReach + 1, 2 * kCursorReach + 1));",
     "QSize(2 * kCursorReach, 2 * kCursorReach));",
     "a moved cursor leaves its right and bottom rim behind"),
    ("src/ui/input/ArrayInputDialog.cpp",
     "if (ok_->isEnabled()) accept();",
     "accept();",
     "Ctrl+Enter takes a text that is wrong"),
    ("src/ui/input/ArrayInputDialog.cpp",
     "    text_->setPlainText(initial);\n    text_->selectAll();",
     "    text_->setPlainText(initial);",
     "the array in the dialog is not selected, typing adds to it"),
    ("src/core/input/ArrayText.cpp",
     "negative && value > -kLowest",
     "negative && value >= -kLowest",
     "-100 is refused"),
    ("src/core/input/ArrayText.cpp",
     "const bool cut = token.size() > kShownChars;",
     "const bool cut = token.size() >= kShownChars;",
     "a wrong value of the longest shown length gets an ellipsis"),
    ("src/core/canvas/SeriesContrast.cpp",
     "            r = second, b = chroma;\n            break;",
     "            r = chroma, b = second;\n            break;",
     "violets moved off red come out as magentas"),
    ("src/core/canvas/SeriesContrast.cpp",
     "return int(std::upper_bound(t.begin(), t.end(), linear) - t.begin()) - 1;",
     "return int(std::upper_bound(t.begin(), t.end(), linear) - t.begin());",
     "a darkened colour one step too light"),
    # Faults that once passed every test, kept here so that they stay caught.
    ("src/core/trace/Recorder.cpp",
     "s.held = ascending ? x >= y : x <= y;",
     "s.held = ascending ? x >= y : x < y;",
     "the descending sort leaves equal neighbours alone"),
    ("src/ui/canvas/CanvasKeys.cpp",
     "return position + kRowStep <= count ? position + kRowStep : position;",
     "return position + kRowStep < count ? position + kRowStep : position;",
     "Down from point 90 does not reach point 100"),
    ("src/ui/canvas/CanvasOverlay.cpp",
     "const int outer = kCursorReach, inner",
     "const int outer = kCursorHalf, inner",
     "the cursor loses its outer white rim"),
    ("src/ui/input/ArrayInputDialog.cpp",
     "if (kept + source->text().size() > ArrayInputDialog::kMaxChars) {",
     "if (0 * kept + source->text().size() > ArrayInputDialog::kMaxChars) {",
     "the paste limit leaves out the text already in the field"),
]


def run(cmd, cwd=None, env=None, timeout=None):
    try:
        p = subprocess.run(cmd, cwd=cwd, env=env, timeout=timeout, stdout=subprocess.PIPE,
                           stderr=subprocess.STDOUT, text=True, errors="replace")
        return p.returncode, p.stdout
    except subprocess.TimeoutExpired as e:
        out = e.stdout.decode(errors="replace") if isinstance(e.stdout, bytes) else e.stdout
        return "timeout", out or ""


def copy_tree():
    files = subprocess.run(["git", "ls-files", "-z"], cwd=ROOT, check=True,
                           stdout=subprocess.PIPE).stdout.decode().split("\0")
    for f in filter(None, files):
        src, dst = os.path.join(ROOT, f), os.path.join(TREE, f)
        if not os.path.isfile(src):
            continue
        os.makedirs(os.path.dirname(dst), exist_ok=True)
        if not os.path.exists(dst) or open(src, "rb").read() != open(dst, "rb").read():
            shutil.copy2(src, dst)


def failed_functions(output):
    found = []
    for m in re.finditer(r"^FAIL!  : (\w+)::(\w+)", output, re.M):
        name = m.group(1) + "::" + m.group(2)
        if name not in found:
            found.append(name)
    return found


def test_env():
    env = dict(os.environ, QT_QPA_PLATFORM=SCREEN, QT_QPA_UPDATE_IDLE_TIME="0")
    env.pop("QT_SCALE_FACTOR", None)
    return env


def run_tests():
    """The failing test functions (or test programs, when a program failed without one)."""
    rc, out = run(["ctest", "--test-dir", BUILD, "-j", JOBS, "-E", "^tst_monkey",
                   "--timeout", "120", "--output-on-failure"], timeout=1800)
    caught = failed_functions(out)
    if rc != 0 and not caught:
        caught = re.findall(r"\d+ - (\S+) \((?:Failed|Timeout|SEGFAULT|Subprocess aborted|"
                            r"Child aborted|Exception)", out) or ["ctest " + str(rc)]
    monkey = os.path.join(BUILD, "tests", "tst_monkey")
    _, listed = run([monkey, "-functions"], env=test_env(), timeout=60)
    roads = [f.rstrip("()") for f in listed.split() if f.endswith("()") and f != "monkey()"]
    rc, out = run([monkey] + roads + ["-maxwarnings", "0"], env=test_env(), timeout=600)
    caught += failed_functions(out)
    if rc not in (0,) and not failed_functions(out):
        caught.append("tst_monkey (" + str(rc) + ")")
    return caught


def run_monkey():
    env = dict(test_env(), MONKEY_SEED=SEED, MONKEY_EVENTS=EVENTS, MONKEY_SHRINK_TRIES="0",
               QTEST_FUNCTION_TIMEOUT="900000")
    rc, out = run([os.path.join(BUILD, "tests", "tst_monkey"), "monkey", "-maxwarnings", "0"],
                  env=env, timeout=900)
    if rc == 0:
        return None
    m = re.search(r"seed \d+: after event (\d+) \([^\n]*?\): ([^:\n]+):", out)
    return ("event %s, %s" % (m.group(1), m.group(2).strip())) if m else "failed (%s)" % rc


def build():
    rc, out = run(["cmake", "--build", BUILD, "-j", JOBS], timeout=1800)
    return rc == 0, out


def main():
    chosen = [int(a) for a in sys.argv[1:]] or list(range(1, len(FAULTS) + 1))
    os.makedirs(TREE, exist_ok=True)
    copy_tree()
    run(["cmake", "-S", TREE, "-B", BUILD, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=RelWithDebInfo",
         "-DARRAYLAB_WERROR=OFF", "-DARRAYLAB_BUILD_BENCH=OFF"], timeout=600)
    ok, out = build()
    if not ok:
        sys.exit("the unchanged copy does not build:\n" + out[-3000:])
    base = run_tests()
    if base:
        sys.exit("the unchanged copy fails: " + ", ".join(base))
    if run_monkey():
        sys.exit("the monkey fails on the unchanged copy")

    rows = []
    for n in chosen:
        path, old, new, what = FAULTS[n - 1]
        full = os.path.join(TREE, path)
        source = open(full, encoding="utf-8").read()
        if source.count(old) != 1:
            rows.append((n, path, "?", what, "not planted: the text is not there once", ""))
            continue
        line = source[:source.index(old)].count("\n") + 1
        try:
            open(full, "w", encoding="utf-8").write(source.replace(old, new))
            ok, out = build()
            if not ok:
                rows.append((n, path, line, what, "does not build", ""))
                continue
            tests = run_tests()
            monkey = run_monkey()
        finally:
            open(full, "w", encoding="utf-8").write(source)
        rows.append((n, path, line, what, ", ".join(tests) or "nothing",
                     monkey or "nothing"))
        print("%2d %s:%s %s\n   tests: %s\n   monkey: %s" % rows[-1], flush=True)
    build()  # leave the copy's build as the tree stands

    caught_tests = sum(1 for r in rows if r[4] not in ("nothing", "does not build")
                       and not r[4].startswith("not planted"))
    caught_monkey = sum(1 for r in rows if r[5] not in ("", "nothing"))
    caught_any = sum(1 for r in rows if (r[4] not in ("nothing", "does not build")
                                         and not r[4].startswith("not planted"))
                     or r[5] not in ("", "nothing"))
    lines = ["| # | fault | file:line | tests that fail | monkey (%s events, seed %s) |"
             % (EVENTS, SEED), "|---|---|---|---|---|"]
    for n, path, line, what, tests, monkey in rows:
        lines.append("| %d | %s | %s:%s | %s | %s |" % (n, what, path, line, tests, monkey))
    lines.append("")
    lines.append("%d faults: the tests catch %d, the monkey %d, one or the other %d"
                 % (len(rows), caught_tests, caught_monkey, caught_any))
    report = "\n".join(lines)
    open(os.path.join(WORK, "report.md"), "w", encoding="utf-8").write(report + "\n")
    print(report)


if __name__ == "__main__":
    main()

#!/usr/bin/python3
"""Reads the running program through the accessibility bus as a screen reader does.

Walks the window's tree (role, name and description of every object), presses "Массив1"
through its action, reads the console, gives the canvas the focus, moves its cursor and
answers from the keyboard, asks the step player's task strip a question and checks a wrong
answer, and listens to the events the toolkit sends on the bus meanwhile.
Prints all it read and exits non-zero when something a screen reader needs is missing.

Usage: read_window.py WINDOW_ID   (the X window, for the keys sent with xdotool)
"""
import re
import subprocess
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# The interface getters are deprecated in favour of casts Python does not need.
warnings.filterwarnings("ignore", category=DeprecationWarning)

WINDOW = sys.argv[1]
failures = []
events = []


def check(what, ok, detail=""):
    print(("ok    " if ok else "FAIL  ") + what + (f"  ({detail})" if detail else ""))
    if not ok:
        failures.append(what)


def role(obj):
    return obj.get_role_name()


def walk(obj, depth=0, out=None):
    out = [] if out is None else out
    out.append((depth, obj))
    for n in range(obj.get_child_count()):
        child = obj.get_child_at_index(n)
        if child is not None:
            walk(child, depth + 1, out)
    return out


def pump(seconds):
    """Lets the bus deliver events for a while."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def key(*names):
    subprocess.run(["xdotool", "key", "--window", WINDOW, *names], check=True, timeout=10)
    pump(0.6)


def on_event(event):
    """Keeps the event's type, its object's name and the new text: the value the event
    carries, or else the object's text as it stands when the event arrives."""
    source = event.source
    name = source.get_name() if source is not None else ""
    value = event.any_data
    if hasattr(value, "get_value"):
        value = value.get_value()
    if not isinstance(value, str) or not value:
        if event.type.endswith("accessible-description") and source is not None:
            value = source.get_description()
        elif event.type.endswith("accessible-name"):
            value = name
        else:
            value = value if isinstance(value, str) else ""
    events.append((event.type, name, value))


def find_app(timeout):
    desktop = Atspi.get_desktop(0)
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        for n in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(n)
            if app is not None and app.get_name() == "arraylab":
                for m in range(app.get_child_count()):
                    window = app.get_child_at_index(m)
                    if window is not None and window.get_name() == "Form1":
                        return window
        time.sleep(0.2)
    return None


def main():
    Atspi.init()
    listener = Atspi.EventListener.new(on_event)
    for kind in ("object:property-change:accessible-description",
                 "object:property-change:accessible-name", "object:text-changed",
                 "object:state-changed:focused", "focus:"):
        listener.register(kind)

    window = find_app(30)
    check("the program's window is on the accessibility bus", window is not None)
    if window is None:
        return 1

    print("\n-- the window as a screen reader finds it")
    tree = walk(window)
    by_name = {}
    for depth, obj in tree:
        desc = obj.get_description()
        print(f"{'  ' * depth}{role(obj)}: {obj.get_name()!r}" + (f" — {desc!r}" if desc else ""))
        by_name.setdefault((role(obj), obj.get_name()), []).append(obj)
    print()

    buttons = [obj for _, obj in tree if role(obj) == "push button"]
    check("every button has a name", buttons and all(b.get_name() for b in buttons),
          f"{len(buttons)} buttons")
    told = {(b.get_name(), b.get_description()) for b in buttons}
    check("every button is told apart by its name and description", len(told) == len(buttons),
          f"{len(told)} of {len(buttons)}")
    for caption in ("Поиск min", "Поиск max"):
        pair = sorted(b.get_description() for b in buttons if b.get_name() == caption)
        check(f"the two \"{caption}\" buttons say which array", len(pair) == 2 and
              "одномерн" in pair[1] and "двумерн" in pair[0], " / ".join(pair))
    check("the check box is there", ("check box", "Линии") in by_name)
    check("the scroll bar has a name", any(role(o) == "scroll bar" and o.get_name()
                                           for _, o in tree))
    canvas = next((o for _, o in tree if o.get_name() == "График массива"), None)
    check("the canvas is a named picture", canvas is not None and role(canvas) in
          ("image", "picture", "graphic"), role(canvas) if canvas else "")
    console = next((o for _, o in tree if role(o) == "static" or role(o) == "label"
                    if o.get_name() == "Значения массива и результаты поиска"), None)
    check("the console is there", console is not None)

    print("\n-- Массив1, pressed through its action")
    array1 = by_name.get(("push button", "Массив1"), [None])[0]
    action = array1.get_action_iface() if array1 else None
    check("Массив1 has an action", action is not None and action.get_n_actions() > 0)
    events.clear()
    if action is not None:
        action.do_action(0)
    pump(1.0)
    text = console.get_description() if console else ""
    print(f"console: {text!r}")
    check("the console reads the ten printed values", re.fullmatch(r"(?:[ -]\d+ ){10}", text)
          is not None)
    label1 = next((o for _, o in walk(window) if o.get_name().startswith("Локализация")), None)
    print(f"Label1: {label1.get_name() if label1 else None!r}")

    # The bus passes no picture description in Qt 6.4: the canvas reads out as text.
    plot = canvas.get_text_iface() if canvas else None
    account = plot.get_text(0, -1) if plot else ""
    print(f"the canvas's text: {account!r}")
    printed = [int(v) for v in text.split()]
    check("the canvas's text reads out the plotted values",
          account == "Значения точек по порядку: " + ", ".join(map(str, printed)) + ".")
    # A handler rewrites the read-out several times; the bus hears it change once.
    inserted = [v for t, n, v in events if t.startswith("object:text-changed:insert") and
                n == "График массива"]
    print(f"canvas text insertions: {inserted}")
    check("the new read-out is passed on once, as a text change", inserted == [account])
    events.clear()
    search = next((b for b in buttons if b.get_name() == "Поиск min" and
                   "одномерн" in b.get_description()), None)
    if search is not None:
        search.get_action_iface().do_action(0)
    pump(1.0)
    account = plot.get_text(0, -1) if plot else ""
    lowest = min(printed)
    place = len(printed) - printed[::-1].index(lowest)  # the last of equal minima
    print(f"after Поиск min: {account!r}")
    check("and the minimum the search found, with its place",
          account.endswith(f"Найден минимум {lowest}, точка {place}."))
    inserted = [v for t, n, v in events if t.startswith("object:text-changed:insert") and
                n == "График массива"]
    check("and so is the read-out with the minimum", inserted == [account],
          f"{len(inserted)} insertions")

    print("\n-- the canvas from the keyboard")
    subprocess.run(["xdotool", "windowfocus", "--sync", WINDOW], check=False, timeout=10)
    pump(0.5)
    component = canvas.get_component_iface() if canvas else None
    focused = component.grab_focus() if component else False
    pump(0.8)
    check("the canvas takes the focus", focused and canvas.get_state_set().contains(
        Atspi.StateType.FOCUSED))
    events.clear()
    key("Right")
    key("Right")
    said = [v for t, n, v in events if t.endswith("accessible-description") and
            n == "График массива"]
    print(f"canvas description events: {said}")
    check("the cursor is announced by a description change on the focused canvas",
          any(re.fullmatch(r"точка 2 из 10, значение -?\d+", v) for v in said))
    events.clear()
    key("Return")
    said = [v for t, n, v in events if t.endswith("accessible-description") and
            n == "График массива"]
    verdicts = [v for t, n, v in events if t.endswith("accessible-name") and
                v in ("Верно", "Ошибка")]
    print(f"canvas description events: {said}")
    print(f"name events with a verdict: {verdicts}")
    check("the keyboard verdict is announced on the focused canvas",
          any(re.fullmatch(r"(Верно|Ошибка)\. точка 2 из 10, значение -?\d+", v) for v in said))
    check("Label2 names the verdict too", bool(verdicts))
    key("Cyrillic_es")  # С: the score
    said = [v for t, n, v in events if t.endswith("accessible-description") and
            n == "График массива"]
    check("the score is announced on the focused canvas",
          any(v.startswith("Правильных ответов") for v in said), said[-1] if said else "")

    print("\n-- the step player under the first help listing")
    scroll = next((o for _, o in walk(window) if role(o) == "scroll bar"), None)
    value = scroll.get_value_iface() if scroll else None
    check("the scroll bar has a value to set", value is not None)
    if value is not None:
        value.set_current_value(1)
    pump(1.0)
    tree = walk(window)
    listing = next((o for _, o in tree if o.get_name() == "Поиск min." and
                    o.get_description()), None)
    check("the shown listing reads as text", listing is not None and
          "If a(i) <= min Then" in listing.get_description(),
          listing.get_description().replace("\n", " / ") if listing else "")
    step = next((o for _, o in tree if role(o) == "push button" and
                 o.get_name().startswith("Шаг вперёд")), None)
    check("the player's step button is there", step is not None)
    events.clear()
    for _ in range(2):
        if step is not None:
            step.get_action_iface().do_action(0)
        pump(0.6)
    narrated = [v for t, n, v in events if t.endswith("accessible-name") and
                v.startswith(("Сначала", "Начинаем"))]
    print(f"narration events: {narrated}")
    check("each step is narrated by a name change", len(narrated) >= 2)
    # One change a step reaches the reader, the narration's: the counts and the variables
    # beside it read as they stand, but raise none of their own.
    others = [v for t, n, v in events if t.endswith(("accessible-name", "accessible-description"))
              and v not in narrated]
    check("a step raises no other change of name or description", not others, repr(others))
    counts = next((o for _, o in walk(window) if o.get_name().startswith("Шаг\xa02")), None)
    check("the counts read as they stand", counts is not None and
          "Сравнений" in counts.get_name(), counts.get_name() if counts else "")

    print("\n-- «Сам»: the pupil answers the listing's decisions")
    tree = walk(window)
    # A checkable button: Qt gives it the role of a check box.
    toggle = next((o for _, o in tree if o.get_name().startswith("Сам:")), None)
    check("«Сам» is there, a button that stays pressed", toggle is not None and
          role(toggle) in ("check box", "toggle button"), role(toggle) if toggle else "")
    events.clear()
    if toggle is not None:
        toggle.get_action_iface().do_action(0)
    pump(2.5)  # it plays to the first decision at five steps a second
    question = re.compile(r"a\((\d+)\) = (−?\d+), min = (−?\d+): берём в min\?")
    asked = [v for t, n, v in events if t.endswith("accessible-name") and question.fullmatch(v)]
    print(f"questions heard: {asked}")
    check("the question is heard as a name change", len(asked) >= 1)

    def number(text):
        return int(text.replace("−", "-"))

    def answer(yes):
        tree = walk(window)
        caption = "Берём" if yes else "Дальше"
        button = next((o for _, o in tree if role(o) == "push button" and
                       o.get_name().startswith(caption)), None)
        if button is not None:
            button.get_action_iface().do_action(0)
        pump(2.5)

    verdicts, scores = [], []
    for right in (True, False):  # the listing's own answer, then the other one
        if not asked:
            break
        _, value, minimum = question.fullmatch(asked[-1]).groups()
        takes = number(value) <= number(minimum)
        events.clear()
        answer(takes if right else not takes)
        verdicts += [v for t, n, v in events if t.endswith("accessible-name") and
                     (v == "Верно" or v.startswith("Ошибка: "))]
        scores = [v for t, n, v in events if t.endswith("accessible-name") and
                  v.startswith("Ответов ")]
        asked = [v for t, n, v in events if t.endswith("accessible-name") and
                 question.fullmatch(v)]
        print(f"verdicts heard: {verdicts}; scores heard: {scores}")
    check("a right answer's verdict is heard", "Верно" in verdicts)
    check("a wrong answer's verdict is heard with its reason",
          any(re.fullmatch(r"Ошибка: −?\d+ <= −?\d+ — (не)?верно.*", v) for v in verdicts),
          " / ".join(verdicts))
    check("the score is heard", bool(scores) and scores[-1] == "Ответов 2: верно 1, ошибок 1, "
          "подсказано 0", scores[-1] if scores else "")

    print("\n-- the input dialog, from the window's menu")
    app = window.get_parent()
    # To the window that has the keyboard, as a person types: Esc leaves the step player,
    # Shift+F10 opens the window's menu, its first entry the dialog.
    subprocess.run(["xdotool", "windowfocus", "--sync", WINDOW], check=False, timeout=10)
    for keys in (["Escape"], ["shift+F10"], ["Down", "Return"]):
        subprocess.run(["xdotool", "key", *keys], check=True, timeout=10)
        pump(0.6)
    dialog = None
    for _ in range(25):
        dialog = next((app.get_child_at_index(n) for n in range(app.get_child_count())
                       if app.get_child_at_index(n) is not None and
                       app.get_child_at_index(n).get_name() == "Одномерный массив"), None)
        if dialog is not None:
            break
        pump(0.2)
    check("the menu's first entry opens the dialog", dialog is not None)
    if dialog is not None:
        parts = walk(dialog)
        field = next((o for _, o in parts if role(o) == "text"), None)
        check("the dialog's field has its name", field is not None and
              field.get_name() == "Числа одномерного массива",
              field.get_name() if field else "no field")
        check("the dialog says that Ctrl+Enter accepts",
              any("Ctrl+Enter" in o.get_name() for _, o in parts if role(o) == "label"))
        events.clear()
        # To the dialog, which has the keyboard: the prefilled array is replaced.
        subprocess.run(["xdotool", "type", "--delay", "20", "101"], check=True, timeout=10)
        pump(1.0)
        description = field.get_description() if field else ""
        said = [v for t, n, v in events if t.endswith("accessible-description") and
                n == "Числа одномерного массива"]
        print(f"the field's description: {description!r}; description events: {said}")
        check("the red message is the field's description", "101" in description)
        check("and its change reaches the bus", bool(said) and said[-1] == description)
        subprocess.run(["xdotool", "key", "Escape"], check=True, timeout=10)
        pump(0.5)

    print("\n-- the task strip of the step player")
    tree = walk(window)

    def button(name):
        return next((o for _, o in walk(window) if role(o) == "push button" and
                     o.get_name() == name), None)

    task = button("Задача")
    check("the player's «Задача» is there", task is not None)
    events.clear()
    if task is not None:
        task.get_action_iface().do_action(0)
    pump(1.0)
    asked = [v for t, n, v in events if t.endswith("accessible-name") and v.endswith("?")]
    print(f"question events: {asked}")
    check("the question is heard", bool(asked))
    answer = next((o for _, o in walk(window) if role(o) == "text" and
                   o.get_name() == "Ваш ответ"), None)
    check("the answer's field has its name", answer is not None)
    events.clear()
    if answer is not None:
        answer.get_editable_text_iface().set_text_contents("100000")  # never an answer
    pump(0.3)
    if button("Проверить") is not None:
        button("Проверить").get_action_iface().do_action(0)
    pump(0.8)
    said = [v for t, n, v in events if t.endswith("accessible-name") and v == "Неверно"]
    check("the verdict is heard", bool(said))
    events.clear()
    if button("Показать") is not None:
        button("Показать").get_action_iface().do_action(0)
    pump(0.8)
    said = [v for t, n, v in events if t.endswith("accessible-name") and
            v.startswith("Ответ ")]
    print(f"explanation events: {said}")
    check("the answer and why are heard", bool(said))

    print("\n-- every event the bus passed on")
    for t, n, v in events:
        print(f"{t}  {n!r}  {v!r}")
    print(f"\n{len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

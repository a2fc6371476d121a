"""Plays a whole practice through the accessibility tree (AT-SPI), as a screen reader user would:
every control is found by its caption or description alone, and pressed by its accessibility
action. The audio switch is turned off and on again the same way, one answer is given wrong and
the help refused, and every exercise is answered until the end panel is read. Exit 0 when
"Esercitazione terminata" is read at the end, 1 on a fault, 77 when AT-SPI itself cannot be
reached here.
Usage: practice_by_caption.py PID
"""
import sys
import time

try:
    import pyatspi
except ImportError as e:
    print(f"SKIP: no pyatspi ({e})")
    sys.exit(77)

PID = int(sys.argv[1])
OPERATORS = {"x": "*", ":": "//", "+": "+", "-": "-"}


def fail(why):
    print(f"FAIL: {why}")
    sys.exit(1)


def wait_for(what, find, seconds=10.0):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found:
            return found
        time.sleep(0.05)
    fail(f"never found: {what}")


def application():
    try:
        desktop = pyatspi.Registry.getDesktop(0)
        count = desktop.childCount
    except Exception as e:  # no registry on the bus: AT-SPI is not working here
        print(f"SKIP: the AT-SPI registry cannot be reached ({e})")
        sys.exit(77)
    for i in range(count):
        app = desktop.getChildAtIndex(i)
        try:
            if app is not None and app.get_process_id() == PID:
                return app
        except Exception:
            pass
    return None


def showing(node):
    states = node.getState()
    return states.contains(pyatspi.STATE_SHOWING) and states.contains(pyatspi.STATE_VISIBLE)


def descendants(node):
    """The showing nodes under `node`: what is not shown is not searched (hidden panels, the
    screens behind)."""
    for child in node:
        try:
            if child is None or not showing(child):
                continue
        except Exception:  # a node that went away while we looked
            continue
        yield child
        yield from descendants(child)


def enabled(node):
    return node.getState().contains(pyatspi.STATE_SENSITIVE)


def shown(app, role, name=None, description=None):
    """The showing nodes of a role with that name (stripped) or description."""
    out = []
    for n in descendants(app):
        try:
            if n.getRoleName() != role or not showing(n):
                continue
            if name is not None and n.name.strip() != name:
                continue
            if description is not None and n.description != description:
                continue
            out.append(n)
        except Exception:  # a node that went away while we looked
            continue
    return out


def in_active_window(node):
    while node is not None and node.getRoleName() != "frame":
        node = node.parent
    return node is not None and node.getState().contains(pyatspi.STATE_ACTIVE)


def press(app, caption, role="push button"):
    """Presses the one control the user can see with that caption."""
    print(f"press {caption}", flush=True)
    found = wait_for(f'an enabled {role} "{caption}"',
                     lambda: [b for b in shown(app, role, caption) if enabled(b)])
    if len(found) > 1:
        # A screen behind the one in use may show the same caption: the active window's.
        found = [b for b in found if in_active_window(b)]
    if len(found) != 1:
        fail(f'{len(found)} controls "{caption}" are shown')
    action = found[0].queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        fail(f'"{caption}" has no press action, only {names}')
    action.doAction(names.index("Press"))


def solve(tokens):
    """The number that makes the line true in place of '?'."""
    for candidate in range(0, 1000):
        line = [str(candidate) if t == "?" else OPERATORS.get(t, t) for t in tokens]
        left, _, right = " ".join(line).partition("=")
        try:
            if eval(left) == eval(right):
                return candidate
        except (SyntaxError, ZeroDivisionError):
            fail(f"cannot read the line {tokens}")
    fail(f"no answer makes {tokens} true")


def read_exercise(app):
    """The exercise on screen, as its labels read from left to right, and its answer."""
    box = wait_for("the answer box",
                   lambda: shown(app, "label", "?", description="Casella della risposta"))[0]
    line = [n for n in box.parent if n is not None and n.getRoleName() == "label"
            and showing(n) and n.name.strip()]
    line.sort(key=lambda n: n.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).x)
    tokens = [n.name.strip() for n in line]
    answer = solve(tokens)
    print("exercise read:", " ".join(tokens), "->", answer, flush=True)
    return answer


def answer_with(app, number):
    typed = ""
    for digit in str(number):
        press(app, digit)
        # A press is a short animated click: the next waits until this one has landed.
        typed += digit
        wait_for(f"{typed} in the box",
                 lambda: shown(app, "label", typed, description="Casella della risposta"))
    press(app, "Verifica")


def main():
    app = wait_for("the program on the accessibility bus", application, seconds=20)

    # The start screen: objective and level by their captions, then "Avanti".
    press(app, "1. Calcolo del risultato")
    press(app, "1. Numeri da  1   a 30")
    press(app, "Avanti")

    # The audio switch is a control with a press action: off, and on again.
    press(app, "si audio")
    wait_for('"no audio"', lambda: shown(app, "push button", "no audio"))
    press(app, "no audio")
    wait_for('"si audio"', lambda: shown(app, "push button", "si audio"))

    exercises = 0
    while True:
        answer = read_exercise(app)
        exercises += 1
        if exercises == 1:
            # A wrong answer first: it is judged "Errato", the help is offered and refused.
            answer_with(app, answer + 1)
            wait_for('"Errato"', lambda: shown(app, "label", "Errato"))
            press(app, "No")
            wait_for("the box cleared",
                     lambda: shown(app, "label", "?", description="Casella della risposta"))
        answer_with(app, answer)
        wait_for('"Esatto"', lambda: shown(app, "label", "Esatto"))
        if exercises == 20:
            break
        press(app, "Avanti")
    wait_for('"Esercitazione terminata"', lambda: shown(app, "label", "Esercitazione terminata"))
    print(f'read "Esercitazione terminata" after {exercises} exercises answered by captions alone')


main()

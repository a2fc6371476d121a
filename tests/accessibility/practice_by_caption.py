"""Plays one practice exercise through the accessibility tree (AT-SPI), as a screen reader user
would: every control is found by its caption or description alone, and pressed by its
accessibility action. Exit 0 when "Esatto" is read at the end, 1 on a fault, 77 when AT-SPI
itself cannot be reached here.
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


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def showing(node):
    states = node.getState()
    return states.contains(pyatspi.STATE_SHOWING) and states.contains(pyatspi.STATE_VISIBLE)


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


def press(app, caption):
    print(f"press {caption}", flush=True)
    """Presses the one button the user can see with that caption."""
    buttons = wait_for(f'an enabled button "{caption}"',
                       lambda: [b for b in shown(app, "push button", caption) if enabled(b)])
    if len(buttons) != 1:
        fail(f'{len(buttons)} buttons "{caption}" are shown')
    action = buttons[0].queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        fail(f'button "{caption}" has no press action, only {names}')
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


def main():
    app = wait_for("the program on the accessibility bus", application, seconds=20)

    # The start screen: objective and level by their captions, then "Avanti".
    press(app, "1. Calcolo del risultato")
    press(app, "1. Numeri da  1   a 30")
    press(app, "Avanti")

    # The practice screen: the answer box is known by its description; the line is the
    # shown labels beside it, read from left to right.
    box = wait_for("the answer box",
                   lambda: shown(app, "label", "?", description="Casella della risposta"))[0]
    line = [n for n in box.parent if n is not None and n.getRoleName() == "label"
            and showing(n) and n.name.strip()]
    line.sort(key=lambda n: n.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).x)
    tokens = [n.name.strip() for n in line]
    answer = solve(tokens)
    print("exercise read:", " ".join(tokens), "->", answer)

    for digit in str(answer):
        press(app, digit)
    wait_for(f"the answer {answer} in the box",
             lambda: shown(app, "label", str(answer), description="Casella della risposta"))
    press(app, "Verifica")
    wait_for('"Esatto"', lambda: shown(app, "label", "Esatto"))
    print('read "Esatto": the exercise was found and answered by captions alone')


main()

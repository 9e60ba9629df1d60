# SPDX-License-Identifier: GPL-3.0-or-later
"""The windows of the binomial formulas in a real X window, each opened from
the first window's submenu "Weitere Formeln": its title, its table read like
a screen reader, the view's description, and the build from the view's menu
to its last step; then each started by `--formula`.

test_formula_windows.py <tessaron> [<folder for screenshots> <scale>]

With a folder, each window is photographed closed and at the last step of
its build (formula-<name>.png, formula-<name>-build.png, "-scale2" at
scale 2), for the README. Runs inside tests/e2e/run.sh (virtual X server,
accessibility bus). Every wait polls with a bound.
"""

import os
import subprocess
import sys

import pyatspi

import checks
from checks import application, check, find, finish, poll, pump_accessibility_events as pump_events, xdotool

checks.before_each_poll = pump_events

PROGRAM = sys.argv[1]
SHOTS = sys.argv[2] if len(sys.argv) > 2 else None
SCALE = int(sys.argv[3]) if len(sys.argv) > 3 else 1
VIEW_LEFT = 257

# As typed on the command line; the window's formula; its table as read;
# the start of the view's description; the build's last row.
FORMULAS = [
    ("(a+b)^2", "(a+b)²", "square-of-sum", ["a²: 9", "2ab: 24", "b²: 16", "Summe: 49", "(a+b)²: 49"],
     "Quadrat mit der Seitenlänge a+b = 7", "b²"),
    ("(a-b)^2", "(a−b)²", "square-of-difference", ["a²: 25", "−2ab: -20", "b²: 4", "Summe: 9", "(a−b)²: 9"],
     "Quadrat mit der Seitenlänge a = 5", "(a−b)²"),
    ("(a+b)(a-b)", "(a+b)(a−b)", "product", ["a²: 25", "−b²: -4", "Summe: 21", "(a+b)(a−b): 21"],
     "Quadrat mit der Seitenlänge a = 5", "(a+b)(a−b)"),
    ("(a - b)³", "(a−b)³", "cube-of-difference",
     ["a³: 125", "−3a²b: -150", "3ab²: 60", "−b³: -8", "Summe: 27", "(a−b)³: 27"],
     "Würfel mit der Kantenlänge a = 5", "(a−b)³"),
    ("(a+b)(c+d)", "(a+b)(c+d)", "product-of-sums", ["ac: 12", "ad: 3", "bc: 8", "bd: 2", "Summe: 25", "(a+b)(c+d): 25"],
     "Rechteck mit den Seitenlängen a+b = 5 und c+d = 5", "bd"),
    ("x^2+px", "x² + px", "completed-square", ["x²: 9", "px: 12", "Summe: 21", "(x+p/2)²−(p/2)²: 21"],
     "Quadrat mit der Seitenlänge x+p/2 = 5", "(x+p/2)²−(p/2)²"),
]


def window_named(pattern):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", pattern],
                           capture_output=True, text=True).stdout.split()
    return found[0] if found else None


def shot(window, name):
    if SHOTS:
        suffix = "" if SCALE == 1 else f"-scale{SCALE}"
        subprocess.run(["import", "-window", window, os.path.join(SHOTS, f"formula-{name}{suffix}.png")], check=True)


def click_middle(accessible, button=1):
    # Qt 6.4 tells the accessibility bus where things are in its scaled
    # pixels, not the screen's.
    box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    xdotool("mousemove", (box.x + box.width // 2) * SCALE, (box.y + box.height // 2) * SCALE)
    xdotool("click", button)


def popup_after(action):
    """The popup menu that shows after the action, or None."""
    menus = []

    def on_showing(event):
        if event.detail1 and event.source is not None and event.source.getRole() == pyatspi.ROLE_POPUP_MENU:
            menus.append(event.source)

    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
    action()
    menu = poll(lambda: menus[-1] if menus else None, 5)
    pyatspi.Registry.deregisterEventListener(on_showing, "object:state-changed:showing")
    return menu


def entry_of(menu, name):
    return next((item for item in (menu or []) if item is not None and item.name == name), None)


def right_click_on_view(window):
    position = dict(line.split("=") for line in xdotool("getwindowgeometry", "--shell", window).splitlines()
                    if "=" in line)
    xdotool("mousemove", int(position["X"]) + (VIEW_LEFT + 20) * SCALE, int(position["Y"]) + 20 * SCALE)
    xdotool("click", 1)  # the focus on the view, for its keys
    xdotool("click", 3)


def open_from_the_menu(first, title):
    """The right button on the first window's view, "Weitere Formeln", the entry."""
    menu = popup_after(lambda: right_click_on_view(first))
    more = entry_of(menu, "Weitere Formeln")
    if not check(more is not None, "the first window's view menu offers 'Weitere Formeln'"):
        return False
    submenu = popup_after(lambda: click_middle(more))
    entry = entry_of(submenu, f"{title} …")
    if not check(entry is not None, f"'Weitere Formeln' offers '{title} …'"):
        return False
    click_middle(entry)
    return True


def start_build(window):
    """The right button on the view, then "Aufbau zeigen"."""
    entry = entry_of(popup_after(lambda: right_click_on_view(window)), "Aufbau zeigen")
    if not check(entry is not None, "the view's menu offers 'Aufbau zeigen'"):
        return False
    click_middle(entry)
    return True


def title_pattern(title):
    return "^" + title.replace("(", "[(]").replace(")", "[)]").replace("+", "[+]")


def start(*arguments):
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                       QT_ACCESSIBILITY="1", LANG="C.UTF-8", QT_SCALE_FACTOR=str(SCALE))
    return subprocess.Popen([PROGRAM, *arguments], env=environment, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)


def stop(program):
    program.terminate()
    program.wait(timeout=10)


def run_formula(typed, title, name, values, described, last_row):
    program = start()
    try:
        first = poll(lambda: window_named("^Tessaron$"), 15)
        if not check(bool(first), "the first window is up") or not open_from_the_menu(first, title):
            return
        window = poll(lambda: window_named(title_pattern(title)), 5)
        if not check(bool(window), f"the window of {title} opens"):
            return
        check(window_named("^Tessaron$") is not None, "beside the first window")
        app = poll(application)
        frame = poll(lambda: find(app, f"Tessaron – {title}") if app else None, 5)
        if not check(frame is not None, f"on the accessibility bus as 'Tessaron – {title}'"):
            return
        for value in values:
            check(poll(lambda: find(frame, value), 5) is not None, f"a value read as '{value}'")
        view = next((find(frame, prefix + title) for prefix in ("Quadrat ", "Fläche ", "Würfel ", "Rechteck ")
                     if find(frame, prefix + title) is not None), None)
        if not check(view is not None, f"the view of {title}"):
            return
        check(view.description.startswith(described), f"it is described as '{described} …' ({view.description[:60]})")
        shot(window, name)

        if not start_build(window):
            return
        steps = poll(lambda: "Aufbau:" in view.description, 5)
        check(bool(steps), "the build starts and is told")
        for _ in range(8):
            if f"Aufbau: {last_row} kommt hinzu" in view.description:
                break
            xdotool("key", "space")
            poll(lambda: False, 0.15)
        check(f"Aufbau: {last_row} kommt hinzu" in view.description,
              f"Space brings step after step up to '{last_row}' ({view.description[-40:]})")
        shot(window, name + "-build")
        xdotool("key", "Escape")
        check(bool(poll(lambda: "Aufbau" not in view.description, 5)), "Escape ends the build")
    finally:
        stop(program)

    # The same window at start, from the command line.
    program = start("--formula", typed)
    try:
        check(bool(poll(lambda: window_named(title_pattern(title)), 15)),
              f"--formula '{typed}' opens the window of {title} at start")
        app = poll(application)
        frame = poll(lambda: find(app, f"Tessaron – {title}") if app else None, 5)
        check(frame is not None and poll(lambda: find(frame, values[-1]), 5) is not None,
              f"with its table ('{values[-1]}')")
    finally:
        stop(program)


def main():
    for formula in FORMULAS:
        run_formula(*formula)
    finish()


if __name__ == "__main__":
    main()

# SPDX-License-Identifier: GPL-3.0-or-later
"""The window of (a+b+c)³, opened from the first window's menu in a real X
window, read like a screen reader and compared with the program's picture.

test_trinomial_window.py <tessaron> <render_view>

Runs inside tests/e2e/run.sh (virtual X server, accessibility bus). Every
wait polls with a bound.
"""

import os
import subprocess
import sys
import tempfile

import pyatspi

import checks
from checks import application, check, find, finish, poll, pump_accessibility_events as pump_events, xdotool

checks.before_each_poll = pump_events

PROGRAM, RENDER_VIEW = sys.argv[1], sys.argv[2]
VIEW_LEFT, VIEW_WIDTH, VIEW_HEIGHT = 257, 693, 660
TITLE = "(a+b+c)³ — Tessaron"  # Qt adds the program's name to the title
ACCESSIBLE_NAME = "Tessaron – (a+b+c)³"


def window_named(pattern):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", pattern],
                           capture_output=True, text=True).stdout.split()
    return found[0] if found else None


def screen_view(window):
    return subprocess.run(["import", "-window", window, "-crop", f"{VIEW_WIDTH}x{VIEW_HEIGHT}+{VIEW_LEFT}+0",
                           "+repage", "-depth", "8", "rgb:-"], check=True, capture_output=True).stdout


def program_picture(a, b, c, x, y, z, apart=0):
    """The program's own offscreen picture, with and without its labels."""
    with tempfile.TemporaryDirectory() as folder:
        labels, plain = os.path.join(folder, "labels.png"), os.path.join(folder, "plain.png")
        subprocess.run([RENDER_VIEW, "--apart", str(apart), "--c", c, a, b, str(x), str(y), str(z), labels, plain],
                       check=True, capture_output=True)
        read = lambda path: subprocess.run(["convert", path, "-depth", "8", "rgb:-"], check=True,
                                           capture_output=True).stdout
        return read(labels), read(plain)


def differing_pixels(screen, labels, plain):
    """Pixels where the screen differs from the program's picture, away from
    its text (the screen's font may be hinted differently)."""
    if len(screen) != len(labels):
        return len(labels)
    return sum(1 for i in range(0, len(labels), 3)
               if labels[i:i + 3] == plain[i:i + 3] and screen[i:i + 3] != labels[i:i + 3])


def open_from_the_menu(first):
    """The right button on the first window's view, then the menu's entry."""
    menus = []

    def on_showing(event):
        if event.detail1 and event.source is not None and event.source.getRole() == pyatspi.ROLE_POPUP_MENU:
            menus.append(event.source)

    geometry = xdotool("getwindowgeometry", "--shell", first)
    position = dict(line.split("=") for line in geometry.splitlines() if "=" in line)
    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
    xdotool("mousemove", int(position["X"]) + 600, int(position["Y"]) + 330)
    xdotool("click", 3)
    menu = poll(lambda: menus[-1] if menus else None, 5)
    pyatspi.Registry.deregisterEventListener(on_showing, "object:state-changed:showing")
    more = next((item for item in (menu or []) if item is not None and item.name == "Weitere Formeln"), None)
    if not check(more is not None, "the view's menu offers the submenu 'Weitere Formeln'"):
        return None
    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
    click_middle(more)
    submenu = poll(lambda: menus[-1] if len(menus) > 1 else None, 5)
    pyatspi.Registry.deregisterEventListener(on_showing, "object:state-changed:showing")
    entry = next((item for item in (submenu or []) if item is not None and item.name == "(a+b+c)³ …"), None)
    if not check(entry is not None, "'Weitere Formeln' offers '(a+b+c)³ …'"):
        return None
    click_middle(entry)
    return poll(lambda: window_named("a[+]b[+]c"), 5)


def click_middle(accessible):
    box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    xdotool("mousemove", box.x + box.width // 2, box.y + box.height // 2)
    xdotool("click", 1)


def run():
    first = poll(lambda: window_named("^Tessaron$"))
    app = poll(application)
    if not check(bool(first) and app is not None, "the first window is up and on the accessibility bus"):
        return
    window = open_from_the_menu(first)
    if not check(bool(window), "the second window appears"):
        return
    shown_title = xdotool("getwindowname", window)
    check(shown_title == TITLE, f"its title is '{TITLE}' ({shown_title})")
    check("950x660" in xdotool("getwindowgeometry", window), "it is 950 x 660")
    check(window_named("^Tessaron$") is not None, "the first window stays open")

    frame = poll(lambda: find(app, ACCESSIBLE_NAME), 5)
    if not check(frame is not None, f"the window is on the accessibility bus as a window of its own, '{ACCESSIBLE_NAME}'"):
        return
    # Every control by its name, in this window.
    for name in ["a =", "b =", "c =", "Drehung um x-Achse in °", "Drehung um y-Achse in °",
                 "Drehung um z-Achse in °", "x-Drehwinkel", "y-Drehwinkel", "z-Drehwinkel"]:
        check(poll(lambda: find(frame, name, pyatspi.ROLE_TEXT), 5) is not None, f"an input named '{name}'")
    check(find(frame, "Darstellung von ...", pyatspi.ROLE_LIST) is not None, "the check list 'Darstellung von ...'")
    check(find(frame, "Simulation", pyatspi.ROLE_PUSH_BUTTON) is not None, "the button 'Simulation'")
    for value in ["a³: 27", "b³: 64", "c³: 8", "3a²b: 108", "3ab²: 144", "3a²c: 54", "3ac²: 36", "3b²c: 96",
                  "3bc²: 48", "6abc: 144", "Summe: 729", "(a+b+c)³: 729"]:
        check(find(frame, value) is not None, f"a value read as '{value}'")
    view = find(frame, "Würfel (a+b+c)³")
    if not check(view is not None, "the view is named 'Würfel (a+b+c)³'"):
        return
    check(view.description.startswith("Würfel mit der Kantenlänge a+b+c = 9 (a = 3, b = 4, c = 2)"),
          f"the view describes the cube ({view.description[:70]}...)")

    # The screen shows the program's own picture, closed and apart.
    labels, plain = program_picture("3", "4", "2", 0, 70, 40)
    check(bool(poll(lambda: differing_pixels(screen_view(window), labels, plain) == 0, 5)),
          "the screen shows the program's picture of the 27 boxes (away from text)")
    geometry = xdotool("getwindowgeometry", "--shell", window)
    position = dict(line.split("=") for line in geometry.splitlines() if "=" in line)
    xdotool("mousemove", int(position["X"]) + VIEW_LEFT + 40, int(position["Y"]) + 40)
    xdotool("click", 4)  # the wheel away from the user: half a unit apart
    labels, plain = program_picture("3", "4", "2", 0, 70, 40, apart=0.5)
    check(bool(poll(lambda: differing_pixels(screen_view(window), labels, plain) == 0, 5)),
          "a notch of the wheel shows the program's picture of the boxes apart")
    check(bool(poll(lambda: "auseinandergezogen" in view.description, 5)), "and the description says so")

    # Typing c: the table follows, and the sum is told.
    c_field = find(frame, "c =", pyatspi.ROLE_TEXT)
    c_field.queryComponent().grabFocus()
    xdotool("key", "ctrl+a")
    xdotool("type", "5")
    check(bool(poll(lambda: find(frame, "Summe: 1728") is not None, 5)), "c = 5: 'Summe: 1728'")
    check(find(frame, "6abc: 360") is not None, "and '6abc: 360'")


def main():
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                       QT_ACCESSIBILITY="1", LANG="C.UTF-8")
    program = subprocess.Popen([PROGRAM], env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        run()
    finally:
        program.terminate()
        program.wait(timeout=10)
    finish()


if __name__ == "__main__":
    main()

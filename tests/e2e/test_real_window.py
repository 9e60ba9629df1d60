# SPDX-License-Identifier: GPL-3.0-or-later
"""The program in a real X window, driven like a user and read like a screen reader.

test_real_window.py <tessaron> <render_view>

Runs inside tests/e2e/run.sh (virtual X server, accessibility bus). Every wait
polls with a bound; nothing relies on a fixed sleep.
"""

import os
import re
import subprocess
import sys
import tempfile
import time

import pyatspi

import checks
from checks import application, check, find, finish, poll, pump_accessibility_events as pump_events, xdotool

checks.before_each_poll = pump_events

PROGRAM, RENDER_VIEW = sys.argv[1], sys.argv[2]
VIEW_LEFT, VIEW_WIDTH, VIEW_HEIGHT = 257, 693, 660


# --- finding things ---------------------------------------------------------

def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def number(shown):
    return float(shown.replace(",", "."))


# --- pictures ---------------------------------------------------------------

def screen_view(window):
    """The view's pixels on the screen, as RGB bytes."""
    raw = subprocess.run(["import", "-window", window, "-crop",
                          f"{VIEW_WIDTH}x{VIEW_HEIGHT}+{VIEW_LEFT}+0", "+repage", "-depth", "8", "rgb:-"],
                         check=True, capture_output=True).stdout
    return raw


def program_picture(a, b, x, y, z, unchecked=(), apart=0):
    """The program's own offscreen picture for these inputs, and where its text is."""
    with tempfile.TemporaryDirectory() as folder:
        labels, plain = os.path.join(folder, "labels.png"), os.path.join(folder, "plain.png")
        subprocess.run([RENDER_VIEW, "--apart", str(apart), a, b, str(x), str(y), str(z), labels, plain,
                        *map(str, unchecked)],
                       check=True, capture_output=True)
        read = lambda path: subprocess.run(["convert", path, "-depth", "8", "rgb:-"], check=True,
                                           capture_output=True).stdout
        return read(labels), read(plain)


def differing_pixels_away_from_text(screen, labels, plain, margin=2, border=3):
    """Pixels where the screen differs from the picture, not counting the
    text cells and a margin around them, nor the view's border, where the
    focus frame shows while the view has the keyboard focus."""
    width, height = VIEW_WIDTH, VIEW_HEIGHT
    text = bytearray(width * height)
    for i in range(width * height):
        if labels[3 * i:3 * i + 3] != plain[3 * i:3 * i + 3]:
            px, py = i % width, i // width
            for dy in range(-margin, margin + 1):
                for dx in range(-margin, margin + 1):
                    qx, qy = px + dx, py + dy
                    if 0 <= qx < width and 0 <= qy < height:
                        text[qy * width + qx] = 1
    differing = 0
    for i in range(width * height):
        px, py = i % width, i // width
        inside = border <= px < width - border and border <= py < height - border
        if inside and not text[i] and screen[3 * i:3 * i + 3] != labels[3 * i:3 * i + 3]:
            differing += 1
    return differing


def has_colour(picture, rgb):
    target = bytes(rgb)
    return any(picture[i:i + 3] == target for i in range(0, len(picture), 3))


# --- the test ---------------------------------------------------------------

def focused(node):
    if node is None:
        return False
    if node.getState().contains(pyatspi.STATE_FOCUSED):
        return True
    return any(child is not None and child.getState().contains(pyatspi.STATE_FOCUSED) for child in node)


def check_tab_order(app, fields):
    """From the edit of a, Tab goes through the inputs in the layout's order."""
    stops = {name: fields[name] for name in fields}
    stops["Darstellung von ..."] = find(app, "Darstellung von ...", pyatspi.ROLE_LIST)
    stops["Simulation"] = find(app, "Simulation", pyatspi.ROLE_PUSH_BUTTON)
    order = ["b =", "Drehung um y-Achse in °", "Drehung um z-Achse in °", "Darstellung von ...",
             "y-Drehwinkel", "z-Drehwinkel", "Drehung um x-Achse in °", "x-Drehwinkel", "Simulation"]
    reached = []
    for name in order:
        xdotool("key", "Tab")
        if not poll(lambda: focused(stops[name]), 3):
            holders = pyatspi.findAllDescendants(app, lambda n: n is not None and n.getState().contains(pyatspi.STATE_FOCUSED))
            print("     focused instead:", [(n.name, n.getRoleName()) for n in holders], flush=True)
            break
        reached.append(name)
    check(reached == order, "Tab reaches " + " -> ".join(["a ="] + reached))


def main():
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                       QT_ACCESSIBILITY="1", LANG="C.UTF-8")
    program = subprocess.Popen([PROGRAM], env=environment, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        run(program)
    finally:
        program.terminate()
        program.wait(timeout=10)
    finish()


def run(program):
    # The window: title and size.
    window = poll(lambda: subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Tessaron$"],
                                         capture_output=True, text=True).stdout.split())
    if not check(bool(window), "the window appears"):
        return
    window = window[0]
    check(xdotool("getwindowname", window) == "Tessaron", "the title is Tessaron")
    geometry = xdotool("getwindowgeometry", window)
    check("950x660" in geometry, f"the window is 950 x 660 ({geometry.splitlines()[-1].strip()})")
    origin = re.search(r"Position: (-?\d+),(-?\d+)", geometry)
    left, top = int(origin.group(1)), int(origin.group(2))

    # What a screen reader finds.
    app = poll(application)
    if not check(app is not None, "the program is on the accessibility bus"):
        return
    fields = {}
    for caption in ["a =", "b =", "Drehung um x-Achse in °", "Drehung um y-Achse in °",
                    "Drehung um z-Achse in °", "x-Drehwinkel", "y-Drehwinkel", "z-Drehwinkel"]:
        fields[caption] = poll(lambda: find(app, caption, pyatspi.ROLE_TEXT), 5)
        check(fields[caption] is not None, f"an input named '{caption}'")
    check(find(app, "Darstellung von ...", pyatspi.ROLE_LIST) is not None, "the check list is named 'Darstellung von ...'")
    check(find(app, "a³: 27") is not None, "the value of a³ is read as 'a³: 27'")
    view = find(app, "Würfel (a+b)³")
    if not check(view is not None, "the cube view is named 'Würfel (a+b)³'"):
        return
    check(view.description.startswith("Würfel mit der Kantenlänge a+b = 7"),
          f"the view describes the cube ({view.description[:60]}...)")
    if any(field is None for field in fields.values()):
        return
    y_angle, z_angle, x_angle = (fields["Drehung um y-Achse in °"], fields["Drehung um z-Achse in °"],
                                 fields["Drehung um x-Achse in °"])

    announcements = []
    pyatspi.Registry.registerEventListener(
        lambda event: announcements.append(event.source.name),
        "object:property-change:accessible-description")

    # A drag of 8 pixels to the right with the left button: Rx2 70 -> 68.
    press_x, press_y = left + VIEW_LEFT + 300, top + 300
    xdotool("mousemove", press_x, press_y)
    xdotool("mousedown", 1)
    xdotool("mousemove", press_x + 8, press_y)
    xdotool("mouseup", 1)
    check(poll(lambda: number(text_of(y_angle)) == 68.0, 5), f"dragging 8 px right gives Rx2 68 "
          f"({text_of(y_angle)})")
    check(poll(lambda: "Würfel (a+b)³" in announcements, 5), "the view announces its new description")
    poll(lambda: False, 0.5)  # any second announcement of the same change arrives meanwhile
    check(announcements.count("Würfel (a+b)³") == 1,
          f"once: one move, one announcement ({announcements.count('Würfel (a+b)³')})")
    labels, plain = program_picture("3", "4", 0, 68, 40)
    differing = poll(lambda: differing_pixels_away_from_text(screen_view(window), labels, plain) == 0, 5)
    check(bool(differing), "the screen shows the program's own picture for Rx2 = 68 (away from text)")
    labels70, plain70 = program_picture("3", "4", 0, 70, 40)
    check(differing_pixels_away_from_text(screen_view(window), labels70, plain70) > 1000,
          "and not the picture for Rx2 = 70: the comparison tells them apart")

    # Typing into a: small letters become capitals.
    edit_a = fields["a ="]
    extents = edit_a.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    xdotool("mousemove", extents.x + extents.width // 2, extents.y + extents.height // 2)
    xdotool("click", 1)
    xdotool("key", "ctrl+a")
    xdotool("type", "--delay", "20", "1e2")
    check(poll(lambda: text_of(edit_a) == "1E2", 5), f"typing 1e2 into a shows 1E2 ({text_of(edit_a)})")
    xdotool("key", "ctrl+a")
    xdotool("type", "--delay", "20", "3")
    poll(lambda: text_of(edit_a) == "3", 5)

    # The Tab key walks the inputs in the order of the layout.
    check_tab_order(app, fields)

    # Simulation: every tick adds 0.4 to Rx2, 0.2 to Rx1 and Rx3.
    before = [number(text_of(field)) for field in (y_angle, z_angle, x_angle)]
    button = poll(lambda: find(app, "Simulation", pyatspi.ROLE_PUSH_BUTTON), 5)
    if check(button is not None, "the Simulation button"):
        announcements.clear()
        button.queryAction().doAction(0)
        stop = poll(lambda: find(app, "Stopp", pyatspi.ROLE_PUSH_BUTTON), 5)
        check(stop is not None, "the button shows Stopp while the simulation runs")
        poll(lambda: number(text_of(x_angle)) >= before[2] + 1.0, 10)
        stop.queryAction().doAction(0)
        check(poll(lambda: find(app, "Simulation", pyatspi.ROLE_PUSH_BUTTON), 5) is not None,
              "the button shows Simulation again")
        # The caption changes in the same handler that stops the timer: no
        # tick comes after it.
        after = [number(text_of(field)) for field in (y_angle, z_angle, x_angle)]
        ticks = round((after[2] - before[2]) / 0.2)
        check(ticks >= 1 and abs(after[0] - (before[0] + 0.4 * ticks)) < 1e-6
              and abs(after[1] - (before[1] + 0.2 * ticks)) < 1e-6
              and abs(after[2] - (before[2] + 0.2 * ticks)) < 1e-6,
              f"the angles advanced by {ticks} whole ticks ({before} -> {after})")
        poll(lambda: False, 0.3)
        # Paced while the simulation runs: the first change, at most one a
        # second after it, and the last state when it stops.
        told = announcements.count("Würfel (a+b)³")
        check(1 <= told <= 2 + ticks // 60,
              f"the view's changes are told at most once a second, and at the end ({told} for {ticks} ticks)")

    # Unchecking "Würfel b³" takes box 8 (blue) away.
    item = find(app, "Würfel b³")
    if check(item is not None, "the check list item 'Würfel b³'"):
        # The item's new state comes as the standard state change.
        states = []

        def on_checked(event):
            if event.source is not None and event.source.name == "Würfel b³":
                states.append(event.detail1)

        pyatspi.Registry.registerEventListener(on_checked, "object:state-changed:checked")
        box = item.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        xdotool("mousemove", box.x + 8, box.y + box.height // 2)
        xdotool("click", 1)
        check(bool(poll(lambda: not has_colour(screen_view(window), (0, 0, 255)), 5)),
              "no blue is left on the view")
        check(poll(lambda: states, 3) == [0], f"the item tells its new state: not checked ({states})")
        pyatspi.Registry.deregisterEventListener(on_checked, "object:state-changed:checked")
        angles = [text_of(field).replace(",", ".") for field in (x_angle, y_angle, z_angle)]
        labels, plain = program_picture("3", "4", *angles, unchecked=[7])
        check(differing_pixels_away_from_text(screen_view(window), labels, plain) == 0,
              "the screen shows the program's own picture without box 8")
        check_taking_apart(app, window, view, angles)


def white_pixels(picture):
    return sum(1 for i in range(0, len(picture), 3) if picture[i:i + 3] == b"\xff\xff\xff")


def check_taking_apart(app, window, view, angles):
    """The wheel over the view moves the boxes apart; the context menu offers
    the new commands, and the build ends in the complete cube."""
    extents = view.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    closed_labels, closed_plain = program_picture("3", "4", *angles, unchecked=[7])
    apart_labels, apart_plain = program_picture("3", "4", *angles, unchecked=[7], apart=0.5)
    xdotool("mousemove", extents.x + 40, extents.y + 40)
    xdotool("click", 4)  # the wheel away from the user
    check(bool(poll(lambda: differing_pixels_away_from_text(screen_view(window), apart_labels, apart_plain) == 0, 5)),
          "a notch of the wheel shows the program's picture of the boxes half a unit apart")
    check(white_pixels(apart_plain) > white_pixels(closed_plain) + 1000,
          f"with white between the boxes ({white_pixels(apart_plain) - white_pixels(closed_plain)} more white pixels)")
    check("auseinandergezogen" in view.description, "the view's description says the cube is apart")
    xdotool("click", 5)
    check(bool(poll(lambda: differing_pixels_away_from_text(screen_view(window), closed_labels, closed_plain) == 0, 5)),
          "a notch back closes the cube")

    # A popup menu is no child of the application on the accessibility bus:
    # it is told by the event that shows it, as a screen reader hears it.
    menus = []

    def on_showing(event):
        if event.detail1 and event.source is not None and event.source.getRole() == pyatspi.ROLE_POPUP_MENU:
            menus.append(event.source)

    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
    xdotool("click", 3)
    menu = poll(lambda: menus[-1] if menus else None, 5)
    pyatspi.Registry.deregisterEventListener(on_showing, "object:state-changed:showing")
    items = {item.name: item for item in (menu or [])
             if item is not None and item.getRole() in (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM)}
    wanted = ("Auseinanderziehen", "Zusammenschieben", "Aufbau zeigen", "Einheitsquadrate")
    check(all(name in items for name in wanted),
          "the right button opens the view's menu with " + ", ".join(name for name in wanted if name in items))
    entries = {name: items.get(name) for name in wanted}
    build = entries["Aufbau zeigen"]
    if build:
        box = build.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        xdotool("mousemove", box.x + box.width // 2, box.y + box.height // 2)
        xdotool("click", 1)
        check(bool(poll(lambda: "Aufbau: a³ kommt hinzu" in view.description, 5)),
              "'Aufbau zeigen' starts the build with a³")
        check(white_pixels(screen_view(window)) > white_pixels(closed_plain) + 10000,
              "the view is emptied for the build")
        check(bool(poll(lambda: differing_pixels_away_from_text(screen_view(window), closed_labels, closed_plain) == 0
                        and "Aufbau" not in view.description, 15)),
              "the build ends in the complete cube")


if __name__ == "__main__":
    main()

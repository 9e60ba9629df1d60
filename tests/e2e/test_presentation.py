# SPDX-License-Identifier: GPL-3.0-or-later
"""Presentation mode in a real X window, under a window manager (openbox).

test_presentation.py <tessaron> <render_view> [screenshot.png]

F11 fills the 1920 x 1080 screen with the window drawn larger, the cube
among it; the arrow keys on the focused view turn the cube; Escape gives
the 950 x 660 window back. With a file name, the full-screen picture is
also saved there (for the README).
"""

import subprocess
import sys
import time

from checks import check, finish, poll

PROGRAM, RENDER_VIEW = sys.argv[1], sys.argv[2]
SCREENSHOT = sys.argv[3] if len(sys.argv) > 3 else None
FACTOR = 1080 / 660
def xdotool(*arguments):
    return subprocess.run(["xdotool", *map(str, arguments)], capture_output=True, text=True).stdout.strip()


def geometry(window):
    text = xdotool("getwindowgeometry", window)
    position = text.split("Position: ")[1].split(" ")[0].split(",")
    size = text.split("Geometry: ")[1].split("x")
    return int(position[0]), int(position[1]), int(size[0]), int(size[1])


def area(x, y, width, height):
    return subprocess.run(["import", "-window", "root", "-crop", f"{width}x{height}+{x}+{y}", "+repage", "-depth", "8",
                           "rgb:-"], check=True, capture_output=True).stdout


def pixel(x, y):
    raw = subprocess.run(["import", "-window", "root", "-crop", f"1x1+{x}+{y}", "+repage", "-depth", "8", "rgb:-"],
                         check=True, capture_output=True).stdout
    return tuple(raw[:3])


def main():
    program = subprocess.Popen([PROGRAM], env={"QT_QPA_PLATFORM": "xcb", "LANG": "C.UTF-8",
                                               **{k: v for k, v in __import__("os").environ.items()
                                                  if k in ("DISPLAY", "PATH", "HOME", "XAUTHORITY")}},
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    manager = None
    try:
        manager = run()
    finally:
        program.terminate()
        program.wait(timeout=10)
        if manager:
            manager.terminate()
            manager.wait(timeout=10)
    finish()


def managed(window):
    actions = subprocess.run(["xprop", "-id", window, "_NET_WM_ALLOWED_ACTIONS"], capture_output=True,
                             text=True).stdout
    return "_NET_WM_ACTION_FULLSCREEN" in actions


def run():
    window = poll(lambda: xdotool("search", "--onlyvisible", "--name", "^Tessaron$").split())
    if not check(bool(window), "the window appears"):
        return None
    window = window[0]
    # The window manager comes second and takes over the window that is
    # there: no race with its own start.
    manager = subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    if not check(poll(lambda: managed(window), 10), "openbox manages the window"):
        return manager
    xdotool("windowactivate", "--sync", window)
    normal = poll(lambda: geometry(window)[2:] == (950, 660) and geometry(window), 5)
    check(bool(normal), f"the window is 950 x 660 ({geometry(window)})")

    started = time.monotonic()
    xdotool("key", "F11")
    full = poll(lambda: geometry(window) == (0, 0, 1920, 1080), 10)
    check(bool(full), f"F11: the window fills the 1920 x 1080 screen ({geometry(window)})")
    print(f"     F11 to full screen: {1000 * (time.monotonic() - started):.0f} ms", flush=True)

    # The content is 1555 x 1080 at x = 182; the view starts 257 layout pixels in.
    view_left = 182 + round(257 * FACTOR)
    # Lattice point 21, the nearest corner at the defaults, sits at (264, 352)
    # in the view's picture; well inside the ab² box next to it is pale yellow.
    inside = (view_left + round(280 * FACTOR), round(340 * FACTOR))
    check(poll(lambda: pixel(*inside) == (255, 255, 112), 5),
          f"the cube is drawn larger: pale yellow at {inside} ({pixel(*inside)})")
    check(pixel(90, 540) == (255, 255, 255), "the margin beside the content is white")
    if SCREENSHOT:
        subprocess.run(["import", "-window", "root", SCREENSHOT], check=True)

    # The arrow keys on the focused view: click it first (a click gives the focus).
    xdotool("mousemove", view_left + 40, 40)
    xdotool("click", "1")
    view = (view_left + 10, 10, 1000, 1000)
    before = area(*view)
    for _ in range(20):
        xdotool("key", "Right")
    check(poll(lambda: area(*view) != before, 5), "Right on the focused view turns the cube")

    xdotool("key", "Escape")
    back = poll(lambda: geometry(window)[2:] == (950, 660), 10)
    check(bool(back), f"Escape gives the 950 x 660 window back ({geometry(window)})")
    check(poll(lambda: geometry(window) == normal, 5), f"where it was before: {normal} ({geometry(window)})")

    # Ten times in and out: the window comes back to the same place every time.
    places = []
    for _ in range(10):
        xdotool("key", "F11")
        poll(lambda: geometry(window) == (0, 0, 1920, 1080), 10)
        xdotool("key", "Escape")
        # A busy machine's window manager may take its time to move it back.
        poll(lambda: geometry(window) == normal, 15)
        places.append(geometry(window)[:2])
    print(f"     after each of ten F11/Escape: {places}", flush=True)
    check(all(place == normal[:2] for place in places), f"ten times in and out, always back at {normal[:2]}")
    return manager


if __name__ == "__main__":
    main()

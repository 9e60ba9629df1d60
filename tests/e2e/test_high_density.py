# SPDX-License-Identifier: GPL-3.0-or-later
"""The program on a screen of device pixel ratio 2, in a real X window.

test_high_density.py <tessaron> <render_view>

Runs under a virtual X server large enough for the doubled window (run.sh).
The view on the screen must be the program's own sharp picture, pixel for
pixel away from the text, and sharp: finer than the picture of the view's
size blown up.
"""

import os
import re
import subprocess
import sys
import tempfile
import time

from checks import check, finish, poll

PROGRAM, RENDER_VIEW = sys.argv[1], sys.argv[2]
RATIO = 2
VIEW_LEFT, VIEW_WIDTH, VIEW_HEIGHT = 257 * RATIO, 693 * RATIO, 660 * RATIO
def rgb(path_or_window, crop=None):
    command = ["import", "-window", path_or_window] if crop else ["convert", path_or_window]
    if crop:
        command += ["-crop", crop, "+repage"]
    return subprocess.run(command + ["-depth", "8", "rgb:-"], check=True, capture_output=True).stdout


def program_picture(ratio, folder):
    labels, plain = os.path.join(folder, f"labels{ratio}.png"), os.path.join(folder, f"plain{ratio}.png")
    subprocess.run([RENDER_VIEW, "--ratio", str(ratio), "3", "4", "0", "70", "40", labels, plain],
                   check=True, capture_output=True)
    return rgb(labels), rgb(plain)


def differing_away_from_text(screen, labels, plain, width, height, margin):
    text = bytearray(width * height)
    for i in range(0, width * height):
        if labels[3 * i:3 * i + 3] != plain[3 * i:3 * i + 3]:
            px, py = i % width, i // width
            for qy in range(max(py - margin, 0), min(py + margin + 1, height)):
                row = qy * width
                for qx in range(max(px - margin, 0), min(px + margin + 1, width)):
                    text[row + qx] = 1
    return sum(1 for i in range(width * height)
               if not text[i] and screen[3 * i:3 * i + 3] != labels[3 * i:3 * i + 3])


def main():
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_SCALE_FACTOR=str(RATIO), LANG="C.UTF-8")
    program = subprocess.Popen([PROGRAM], env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        window = poll(lambda: subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Tessaron$"],
                                             capture_output=True, text=True).stdout.split())
        if check(bool(window), "the window appears at device pixel ratio 2"):
            window = window[0]
            geometry = subprocess.run(["xdotool", "getwindowgeometry", window], capture_output=True,
                                      text=True).stdout
            check("1900x1320" in geometry, f"the window is 1900 x 1320 device pixels "
                  f"({geometry.splitlines()[-1].strip()})")
            with tempfile.TemporaryDirectory() as folder:
                labels, plain = program_picture(RATIO, folder)
                crop = f"{VIEW_WIDTH}x{VIEW_HEIGHT}+{VIEW_LEFT}+0"
                screen = poll(lambda: (lambda shot: shot if differing_away_from_text(
                    shot, labels, plain, VIEW_WIDTH, VIEW_HEIGHT, 2 * RATIO) == 0 else None)(rgb(window, crop)), 10)
                check(screen is not None, "the screen shows the program's own sharp picture (away from text)")
                coarse_labels, _ = program_picture(1, folder)
                blown_up = sum(1 for y in range(0, VIEW_HEIGHT, 7) for x in range(0, VIEW_WIDTH, 7)
                               if (screen or b"")[3 * (y * VIEW_WIDTH + x):3 * (y * VIEW_WIDTH + x) + 3]
                               != coarse_labels[3 * ((y // RATIO) * 693 + x // RATIO):3 * ((y // RATIO) * 693 + x // RATIO) + 3])
                check(screen is not None and blown_up > 0,
                      f"and it is not the small picture blown up ({blown_up} sampled pixels differ)")
    finally:
        program.terminate()
        program.wait(timeout=10)
    finish()


if __name__ == "__main__":
    main()

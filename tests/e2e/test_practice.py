# SPDX-License-Identifier: GPL-3.0-or-later
"""Practice in the real window, by keyboard only, read like a screen reader.

test_practice.py <tessaron> [screenshot.png]

Runs under the accessibility bus and a virtual X server (run.sh): U on the
focused view opens "Üben" beside the window; each task is read over AT-SPI,
answered by typing and Enter (the first one wrong, for the hint), and the
summary is read at the end. The window's table says "gesucht" for the value
asked for, and has its numbers back once the dialog is closed.
"""

import os
import re
import subprocess
import sys
import tempfile

import pyatspi

import checks
from checks import (answer, application, check, find_where as find, finish, label_starting, poll,
                    practice_answer, pump_accessibility_events, visible_windows, xdotool)

checks.before_each_poll = pump_accessibility_events

PROGRAM = sys.argv[1]
SHOT = sys.argv[2] if len(sys.argv) > 2 else None
# Window pixels on the screen: QT_SCALE_FACTOR=2 doubles them.
SCALE = float(os.environ.get("QT_SCALE_FACTOR", "1"))


def main():
    with tempfile.TemporaryDirectory() as home:
        environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                           QT_ACCESSIBILITY="1", LANG="C.UTF-8", XDG_CONFIG_HOME=home)
        program = subprocess.Popen([PROGRAM], env=environment, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        try:
            run()
        finally:
            program.terminate()
            program.wait(timeout=10)
    finish()


def run():
    window = poll(lambda: visible_windows("^Tessaron$"))
    if not check(bool(window), "the window appears"):
        return
    window = window[0]
    app = poll(application)
    if not check(app is not None, "the program is on the accessibility bus"):
        return
    geometry = dict(line.split("=") for line in xdotool("getwindowgeometry", "--shell", window).split())
    left, top = int(geometry["X"]), int(geometry["Y"])
    # The view takes the focus with a click on its white margin; U opens the practice.
    xdotool("mousemove", left + round(940 * SCALE), top + round(650 * SCALE), "click", "1")
    xdotool("key", "u")
    dialog = poll(lambda: visible_windows("^Üben"), 5)
    if not check(bool(dialog), "U on the view opens 'Üben'"):
        return
    dialog_geometry = dict(line.split("=") for line in xdotool("getwindowgeometry", "--shell", dialog[0]).split())
    # Beside the window where the screen has room; never over the table.
    check(int(dialog_geometry["X"]) >= left + round(257 * SCALE) or int(dialog_geometry["X"]) + int(dialog_geometry["WIDTH"]) <= left,
          f"the dialog leaves the table free (dialog at x = {dialog_geometry['X']}, window at {left})")

    question = poll(lambda: label_starting(app, "Aufgabe 1 von "), 5)
    if not check(question is not None, "the first task is read over AT-SPI"):
        return
    total = int(re.search(r"von (\d+)", question.name).group(1))
    right, asked = practice_answer(question.name)
    table_name = {"die Summe a³ + 3a²b + 3ab² + b³": "Summe", "(a+b)³": "a³+3a²b+3ab²+b³"}.get(asked, asked)
    check(poll(lambda: find(app, lambda n: n.name == table_name + ": gesucht"), 5) is not None,
          f"the table reads '{table_name}: gesucht'")
    if SHOT:
        subprocess.run(["import", "-window", "root", SHOT], check=True)

    # The first answer wrong: the hint; then right.
    answer("0")
    hint = poll(lambda: label_starting(app, "Falsch. Tipp: "), 5)
    check(hint is not None, f"a wrong answer gets a hint ({hint.name if hint else 'none'})")
    answer(right)
    check(poll(lambda: label_starting(app, "Richtig!"), 5) is not None, f"{right} is right")
    check(poll(lambda: find(app, lambda n: n.name == f"{table_name}: {right}"), 5) is not None,
          f"the table then reads '{table_name}: {right}'")
    xdotool("key", "Return")

    # The other tasks right at the first try, the decimal comma typed.
    for task in range(2, total + 1):
        question = poll(lambda: label_starting(app, f"Aufgabe {task} von "), 5)
        if not check(question is not None, f"task {task} is read"):
            return
        right, _ = practice_answer(question.name)
        answer(right)
        if not check(poll(lambda: label_starting(app, "Richtig!"), 5) is not None, f"task {task}: {right} is right"):
            return
        xdotool("key", "Return")

    summary = poll(lambda: label_starting(app, "Geschafft: "), 5)
    check(summary is not None and f"Beim ersten Versuch richtig: {total - 1}. Beim zweiten Versuch richtig: 1."
          in summary.name, f"the summary is read ({summary.name if summary else 'none'})")

    xdotool("key", "Escape")
    check(bool(poll(lambda: not visible_windows("^Üben"), 5)), "Escape closes the dialog")
    check(poll(lambda: find(app, lambda n: n.name == "a³: 27"), 5) is not None,
          "the window has its numbers back ('a³: 27')")


if __name__ == "__main__":
    main()

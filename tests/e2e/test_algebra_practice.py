# SPDX-License-Identifier: GPL-3.0-or-later
"""Algebra practice in the real window, by keyboard only, read like a screen reader.

test_algebra_practice.py <tessaron> [screenshot.png]

Runs under the accessibility bus and a virtual X server (run.sh): U on the
focused view opens "Üben"; "Art" chooses each kind in turn, "Neue Serie"
starts three tasks. In the head, each task is read over AT-SPI as spoken
mathematics, worked out here and answered, the first one wrong first;
multiplying out is answered wrong three times for the graded hints and the
working; factoring is answered "Nicht faktorisierbar" by its key; a line
with gaps gets a wrong gap; completing the square gets a wrong vertex form. The window's numbers stay as they are.
"""

import os
import re
import subprocess
import sys
import tempfile
from decimal import Decimal

import pyatspi

import checks
from checks import (answer, application, check, find_where as find, finish, label_starting, poll,
                    pump_accessibility_events, visible_windows, xdotool)

checks.before_each_poll = pump_accessibility_events

PROGRAM = sys.argv[1]
RECORD = os.path.join(tempfile.mkdtemp(), "Nachweis.pdf")
SHOT = sys.argv[2] if len(sys.argv) > 2 else None
SCALE = float(os.environ.get("QT_SCALE_FACTOR", "1"))


def head_answer(spoken):
    """49 hoch 2, 21 mal 19, 2,9 hoch 2, 11 hoch 3: the number as the class writes it."""
    found = re.search(r"Rechne im Kopf: ([0-9,]+) (hoch|mal) ([0-9,]+)$", spoken)
    first, second = Decimal(found.group(1).replace(",", ".")), Decimal(found.group(3).replace(",", "."))
    value = first ** int(second) if found.group(2) == "hoch" else first * second
    return format(value.normalize(), "f").replace(".", ",")


def new_series(kind_letter):
    """Art: the kind starting with the letter; three tasks; Neue Serie."""
    xdotool("key", "alt+r")
    xdotool("key", kind_letter)
    xdotool("key", "alt+a")
    xdotool("key", "ctrl+a")
    xdotool("type", "3")
    xdotool("key", "alt+n")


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
    app = poll(application)
    if not check(app is not None, "the program is on the accessibility bus"):
        return
    geometry = dict(line.split("=") for line in xdotool("getwindowgeometry", "--shell", window[0]).split())
    left, top = int(geometry["X"]), int(geometry["Y"])
    xdotool("mousemove", left + round(940 * SCALE), top + round(650 * SCALE), "click", "1")
    xdotool("key", "u")
    if not check(bool(poll(lambda: visible_windows("^Üben"), 5)), "U on the view opens 'Üben'"):
        return
    # Qt names a combo box by its current item; its label says what it is.
    check(poll(lambda: find(app, lambda n: n.getRole() == pyatspi.ROLE_LABEL and n.name == "Art:"), 5) is not None
          and find(app, lambda n: n.getRole() == pyatspi.ROLE_COMBO_BOX and n.name == "Zahlenwerte") is not None,
          "'Art' is read beside 'Stufe', at 'Zahlenwerte'")

    # In the head: spoken, worked out here, the first answer wrong.
    new_series("k")
    for task in range(1, 4):
        question = poll(lambda: label_starting(app, f"Aufgabe {task} von 3: Rechne im Kopf: "), 5)
        if not check(question is not None, f"in the head, task {task} is read"):
            return
        right = head_answer(question.name)
        if task == 1:
            answer("1")
            check(poll(lambda: label_starting(app, "Falsch. "), 5) is not None, "a wrong number gets 'Falsch.'")
        answer(right)
        check(poll(lambda: label_starting(app, "Richtig!"), 5) is not None, f"{right} is right for {question.name}")
        xdotool("key", "Return")
    summary = poll(lambda: label_starting(app, "Geschafft: 3 Aufgaben. Beim ersten Versuch richtig: 2."), 5)
    check(summary is not None, "the summary counts the first try")

    # The record for the teacher, saved as PDF from its menu and read back.
    xdotool("key", "alt+c")
    xdotool("key", "Up")
    xdotool("key", "Return")
    if check(bool(poll(lambda: visible_windows("^Übungsnachweis als PDF speichern"), 5)), "the record's save dialog"):
        xdotool("key", "ctrl+a")
        xdotool("type", "--delay", "10", RECORD)
        xdotool("key", "Return")
        written = poll(lambda: os.path.exists(RECORD) and os.path.getsize(RECORD) > 0, 10)
        if check(bool(written), "the record is written"):
            if SHOT:
                subprocess.run(["pdftoppm", "-png", "-r", "60", "-f", "1", "-l", "1", "-singlefile", RECORD,
                                SHOT.removesuffix(".png") + "-record"], check=True)
            text = subprocess.run(["pdftotext", "-layout", RECORD, "-"], capture_output=True, text=True).stdout
            check("Übungsnachweis" in text and "Kopfrechnen" in text and "„1“ – falsch" in text
                  and "beim zweiten Versuch richtig" in text, "pdftotext reads each task and answer in the record")
    # Without a window manager the keyboard's focus goes back by hand.
    dialog = visible_windows("^Üben")
    if dialog:
        xdotool("windowfocus", "--sync", dialog[0])

    # Multiplying out: read as mathematics; three wrong answers, three steps.
    new_series("a")
    question = poll(lambda: label_starting(app, "Aufgabe 1 von 3: Multipliziere aus: "), 5)
    if not check(question is not None and "Klammer auf" in question.name,
                 f"the task is read as mathematics ({question.name if question else 'none'})"):
        return
    answer("0")
    check(poll(lambda: label_starting(app, "Falsch. "), 5) is not None, "the first wrong answer: what kind of error")
    answer("0")
    check(poll(lambda: find(app, lambda n: n.getRole() == pyatspi.ROLE_LABEL and "Tipp: (a " in (n.name or "")), 5)
          is not None, "the second: the formula with this task's a and b")
    answer("0")
    shown = poll(lambda: label_starting(app, "Falsch. Richtig ist "), 5)
    check(shown is not None and " = " in shown.name, "the third: the answer and its working")
    xdotool("key", "Return")
    check(poll(lambda: label_starting(app, "Aufgabe 2 von 3: Multipliziere aus: "), 5) is not None,
          "Enter goes on to the next task")

    # Factoring: "Nicht faktorisierbar" by its key.
    new_series("f")
    check(poll(lambda: label_starting(app, "Aufgabe 1 von 3: Faktorisiere: "), 5) is not None, "a task to factor")
    xdotool("key", "alt+k")
    reply = poll(lambda: label_starting(app, "Richtig! ") or label_starting(app, "Falsch. Doch"), 5)
    check(reply is not None, f"'Nicht faktorisierbar' is answered ({reply.name if reply else 'none'})")

    # Gaps: a field a gap in one line, read by its name; a wrong one answered.
    new_series("l")
    question = poll(lambda: label_starting(app, "Aufgabe 1 von 3: Fülle die Lücken: "), 5)
    check(question is not None and "Lücke" in question.name, "a line with gaps, its gaps read as 'Lücke'")
    check(poll(lambda: find(app, lambda n: n.getRole() == pyatspi.ROLE_TEXT and (n.name or "").startswith("Lücke")), 5)
          is not None, "the gaps' fields are named for screen readers")
    answer("0")
    check(poll(lambda: label_starting(app, "Falsch. "), 5) is not None, "a wrong gap gets 'Falsch.'")

    # Completing the square: a wrong vertex form, the hint, the picture taken.
    new_series("q")
    check(poll(lambda: label_starting(app, "Aufgabe 1 von 3: Schreibe in Scheitelpunktform: "), 5) is not None,
          "a square to complete")
    answer("(x+1)^2")
    check(poll(lambda: label_starting(app, "Falsch. "), 5) is not None, "a wrong vertex form gets a hint")
    if SHOT:
        subprocess.run(["import", "-window", "root", SHOT], check=True)

    xdotool("key", "Escape")
    check(bool(poll(lambda: not visible_windows("^Üben"), 5)), "Escape closes the dialog")
    check(find(app, lambda n: n.name == "a³: 27") is not None, "the window's numbers stayed ('a³: 27')")


if __name__ == "__main__":
    main()

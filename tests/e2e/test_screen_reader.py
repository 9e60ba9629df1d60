# SPDX-License-Identifier: GPL-3.0-or-later
"""What a blind pupil hears: the lesson followed with the Orca screen reader.

test_screen_reader.py <tessaron>

Runs inside run_screen_reader.sh (virtual X server, D-Bus session with the
accessibility bus). Orca runs headless with a debug file; the lines with
"SPEECH OUTPUT:" in it are exactly what Orca would say aloud.
"""

import os
import re
import subprocess
import sys
import tempfile
import time

import pyatspi

import checks
from checks import application, check, find, finish, poll, practice_answer, pump_accessibility_events as pump_events, xdotool

checks.before_each_poll = pump_events

PROGRAM = sys.argv[1]
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'\{")

# Orca as it is installed, with its debug file written line by line: Orca
# opens it with a large buffer, and what it says would show up late.
ORCA_LINE_BY_LINE = """
import builtins, runpy, sys
log = next(a.split("=", 1)[1] for a in sys.argv if a.startswith("--debug-file="))
plain_open = builtins.open
def open_line_by_line(file, mode="r", *arguments, **options):
    if file == log:
        return plain_open(file, mode, buffering=1, encoding="utf-8")
    return plain_open(file, mode, *arguments, **options)
builtins.open = open_line_by_line
sys.argv[0] = "/usr/bin/orca"
runpy.run_path("/usr/bin/orca", run_name="__main__")
"""


class Orca:
    """Orca with its speech written to a debug file, read from a mark on."""

    def __init__(self, folder):
        self.log = os.path.join(folder, "orca.log")
        home = os.path.join(folder, "orca")
        os.makedirs(home)
        # No speech server is started (there is no sound device to speak
        # to): Orca then writes what it would say to its debug file only.
        # A speech server started anyway can hang Orca's start-up.
        environment = dict(os.environ, GSETTINGS_BACKEND="memory", LANG="C.UTF-8", SPEECHD_CMD="/bin/false")
        self.process = subprocess.Popen(["/usr/bin/python3", "-c", ORCA_LINE_BY_LINE, "--replace",
                                         f"--debug-file={self.log}", "-u", home],
                                        env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.position = 0

    def spoken(self):
        if not os.path.exists(self.log):
            return []
        with open(self.log, encoding="utf-8", errors="replace") as log:
            return [match.group(1) for match in map(SPEECH.search, log) if match]

    def mark(self):
        """From now on: what is heard after this call."""
        self.position = len(self.spoken())

    def heard(self):
        return [line.strip() for line in self.spoken()[self.position:]]

    def hears(self, pattern, bound=5.0):
        found = poll(lambda: [line for line in self.heard() if re.search(pattern, line)], bound)
        return bool(found)

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait(timeout=5)


def key_heard(orca, key, pattern, message, bound=3.0):
    orca.mark()
    xdotool("key", key)
    heard = orca.hears(pattern, bound)
    check(heard, f"{message} (heard: {orca.heard()[:6]})")
    return heard


def main():
    with tempfile.TemporaryDirectory() as folder:
        orca = Orca(folder)
        program = None
        try:
            if not check(orca.hears(r"Screen reader on", 30), "Orca runs"):
                return
            environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                               QT_ACCESSIBILITY="1", LANG="C.UTF-8", XDG_CONFIG_HOME=folder)
            program = subprocess.Popen([PROGRAM], env=environment, stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL)
            lesson(orca)
            program.terminate()
            program.wait(timeout=10)
            # The same window in English: what a pupil who reads English hears.
            program = subprocess.Popen([PROGRAM, "--language", "en"], env=environment, stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL)
            english_lesson(orca)
        finally:
            if program:
                program.terminate()
                program.wait(timeout=10)
            orca.stop()
            # Orca's whole log, for a closer look at what it did.
            if os.environ.get("TESSARON_ORCA_LOG"):
                subprocess.run(["cp", orca.log, os.environ["TESSARON_ORCA_LOG"]], check=False)
    finish()


def lesson(orca):
    window = poll(lambda: subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Tessaron$"],
                                         capture_output=True, text=True).stdout.split())
    app = poll(application)
    if not check(bool(window) and app is not None, "the window is up and on the accessibility bus"):
        return
    orca.mark()
    xdotool("windowfocus", "--sync", window[0])

    # 6. The value of the focused field on first focus.
    check(orca.hears(r"^a = text") and orca.hears(r"^3\.?$"), f"first focus: 'a = text', '3' ({orca.heard()[:4]})")

    # 1. The result once typing pauses: once, not for every key.
    orca.mark()
    xdotool("key", "End")
    xdotool("type", "--delay", "120", "5")
    check(orca.hears(r"Summe 59319", 4), f"typing 5 after the 3: 'Summe 59319' is heard ({orca.heard()})")
    orca.mark()
    xdotool("key", "BackSpace", "BackSpace")
    xdotool("type", "--delay", "120", "123")
    check(orca.hears(r"Summe 2048383", 4), f"typing 123: 'Summe 2048383' is heard ({orca.heard()})")
    time.sleep(0.8)
    pump_events()
    sums = [line for line in orca.heard() if "Summe" in line]
    check(len(sums) == 1, f"once, and nothing for 1 or 12 on the way ({sums})")

    # 2. Every stop with Tab: the names, the cube view's description, the
    # term table as a list whose rows are read with the arrow keys.
    stops = [r"^b = text", r"^Drehung um y-Achse in ° read only text", r"^Drehung um z-Achse in °",
             r"^Darstellung von \.\.\.", r"^y-Drehwinkel", r"^z-Drehwinkel", r"^Drehung um x-Achse in °",
             r"^x-Drehwinkel", r"^Simulation push button", r"^Würfel \(a\+b\)³", r"^Wertetabelle"]
    for stop in stops:
        if not key_heard(orca, "Tab", stop, f"Tab: {stop.strip('^')}"):
            break
        if stop.startswith(r"^Würfel"):
            check(orca.hears(r"^Würfel mit der Kantenlänge a\+b = 127 \(a = 123, b = 4\)"),
                  "the cube view's description is heard with it")
    key_heard(orca, "Down", r"^3a²b: 181548", "Down in the table: '3a²b: 181548'")
    key_heard(orca, "End", r"^a³\+3a²b\+3ab²\+b³: 2048383", "End: the sum written out")
    key_heard(orca, "Tab", r"^a = text", "Tab after the table: back to a")
    xdotool("key", "ctrl+a")
    xdotool("type", "3")

    # 3. A check item toggled with Space: its new state is heard.
    for stop in (r"^b = text", r"^Drehung um y-Achse", r"^Drehung um z-Achse", r"^Darstellung von"):
        if not key_heard(orca, "Tab", stop, f"Tab: {stop.strip('^')}"):
            return
    key_heard(orca, "space", r"not checked|Würfel a³ nicht markiert", "Space on 'Würfel a³': 'nicht markiert'")
    key_heard(orca, "space", r"^checked|Würfel a³ markiert", "Space again: 'markiert'")

    # 5. The simulation with the focus on an angle field: no flood.
    for stop in (r"^y-Drehwinkel", r"^z-Drehwinkel", r"^Drehung um x-Achse"):
        if not key_heard(orca, "Tab", stop, f"Tab: {stop.strip('^')}"):
            return
    time.sleep(1)
    pump_events()
    button = find(app, "Simulation", pyatspi.ROLE_PUSH_BUTTON)
    orca.mark()
    button.queryAction().doAction(0)
    time.sleep(2)
    pump_events()
    during = orca.heard()
    stop = poll(lambda: find(app, "Stopp", pyatspi.ROLE_PUSH_BUTTON), 3)
    if stop:
        stop.queryAction().doAction(0)
    check(len(during) <= 3,
          f"two seconds of simulation: at most about one utterance a second ({len(during)}: {during[:8]})")

    # 4. The cube view: a change while it has the focus is heard once, in a
    # few words; Shift+D speaks its whole description again.
    for stop in (r"^x-Drehwinkel", r"^Simulation", r"^Würfel \(a\+b\)³"):
        if not key_heard(orca, "Tab", stop, f"Tab: {stop.strip('^')}"):
            return
    time.sleep(1)
    orca.mark()
    xdotool("key", "Right")
    check(orca.hears(r"y-Achse \d+[.,]\d°", 3), f"Right on the cube: the change is heard ({orca.heard()[:3]})")
    time.sleep(1.5)
    pump_events()
    told = [line for line in orca.heard() if re.search(r"y-Achse \d+[.,]\d°", line)]
    check(len(told) == 1, f"once ({len(told)})")
    check(not any("Würfel mit der Kantenlänge" in line for line in orca.heard()),
          f"not the whole description again ({orca.heard()[:3]})")
    orca.mark()
    xdotool("key", "shift+d")
    check(orca.hears(r"Würfel mit der Kantenlänge a\+b = \d+.*um die y-Achse um \d+[.,]\d°", 3),
          f"Shift+D: the whole description is heard ({orca.heard()[:3]})")

    # 5. Practice: U on the view opens it; the task is heard, then "Falsch"
    # with the hint, then "Richtig".
    if not key_heard(orca, "u", r"Aufgabe 1 von \d+: a = [0-9,]+ und b = [0-9,]+\. Wie groß ist", "U: the task is heard",
                     5):
        return
    question = poll(lambda: pyatspi.findDescendant(
        app, lambda n: n is not None and n.getRole() == pyatspi.ROLE_LABEL and (n.name or "").startswith("Aufgabe 1 "),
        breadth_first=True), 3)
    if not check(question is not None, "the task is on the accessibility bus"):
        return
    orca.mark()
    xdotool("type", "0")
    xdotool("key", "Return")
    check(orca.hears(r"Falsch\. Tipp: ", 4), f"a wrong answer: 'Falsch. Tipp: …' is heard ({orca.heard()[:4]})")
    orca.mark()
    xdotool("key", "ctrl+a")
    xdotool("type", "--delay", "15", practice_answer(question.name)[0])
    xdotool("key", "Return")
    check(orca.hears(r"Richtig! ", 4), f"the right answer: 'Richtig!' is heard ({orca.heard()[:4]})")

    # 6. Algebra: "Art" chosen by keys, the task heard as mathematics, a
    # wrong answer's verdict heard.
    xdotool("key", "alt+r")
    xdotool("key", "a")
    orca.mark()
    xdotool("key", "alt+n")
    check(orca.hears(r"Aufgabe 1 von \d+: Multipliziere aus: Klammer auf .* Klammer zu", 5),
          f"an algebra task is heard as mathematics ({orca.heard()[:3]})")
    orca.mark()
    xdotool("type", "0")
    xdotool("key", "Return")
    check(orca.hears(r"Falsch\. ", 4), f"its wrong answer: 'Falsch. …' is heard ({orca.heard()[:3]})")

    trinomial_lesson(orca)


def trinomial_lesson(orca):
    """The second window, (a+b+c)³, opened from the view's menu by keys and
    read as the first one is."""
    orca.mark()
    xdotool("key", "Escape")  # practice ends
    check(poll(lambda: not subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Üben"],
                                          capture_output=True, text=True).stdout.split(), 5),
          f"Escape closes 'Üben' ({orca.heard()[:4]})")
    # The view takes the keyboard focus by a click on its white margin.
    window = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Tessaron$"],
                            capture_output=True, text=True).stdout.split()[0]
    position = dict(line.split("=") for line in xdotool("getwindowgeometry", "--shell", window).splitlines()
                    if "=" in line)
    orca.mark()
    xdotool("mousemove", int(position["X"]) + 940, int(position["Y"]) + 650)
    xdotool("click", "1")
    # Where the focus went back to the view when 'Üben' closed, the click
    # moves no focus and Orca has nothing new to say: the view's state tells.
    app = application()
    view = find(app, "Würfel (a+b)³") if app is not None else None
    focused = lambda: view is not None and view.getState().contains(pyatspi.STATE_FOCUSED)
    check(orca.hears(r"^Würfel \(a\+b\)³", 3) or poll(focused, 3),
          f"a click gives the view the focus ({orca.heard()[:3]})")
    xdotool("key", "Menu")
    time.sleep(0.5)
    if not key_heard(orca, "Up", r"Über Tessaron", "the Menu key opens the view's menu; Up: its last entry"):
        return
    if not key_heard(orca, "Up", r"Sprache", "Up again: the submenu 'Sprache'"):
        return
    if not key_heard(orca, "Up", r"Weitere Formeln", "Up again: the submenu 'Weitere Formeln'"):
        return
    if not key_heard(orca, "Right", r"\(a\+b\)² …", "Right opens it: '(a+b)² …' first"):
        return
    for entry in (r"\(a−b\)² …", r"\(a\+b\)\(a−b\) …", r"\(a−b\)³ …", r"\(a\+b\)\(c\+d\) …", r"x² \+ px …"):
        if not key_heard(orca, "Down", entry, f"Down: {entry}"):
            return
    if not key_heard(orca, "Down", r"\(a\+b\+c\)³", "Down: '(a+b+c)³ …', the last"):
        return
    if not key_heard(orca, "Return", r"Tessaron – \(a\+b\+c\)³", "Enter: the window 'Tessaron – (a+b+c)³'", 5):
        return
    check(orca.hears(r"^a = text"), f"and the focus in 'a =' ({orca.heard()[:4]})")
    for stop in (r"^b = text", r"^c = text"):
        if not key_heard(orca, "Tab", stop, f"Tab: {stop.strip('^')}"):
            return
    orca.mark()
    xdotool("key", "ctrl+a")
    xdotool("type", "--delay", "120", "5")
    check(orca.hears(r"Summe 1728", 4), f"c = 5: 'Summe 1728' is heard ({orca.heard()})")
    stops = [r"^Drehung um x-Achse in °", r"^Drehung um y-Achse in °", r"^Drehung um z-Achse in °",
             r"^Darstellung von \.\.\.", r"^x-Drehwinkel", r"^y-Drehwinkel", r"^z-Drehwinkel",
             r"^Simulation push button", r"^Würfel \(a\+b\+c\)³", r"^Wertetabelle"]
    for stop in stops:
        if not key_heard(orca, "Tab", stop, f"Tab: {stop.strip('^')}"):
            return
        if stop.startswith(r"^Würfel"):
            check(orca.hears(r"^Würfel mit der Kantenlänge a\+b\+c = 12 \(a = 3, b = 4, c = 5\)"),
                  "the cube view's description is heard with it")
    key_heard(orca, "Down", r"^b³: 64", "Down in the table: 'b³: 64'")
    key_heard(orca, "End", r"^\(a\+b\+c\)³: 1728", "End: '(a+b+c)³: 1728'")

    difference_lesson(orca)


def difference_lesson(orca):
    """A window of the binomial formulas, (a−b)², opened from the first
    window's menu in the same way: its values heard with their signs, and
    what its picture needs where b is larger than a."""
    first = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Tessaron$"],
                           capture_output=True, text=True).stdout.split()[0]
    xdotool("windowraise", first)
    xdotool("windowfocus", "--sync", first)
    position = dict(line.split("=") for line in xdotool("getwindowgeometry", "--shell", first).splitlines()
                    if "=" in line)
    xdotool("mousemove", int(position["X"]) + 940, int(position["Y"]) + 650)
    xdotool("click", "1")
    time.sleep(0.5)
    xdotool("key", "Menu")
    time.sleep(0.5)
    for key, entry in (("Up", r"Über Tessaron"), ("Up", r"Sprache"), ("Up", r"Weitere Formeln"), ("Right", r"\(a\+b\)² …"),
                       ("Down", r"\(a−b\)² …")):
        if not key_heard(orca, key, entry, f"{key}: {entry}"):
            return
    if not key_heard(orca, "Return", r"Tessaron – \(a−b\)²", "Enter: the window 'Tessaron – (a−b)²'", 5):
        return
    check(orca.hears(r"^a = text"), f"and the focus in 'a =' ({orca.heard()[:4]})")
    if not key_heard(orca, "Tab", r"^b = text", "Tab: b"):
        return
    orca.mark()
    xdotool("key", "ctrl+a")
    xdotool("type", "--delay", "120", "7")
    check(orca.hears(r"Summe 4", 4), f"b = 7: 'Summe 4' is heard ({orca.heard()})")
    stops = [r"^Darstellung von \.\.\.", r"^Quadrat \(a−b\)²", r"^Wertetabelle"]
    for stop in stops:
        if not key_heard(orca, "Tab", stop, f"Tab: {stop.strip('^')}"):
            return
        if stop.startswith(r"^Quadrat"):
            check(orca.hears(r"Kein Bild: Für das Bild muss a größer als b und b größer als 0 sein"),
                  f"the view tells what its picture needs ({orca.heard()[:3]})")
    key_heard(orca, "Down", r"^−2ab: -70", "Down in the table: '−2ab: -70', its sign heard")
    key_heard(orca, "End", r"^\(a−b\)²: 4", "End: '(a−b)²: 4'")


def english_lesson(orca):
    """The first window in English: the focused field, the sum, the view's
    menu with its languages, and a practice task with its verdict."""
    orca.mark()
    window = poll(lambda: subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Tessaron$"],
                                         capture_output=True, text=True).stdout.split(), 10)
    if not check(bool(window), "in English: the window is up"):
        return
    xdotool("windowfocus", "--sync", window[0])
    check(orca.hears(r"^a = text", 5), f"in English: first focus 'a = text' ({orca.heard()[:4]})")
    orca.mark()
    xdotool("key", "End")
    xdotool("type", "--delay", "120", "5")
    check(orca.hears(r"Sum 59319", 4), f"in English: typing 5 after the 3, 'Sum 59319' is heard ({orca.heard()})")
    position = dict(line.split("=") for line in xdotool("getwindowgeometry", "--shell", window[0]).splitlines()
                    if "=" in line)
    xdotool("mousemove", int(position["X"]) + 940, int(position["Y"]) + 650)
    xdotool("click", "1")
    time.sleep(0.5)
    orca.mark()
    xdotool("key", "shift+d")
    check(orca.hears(r"Cube with edge length a\+b = \d+", 3), f"in English: Shift+D, the description ({orca.heard()[:3]})")
    xdotool("key", "Menu")
    time.sleep(0.5)
    for key, entry in (("Up", r"About Tessaron"), ("Up", r"Language"), ("Right", r"Türkçe|English")):
        if not key_heard(orca, key, entry, f"in English: {key}, {entry}"):
            return
    xdotool("key", "Escape")
    xdotool("key", "Escape")
    time.sleep(0.5)
    # Practice opens at the kind chosen last: the German lesson's algebra.
    if not key_heard(orca, "u", r"Task 1 of \d+: Multiply out: open bracket", "in English: U, the task as mathematics", 5):
        return
    orca.mark()
    xdotool("type", "0")
    xdotool("key", "Return")
    check(orca.hears(r"Wrong", 4), f"in English: a wrong answer is told so ({orca.heard()[:4]})")


if __name__ == "__main__":
    main()

# SPDX-License-Identifier: GPL-3.0-or-later
"""What the end-to-end tests share: checks that print as they go, bounded
polls instead of fixed sleeps, the exit status, xdotool, the events of the
accessibility bus and the program's nodes on it."""

import subprocess
import sys
import time

failures = []
# Called before every poll step, for a test that has events to take in.
before_each_poll = None


def check(condition, message):
    print(("ok   " if condition else "FAIL ") + message, flush=True)
    if not condition:
        failures.append(message)
    return condition


def poll(what, bound_seconds=15.0, step=0.05):
    """Calls what() until it returns something true, or returns its last
    result once the bound has passed."""
    deadline = time.monotonic() + bound_seconds
    while True:
        if before_each_poll:
            before_each_poll()
        result = what()
        if result or time.monotonic() > deadline:
            return result
        time.sleep(step)


def finish():
    if failures:
        print(f"{len(failures)} check(s) failed", flush=True)
        sys.exit(1)
    print("all checks passed", flush=True)


def xdotool(*arguments):
    return subprocess.run(["xdotool", *map(str, arguments)], check=True, capture_output=True,
                          text=True).stdout.strip()


def pump_accessibility_events():
    """Takes in what the accessibility bus has sent; set it as before_each_poll
    in a test that listens to events."""
    from gi.repository import GLib
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def application():
    """The program on the accessibility bus, or None."""
    import pyatspi
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name and app.name.lower() == "tessaron":
            return app
    return None


def find(root, name, role=None):
    """The first node below root, breadth first, with this name (and role)."""
    import pyatspi
    return pyatspi.findDescendant(
        root, lambda node: node is not None and node.name == name and (role is None or node.getRole() == role),
        breadth_first=True)


def find_where(root, test):
    """The first node below root, breadth first, for which test is true."""
    import pyatspi
    return pyatspi.findDescendant(root, lambda node: node is not None and test(node), breadth_first=True)


def label_starting(root, beginning):
    """The first label below root whose name begins so."""
    import pyatspi
    return find_where(root, lambda node: node.getRole() == pyatspi.ROLE_LABEL
                      and (node.name or "").startswith(beginning))


def visible_windows(title):
    """The visible X windows whose names match the pattern."""
    return subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title],
                          capture_output=True, text=True).stdout.split()


def answer(text):
    """Types an answer over what the field holds, then Enter."""
    xdotool("key", "ctrl+a")
    xdotool("type", "--delay", "15", text)
    xdotool("key", "Return")


def practice_answer(question):
    """The value a practice task asks for, worked out exactly from its text
    ("Aufgabe 1 von 10: a = 2 und b = 5. Wie groß ist 3a²b?"), as the table
    writes it ("60", "42,875"), and what is asked ("3a²b")."""
    import re
    from decimal import Decimal
    found = re.search(r"a = ([0-9,]+) und b = ([0-9,]+)\. Wie groß ist (.+)\?$", question)
    a, b = (Decimal(found.group(i).replace(",", ".")) for i in (1, 2))
    asked = found.group(3)
    values = {"a³": a ** 3, "3a²b": 3 * a * a * b, "3ab²": 3 * a * b * b, "b³": b ** 3,
              "die Summe a³ + 3a²b + 3ab² + b³": (a + b) ** 3, "(a+b)³": (a + b) ** 3}
    return format(values[asked].normalize(), "f").replace(".", ","), asked

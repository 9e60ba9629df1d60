# SPDX-License-Identifier: GPL-3.0-or-later
"""Saving the picture and the worksheet through the real dialogs, as a
teacher does it.

test_save_picture.py <tessaron> <render_view>

Runs under a virtual X server (run.sh): Ctrl+S, 2x in the options, a file
name typed into Qt's file dialog, Enter. The file must be the program's own
picture at twice the view's size, pixel for pixel. Then, by keyboard only,
the view's menu (the Menu key on the focused view), "Arbeitsblatt als PDF speichern …",
a name without suffix: a one-page PDF with the table's values.
"""

import os
import re
import subprocess
import sys
import tempfile

from checks import check, finish, poll, xdotool

PROGRAM, RENDER_VIEW = sys.argv[1], sys.argv[2]



def differing_pixels(first, second):
    result = subprocess.run(["compare", "-metric", "AE", first, second, "null:"], capture_output=True, text=True)
    try:
        return int(float(result.stderr.split()[0]))
    except (ValueError, IndexError):
        return -1


def visible_windows(title):
    return subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title],
                          capture_output=True, text=True).stdout.split()


def type_file_name(dialog, path):
    """Types the path over the name Qt's file dialog suggests, and Enter."""
    xdotool("windowfocus", "--sync", dialog)
    xdotool("key", "ctrl+a")
    xdotool("type", "--delay", "20", path)
    xdotool("key", "Return")


def save_worksheet_by_keyboard(window, folder):
    xdotool("windowfocus", "--sync", window)
    geometry = dict(line.split("=") for line in subprocess.run(
        ["xdotool", "getwindowgeometry", "--shell", window], capture_output=True, text=True).stdout.split())
    # The view takes the focus with a click on its white margin, as a user's.
    xdotool("mousemove", str(int(geometry["X"]) + 940), str(int(geometry["Y"]) + 650), "click", "1")
    xdotool("key", "Menu")
    # The ninth command the keyboard reaches ("Zusammenschieben" is off
    # while the cube is closed): Arbeitsblatt als PDF speichern …
    xdotool("key", *(["Down"] * 9), "Return")
    dialog = poll(lambda: visible_windows("^Arbeitsblatt als PDF speichern$"), 5)
    if not check(bool(dialog), "the Menu key and 'Arbeitsblatt als PDF speichern …' open the file dialog"):
        return
    target = os.path.join(folder, "Arbeitsblatt 7b")
    type_file_name(dialog[0], target)
    written = target + ".pdf"
    check(bool(poll(lambda: os.path.exists(written) and os.path.getsize(written) > 0, 10)),
          f"the worksheet is written, the suffix added ({written})")
    text = subprocess.run(["pdftotext", "-layout", written, "-"], capture_output=True, text=True).stdout
    words = " ".join(text.split())
    packed = "".join(text.split())  # pdftotext may drop the spaces around "="
    check("Tessaron" in words and "a=3" in packed and "b=4" in packed, f"title, a and b on the page ({words[:80]})")
    check(all(value in words for value in ("27", "108", "144", "64", "343")), "the table's values on the page")
    pages = subprocess.run(["pdfinfo", written], capture_output=True, text=True).stdout
    check(re.search(r"^Pages:\s+1$", pages, re.M) is not None and "(A4)" in pages, "one A4 page")


def main():
    with tempfile.TemporaryDirectory() as folder:
        home = os.path.join(folder, "home")
        os.makedirs(home)
        environment = dict(os.environ, QT_QPA_PLATFORM="xcb", LANG="C.UTF-8", HOME=home,
                           XDG_CONFIG_HOME=os.path.join(home, ".config"))
        program = subprocess.Popen([PROGRAM], env=environment, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        try:
            window = poll(lambda: visible_windows("^Tessaron$"))
            if not check(bool(window), "the window appears"):
                return
            xdotool("windowfocus", "--sync", window[0])
            xdotool("key", "ctrl+s")
            options = poll(lambda: visible_windows("^Bild speichern$"), 5)
            if not check(bool(options), "Ctrl+S opens 'Bild speichern'"):
                return
            xdotool("windowfocus", "--sync", options[0])
            xdotool("key", "Down")    # the size: 2x
            xdotool("key", "Return")  # Weiter …
            # Qt's own file dialog, with the same title, in place of the options.
            dialog = poll(lambda: [w for w in visible_windows("^Bild speichern$") if w != options[0]], 5)
            if not check(bool(dialog), "then the file dialog"):
                return
            target = os.path.join(folder, "cube.png")
            type_file_name(dialog[0], target)
            check(bool(poll(lambda: os.path.exists(target), 10)), f"the file is written ({target})")
            poll(lambda: os.path.getsize(target) > 0, 5)
            reference, plain = os.path.join(folder, "reference.png"), os.path.join(folder, "plain.png")
            subprocess.run([RENDER_VIEW, "--ratio", "2", "3", "4", "0", "70", "40", reference, plain],
                           check=True, capture_output=True)
            size = subprocess.run(["identify", "-format", "%wx%h", target], capture_output=True, text=True).stdout
            check(size == "1386x1320", f"twice the view's size ({size})")
            differing = differing_pixels(target, reference)
            check(differing == 0, f"the program's own picture at that size, pixel for pixel ({differing} differ)")
            settings = os.path.join(home, ".config", "Tessaron", "Tessaron.conf")
            check(bool(poll(lambda: os.path.exists(settings), 3)) and folder in open(settings).read(),
                  "the folder is remembered for the next time")
            save_worksheet_by_keyboard(window[0], folder)
        finally:
            program.terminate()
            program.wait(timeout=10)
    finish()


if __name__ == "__main__":
    main()

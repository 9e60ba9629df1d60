# SPDX-License-Identifier: GPL-3.0-or-later
"""The MSI on a school computer, under Wine on a virtual X server.

test_installed.py <tessaron-x.y.msi> <render_view> [screenshot.png]

In a Wine prefix of its own: the MSI installs silently (msiexec /i … /qn)
into Program Files with a Start-menu entry; the installed program starts and
shows its window, 950 × 660, whose cube equals the Linux build's picture
away from text; removal (msiexec /x … /qn) leaves no file behind.
"""

import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "e2e"))
from checks import check, finish, poll, xdotool  # noqa: E402

MSI, RENDER_VIEW = os.path.abspath(sys.argv[1]), sys.argv[2]
SHOT = sys.argv[3] if len(sys.argv) > 3 else None
VIEW_LEFT, VIEW_WIDTH, VIEW_HEIGHT = 257, 693, 660


def wine(*arguments, env):
    return subprocess.run(["wine", *arguments], env=env, capture_output=True, text=True, timeout=300)


def view_pixels(window):
    return subprocess.run(["import", "-window", window, "-crop", f"{VIEW_WIDTH}x{VIEW_HEIGHT}+{VIEW_LEFT}+0",
                           "+repage", "-depth", "8", "rgb:-"], check=True, capture_output=True).stdout


def linux_picture(folder):
    labels, plain = os.path.join(folder, "labels.png"), os.path.join(folder, "plain.png")
    subprocess.run([RENDER_VIEW, "3", "4", "0", "70", "40", labels, plain], check=True, capture_output=True)
    read = lambda path: subprocess.run(["convert", path, "-depth", "8", "rgb:-"], check=True,
                                       capture_output=True).stdout
    return read(labels), read(plain)


def differing_away_from_text(screen, labels, plain):
    """Pixels where the screen differs from the Linux picture, where neither
    picture has text: plain is the picture without its labels."""
    differing = 0
    for i in range(0, len(screen), 3):
        if labels[i:i + 3] != plain[i:i + 3]:
            continue  # a label's cell: fonts may differ
        differing += screen[i:i + 3] != labels[i:i + 3]
    return differing


def main():
    with tempfile.TemporaryDirectory() as folder:
        env = dict(os.environ, WINEPREFIX=os.path.join(folder, "prefix"), WINEDEBUG="-all",
                   WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d")
        subprocess.run(["wineboot", "--init"], env=env, capture_output=True, timeout=300)
        drive = os.path.join(env["WINEPREFIX"], "drive_c")
        installed = os.path.join(drive, "Program Files", "Tessaron")
        menu = os.path.join(drive, "ProgramData", "Microsoft", "Windows", "Start Menu", "Programs", "Tessaron.lnk")

        result = wine("msiexec", "/i", MSI, "/qn", env=env)
        check(result.returncode == 0, f"msiexec /i … /qn installs silently (exit {result.returncode})")
        for name in ["tessaron.exe", "Qt6Core.dll", "qt.conf", os.path.join("platforms", "qwindows.dll"),
                     os.path.join("translations", "qtbase_de.qm")]:
            check(os.path.exists(os.path.join(installed, name)), f"Program Files\\Tessaron\\{name}")
        check(os.path.exists(menu), "a Start-menu entry 'Tessaron'")

        program = subprocess.Popen(["wine", os.path.join(installed, "tessaron.exe")], env=env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            window = poll(lambda: subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Tessaron$"],
                                                 capture_output=True, text=True).stdout.split(), 60)
            if check(bool(window), "the installed program shows its window"):
                window = window[-1]
                geometry = xdotool("getwindowgeometry", window)
                check("950x660" in geometry, f"950 x 660 ({geometry.splitlines()[-1].strip()})")
                time.sleep(1)  # the first picture
                if SHOT:
                    subprocess.run(["import", "-window", "root", SHOT], check=True)
                labels, plain = linux_picture(folder)
                differing = differing_away_from_text(view_pixels(window), labels, plain)
                check(differing == 0, f"the cube equals the Linux build's picture away from text ({differing} pixels differ)")
        finally:
            program.terminate()
            program.wait(timeout=30)
            subprocess.run(["wineserver", "-k"], env=env, capture_output=True)

        result = wine("msiexec", "/x", MSI, "/qn", env=env)
        check(result.returncode == 0, f"msiexec /x … /qn removes it (exit {result.returncode})")
        left = [os.path.join(root, name) for root, _, names in os.walk(installed) for name in names] \
            if os.path.exists(installed) else []
        check(not left and not os.path.exists(menu), f"no file left behind ({left[:3]})")
    finish()


if __name__ == "__main__":
    main()

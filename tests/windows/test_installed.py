# SPDX-License-Identifier: GPL-3.0-or-later
"""The MSI on a school computer, under Wine on a virtual X server.

test_installed.py <tessaron-x.y.msi> <a newer MSI> <render_view> [screenshot.png]

In a Wine prefix of its own: the MSI installs silently (msiexec /i … /qn)
into Program Files with a Start-menu entry; the installed program starts and
shows its window, 950 × 660, whose cube equals the Linux build's picture
away from text; the trinomial's window, opened by keyboard from the view's
menu ("Weitere Formeln", "(a+b+c)³ …"), equals the Linux picture of its 27
boxes the same way; the newer MSI replaces it (one entry under the installed
programs, with the newer version); removal (msiexec /x … /qn) leaves no file
behind.
"""

import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "e2e"))
from checks import check, finish, poll, xdotool  # noqa: E402

MSI, NEWER_MSI, RENDER_VIEW = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]), sys.argv[3]
SHOT = sys.argv[4] if len(sys.argv) > 4 else None
VIEW_LEFT, VIEW_WIDTH, VIEW_HEIGHT = 257, 693, 660


def wine(*arguments, env):
    return subprocess.run(["wine", *arguments], env=env, capture_output=True, text=True, timeout=300)


def view_pixels(window):
    return subprocess.run(["import", "-window", window, "-crop", f"{VIEW_WIDTH}x{VIEW_HEIGHT}+{VIEW_LEFT}+0",
                           "+repage", "-depth", "8", "rgb:-"], check=True, capture_output=True).stdout


def linux_picture(folder, *c):
    """The Linux build's picture of the start view; with "--c", "2" the trinomial's."""
    labels, plain = os.path.join(folder, "labels.png"), os.path.join(folder, "plain.png")
    subprocess.run([RENDER_VIEW, *c, "3", "4", "0", "70", "40", labels, plain], check=True, capture_output=True)
    read = lambda path: subprocess.run(["convert", path, "-depth", "8", "rgb:-"], check=True,
                                       capture_output=True).stdout
    return read(labels), read(plain)


def differing_away_from_text(screen, labels, plain, margin=2):
    """Pixels where the screen differs from the Linux picture, not counting
    the labels (where the picture without them differs) and a margin around
    them: the fonts, and so where a label fits, may differ."""
    text = set()
    for i in range(0, len(labels), 3):
        if labels[i:i + 3] != plain[i:i + 3]:
            x, y = (i // 3) % VIEW_WIDTH, (i // 3) // VIEW_WIDTH
            text.update((x + dx, y + dy) for dx in range(-margin, margin + 1) for dy in range(-margin, margin + 1))
    differing = []
    for i in range(0, len(screen), 3):
        point = ((i // 3) % VIEW_WIDTH, (i // 3) // VIEW_WIDTH)
        if point not in text and screen[i:i + 3] != labels[i:i + 3]:
            differing.append(point)
    return differing


def check_trinomial_window(first, folder):
    """By keyboard: the view takes the focus by a click on its margin, the
    Menu key opens its menu, the third entry from its end is "Weitere
    Formeln" (before "Sprache" and "Über Tessaron"), whose last entry opens
    the trinomial's window."""
    position = dict(line.split("=") for line in xdotool("getwindowgeometry", "--shell", first).splitlines()
                    if "=" in line)
    xdotool("mousemove", int(position["X"]) + 940, int(position["Y"]) + 650)
    xdotool("click", "1")
    time.sleep(0.5)
    # (a+b+c)³ is the submenu's seventh and last entry.
    for keys in (["Menu"], ["Up", "Up", "Up", "Right"], ["Down"] * 6 + ["Return"]):
        xdotool("key", *keys)
        time.sleep(0.7)
    found = poll(lambda: subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "a[+]b[+]c"],
                                        capture_output=True, text=True).stdout.split(), 30)
    if not check(bool(found), "the view's menu opens the window of (a+b+c)³ by keyboard"):
        return
    window = found[-1]
    time.sleep(1)  # its first picture
    labels, plain = linux_picture(folder, "--c", "2")
    differing = differing_away_from_text(view_pixels(window), labels, plain)
    check(not differing, "its 27 boxes equal the Linux build's picture away from text "
          f"({len(differing)} pixels differ: {differing[:5]})")


def installed_versions(env):
    """The versions of Tessaron under the installed programs."""
    listing = wine("reg", "query", r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall", "/s", env=env).stdout
    versions, in_tessaron = [], False
    for line in listing.splitlines():
        if line.startswith("HKEY_"):
            in_tessaron = False
        elif "DisplayName" in line:
            in_tessaron = line.split()[-1] == "Tessaron"
        elif in_tessaron and "DisplayVersion" in line:
            versions.append(line.split()[-1])
    return versions


def main():
    with tempfile.TemporaryDirectory() as folder:
        env = dict(os.environ, WINEPREFIX=os.path.join(folder, "prefix"), WINEDEBUG="-all",
                   WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d")
        subprocess.run(["wineboot", "--init"], env=env, capture_output=True, timeout=300)
        drive = os.path.join(env["WINEPREFIX"], "drive_c")
        installed = os.path.join(drive, "Program Files", "Tessaron")
        # ALLUSERS=1 puts the entry into the common Start menu on Windows;
        # Wine 8 puts it into the installing user's.
        menus = [os.path.join(drive, *folder, "Microsoft", "Windows", "Start Menu", "Programs", "Tessaron.lnk")
                 for folder in (("ProgramData",), ("users", os.environ.get("USER", "root"), "AppData", "Roaming"))]

        result = wine("msiexec", "/i", MSI, "/qn", env=env)
        check(result.returncode == 0, f"msiexec /i … /qn installs silently (exit {result.returncode})")
        for name in ["tessaron.exe", "Qt6Core.dll", "qt.conf", os.path.join("platforms", "qwindows.dll"),
                     os.path.join("translations", "qtbase_de.qm")]:
            check(os.path.exists(os.path.join(installed, name)), f"Program Files\\Tessaron\\{name}")
        entries = [menu for menu in menus if os.path.exists(menu)]
        check(bool(entries), f"a Start-menu entry 'Tessaron' ({entries[0][len(drive):] if entries else 'none'})")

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
                check(not differing, "the cube equals the Linux build's picture away from text "
                      f"({len(differing)} pixels differ: {differing[:5]})")
                check_trinomial_window(window, folder)
        finally:
            program.terminate()
            program.wait(timeout=30)
            subprocess.run(["wineserver", "-k"], env=env, capture_output=True)

        first = installed_versions(env)
        result = wine("msiexec", "/i", NEWER_MSI, "/qn", env=env)
        newer = installed_versions(env)
        check(result.returncode == 0 and len(first) == 1 and len(newer) == 1 and newer != first,
              f"the newer MSI replaces the older one (installed programs: {first} -> {newer})")

        result = wine("msiexec", "/x", NEWER_MSI, "/qn", env=env)
        check(result.returncode == 0, f"msiexec /x … /qn removes it (exit {result.returncode})")
        left = [os.path.join(root, name) for root, _, names in os.walk(installed) for name in names] \
            if os.path.exists(installed) else []
        left += [menu for menu in menus if os.path.exists(menu)]
        check(not left, f"no file left behind ({left[:3]})")
    finish()


if __name__ == "__main__":
    main()

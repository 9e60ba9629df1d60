# SPDX-License-Identifier: GPL-3.0-or-later
"""The program as a web page, in headless Chromium, from a local server.

test_page.py <page folder> <render_view> [--scale 2] [--measure result.json] [--shot screenshot.png]

The page loads and shows the first window; its cube equals the desktop
build's picture of the same state away from text; "2,5" typed into a
changes the table; a mouse drag and a finger turn the cube, two fingers
spread apart take it apart; Ctrl+P on the view downloads the worksheet as a
whole PDF; practice's row of keys types by touch; a Turkish or Arabic
browser gets the page in its language. --scale gives the page a device pixel ratio (a tablet's is 2 or
more): the cube is compared with the desktop's sharp picture of that ratio.
With --measure, also the time to the first picture, the
simulation's ticks a second and the page's processor share while it runs.
"""

import json
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "e2e"))
from browser import Browser  # noqa: E402
from checks import check, failures, finish, poll  # noqa: E402
from accessible_layer import check_layer  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ADDRESS = [None]  # the local server's, for the browsers of other languages
STATE = ("(typeof qtLoader !== 'undefined' && qtLoader.module() && qtLoader.module().tessaronPageState)"
         " ? qtLoader.module().tessaronPageState() : null")


def arguments():
    page, render_view = sys.argv[1], sys.argv[2]
    options = dict(zip(sys.argv[3::2], sys.argv[4::2]))
    return page, render_view, options.get("--measure"), options.get("--shot"), int(options.get("--scale", "1"))


def start_server(page):
    server = subprocess.Popen([sys.executable, os.path.join(HERE, "..", "..", "scripts", "web", "serve.py"),
                               page, "0", "--quiet"], stdout=subprocess.PIPE, text=True)
    return server, server.stdout.readline().strip()


def rgb(png, crop, scale=1):
    x, y, width, height = (round(value * scale) for value in crop)
    return subprocess.run(["convert", "png:-", "-crop", f"{width}x{height}+{x}+{y}", "+repage", "-depth", "8",
                           "rgb:-"], input=png, check=True, capture_output=True).stdout


def desktop_picture(render_view, folder, scale):
    labels, plain = os.path.join(folder, "labels.png"), os.path.join(folder, "plain.png")
    subprocess.run([render_view, "--ratio", str(scale), "3", "4", "0", "70", "40", labels, plain], check=True,
                   capture_output=True)
    read = lambda path: subprocess.run(["convert", path, "-depth", "8", "rgb:-"], check=True,
                                       capture_output=True).stdout
    return read(labels), read(plain)


def differing_away_from_text(screen, labels, plain, width, margin=2):
    """Pixels where the page differs from the desktop picture, not counting
    the labels (where the picture without them differs) and a margin around
    them: the page has other fonts, and so a label may fit elsewhere."""
    text = set()
    for i in range(0, len(labels), 3):
        if labels[i:i + 3] != plain[i:i + 3]:
            x, y = (i // 3) % width, (i // 3) // width
            text.update((x + dx, y + dy) for dx in range(-margin, margin + 1) for dy in range(-margin, margin + 1))
    return [((i // 3) % width, (i // 3) // width) for i in range(0, len(screen), 3)
            if ((i // 3) % width, (i // 3) // width) not in text and screen[i:i + 3] != labels[i:i + 3]]


def centre(place):
    x, y, width, height = place
    return x + width / 2, y + height / 2


def click(browser, at):
    """A click that gives the canvas and the control under it the keyboard,
    given time to arrive before the keys that follow."""
    browser.drag(at, at, steps=1)
    time.sleep(0.3)


def keys_to(browser, state, at, window="Tessaron"):
    """A click at a place in a window, and then the wait until that window has
    the keyboard: after a dialog or another window closes, the browser's
    focus takes a moment to come back. True where it did."""
    click(browser, at)
    return bool(poll(lambda: state().get("active") == window))


def typed_into_a(browser, state, field):
    """A click on a, Ctrl+A, then "2,5": the page's state once the table
    shows a³ = 15,625 and (a+b)³ = 274,625, or None."""
    browser.drag(centre(field), centre(field), steps=1)
    browser.key("a", "KeyA", 65, modifiers=2)  # Ctrl+A
    browser.type_text("2,5")
    return poll(lambda: (s := state()) and "15,625" in s["labels"] and "274,625" in s["labels"] and s)


def turned_by_a_drag(browser, state, view):
    """A mouse drag across the view: the angles before, and after where
    they changed (None where not)."""
    before = state()["angles"]
    x, y = centre(view)
    browser.drag((x - 120, y), (x + 60, y + 40))
    return before, poll(lambda: (s := state()) and s["angles"] != before and s["angles"])


def choose_in_views_menu(browser, state, view_centre, *entries):
    """The view's menu by keyboard (Shift+F10), walked to each entry in turn
    (a submenu's, then one of its own) and the last one chosen. Each key
    waits for the menu to follow the one before: keys sent sooner would
    reach the window under the menu. The choice waits, as a person would,
    until the menu is drawn: Qt 6.4 in a browser handles a key at once but
    a menu's showing later, and a window opened from a submenu before it
    was drawn loses the keyboard and its place on top to the first window
    when the submenu's showing catches up. True where every entry was
    reached."""
    click(browser, view_centre)
    browser.key("F10", "F10", 121, modifiers=8)
    for depth, entry in enumerate(entries):
        menu = poll(lambda: (s := state()) and entry in s.get("menu", {}).get("entries", []) and s["menu"])
        if not menu:
            return False
        for _ in range(len(menu["entries"])):
            if menu["current"] == entry:
                break
            before = menu["current"]
            browser.key("ArrowUp", "ArrowUp", 38)
            menu = poll(lambda: (m := state().get("menu")) and m["current"] != before and m)
            if not menu:
                return False
        if menu["current"] != entry:
            return False
        if depth + 1 < len(entries):
            browser.key("ArrowRight", "ArrowRight", 39)
        else:
            browser.drawn()
            browser.key("Enter", "Enter", 13, text="\r")
    return True


def open_square_of_sum(browser, state, view_centre):
    """"Weitere Formeln" in the view's menu, there (a+b)²."""
    return choose_in_views_menu(browser, state, view_centre, "Weitere Formeln", "(a+b)² …")


def tap(browser, place):
    """One finger on a control and off again, as on a tablet."""
    at = centre(place)
    browser.touch("touchStart", [at])
    time.sleep(0.05)
    browser.touch("touchEnd", [])
    time.sleep(0.2)


def keys_row_by_touch(browser, state):
    """Practice of algebra ("Art": Ausmultiplizieren, by keys), then the row
    of keys under the answer tapped: a letter, ², +, the letter, ⌫ give
    the letter squared and a plus in the answer field."""
    browser.key("r", "KeyR", 82, modifiers=1)  # Alt+R: "Art"
    browser.key("a", "KeyA", 65, text="a")      # "Ausmultiplizieren"
    browser.key("n", "KeyN", 78, modifiers=1)   # Alt+N: a new series
    keys = poll(lambda: (k := {key["text"]: key["place"] for key in state().get("activeKeys", [])})
                and "²" in k and "⌫" in k and k)
    if not check(bool(keys), f"an algebra task shows its row of keys ({state().get('activeKeys')})"):
        return
    letter = next((text for text in keys if len(text) == 1 and text.isalpha()), None)
    if not check(letter is not None, f"the row has the task's letters ({sorted(keys)})"):
        return
    for text in (letter, "²", "+", letter, "⌫"):
        tap(browser, keys[text])
    typed = poll(lambda: any(field == f"{letter}²+" for field in state().get("activeFields", [])))
    check(bool(typed), f"tapping {letter}, ², +, {letter}, ⌫ types \"{letter}²+\" ({state().get('activeFields')})")


def in_the_browsers_language(scale):
    """The page in the browser's language: Turkish words for a Turkish
    browser, and for an Arabic one the window read from the right (its
    panel of numbers right of the picture)."""
    for language, words, page_words in (("tr-TR", ["Sayı değerleri", "Toplam"], "Ekran okuyucular"),
                                        ("ar-EG", ["القيم العددية", "المجموع"], "قراءة الشاشة")):
        browser = Browser(scale=scale, language=language)
        state = lambda: json.loads(browser.evaluate(STATE) or "null")
        try:
            browser.page("Page.enable")
            browser.page("Page.navigate", url=ADDRESS[0])
            shown = poll(lambda: (s := state()) and s["pictures"] >= 1 and s, bound_seconds=60)
            if not check(bool(shown), f"the page loads in a browser of {language}"):
                continue
            check(all(word in shown["labels"] for word in words),
                  f"a browser of {language}: the window speaks its language ({[w for w in words if w not in shown['labels']]} missing)")
            code = language.split("-")[0]
            body = browser.evaluate("document.body.innerText") or ""
            check(browser.evaluate("document.documentElement.lang") == code and page_words in body,
                  f"a browser of {language}: the page around the program speaks it too")
            if language.startswith("ar"):
                check(shown["fieldA"][0] > shown["view"][0],
                      f"in Arabic the panel stands right of the picture (a at {shown['fieldA']}, view at {shown['view']})")
        finally:
            browser.close()


def window_bar(browser):
    """The bar of windows as screen readers get it, from Chromium's
    accessibility tree: its role and name, and its entries' names, roles and
    whether each is the selected (or current) one; None where no bar shows."""
    nodes = browser.page("Accessibility.getFullAXTree")["nodes"]
    role = lambda node: node.get("role", {}).get("value")
    name = lambda node: node.get("name", {}).get("value")
    shown = [n for n in nodes if not n.get("ignored")]
    bar = next((n for n in shown if role(n) in ("tablist", "navigation")), None)
    if not bar:
        return None
    entries = []
    for node in shown:
        if role(node) in ("tab", "button") and node.get("parentId") == bar["nodeId"]:
            properties = {p["name"]: p["value"].get("value") for p in node.get("properties", [])}
            entries.append({"name": name(node), "role": role(node),
                            "selected": bool(properties.get("selected")) or properties.get("current") not in (None, False, "false")})
    return {"role": role(bar), "name": name(bar), "entries": entries}


def bar_entry_place(browser, title):
    """Where the bar's entry of a window's title is on the page, in CSS pixels."""
    return json.loads(browser.evaluate(
        "JSON.stringify([...document.querySelectorAll('#fenster [role=tab], #fenster button')]"
        f".filter(e => e.textContent === {json.dumps(title)})"
        ".map(e => (r => [r.x, r.y, r.width, r.height])(e.getBoundingClientRect()))[0] || null)"))


def alike(one, other, share=0.01):
    """Two pictures of the same size, told apart by at most a share of their
    pixels (a text cursor blinks)."""
    differing = sum(one[i:i + 3] != other[i:i + 3] for i in range(0, len(one), 3))
    return differing <= share * len(one) / 3


def canvas_place(browser):
    """The canvas's place on the page in CSS pixels (x, y, width, height),
    and whether its pixels are as many as its size on the page times the
    device pixel ratio (the program has taken a new size in)."""
    return json.loads(browser.evaluate(
        "JSON.stringify((c => (r => [[r.x, r.y, c.clientWidth, c.clientHeight], "
        "c.width === Math.round(r.width * devicePixelRatio) && c.height === Math.round(r.height * devicePixelRatio)])"
        "(c.getBoundingClientRect()))(document.querySelector('#programm')))"))


def small_page(browser, state, scale):
    """A page smaller than the window (a small laptop's browser, a tablet's):
    the window starts presented, drawn smaller to fill the page, whole, and
    works as before. Another formula's window, presented too, covers it:
    a bar of the windows' titles at the page's top then brings either to the
    front, by a tap and by keys, and goes when the other window closes. On
    the big page, windows side by side, there is no bar."""
    # Still the big page, with (a+b)² beside the first window.
    if poll(lambda: state().get("active") == "(a+b)²"):
        check(window_bar(browser) is None and canvas_place(browser)[0][1] == 0,
              f"on a big page two windows show no bar of windows ({window_bar(browser)})")

    browser.page("Emulation.setDeviceMetricsOverride", width=1024, height=600, deviceScaleFactor=scale,
                 mobile=False)
    browser.page("Page.reload", ignoreCache=False)
    shown = poll(lambda: (s := state()) and s["pictures"] >= 1 and s, bound_seconds=60)
    if not check(bool(shown), "a page of 1024 × 600 loads and shows the first window"):
        return

    def fits(frame):
        """The window whole on the canvas, filling its height."""
        (x, y, width, height), _ = canvas_place(browser)
        return (frame[0] >= x and frame[1] == round(y) and frame[0] + frame[2] <= x + width
                and frame[3] == height)
    # The canvas is shown after the program has started, and the window
    # follows the page's size once more then.
    shown = poll(lambda: (s := state()) and fits(s["frame"]) and s) or state()
    canvas = canvas_place(browser)[0]
    check(fits(shown["frame"]),
          f"the window is whole on the page and fills its height (frame {shown['frame']}, canvas {canvas})")
    check(window_bar(browser) is None, f"one window alone shows no bar of windows ({window_bar(browser)})")
    view = shown["view"]
    check(view[3] == canvas[3] and abs(view[2] / view[3] - 693 / 660) < 0.01,
          f"the view is drawn smaller, in its proportions ({view})")
    # What the cube's boxes are painted with, in the view.
    pixels = rgb(browser.screenshot_png(), view, scale)
    colours = {pixels[i:i + 3] for i in range(0, len(pixels), 3)}
    check({b"\xff\xff\x00", b"\xff\x00\x00", b"\xff\xff\x70", b"\x00\x00\xff"} <= colours,
          "the cube is drawn in its four colours")

    check(bool(typed_into_a(browser, state, shown["fieldA"])),
          "a click on a and 2,5 typed change the table (a³ = 15,625, (a+b)³ = 274,625)")
    before, after = turned_by_a_drag(browser, state, view)
    check(bool(after), f"a drag turns the cube ({before} → {after})")

    # Another formula's window on the same page is presented to fit too,
    # and the bar of the windows' titles comes: the canvas gives it its
    # height, and both windows fill what is left.
    open_square_of_sum(browser, state, centre(view))
    both = lambda s: all(title in s["frames"] and fits(s["frames"][title]) for title in ("Tessaron", "(a+b)²"))
    opened = poll(lambda: (s := state()) and both(s) and s.get("active") == "(a+b)²" and s)
    check(bool(opened), f"the window of (a+b)² opens whole on the page, with the keyboard ({state()['frames']})")
    (x, y, width, height), sharp = canvas_place(browser)
    check(y >= 20 and height == canvas[3] - round(y) and sharp,
          f"the bar takes its height from the canvas, which the program has taken in (canvas {canvas} → {[x, y, width, height]}, its pixels {'as many as' if sharp else 'not'} its size)")
    bar = poll(lambda: (b := window_bar(browser)) and len(b["entries"]) == 2 and b)
    check(bool(bar) and bar["role"] == "tablist" and bar["name"] == "Offene Fenster"
          and [(e["name"], e["role"]) for e in bar["entries"]] == [("Tessaron", "tab"), ("(a+b)²", "tab")],
          f"a bar of tabs \"Offene Fenster\" names both windows, the first window's first ({bar})")
    selected = lambda: [e["name"] for e in (window_bar(browser) or {"entries": []})["entries"] if e["selected"]]
    check(selected() == ["(a+b)²"], f"the window in front is the selected tab ({selected()})")
    def in_front():
        """The canvas as the page shows it now."""
        browser.drawn()
        return rgb(browser.screenshot_png(), [x, y, width, height], scale)
    square = in_front()

    def brought(title):
        """The window of the title in front, with the keyboard, whole, and
        its tab the selected one: its state, or None."""
        return poll(lambda: (s := state()) and s.get("active") == title and fits(s["frames"][title])
                    and selected() == [title] and s)

    # A finger on the first window's title: it comes to the front, whole,
    # with the keyboard.
    tap(browser, bar_entry_place(browser, "Tessaron"))
    first = brought("Tessaron")
    check(bool(first), f"a tap on \"Tessaron\" brings the first window to the front with the keyboard (active {state().get('active')}, selected {selected()}, frames {state()['frames']})")
    before = state()["angles"]
    browser.key("ArrowRight", "ArrowRight", 39)
    check(bool(poll(lambda: state()["angles"] != before)), "and its keys turn its cube")
    first_shown = in_front()
    check(not alike(first_shown, square), "the first window is seen in front, not (a+b)²")

    # Ctrl+F6 inside the program: the next window, (a+b)², and Ctrl+Shift+F6
    # back to the first.
    browser.key("F6", "F6", 117, modifiers=2)
    check(bool(brought("(a+b)²")) and alike(in_front(), square),
          f"Ctrl+F6 brings (a+b)² to the front again (active {state().get('active')}, selected {selected()})")
    browser.key("F6", "F6", 117, modifiers=2 | 8)
    check(bool(brought("Tessaron")) and alike(in_front(), first_shown),
          f"Ctrl+Shift+F6 brings the first window back (active {state().get('active')}, selected {selected()})")
    tap(browser, bar_entry_place(browser, "(a+b)²"))
    check(bool(brought("(a+b)²")) and alike(in_front(), square),
          f"a tap on \"(a+b)²\" brings it to the front (active {state().get('active')}, selected {selected()})")

    # The bar by the keyboard: it stands first in the page's order of keys,
    # before the canvas (the program keeps Tab inside the canvas): Tab from
    # the browser's tool bar or Shift+Tab from the canvas's place, past
    # what stands between, reaches its selected tab, its only stop; an
    # arrow goes to the other, Enter brings that one.
    focused = lambda: browser.evaluate("(e => e.getAttribute('role') + ' ' + (e.closest('#fenster') ? e.textContent : e.id))"
                                       "(document.activeElement)")
    browser.evaluate("document.activeElement.blur(), true")
    passed = []
    for _ in range(6):
        browser.key("Tab", "Tab", 9, modifiers=8)
        browser.drawn()
        if focused().startswith("tab "):
            break
        passed.append(focused())
    check(focused() == "tab (a+b)²", f"Shift+Tab reaches the bar's selected tab ({focused()}, past {passed})")
    browser.key("ArrowLeft", "ArrowLeft", 37)
    check(poll(lambda: focused() == "tab Tessaron"), f"an arrow goes to the other tab ({focused()})")
    browser.key("Enter", "Enter", 13, text="\r")
    check(bool(brought("Tessaron")) and alike(in_front(), first_shown),
          f"Enter on it brings the first window to the front with the keyboard (active {state().get('active')}, focus on {browser.evaluate('document.activeElement.id')})")
    browser.key("F6", "F6", 117, modifiers=2)
    check(bool(brought("(a+b)²")), f"and the program's keys are back: Ctrl+F6 to (a+b)² ({state().get('active')})")

    # A tap on the bar closes a menu open in the window in front (it would
    # stay over the other, with the keys); the first window's dialog comes
    # to the front with it again.
    click(browser, centre(state()["view"]))
    browser.key("F10", "F10", 121, modifiers=8)
    if check(bool(poll(lambda: state().get("menu"))), "Shift+F10 opens the view's menu of (a+b)²"):
        browser.drawn()
        tap(browser, bar_entry_place(browser, "Tessaron"))
        check(bool(brought("Tessaron")) and "menu" not in state() and alike(in_front(), first_shown),
              f"a tap on \"Tessaron\" closes the menu and brings the first window ({state().get('active')}, menu {state().get('menu')})")
    choose_in_views_menu(browser, state, centre(state()["view"]), "Arbeitsblätter …")
    dialog = poll(lambda: (s := state()).get("active") == "Arbeitsblätter" and s["frames"]["Arbeitsblätter"])
    if check(bool(dialog), "\"Arbeitsblätter …\" opens its dialog over the first window"):
        with_dialog = in_front()
        tap(browser, bar_entry_place(browser, "(a+b)²"))
        check(bool(brought("(a+b)²")) and alike(in_front(), square),
              f"a tap on \"(a+b)²\" brings it over both ({state().get('active')})")
        tap(browser, bar_entry_place(browser, "Tessaron"))
        check(bool(brought("Tessaron")) and alike(in_front(), with_dialog),
              f"a tap on \"Tessaron\" brings the first window back with its dialog over it ({state().get('active')})")
        keys_to(browser, state, centre(dialog), "Arbeitsblätter")
        browser.key("Escape", "Escape", 27)
        check(bool(poll(lambda: "Arbeitsblätter" not in state()["windows"])), "Escape closes the dialog")
    # A dialog waiting for its answer (Ctrl+S: the picture's size) keeps the
    # front and the keys: the other window would be given keys it cannot take.
    keys_to(browser, state, centre(state()["view"]))
    browser.key("s", "KeyS", 83, modifiers=2)
    if check(bool(poll(lambda: (s := state()).get("dialog") == "ExportDialog" and s.get("dialogHasKeys"))),
             "Ctrl+S asks the picture's size"):
        asking = in_front()
        tap(browser, bar_entry_place(browser, "(a+b)²"))
        s = state()
        check(s.get("dialog") == "ExportDialog" and s.get("dialogHasKeys") and s.get("active") != "(a+b)²"
              and alike(in_front(), asking) and selected() == ["Tessaron"],
              f"a tap on \"(a+b)²\" leaves the question in front with the keys, its window's tab selected (active {s.get('active')}, selected {selected()})")
        browser.key("Escape", "Escape", 27)
        check(bool(poll(lambda: "dialog" not in state())), "Escape answers it")
    keys_to(browser, state, centre(state()["view"]))
    browser.key("F6", "F6", 117, modifiers=2)
    check(bool(brought("(a+b)²")), f"Ctrl+F6 from the first window brings (a+b)² again ({state().get('active')})")

    # It has no title bar then: its view's menu closes it, its last entry.
    # That menu is its own only where it stayed on top. The bar goes, the
    # canvas has its height again and the first window fills it.
    opened = state()
    choose_in_views_menu(browser, state, centre(opened["view"]), "Fenster schließen")
    closed = poll(lambda: "(a+b)²" not in state()["windows"] and state()["windows"])
    check(bool(closed), f"\"Fenster schließen\" in its view's menu closes it ({closed or state()['windows']})")
    gone = poll(lambda: window_bar(browser) is None and canvas_place(browser)[0] == canvas and canvas_place(browser)[1])
    check(bool(gone), f"the bar goes with it, the canvas as before ({window_bar(browser)}, {canvas_place(browser)})")
    back = poll(lambda: (s := state()) and s.get("active") == "Tessaron" and fits(s["frame"]) and s)
    check(bool(back), f"the first window fills the page again, with the keyboard ({state()['frame']}, {state().get('active')})")
    check(window_bar(browser) is None and state()["windows"] == ["Tessaron"],
          f"and stays alone, the closed window not shown again by the page's new size ({state()['windows']})")


def said_on_console(browser):
    """The program's errors and warnings on the browser's console and what
    it threw (an abort of the program hides its canvas), for a failed run."""
    for event in browser.events:
        params = event.get("params", {})
        if event.get("method") == "Runtime.consoleAPICalled" and params.get("type") in ("error", "warning", "assert"):
            text = " ".join(str(a.get("value", a.get("description", ""))) for a in params.get("args", []))
            print(f"console {params['type']}: {text[:500]}", flush=True)
        elif event.get("method") == "Runtime.exceptionThrown":
            details = params.get("exceptionDetails", {})
            print(f"thrown: {details.get('exception', {}).get('description', details.get('text'))[:500]}", flush=True)


def main():
    page, render_view, measure, shot, scale = arguments()
    server, address = start_server(page)
    ADDRESS[0] = address
    downloads = tempfile.mkdtemp(prefix="tessaron-downloads-")
    browser = Browser(scale=scale)
    state = lambda: json.loads(browser.evaluate(STATE) or "null")
    measured = {"scale": scale}
    try:
        browser.command("Browser.setDownloadBehavior", behavior="allow", downloadPath=downloads)
        browser.page("Page.enable")
        browser.page("Performance.enable")
        browser.page("Runtime.enable")  # what the program says on the console, told where a check fails
        if measure:
            # The browser's first WebGL context starts its graphics process,
            # in software here about a second that a tablet's browser, already
            # running, has behind it: started before the page is timed.
            measured["firstWebGlContextMs"] = round(browser.evaluate(
                "(() => { const t = performance.now(); document.createElement('canvas').getContext('webgl');"
                " return performance.now() - t; })()"))
        browser.page("Page.navigate", url=address)

        shown = poll(lambda: (s := state()) and s["pictures"] >= 1 and s, bound_seconds=60)
        if not check(bool(shown), "the page loads and the first window shows its picture"):
            return
        measured["firstPictureMs"] = round(shown["firstPictureAt"])
        check("Tessaron" in shown["windows"], f"the first window is open ({shown['windows']})")
        body = browser.evaluate("document.body.innerText") or ""
        check("Bildschirmleser" in body and "Alt+Umschalt+B" in body and "Alt+Umschalt+B" in
              browser.evaluate("document.querySelector('#programm').getAttribute('aria-label')"),
              "the page and the canvas tell screen readers the way into the page's layer for them")
        check(browser.evaluate("document.documentElement.lang") == "de", "the page is in German")
        view = shown["view"]
        check(view[2:] == [693, 660], f"the view is 693 × 660 ({view[2:]})")

        with tempfile.TemporaryDirectory() as folder:
            labels, plain = desktop_picture(render_view, folder, scale)
            screen = rgb(browser.screenshot_png(), view, scale)
            differing = differing_away_from_text(screen, labels, plain, view[2] * scale)
            check(not differing, "the cube equals the desktop picture away from text "
                  f"({len(differing)} pixels differ: {differing[:5]})")
        if shot:
            with open(shot, "wb") as out:
                out.write(browser.screenshot_png())

        if measure:
            # The simulation for five seconds: pictures a second and how
            # much of the time the page's main thread was busy.
            metrics = lambda: {m["name"]: m["value"] for m in browser.page("Performance.getMetrics")["metrics"]}
            browser.drag(centre(shown["simulation"]), centre(shown["simulation"]), steps=1)
            time.sleep(1)
            start, busy, pictures = time.monotonic(), metrics()["TaskDuration"], state()["pictures"]
            time.sleep(5)
            seconds = time.monotonic() - start
            measured["simulationTicksPerSecond"] = round((state()["pictures"] - pictures) / seconds, 1)
            measured["processorShare"] = round((metrics()["TaskDuration"] - busy) / seconds, 3)
            browser.drag(centre(shown["simulation"]), centre(shown["simulation"]), steps=1)
            with open(measure, "w") as out:
                json.dump(measured, out)
            print(f"measured: {measured}", flush=True)

        check_layer(browser, state, view)  # a and the view left as they were
        # a = 2,5 typed: the table follows, with the decimal comma.
        check(bool(typed_into_a(browser, state, shown["fieldA"])),
              "2,5 typed into a: a³ = 15,625 and (a+b)³ = 274,625 in the table")

        # Turning: the mouse, then one finger.
        before, after = turned_by_a_drag(browser, state, view)
        check(bool(after), f"a mouse drag turns the cube (angles {before} → {after})")
        x, y = centre(view)
        before = state()["angles"]
        browser.touch("touchStart", [(x, y)])
        for step in range(1, 11):
            browser.touch("touchMove", [(x + 12 * step, y - 6 * step)])
            time.sleep(0.02)
        browser.touch("touchEnd", [])
        after = poll(lambda: (s := state()) and s["angles"] != before and s["angles"])
        check(bool(after), f"one finger turns the cube (angles {before} → {after})")

        # Two fingers spread apart: the boxes part, the cube does not turn.
        before_picture = rgb(browser.screenshot_png(), view, scale)
        before = state()["angles"]
        browser.touch("touchStart", [(x - 20, y), (x + 20, y)])
        for step in range(1, 11):
            browser.touch("touchMove", [(x - 20 - 10 * step, y), (x + 20 + 10 * step, y)])
            time.sleep(0.02)
        browser.touch("touchEnd", [])
        moved = poll(lambda: rgb(browser.screenshot_png(), view, scale) != before_picture)
        check(moved and state()["angles"] == before, "two fingers spread apart take the cube apart, unturned")

        # Ctrl+P on the view: the worksheet arrives as a whole PDF.
        keys_to(browser, state, (x, y))
        browser.key("p", "KeyP", 80, modifiers=2)
        pdf = poll(lambda: [f for f in os.listdir(downloads) if f.endswith(".pdf")], bound_seconds=30)
        if check(bool(pdf), f"Ctrl+P downloads the worksheet ({pdf})"):
            path = os.path.join(downloads, pdf[0])
            data = open(path, "rb").read()
            text = subprocess.run(["pdftotext", path, "-"], capture_output=True, text=True).stdout
            check(data.startswith(b"%PDF") and data.rstrip().endswith(b"%%EOF") and "Tessaron" in text,
                  f"the PDF is whole ({len(data)} bytes) and holds the worksheet")

        # Ctrl+S: the size (1× as it opens), the kind (PNG first), and the
        # picture arrives as a download of the view's size.
        browser.key("s", "KeyS", 83, modifiers=2)
        dialog_waits = lambda kind: poll(lambda: (s := state()).get("dialog") == kind and s.get("dialogHasKeys"))
        dialog_waits("ExportDialog")
        browser.key("Enter", "Enter", 13, text="\r")  # the size
        dialog_waits("QInputDialog")
        browser.key("Enter", "Enter", 13, text="\r")  # the kind, "PNG-Bild"
        png = poll(lambda: [f for f in os.listdir(downloads) if f.endswith(".png")], bound_seconds=30)
        if check(bool(png), f"Ctrl+S downloads the picture ({png})"):
            size = subprocess.run(["identify", "-format", "%wx%h", os.path.join(downloads, png[0])],
                                  capture_output=True, text=True).stdout
            check(size == "693x660", f"the picture is the view's size ({size})")

        # F11 in the first window: the presentation fills the page and the
        # view grows; Escape gives both back.
        keys_to(browser, state, (x, y))
        browser.key("F11", "F11", 122)
        # The page's full screen may be smaller than the window (800 × 544 in
        # headless Chromium), and the browser may refuse it: either way the
        # view is scaled to fill the canvas's height.
        height = lambda: browser.evaluate("document.querySelector('#programm').clientHeight")
        grown = poll(lambda: (s := state()) and s["view"][2:] != [693, 660] and s["view"][3] == height() and s["view"])
        check(bool(grown), f"F11 presents the window filling the page (view {grown or state()['view']}, canvas height {height()}, windows {state()['windows']})")
        if shot:
            time.sleep(0.5)
            with open(shot.replace(".png", "-presentation.png"), "wb") as out:
                out.write(browser.screenshot_png())
        browser.key("Escape", "Escape", 27)
        back = poll(lambda: (s := state()) and s["view"][2:] == [693, 660] and s["view"])
        check(bool(back), f"Escape gives the page back, the view 693 × 660 again ({back})")

        # U on the view opens practice; Escape closes it.
        keys_to(browser, state, (x, y))
        browser.key("u", "KeyU", 85, text="u")
        check(bool(poll(lambda: state().get("active") == "Üben")), "U opens practice in the page, with the keyboard")
        keys_row_by_touch(browser, state)
        browser.key("Escape", "Escape", 27)
        check(bool(poll(lambda: "Üben" not in state()["windows"])), "Escape closes practice")

        # "Arbeitsblätter …" in the view's menu: the set's dialog downloads
        # its sheets and solutions as one PDF.
        choose_in_views_menu(browser, state, (x, y), "Arbeitsblätter …")
        if check(bool(poll(lambda: state().get("active") == "Arbeitsblätter")),
                 "\"Arbeitsblätter …\" opens its dialog, which has the keys"):
            browser.key("Enter", "Enter", 13, text="\r")  # "Als PDF herunterladen"
            sets = poll(lambda: [f for f in os.listdir(downloads) if f.startswith("Arbeitsblätter Serie")
                                 and f.endswith(".pdf")], bound_seconds=30)
            if check(bool(sets), f"the set arrives as a download ({sets})"):
                info = subprocess.run(["pdfinfo", os.path.join(downloads, sets[0])], capture_output=True,
                                      text=True).stdout
                pages = int(next((line.split()[-1] for line in info.splitlines() if line.startswith("Pages:")), 0))
                check(pages >= 2, f"with its sheets and solutions ({pages} pages)")
            browser.key("Escape", "Escape", 27)

        # The view's menu by keyboard (Shift+F10): "Weitere Formeln", its
        # first entry, (a+b)², opens that window beside the first.
        open_square_of_sum(browser, state, (x, y))
        opened = poll(lambda: "(a+b)²" in state()["windows"] and state()["windows"])
        check(bool(opened), f"\"Weitere Formeln\" opens the window of (a+b)² in the page ({opened})")

        small_page(browser, state, scale)
        in_the_browsers_language(scale)

    finally:
        if failures:
            said_on_console(browser)
        browser.close()
        server.terminate()
        server.wait()
    finish()


if __name__ == "__main__":
    main()

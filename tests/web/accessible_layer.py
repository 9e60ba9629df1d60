# SPDX-License-Identifier: GPL-3.0-or-later
"""The page's layer for screen readers (web/layer.js), read as a screen
reader reads it: through Chromium's own accessibility tree (the DevTools
protocol's Accessibility domain), its roles, names, values and live regions.

check_layer(browser, state, view) walks it in the first window: the fields
named as the window names them, with the program's values; "2,5" typed into
a's input reaches the program's a and the table's new values the tree; a
key on the view turns the cube and a live region says so; Alt+Shift+B leads
in, Escape back to the canvas; the view's menu as buttons, one of them
chosen; practice answered through the layer. It leaves a and the view as
it found them, the canvas with the keyboard and practice closed.

With TESSARON_LAYER_READ=1 it prints what the tree reads at each step.
"""

import os
import re
import time
from fractions import Fraction

from checks import check, poll

LAYER = "Tessaron für Bildschirmleser"
BIDI = re.compile("[\u2066-\u2069\u200e\u200f\u202a-\u202e]")


class Tree:
    """One reading of the page's accessibility tree."""

    def __init__(self, browser):
        self.nodes = browser.page("Accessibility.getFullAXTree")["nodes"]
        self.by_id = {node["nodeId"]: node for node in self.nodes}

    @staticmethod
    def role(node):
        return (node.get("role") or {}).get("value", "")

    @staticmethod
    def name(node):
        return BIDI.sub("", str((node.get("name") or {}).get("value", "")))

    @staticmethod
    def value(node):
        return BIDI.sub("", str((node.get("value") or {}).get("value", "")))

    @staticmethod
    def description(node):
        return BIDI.sub("", str((node.get("description") or {}).get("value", "")))

    @staticmethod
    def property(node, name):
        return next((p["value"].get("value") for p in node.get("properties", []) if p["name"] == name), None)

    def below(self, node):
        """The node's descendants that are not ignored, in reading order."""
        for child in node.get("childIds", []):
            if child in self.by_id:
                found = self.by_id[child]
                if not found.get("ignored"):
                    yield found
                yield from self.below(found)

    def text(self, node):
        return " ".join(self.name(n) for n in self.below(node) if self.role(n) in ("StaticText", "text"))

    def layer(self):
        return next((n for n in self.nodes if not n.get("ignored") and self.role(n) == "region"
                     and self.name(n) == LAYER), None)

    def find(self, role, name=None, within=None):
        nodes = self.below(within) if within else self.nodes
        return [n for n in nodes if not n.get("ignored") and self.role(n) == role
                and (name is None or self.name(n) == name)]

    def table(self, name="Wertetabelle"):
        """The table's rows as {term: value}, read from its row headers and cells."""
        table = next(iter(self.find("table", name, self.layer())), None)
        if not table:
            return None
        rows = {}
        for row in self.find("row", within=table):
            cells = [n for n in self.below(row) if self.role(n) in ("rowheader", "cell")]
            if len(cells) == 2 and self.role(cells[0]) == "rowheader":
                rows[self.name(cells[0])] = self.name(cells[1])
        return rows

    def live_regions(self):
        return [n for n in self.below(self.layer()) if self.property(n, "live") == "polite"]

    def reading(self):
        """What a screen reader walks in the layer, a line a node (for the notes)."""
        lines = []
        for node in self.below(self.layer()):
            role = self.role(node)
            if role in ("StaticText", "InlineTextBox", "generic", "none", "LineBreak", "text"):
                continue
            line = f"{role} \"{self.name(node)}\""
            if self.value(node):
                line += f" = \"{self.value(node)}\""
            if self.description(node):
                line += f" ({self.description(node)})"
            for flag in ("expanded", "pressed", "disabled", "live", "readonly", "checked"):
                if self.property(node, flag) not in (None, False, "false"):
                    line += f" [{flag}: {self.property(node, flag)}]"
            if role in ("paragraph", "status", "heading"):
                line += f": {self.text(node)}"
            lines.append(line)
        return lines


def read(browser, what):
    if os.environ.get("TESSARON_LAYER_READ"):
        print(f"--- the layer, {what}:")
        for line in Tree(browser).reading():
            print("    " + line)


def focus(browser, node):
    """The browser's focus on the element behind a node of the tree, as a
    screen reader puts it there."""
    browser.page("DOM.getDocument", depth=0)
    browser.page("DOM.focus", backendNodeId=node["backendDOMNodeId"])


def type_into(browser, node, text):
    """Focus on an input, its text selected, the new one typed over it."""
    focus(browser, node)
    browser.evaluate("document.activeElement.select()")
    browser.page("Input.insertText", text=text)


def press(browser, node):
    focus(browser, node)
    browser.key("Enter", "Enter", 13, text="\r")


def active_in_layer(browser):
    return browser.evaluate("!!document.activeElement && !!document.activeElement.closest('#ebene')")


def canvas_has_focus(browser):
    return browser.evaluate("document.activeElement === document.querySelector('#programm')")


def program_focus(browser):
    """The DOM id of the layer's part that the program's focus is on."""
    import json
    answer = json.loads(browser.evaluate("qtLoader.module().tessaronLayerState(true)") or "{}")
    return f"ebene-{answer['focus']}" if "focus" in answer else None


def dom_id(browser, node):
    browser.page("DOM.getDocument", depth=0)
    described = browser.page("DOM.describeNode", backendNodeId=node["backendDOMNodeId"])["node"]
    attributes = described.get("attributes", [])
    return dict(zip(attributes[::2], attributes[1::2])).get("id")


def german(number):
    """A value as the program writes it: decimal comma, no trailing zeros."""
    text = f"{float(number):.6f}".rstrip("0").rstrip(".") if number.denominator != 1 else str(number.numerator)
    return text.replace(".", ",")


def value_asked(question):
    """The value a practice task asks for ("Aufgabe 1 von 5: a = 2 und b = 5.
    Wie groß ist 3a²b?"), worked out from its numbers and term; None where
    the task is of another kind."""
    numbers = {letter: Fraction(value.replace(",", ".")) for letter, value in
               re.findall(r"\b([a-d]) = (-?[0-9]+(?:,[0-9]+)?)", question)}
    asked = re.search(r"Wie groß ist (.+)\?", question)
    if not numbers or not asked:
        return None
    term = asked.group(1).replace("die Summe", "").replace(" ", "")
    expression = ""
    for index, character in enumerate(term):
        before = term[index - 1] if index else ""
        if (character.isalpha() or character == "(" or character.isdigit() and before in "²³") and before and (
                before.isalnum() or before in ")²³"):
            expression += "*"
        expression += {"²": "**2", "³": "**3"}.get(character, character)
    if not re.fullmatch(r"[a-d0-9+\-*()]+", expression):
        return None
    try:
        return eval(expression, {"__builtins__": {}}, numbers)  # only letters, digits and + - * ( )
    except Exception:
        return None


def choose_in_menu(browser, entry):
    """The layer's menu opened by its button (in whatever language: the
    one button before the list), and an entry of it pressed."""
    menus = lambda t: [n for n in t.find("button", within=t.layer()) if t.property(n, "expanded") is not None]
    tree = poll(lambda: (t := Tree(browser)) and menus(t) and t)
    if not tree:
        return
    menu = menus(tree)[0]
    if tree.property(menu, "expanded") is not True:
        press(browser, menu)
    tree = poll(lambda: (t := Tree(browser)) and t.find("button", entry, t.layer()) and t)
    if tree:
        press(browser, tree.find("button", entry, tree.layer())[0])


def check_layer(browser, state, view):
    browser.page("Accessibility.enable")
    # The browser's window has the focus, as a person's has: focus events
    # reach the page.
    browser.page("Emulation.setFocusEmulationEnabled", enabled=True)
    started = state()
    tree = poll(lambda: (t := Tree(browser)) and t.layer() and t.find("textbox", "a =", t.layer()) and t)
    if not check(bool(tree), "the page keeps a layer for screen readers, with the first window's field a"):
        return
    read(browser, "as the page starts")
    layer = tree.layer()
    a_box, b_box = tree.find("textbox", "a =", layer)[0], next(iter(tree.find("textbox", "b =", layer)), None)
    check(tree.value(a_box) == started["a"] and b_box is not None and tree.value(b_box) == started["b"],
          f"a and b are inputs named \"a =\" and \"b =\" with the program's values ({tree.value(a_box)}, "
          f"{b_box and tree.value(b_box)}; the program {started['a']}, {started['b']})")
    def angles_agree():
        # The program's now: a simulation just stopped (make bench-web runs
        # one before) may still have turned the cube after `started`, and
        # the layer follows a running simulation once a second.
        tree = Tree(browser)
        boxes = [next(iter(tree.find("textbox", f"Drehung um {axis}-Achse in °", tree.layer())), None)
                 for axis in "xyz"]
        values = [box and tree.value(box) for box in boxes]
        return all(boxes) and sorted(values) == sorted(state()["angles"]) and values
    angles = poll(angles_agree)
    check(bool(angles), f"the three angles are inputs with the program's values ({angles or state()['angles']})")
    rows = tree.table()
    check(bool(rows) and rows.get("a³") == "27" and rows.get("(a+b)³", rows.get("Summe")) == "343",
          f"the table of values is a table of terms and values ({rows})")
    views = [n for n in tree.find("heading", within=layer) if "Würfel" in tree.name(n)]
    described = [n for n in tree.find("paragraph", within=layer) if "Kantenlänge" in tree.text(n)]
    check(bool(views) and bool(described) and f"a = {started['a']}" in tree.text(described[0]),
          f"the picture has its name and description ({[tree.name(n) for n in views]})")
    check(bool(tree.find("button", "Menü der Ansicht", layer)), "the view's menu is a button of the layer")

    x, y = view[0] + view[2] / 2, view[1] + view[3] / 2
    # Practice: U on the view, the answer typed into the layer's input.
    # The click waits until the first window has the keyboard, as a person
    # waits to see it.
    browser.drag((x, y), (x, y), steps=1)
    poll(lambda: state().get("active") == "Tessaron")
    browser.drawn()
    browser.key("u", "KeyU", 85, text="u")
    # Qt 6.4 in a browser now and then shows the dialog and leaves the
    # keyboard with the first window; a person clicks its title then.
    if not poll(lambda: state().get("active") == "Üben", bound_seconds=5) and "Üben" in state()["frames"]:
        left, top, width, _ = state()["frames"]["Üben"]
        click_at = (left + width / 2, top + 10)
        browser.drag(click_at, click_at, steps=1)
        print(f"note: practice opened without the keyboard; a click on its title gave it "
              f"({'yes' if poll(lambda: state().get('active') == 'Üben') else 'no'})", flush=True)
    tree = poll(lambda: (t := Tree(browser)) and t.layer() and t.find("heading", "Üben", t.layer())
                and t.find("textbox", "Antwort", t.layer()) and t)
    if check(bool(tree), "practice opens, and the layer follows it: its heading, the answer's input "
             f"(active {state().get('active')}, headings {[Tree.name(n) for n in Tree(browser).find('heading')]})"):
        task = next((tree.text(n) for n in tree.find("paragraph", within=tree.layer())
                     if "Wie groß ist" in tree.text(n)), "")
        check(bool(task), f"the layer reads the task ({task})")
        read(browser, "in practice")
        answer = tree.find("textbox", "Antwort", tree.layer())[0]
        type_into(browser, answer, "0")
        browser.key("Enter", "Enter", 13, text="\r")
        verdict = poll(lambda: next((t.text(n) for t in [Tree(browser)] for n in t.find("paragraph", within=t.layer())
                                     if t.text(n).startswith("Falsch")), None))
        check(bool(verdict) and "Tipp" in verdict, f"0 answered through the layer: the verdict and hint ({verdict})")
        said = poll(lambda: next((t.text(n) for t in [Tree(browser)] for n in t.live_regions()
                                  if t.text(n).startswith("Falsch")), None), bound_seconds=5)
        check(bool(said), f"a live region says it ({said})")
        right = value_asked(task)
        if check(right is not None, f"the task is worked out from its numbers ({task} → {right})"):
            type_into(browser, Tree(browser).find("textbox", "Antwort", Tree(browser).layer())[0], german(right))
            browser.key("Enter", "Enter", 13, text="\r")
            verdict = poll(lambda: next((t.text(n) for t in [Tree(browser)]
                                         for n in t.find("paragraph", within=t.layer())
                                         if t.text(n).startswith("Richtig")), None))
            check(bool(verdict) and german(right) in verdict,
                  f"{german(right)} answered through the layer: \"Richtig\" ({verdict})")
        read(browser, "after practice's answers")
        browser.key("Escape", "Escape", 27)
        poll(lambda: canvas_has_focus(browser))
        browser.key("Escape", "Escape", 27)
        check(bool(poll(lambda: "Üben" not in state()["windows"])), "Escape in the program closes practice")
    elif "Üben" in state()["windows"]:
        keys_to_practice = poll(lambda: state().get("active") == "Üben", bound_seconds=5)
        browser.key("Escape", "Escape", 27)
        poll(lambda: "Üben" not in state()["windows"])
        check(keys_to_practice and "Üben" not in state()["windows"], "practice, open without the keyboard, closes")
    tree = poll(lambda: (t := Tree(browser)) and t.layer() and t.find("textbox", "a =", t.layer()) and t)
    check(bool(tree), "the layer follows the first window again")

    # The program's focus follows the layer's: b, then a (the inputs made
    # anew once the first window came back).
    tree = Tree(browser)
    a_box, b_box = tree.find("textbox", "a =", tree.layer())[0], tree.find("textbox", "b =", tree.layer())[0]
    focus(browser, b_box)
    check(poll(lambda: program_focus(browser) == dom_id(browser, b_box)),
          "focus on b's input puts the program's focus on b")

    # "2,5" typed into a's input: the program's a, its table, and the tree.
    type_into(browser, a_box, "2,5")
    typed = poll(lambda: (s := state()) and "15,625" in s["labels"] and "274,625" in s["labels"] and s)
    check(bool(typed) and typed["a"] in ("2.5", "2,5") and program_focus(browser) == dom_id(browser, a_box),
          f"2,5 typed into a's input: the program's a is {state()['a']}, with the focus, and its table has "
          "a³ = 15,625, (a+b)³ = 274,625")
    rows = poll(lambda: (r := Tree(browser).table()) and r.get("a³") == "15,625" and r)
    check(bool(rows) and "274,625" in rows.values(),
          f"the layer's table reads the new values ({rows or Tree(browser).table()})")
    said = poll(lambda: next((t.text(n) for t in [Tree(browser)] for n in t.live_regions()
                              if "15,625" in t.text(n)), None), bound_seconds=5)
    check(bool(said) and "a³" in said, f"a polite live region says what changed in the table ({said})")
    read(browser, "after 2,5 typed into a")
    # Enter goes to the program's field too; Escape back to the canvas.
    browser.key("Escape", "Escape", 27)
    check(poll(lambda: canvas_has_focus(browser)), "Escape in the layer gives the canvas the keyboard")
    value = poll(lambda: (v := Tree(browser).find("textbox", "a =", Tree(browser).layer())) and
                 Tree.value(v[0]) == state()["a"] and Tree.value(v[0]))
    check(bool(value), f"a's input shows what the program made of it once left ({value})")

    # A key on the view turns the cube; a live region says how.
    focus(browser, Tree(browser).find("textbox", "b =", Tree(browser).layer())[0])
    browser.drag((x, y), (x, y), steps=1)
    time.sleep(0.3)
    check(canvas_has_focus(browser), "a click on the picture from the layer gives the canvas the keyboard")
    before = state()["angles"]
    browser.key("ArrowRight", "ArrowRight", 39)
    after = poll(lambda: (s := state()) and s["angles"] != before and s["angles"])
    check(bool(after), f"an arrow key on the view turns the cube ({before} → {after})")
    changed = [value for old, value in zip(before, after or before) if old != value]
    said = poll(lambda: next((t.text(n) for t in [Tree(browser)] for n in t.live_regions()
                              if changed and changed[0] in t.text(n)), None), bound_seconds=5)
    check(bool(said) and "Achse" in said, f"a polite live region says the turn ({said})")
    read(browser, "after a key turned the cube")

    # Alt+Shift+B in the program leads into the layer.
    browser.key("B", "KeyB", 66, modifiers=1 | 8)
    check(poll(lambda: active_in_layer(browser)), "Alt+Shift+B on the canvas puts the keyboard into the layer")
    browser.key("Escape", "Escape", 27)
    check(poll(lambda: canvas_has_focus(browser)), "Escape leads back to the canvas")

    # The view's menu: its entries as buttons, a submenu's as a nested list.
    tree = Tree(browser)
    press(browser, tree.find("button", "Menü der Ansicht", tree.layer())[0])
    tree = poll(lambda: (t := Tree(browser)) and t.find("button", "Von oben", t.layer()) and t)
    if check(bool(tree), "the menu's button opens its entries as buttons, the submenu \"Ansicht\" too"):
        menu = tree.find("button", "Menü der Ansicht", tree.layer())[0]
        check(tree.property(menu, "expanded") is True, "the menu's button tells that it is open")
        check(bool(tree.find("button", "(a+b)² …", tree.layer())), "\"Weitere Formeln\" lists (a+b)² …")
        read(browser, "with the view's menu open")
        before = state()["angles"]
        press(browser, tree.find("button", "Von oben", tree.layer())[0])
        turned = poll(lambda: (s := state()) and s["angles"] != before and s["angles"])
        check(bool(turned), f"\"Von oben\" in the layer's menu turns the cube ({before} → {turned})")
        tree = poll(lambda: (t := Tree(browser)) and not t.find("button", "Von oben", t.layer()) and t)
        check(bool(tree) and active_in_layer(browser), "the menu closes after the choice, the keyboard in the layer")
        tree = Tree(browser)
        press(browser, tree.find("button", "Menü der Ansicht", tree.layer())[0])
        tree = poll(lambda: (t := Tree(browser)) and t.find("button", "Startansicht", t.layer()) and t)
        if tree:
            press(browser, tree.find("button", "Startansicht", tree.layer())[0])
        check(bool(poll(lambda: state()["angles"] != turned)),
              f"\"Startansicht\" in the layer's menu turns it back ({turned} → {state()['angles']})")
    browser.key("Escape", "Escape", 27)
    poll(lambda: canvas_has_focus(browser))

    # The language chosen in the layer's menu: the layer speaks it too.
    tree = Tree(browser)
    german_name = tree.name(next(iter(tree.find("heading", within=tree.layer())[1:]), {}))
    choose_in_menu(browser, "English")
    english = poll(lambda: (t := Tree(browser)) and browser.evaluate(
        "document.querySelector('#ebene').lang") == "en" and german_name not in (h := [t.name(n) for n in t.find(
            "heading", within=t.layer())]) and h)
    check(bool(english) and german_name not in english,
          f"\"English\" in the layer's menu: the layer in English ({english}, in German {german_name})")
    choose_in_menu(browser, "Deutsch")
    in_german = poll(lambda: (t := Tree(browser)) and browser.evaluate(
        "document.querySelector('#ebene').lang") == "de" and german_name in (h := [t.name(n) for n in t.find(
            "heading", within=t.layer())]) and h)
    check(bool(in_german) and german_name in in_german, f"\"Deutsch\" gives it back in German ({in_german})")
    browser.key("Escape", "Escape", 27)

    # a back as it was, typed through the layer.
    tree = poll(lambda: (t := Tree(browser)) and t.layer() and t.find("textbox", "a =", t.layer()) and t)
    if not check(bool(tree), "the layer has a's input to type it back"):
        return
    type_into(browser, tree.find("textbox", "a =", tree.layer())[0], started["a"])
    check(bool(poll(lambda: state()["a"] == started["a"] and "27" in state()["labels"])),
          f"a typed back through the layer: {state()['a']}, a³ = 27 again")
    browser.key("Escape", "Escape", 27)
    check(bool(poll(lambda: canvas_has_focus(browser))), "and the canvas has the keyboard again")
    # The first window with the keys again, as the steps after these expect
    # (practice closed, no window of the program has them).
    browser.drag((x, y), (x, y), steps=1)
    check(bool(poll(lambda: state().get("active") == "Tessaron")), "a click on the picture gives the first window the keys")

// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers read on the page (#ebene): Qt 6.4 in a browser has no
// bridge to them, so the page keeps ordinary HTML beside the canvas, made of
// what the program's window with the keyboard tells
// (app/webaccessiblelayer.cpp): its fields as inputs named as the window
// names them, its buttons, choices and check lists, the table of values,
// the picture's name and description, the program's announcements and the
// view's menu. The program is asked four times a second and answers only
// where something changed (once a second while the simulation runs); only
// the parts that changed are touched.
//
// Typed into an input, its text reaches the program's field as if typed
// there, Enter too; a button, a check box or an entry of the menu acts as a
// click on it. Focus on a part puts the program's focus on the same control.
// The link before the canvas or Alt+Shift+B in the program lead into the
// layer; Escape or "Zurück zum Bild" back to the picture. The layer shows
// only while it has the focus, as a panel over the page's foot.
"use strict";
window.tessaronLayer = (() => {
  const pollMs = 250;
  const paceMs = 1000; // the table's news, as the desktop's announcements

  let module = null;
  let words = {};
  let windowId = 0;
  let focusId = 0;          // the part the program's focus is on
  let last = null;          // the state drawn last
  const parts = new Map();  // "kind:id" → { element, item, update }
  const tables = new Map(); // a table's id → its values by term, as read last
  let newsSerial = -1;
  let menuJson = "";

  const $ = selector => document.querySelector(selector);
  const make = (tag, properties = {}) => Object.assign(document.createElement(tag), properties);
  const program = () => $("#programm");
  const layer = () => $("#ebene");

  function call(name, ...values) {
    if (module && module[name])
      module[name](...values);
    setTimeout(poll, 30);
  }

  // A live region says a text again also where it equals the one before.
  function say(region, text) {
    if (region.textContent === text) {
      region.textContent = "";
      setTimeout(() => { region.textContent = text; }, 100);
    } else {
      region.textContent = text;
    }
  }

  // At most one message a second, the newest; one that comes within the
  // second waits for it (as accessibility/announcer.h announcePaced).
  function pacer(region) {
    let saidAt = -Infinity, waiting = null, timer = null;
    const now = text => { saidAt = performance.now(); say(region, text); };
    return text => {
      if (timer) {
        waiting = text;
        return;
      }
      const since = performance.now() - saidAt;
      if (since < paceMs) {
        waiting = text;
        timer = setTimeout(() => { timer = null; now(waiting); }, paceMs - since);
        return;
      }
      now(text);
    };
  }
  let tableNews = null;

  function build() {
    const style = make("style", { textContent: `
      .ebene-versteckt:not(:focus):not(:focus-within) { position: absolute !important; width: 1px; height: 1px;
        margin: -1px; padding: 0; border: 0; overflow: hidden; clip: rect(0 0 0 0); clip-path: inset(50%); white-space: nowrap; }
      #ebene-sprung:focus { position: fixed; top: 4px; left: 4px; z-index: 20; padding: 0.4em 0.8em; background: #fff;
        color: #0040a0; border: 2px solid #0050c8; font-size: 15px; }
      #ebene:focus-within { position: fixed; left: 0; right: 0; bottom: 0; z-index: 10; max-height: 45vh; overflow: auto;
        padding: 0.4em 1em; background: #fff; color: #111; border-top: 2px solid #0050c8; font-size: 15px;
        box-shadow: 0 -2px 8px rgba(0, 0, 0, 0.25); }
      #ebene h2 { font-size: 16px; margin: 0.2em 0; }
      #ebene h3 { font-size: 15px; margin: 0.4em 0 0.1em; }
      #ebene .ebene-teil { margin: 0.25em 0; }
      #ebene input[type=text] { font: inherit; margin-inline-start: 0.5em; }
      #ebene table { border-collapse: collapse; }
      #ebene th, #ebene td { border: 1px solid #bbb; padding: 0 0.5em; text-align: start; }
      #ebene :focus { outline: 2px solid #0050c8; }
      #ebene ul { margin: 0.2em 0; padding-inline-start: 1.2em; }
    ` });
    document.head.append(style);

    const skip = make("a", { id: "ebene-sprung", href: "#ebene", className: "ebene-versteckt" });
    skip.addEventListener("click", event => { event.preventDefault(); enter(); });
    const root = make("section", { id: "ebene", className: "ebene-versteckt" });
    const heading = make("h2", { id: "ebene-titel", tabIndex: -1 });
    const content = make("div", { id: "ebene-teile" });
    const menu = make("div", { id: "ebene-menue", hidden: true });
    const menuButton = make("button", { type: "button", id: "ebene-menueknopf" });
    menuButton.setAttribute("aria-expanded", "false");
    menuButton.setAttribute("aria-controls", "ebene-menueliste");
    menuButton.addEventListener("click", () => call("tessaronLayerMenu", menuButton.getAttribute("aria-expanded") !== "true"));
    const menuList = make("ul", { id: "ebene-menueliste", hidden: true });
    menu.append(menuButton, menuList);
    const news = make("div", { id: "ebene-ansage" });
    const changes = make("div", { id: "ebene-tabellenansage" });
    for (const region of [news, changes]) {
      region.setAttribute("role", "status");
      region.setAttribute("aria-live", "polite");
    }
    tableNews = pacer(changes);
    const back = make("button", { type: "button", id: "ebene-zurueck" });
    back.addEventListener("click", leave);
    root.append(heading, content, menu, news, changes, back);
    root.addEventListener("keydown", event => {
      if (event.key !== "Escape")
        return;
      event.preventDefault();
      event.stopPropagation();
      if (menuButton.getAttribute("aria-expanded") === "true" && menu.contains(document.activeElement)) {
        menuButton.focus();
        call("tessaronLayerMenu", false);
      } else {
        leave();
      }
    });
    // A click or a finger on the picture gives it the keys back: Qt's
    // canvas takes the keyboard only where the browser's focus is on it.
    program().addEventListener("pointerdown", () => {
      if (document.activeElement !== program())
        program().focus();
    }, true);
    program().before(skip);
    program().after(root);
  }

  // Into the layer: at the control the program's focus is on, else at the
  // window's first.
  function enter() {
    const focused = document.getElementById(`ebene-${focusId}`);
    const first = layer().querySelector("#ebene-teile input:not([disabled]), #ebene-teile select, #ebene-teile button");
    (focused && !focused.disabled ? focused : first || $("#ebene-titel")).focus();
  }

  function leave() {
    program().focus();
  }

  // Only what changed is touched: a screen reader hears a change, and the
  // page's work stays small while the simulation runs.
  const setText = (element, text) => { if (element.textContent !== text) element.textContent = text; };
  const setAttribute = (element, name, value) => {
    if (value === null || value === undefined || value === "") {
      if (element.hasAttribute(name))
        element.removeAttribute(name);
    } else if (element.getAttribute(name) !== value) {
      element.setAttribute(name, value);
    }
  };
  const setProperty = (element, name, value) => { if (element[name] !== value) element[name] = value; };
  const describe = (element, text) => setAttribute(element, "aria-description", text);
  const disable = (element, off) => setAttribute(element, "aria-disabled", off ? "true" : null);

  // One part of the window, made once, then brought up to date.
  const kinds = {
    field(item) {
      const element = make("div", { className: "ebene-teil" });
      const input = make("input", { type: "text", id: `ebene-${item.id}`, autocomplete: "off", spellcheck: false });
      const label = make("label", { htmlFor: input.id });
      element.append(label, input);
      let edited = false;
      input.addEventListener("input", () => { edited = true; call("tessaronLayerEnter", item.id, input.value); });
      input.addEventListener("keydown", event => {
        if (event.key === "Enter") {
          event.preventDefault();
          call("tessaronLayerReturn", item.id);
        } else if (part.item.readOnly && (event.key === "ArrowUp" || event.key === "ArrowDown")) {
          event.preventDefault();
          call("tessaronLayerStep", item.id, event.key === "ArrowUp");
        }
      });
      input.addEventListener("focus", () => call("tessaronLayerFocus", item.id));
      // What the program made of the text typed shows once the input is left.
      input.addEventListener("blur", () => { edited = false; part.update(part.item); });
      const part = { element, item, update(now) {
        part.item = now;
        setText(label, now.name);
        describe(input, now.description);
        setProperty(input, "disabled", !now.enabled);
        setProperty(input, "readOnly", now.readOnly);
        if (!(edited && document.activeElement === input) && input.value !== now.value)
          input.value = now.value;
      } };
      return part;
    },
    text(item) {
      const element = make("p", { className: "ebene-teil" });
      return { element, item, update(now) { setText(element, now.text); } };
    },
    button(item) {
      const element = make("button", { type: "button", className: "ebene-teil", id: `ebene-${item.id}` });
      let enabled = true;
      element.addEventListener("click", () => enabled && call("tessaronLayerPress", item.id));
      element.addEventListener("focus", () => call("tessaronLayerFocus", item.id));
      return { element, item, update(now) {
        enabled = now.enabled;
        setText(element, now.name);
        describe(element, now.description);
        disable(element, !now.enabled);
      } };
    },
    check(item) {
      const element = make("div", { className: "ebene-teil" });
      const box = make("input", { type: "checkbox", id: `ebene-${item.id}` });
      const label = make("label", { htmlFor: box.id });
      element.append(box, label);
      box.addEventListener("change", () => call("tessaronLayerPress", item.id));
      box.addEventListener("focus", () => call("tessaronLayerFocus", item.id));
      return { element, item, update(now) {
        setText(label, now.name);
        setProperty(box, "checked", now.checked);
        setProperty(box, "disabled", !now.enabled);
        describe(box, now.description);
      } };
    },
    choice(item) {
      const element = make("div", { className: "ebene-teil" });
      const select = make("select", { id: `ebene-${item.id}` });
      const label = make("label", { htmlFor: select.id });
      element.append(label, select);
      select.addEventListener("change", () => call("tessaronLayerChoose", item.id, Number(select.value)));
      select.addEventListener("focus", () => call("tessaronLayerFocus", item.id));
      let options = "";
      return { element, item, update(now) {
        setText(label, now.name);
        const texts = JSON.stringify(now.options);
        if (texts !== options) {
          options = texts;
          select.replaceChildren(...now.options.map(option => make("option", { value: option.row, textContent: option.text })));
        }
        setProperty(select, "value", String(now.current));
        setProperty(select, "disabled", !now.enabled);
      } };
    },
    checks(item) {
      const element = make("fieldset", { className: "ebene-teil" });
      const legend = make("legend");
      element.append(legend);
      let options = "";
      let boxes = [];
      return { element, item, update(now) {
        setText(legend, now.name);
        const texts = JSON.stringify(now.options.map(option => [option.row, option.text]));
        if (texts !== options) {
          options = texts;
          boxes = now.options.map(option => {
            const box = make("input", { type: "checkbox", id: `ebene-${item.id}-${option.row}` });
            box.addEventListener("change", () => call("tessaronLayerCheck", item.id, option.row, box.checked));
            box.addEventListener("focus", () => call("tessaronLayerFocus", item.id));
            const row = make("div");
            row.append(box, make("label", { htmlFor: box.id, textContent: option.text }));
            return [row, box];
          });
          element.replaceChildren(legend, ...boxes.map(([row]) => row));
        }
        now.options.forEach((option, index) => {
          setProperty(boxes[index][1], "checked", option.checked);
          setProperty(boxes[index][1], "disabled", !now.enabled);
        });
      } };
    },
    table(item) {
      const element = make("table", { className: "ebene-teil" });
      const caption = make("caption");
      const head = make("thead");
      const body = make("tbody");
      element.append(caption, head, body);
      let cells = [];
      return { element, item, update(now) {
        setText(caption, now.name);
        if (!head.firstChild) {
          head.append(make("tr"));
          for (let column = 0; column < 2; ++column)
            head.firstChild.append(make("th", { scope: "col" }));
        }
        setText(head.firstChild.children[0], words.term);
        setText(head.firstChild.children[1], words.value);
        if (cells.length !== now.rows.length) {
          cells = now.rows.map(() => [make("th", { scope: "row" }), make("td")]);
          body.replaceChildren(...cells.map(row => { const tr = make("tr"); tr.append(...row); return tr; }));
        }
        now.rows.forEach(([term, value], index) => {
          if (cells[index][0].textContent !== term)
            setText(cells[index][0], term);
          if (cells[index][1].textContent !== value)
            setText(cells[index][1], value);
        });
      } };
    },
    view(item) {
      const element = make("div", { className: "ebene-teil" });
      const name = make("h3");
      const description = make("p");
      element.append(name, description);
      return { element, item, update(now) {
        setText(name, now.name);
        setText(description, now.description);
      } };
    },
  };

  // What changed in a table of the same window is said: "Geändert: a³ 15,625, …".
  function tellTable(item, sameWindow) {
    const before = tables.get(item.id);
    const now = new Map(item.rows);
    tables.set(item.id, now);
    if (!before || !sameWindow)
      return;
    const changed = item.rows.filter(([term, value]) => before.has(term) && before.get(term) !== value);
    if (changed.length)
      tableNews(words.changed.replace("%1", changed.map(([term, value]) => `${term} ${value}`).join(", ")));
  }

  function drawMenu(menu) {
    const place = $("#ebene-menue");
    const button = $("#ebene-menueknopf");
    const list = $("#ebene-menueliste");
    if (place.hidden !== !menu)
      place.hidden = !menu;
    if (!menu)
      return;
    setText(button, words.menu);
    setAttribute(button, "aria-expanded", String(menu.open));
    if (list.hidden !== !menu.open)
      list.hidden = !menu.open;
    const json = menu.open ? JSON.stringify(menu.entries) : "";
    if (json === menuJson)
      return;
    menuJson = json;
    const entriesOf = entries => entries.map(entry => {
      const row = make("li");
      if (entry.entries) {
        const title = make("span", { id: `ebene-menue-${entry.id}`, textContent: entry.text });
        const sub = make("ul");
        sub.setAttribute("aria-labelledby", title.id);
        sub.append(...entriesOf(entry.entries));
        row.append(title, sub);
        return row;
      }
      const button = make("button", { type: "button", textContent: entry.text });
      if ("checked" in entry)
        button.setAttribute("aria-pressed", String(entry.checked));
      if (entry.keys)
        button.setAttribute("aria-keyshortcuts", entry.keys);
      describe(button, entry.tip);
      disable(button, !entry.enabled);
      button.addEventListener("click", () => {
        if (!entry.enabled)
          return;
        $("#ebene-titel").focus();
        call("tessaronLayerPress", entry.id);
      });
      row.append(button);
      return row;
    });
    list.replaceChildren(...(menu.open ? entriesOf(menu.entries) : []));
  }

  function draw(state) {
    const root = layer();
    const hadFocus = root.contains(document.activeElement);
    const focused = document.activeElement;
    words = state.words || words;
    setAttribute(root, "aria-label", words.layer);
    setAttribute(root, "lang", state.language);
    setText($("#ebene-sprung"), words.skip);
    setText($("#ebene-zurueck"), words.back);
    const shownWindow = state.window || { id: 0, title: "" };
    const sameWindow = shownWindow.id === windowId;
    windowId = shownWindow.id;
    focusId = state.focus || 0;
    setAttribute(root, "dir", shownWindow.rightToLeft ? "rtl" : "ltr");
    const heading = $("#ebene-titel");
    if (heading.textContent !== shownWindow.title)
      setText(heading, shownWindow.title);

    const wanted = [];
    const seen = new Set();
    for (const item of state.items || []) {
      const key = `${item.kind}:${item.id}`;
      let part = parts.get(key);
      if (!part) {
        if (!kinds[item.kind])
          continue;
        part = kinds[item.kind](item);
        parts.set(key, part);
      }
      part.update(item);
      if (item.kind === "table")
        tellTable(item, sameWindow);
      seen.add(key);
      wanted.push(part.element);
    }
    for (const key of [...parts.keys()])
      if (!seen.has(key))
        parts.delete(key);
    const content = $("#ebene-teile");
    const shown = [...content.children];
    if (shown.length !== wanted.length || shown.some((element, index) => element !== wanted[index]))
      content.replaceChildren(...wanted);
    drawMenu(state.menu);

    if (state.news && state.news.serial !== newsSerial) {
      // Not what was said before the layer first looked.
      if (newsSerial !== -1 || last)
        say($("#ebene-ansage"), state.news.text);
      newsSerial = state.news.serial;
    }
    // The focus stays where it was; where its part went (a window closed,
    // the menu's entry chosen), it goes to the window's heading.
    // Another window (practice opened, a dialog closed) is entered where
    // the program has its focus.
    if (hadFocus && !sameWindow && (document.activeElement === heading || !root.contains(document.activeElement)))
      enter();
    else if (hadFocus && !root.contains(document.activeElement))
      (root.contains(focused) ? focused : heading).focus();
    last = state;
  }

  function poll() {
    if (!module) {
      const loaded = typeof qtLoader !== "undefined" && qtLoader.module && qtLoader.module();
      if (!loaded || !loaded.tessaronLayerState)
        return;
      module = loaded;
      build();
    }
    const json = module.tessaronLayerState(false);
    if (json)
      draw(JSON.parse(json));
  }

  setInterval(poll, pollMs);
  return { enter, leave, poll };
})();

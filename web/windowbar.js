// SPDX-License-Identifier: GPL-3.0-or-later
// The bar of the program's windows at the page's top (#fenster): where the
// windows are presented, each filling the page, it shows their titles as
// tabs, so that the window behind is one tap away. The program tells it
// what to show (app/webwindowbar.cpp): update(JSON text) with
//   shown     whether the bar shows (two windows or more, presented),
//   titles    the windows' titles, the first window's first,
//   selected  the index of the window in front, with the keyboard,
//   label     the bar's name for screen readers, hint its tool tip,
// both in the program's language. A title tapped, clicked, or chosen with
// Enter or Space brings its window to the front and gives the program the
// keyboard; the arrow keys, Home and End go along the titles, and Ctrl+F6
// (Ctrl+Shift+F6) chooses the next (the previous) window, as it does
// inside the program.
"use strict";
window.tessaronWindowBar = (() => {
  let titles = [];
  let selected = 0;

  const bar = () => document.querySelector("#fenster");
  const program = () => document.querySelector("#programm");

  function choose(index) {
    const module = typeof qtLoader !== "undefined" && qtLoader.module();
    if (!module || !module.tessaronShowWindow)
      return;
    program().focus();
    module.tessaronShowWindow(index);
  }

  function draw() {
    const place = bar();
    const tabs = titles.map((title, index) => {
      const tab = document.createElement("button");
      tab.type = "button";
      tab.setAttribute("role", "tab");
      tab.setAttribute("aria-selected", String(index === selected));
      tab.setAttribute("aria-controls", "programm");
      // Only the selected title is a stop of the Tab key; the arrows go along.
      tab.tabIndex = index === selected ? 0 : -1;
      tab.textContent = title;
      tab.addEventListener("click", () => choose(index));
      tab.addEventListener("touchend", event => {
        // A tap: no click after it, which would choose a second time.
        event.preventDefault();
        choose(index);
      });
      return tab;
    });
    const focused = place.contains(document.activeElement)
      ? Array.prototype.indexOf.call(place.children, document.activeElement) : -1;
    place.replaceChildren(...tabs);
    if (focused >= 0 && tabs.length)
      tabs[Math.min(focused, tabs.length - 1)].focus();
  }

  function keyDown(event) {
    const tabs = Array.from(bar().children);
    const at = tabs.indexOf(document.activeElement);
    if (at < 0)
      return;
    const rightToLeft = getComputedStyle(bar()).direction === "rtl";
    const forward = rightToLeft ? "ArrowLeft" : "ArrowRight";
    const backward = rightToLeft ? "ArrowRight" : "ArrowLeft";
    let to = null;
    if (event.key === "F6" && event.ctrlKey && !event.altKey && !event.metaKey) {
      choose((selected + (event.shiftKey ? tabs.length - 1 : 1)) % tabs.length);
      event.preventDefault();
      return;
    }
    if (event.key === forward)
      to = (at + 1) % tabs.length;
    else if (event.key === backward)
      to = (at + tabs.length - 1) % tabs.length;
    else if (event.key === "Home")
      to = 0;
    else if (event.key === "End")
      to = tabs.length - 1;
    if (to === null)
      return;
    event.preventDefault();
    tabs[to].focus();
  }

  function update(text) {
    const told = JSON.parse(text);
    const place = bar();
    if (!place)
      return;
    titles = told.titles;
    selected = told.selected;
    place.setAttribute("aria-label", told.label);
    place.title = told.hint;
    place.setAttribute("aria-keyshortcuts", "Control+F6 Control+Shift+F6");
    // The page's direction where the program reads from the right.
    place.dir = document.documentElement.lang === "ar" ? "rtl" : "ltr";
    draw();
    place.hidden = !told.shown;
  }

  // Loaded after the bar in the page.
  bar().addEventListener("keydown", keyDown);
  return { update };
})();

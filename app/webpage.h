// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class TFchem;

// The web page around the program in a browser. The page can ask what the
// first window shows, `qtLoader.module().tessaronPageState()`, a JSON text
// with the pictures shown so far, the time of the first (milliseconds since
// the page began loading, as performance.now() counts), the texts of the
// fields and labels, where the window, its view and some controls are on the
// page, the windows open, the one with the keyboard, the menu open and its
// entry the keys are on, and the kind of dialog waiting and whether it has
// the keyboard yet; its own tests and measurements read it, as the desktop's
// read the window over the accessibility bus.
void connectToPage(TFchem &window);

// The languages the browser's user reads, in order (navigator.languages,
// else navigator.language): "de-DE", "tr", …
QStringList browserLanguages();

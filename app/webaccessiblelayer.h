// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What screen readers read on the web page. Qt 6.4's browser platform has
// no bridge to them: the page keeps ordinary HTML beside the canvas instead
// (web/layer.js), made of what the window with the keyboard tells over
// Qt's accessibility interfaces: its fields, buttons, choices and check
// lists, its table of values, the view's name and description, the last
// announcement of its announcers and the view's menu. The page asks
// `tessaronLayerState()` a few times a second and gets a JSON text only
// where something changed (at most once a second while the simulation
// runs); what is typed, pressed or chosen in the layer reaches the program
// as from its own keys.
//
// Alt+Shift+B in the program moves the browser's focus into the layer.
void connectAccessibleLayer();

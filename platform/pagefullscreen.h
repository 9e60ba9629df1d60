// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// In a browser, the page fills the screen (the browser's full screen) or
// gives it back; on the desktop nothing happens, for there a window fills
// the screen by itself. The browser allows it only right after a key or a
// click of the user's, and tells the page's new size as a change of the
// screen's geometry.
void setPageFullScreen(bool on);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Titles the application, gives "Verdana" its fallback where it is not
// installed and has Qt speak German. Called once, right after the
// QApplication is made.
void setUpApplication();

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Titles the application and gives "Verdana" its fallback where it is not
// installed. Called once, right after the QApplication is made.
void setUpApplication();

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a screen reader reads of a one-line edit field.
//
// Qt 6.4's own interface reports the text attributes of a field as an empty
// run at each offset, and Orca, which splits a line into runs of one language
// before it speaks it, then speaks nothing of the line: a field that gets the
// focus is read as "a = text" without its value. This interface is the same
// but for one answer: the whole text is one run without attributes.
//
// installLineEditAccessibility() makes it the interface of every QLineEdit
// (the program's edit fields and the text fields of its spin fields).
void installLineEditAccessibility();

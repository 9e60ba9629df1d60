// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lesson/lessoncontrols.h"
#include "lesson/windowlayout.h"

#include <array>
#include <vector>

class Label;
class Panel;
struct Identity;

// A window's controls as its layout table places them, each saying what the
// identity and the texts every window shares say: the summands' captions
// and fields with their start values, the table's captions, the check items
// and "Beschriftung", the turning controls. Every input is named by its
// caption for screen readers (the caption also its buddy), each value by its
// row, the view by the identity; the tab order is the table's.
struct BuiltWindow
{
    LessonControls controls;
    std::vector<Panel *> frames;
    Label *numbersHeading = nullptr;
    std::vector<Label *> summandCaptions;
    std::array<Label *, 3> angleCaptions{};
    Label *checkHeading = nullptr;
    std::array<Label *, 3> stepCaptions{};
};

// The window follows each switch of the language: its captions, check items
// and the names screen readers hear.
BuiltWindow buildWindow(QWidget *window, const WindowLayout &layout, const Identity &identity);

// What the simulation's button says: "Simulation", or "Stopp" while it runs.
QString simulationCaption(bool running);

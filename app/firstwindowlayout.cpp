// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/firstwindowlayout.h"

#include "toolkit/verdana.h"

// Describes the first window as plain data: a WindowLayout is filled with names, rectangles and
// fonts and returned by value, with no control made here. The sections run down the window, from
// the two summands through the term table, angles and check list to the simulation and its steps.
// Angles and steps are both listed in the order x, y, z, which the numbers in their names do not
// follow.
WindowLayout firstWindowLayout()
{
    WindowLayout layout;
    layout.clientSize = QSize(950, 660);
    layout.inputPanelWidth = 257;
    layout.frames = {"pberech", "B3"};
    layout.inputPanelName = "P18";
    layout.viewName = "PB7";
    layout.windowFont = verdana(12);
    layout.headingFont = verdana(12, true);
    layout.stepCaptionFont = verdana(13);
    layout.swatchFont = verdana(16, true);
    layout.rowCaptionFont = verdana(16, true);
    layout.valueFont = verdana(16);

    layout.numbersHeading = {"L11", {16, 10}};
    layout.summands = {{{"L67", {24, 44}}, "E35", QRect(52, 40, 72, 22)},
                       {{"L68", {136, 44}}, "E36", QRect(164, 40, 72, 22)}};

    // Each term on the colour of its boxes; below them "Summe" and the
    // identity written out, whose value stands a row lower.
    layout.tableName = "P16";
    layout.table = QRect(16, 72, 220, 233);
    // Positions here count from the table's corner, not the window's: the first row at y = 8 lies
    // at 72 + 8 = 80 in the window.
    layout.rows = {
        {"L69", QRect(8, 8, 64, 23), "L75", {96, 8}, 32},
        {"L70", QRect(8, 40, 64, 23), "L76", {96, 40}, 32},
        {"L71", QRect(8, 72, 64, 23), "L77", {96, 72}, 32},
        {"L72", QRect(8, 104, 64, 23), "L78", {96, 104}, 32},
        {"L73", QRect(8, 136, 0, 0), "L79", {96, 136}, 32},
        {"L74", QRect(8, 168, 0, 0), "L80", {96, 200}, 68},
    };
    // The row heights add up to this height, 5 · 32 + 68 = 228. Change one and the other has to
    // follow, as well as the same numbers in createScreenReaderAids.
    layout.readingArea = QRect(2, 4, 216, 228);

    layout.angles = {{{{"L30", {16, 314}}, "Rx3", 312, 0},
                      {{"L10", {16, 338}}, "Rx2", 336, 70},
                      {{"L9", {16, 362}}, "Rx1", 360, 40}}};
    layout.checkHeading = {"L8", {16, 394}};
    layout.checkListName = "CL1";
    layout.checkList = QRect(16, 416, 225, 82);
    layout.checkColumns = 2;
    layout.checkRowHeight = 14;
    layout.simulationName = "D3";
    layout.simulation = QRect(56, 500, 137, 25);
    layout.steps = {{{{"L31", {114, 538}}, "t6", 536, 1},
                     {{"L28", {114, 562}}, "t4", 560, 2},
                     {{"L16", {114, 586}}, "t5", 584, 1}}};
    layout.timerName = "Timer2";

    // E35 0, E36 1, Rx2 2, Rx1 3, CL1 4, (P16 5), t4 6, t5 7, Rx3 8, t6 9, D3 10;
    // then the cube view, for turning it by keys.
    using Stop = WindowLayout::Stop;
    // The order of the stops is not that of the window: the x-angle, topmost of the three, comes
    // only after the steps for y and z.
    layout.tabOrder = {{Stop::Summand, 0}, {Stop::Summand, 1}, {Stop::YAngle}, {Stop::ZAngle},
                       {Stop::CheckList},  {Stop::YStep},      {Stop::ZStep},  {Stop::XAngle},
                       {Stop::XStep},      {Stop::Simulation}, {Stop::View}};
    return layout;
}

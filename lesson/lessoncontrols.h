// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

#include <vector>

class CapitalsEdit;
class CheckListBox;
class IntervalTimer;
class Label;
class PaintBox;
class Panel;
class QPushButton;
class QWidget;
class SpinEdit;

// The controls of a lesson's window, as the window made them: what the
// lesson reads, writes and turns. The first window fills it from its named
// controls, a lesson window from the identity.
struct LessonControls
{
    QWidget *window = nullptr;
    // The window's size in the layout's pixels, which presentation mode
    // scales as a whole.
    QSize clientSize;
    // What a worksheet of this window is titled.
    QString sheetTitle;

    Panel *inputPanel = nullptr;
    PaintBox *view = nullptr;
    // One field a summand, in the identity's order.
    std::vector<CapitalsEdit *> summandFields;

    // The table, a row each of the identity's rows: the caption (a swatch
    // for a term) and the label of the value.
    Panel *termTable = nullptr;
    std::vector<Label *> rowCaptions;
    std::vector<Label *> rowValues;
    // Where the list that screen readers read row by row lies over the
    // table, and the height of each row.
    QRect readingArea;
    QList<int> rowHeights;

    SpinEdit *xAngle = nullptr;
    SpinEdit *yAngle = nullptr;
    SpinEdit *zAngle = nullptr;
    // The identity's check items, then "Beschriftung".
    CheckListBox *checkList = nullptr;
    QPushButton *simulationButton = nullptr;
    SpinEdit *xStep = nullptr;
    SpinEdit *yStep = nullptr;
    SpinEdit *zStep = nullptr;
    IntervalTimer *timer = nullptr;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>
#include <vector>

struct Identity;

// A window that teaches an identity, as a table: where each control goes,
// what it is called and in which fonts it writes. What the controls say
// comes from the identity (its summands, its table's rows, its check items)
// and the texts every window shares; buildWindow() (windowbuilder.h) makes
// any window of such a table. The first window is one table (app/), every
// other entry's window is lessonWindowLayout() of its identity.
struct WindowLayout
{
    // A caption sizes itself to its text from its top-left corner.
    struct Caption
    {
        QByteArray name;
        QPoint at;
    };
    struct Summand
    {
        Caption caption; // "a ="
        QByteArray fieldName;
        QRect field;
    };
    // A row of the table: a term's name on its colour (a swatch of the
    // caption's size), or a caption at its top-left corner; its value.
    struct Row
    {
        QByteArray captionName;
        QRect caption;
        QByteArray valueName;
        QPoint value;
        int height = 0; // of the row as screen readers' list reads it
    };
    // An angle or a step field with its caption, x, y and z.
    struct Turning
    {
        Caption caption;
        QByteArray fieldName;
        int top = 0;
        int value = 0;
    };
    // The controls the tab key goes through, in the table's order.
    enum class Stop { Summand, XAngle, YAngle, ZAngle, CheckList, XStep, YStep, ZStep, Simulation, View };
    struct TabStop
    {
        Stop stop;
        int summand = 0;
    };

    QSize clientSize;
    int inputPanelWidth = 0;
    // White panels around the input panel and the view, the outermost first.
    std::vector<QByteArray> frames;
    QByteArray inputPanelName;
    QByteArray viewName;

    QFont windowFont;
    QFont headingFont;
    QFont stepCaptionFont;
    QFont swatchFont;
    QFont rowCaptionFont;
    QFont valueFont;

    Caption numbersHeading; // "Zahlenwerte"
    std::vector<Summand> summands;

    QByteArray tableName;
    QRect table;
    std::vector<Row> rows;
    // Where the list that screen readers read row by row lies over the table.
    QRect readingArea;

    // Whether the angle fields, the simulation and its steps are shown: a
    // flat figure has nothing to turn, and its window has them hidden.
    bool turns = true;
    std::array<Turning, 3> angles;
    Caption checkHeading; // "Darstellung von ..."
    QByteArray checkListName;
    QRect checkList;
    int checkColumns = 2;
    int checkRowHeight = 14;
    QByteArray simulationName;
    QRect simulation;
    std::array<Turning, 3> steps;
    QByteArray timerName;

    std::vector<TabStop> tabOrder;
};

// The check list's item after the identity's, which shows the labels:
// "Beschriftung" in the chosen language.
QString labelsCheckItem();

// The window of an entry of the catalogue: its summands' fields side by
// side, a row of 22 pixels each of its table, the turning controls below
// (hidden for a flat figure), the check list in two columns where its items
// fit.
WindowLayout lessonWindowLayout(const Identity &identity);

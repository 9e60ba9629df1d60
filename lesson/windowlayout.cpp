// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/windowlayout.h"

#include "identity/identity.h"
#include "textbridge/utf16text.h"
#include "toolkit/verdana.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QString>

#include <algorithm>

namespace {

// As the first window: the view 693 × 660 beside the input panel.
constexpr QSize clientSize(950, 660);
constexpr int inputPanelWidth = 257;

// The summands' fields side by side; four of them closer and narrower.
constexpr int fieldSpacing = 82;
constexpr int fieldWidth = 48;
constexpr int fourFieldSpacing = 61;
constexpr int fourFieldWidth = 33;

// The term table: a row of 22 pixels each.
constexpr int tableTop = 72;
constexpr int rowHeight = 22;
constexpr int firstRowTop = 6;
constexpr int valueLeft = 84;
constexpr int lastValueLeft = 104; // beside the wider caption of the product, "(a+b+c)³ ="

// The check list: two columns of 14-pixel rows.
constexpr int checkRowHeight = 14;
// Of a column's 112 pixels, what the text has beside its box.
constexpr int checkColumnTextWidth = 90;

} // namespace

QString labelsCheckItem()
{
    return QCoreApplication::translate("WindowLayout", "Beschriftung");
}

WindowLayout lessonWindowLayout(const Identity &identity)
{
    WindowLayout layout;
    layout.clientSize = clientSize;
    layout.inputPanelWidth = inputPanelWidth;
    layout.inputPanelName = "inputPanel";
    layout.viewName = "view";
    layout.windowFont = verdana(12);
    layout.headingFont = verdana(12, true);
    layout.stepCaptionFont = verdana(13);
    layout.swatchFont = verdana(14, true);
    layout.rowCaptionFont = verdana(14, true);
    layout.valueFont = verdana(14);

    layout.numbersHeading = {"numbersHeading", {16, 10}};
    const bool four = identity.summands.size() > 3;
    for (std::size_t n = 0; n < identity.summands.size(); ++n) {
        const QByteArray name = qStringOf(identity.summands[n].name).toLatin1();
        const int left = 8 + int(n) * (four ? fourFieldSpacing : fieldSpacing);
        layout.summands.push_back(
            {{name + "Caption", {left, 44}}, name + "Field", QRect(left + 24, 40, four ? fourFieldWidth : fieldWidth, 22)});
    }

    const int rows = int(identity.rows.size());
    layout.tableName = "termTable";
    layout.table = QRect(16, tableTop, 220, firstRowTop + rows * rowHeight + 2);
    for (int row = 0; row < rows; ++row) {
        const TableRow &tableRow = identity.rows[std::size_t(row)];
        const int top = firstRowTop + row * rowHeight;
        const bool term = tableRow.value == RowValue::Term;
        // The product's caption is wider; the longest, "(a+b)(a−b) =",
        // pushes its value further right.
        const int captionWidth = QFontMetrics(layout.rowCaptionFont).horizontalAdvance(identityText(tableRow.caption));
        const int left = row == rows - 1 ? std::max(lastValueLeft, 8 + captionWidth + 12) : valueLeft;
        layout.rows.push_back({term ? "termSwatch" : "termCaption",
                               term ? QRect(8, top, 64, rowHeight - 2) : QRect(8, top + 1, 0, 0), "termValue",
                               {left, top + 1}, rowHeight});
    }
    layout.readingArea = QRect(2, 4, 216, rows * rowHeight + 2);

    layout.turns = identity.picture.turns;
    const int anglesTop = layout.table.bottom() + 1 + 6;
    const char *const angleNames[] = {"xAngle", "yAngle", "zAngle"};
    const int startAngles[] = {0, layout.turns ? 70 : 0, layout.turns ? 40 : 0};
    for (int axis = 0; axis < 3; ++axis)
        layout.angles[std::size_t(axis)] = {{"angleCaption", {16, anglesTop + 2 + 24 * axis}},
                                            angleNames[axis],
                                            anglesTop + 24 * axis,
                                            startAngles[axis]};

    const int listTop = layout.turns ? anglesTop + 96 : anglesTop + 20;
    layout.checkHeading = {"showHeading", {16, listTop - 20}};
    layout.checkListName = "checkList";
    // Two columns where every item fits in one, as "Quader a²b"; one where
    // an item is as long as "Quader (a−b)²b". Measured in the language the
    // window opens in; a later switch keeps the columns.
    const QFontMetrics itemMetrics(layout.windowFont);
    std::vector<QString> items;
    for (const CheckItem &item : identity.checkItems)
        items.push_back(qStringOf(item.text()));
    items.push_back(labelsCheckItem());
    const bool itemsFitTwoColumns = std::all_of(items.begin(), items.end(), [&](const QString &item) {
        return itemMetrics.horizontalAdvance(item) <= checkColumnTextWidth;
    });
    layout.checkColumns = itemsFitTwoColumns ? 2 : 1;
    layout.checkRowHeight = checkRowHeight;
    const int checkRows = (int(items.size()) + layout.checkColumns - 1) / layout.checkColumns;
    layout.checkList = QRect(16, listTop, 225, checkRows * checkRowHeight + 6);

    const int buttonTop = listTop + 94;
    layout.simulationName = "simulationButton";
    layout.simulation = QRect(56, buttonTop, 137, 25);
    const int stepsTop = buttonTop + 32;
    const char *const stepNames[] = {"xStep", "yStep", "zStep"};
    const int startSteps[] = {1, 2, 1};
    for (int axis = 0; axis < 3; ++axis)
        layout.steps[std::size_t(axis)] = {{"stepCaption", {114, stepsTop + 2 + 24 * axis}},
                                           stepNames[axis],
                                           stepsTop + 24 * axis,
                                           startSteps[axis]};
    layout.timerName = "timer";

    using Stop = WindowLayout::Stop;
    for (int n = 0; n < int(identity.summands.size()); ++n)
        layout.tabOrder.push_back({Stop::Summand, n});
    for (const Stop stop : {Stop::XAngle, Stop::YAngle, Stop::ZAngle, Stop::CheckList, Stop::XStep, Stop::YStep,
                            Stop::ZStep, Stop::Simulation, Stop::View})
        layout.tabOrder.push_back({stop});
    return layout;
}

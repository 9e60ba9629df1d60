// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/lessonwindow.h"

#include "identity/identity.h"
#include "lesson/lesson.h"
#include "lesson/windowcontrols.h"
#include "toolkit/capitalsedit.h"
#include "toolkit/checklistbox.h"
#include "toolkit/intervaltimer.h"
#include "toolkit/label.h"
#include "toolkit/paintbox.h"
#include "toolkit/panel.h"
#include "toolkit/spinedit.h"
#include "textbridge/utf16text.h"
#include "toolkit/verdana.h"

#include <QAction>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <utility>

namespace {

using namespace WindowControls;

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

const QString angleCaptions[] = {QStringLiteral("Drehung um x-Achse in °"), QStringLiteral("Drehung um y-Achse in °"),
                                 QStringLiteral("Drehung um z-Achse in °")};
const QString stepCaptions[] = {QStringLiteral("x-Drehwinkel"), QStringLiteral("y-Drehwinkel"),
                                QStringLiteral("z-Drehwinkel")};
const QString checkListCaption = QStringLiteral("Darstellung von ...");

} // namespace

LessonWindow::LessonWindow(const Identity &identity, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_identity(identity)
{
    const QString title = qStringOf(identity.title);
    setObjectName(QStringLiteral("lessonWindow"));
    // The title bar shows "(a+b+c)³ — Tessaron": Qt adds the program's name
    // to every title that does not end in it, as to the dialogs'. Screen
    // readers and the worksheet name it in full.
    setWindowTitle(title);
    setAccessibleName(QStringLiteral("Tessaron – ") + title);
    setFixedSize(clientSize);
    setFont(verdana(12));
    fillBackground(this, Qt::white);

    m_controls.window = this;
    m_controls.clientSize = clientSize;
    m_controls.sheetTitle = accessibleName();
    createInputPanel();
    setUpTabOrder();
    nameForScreenReaders();
    m_lesson = new Lesson(identity, m_controls, m_paintEnabled);
    m_lesson->wireEvents();
    addClosing();
    m_controls.timer->setEnabled(false);
    for (int item = 0; item < m_controls.checkList->count(); ++item)
        m_controls.checkList->setChecked(item, true);
}

LessonWindow::~LessonWindow() = default;

// Closed from its view's menu too (and Ctrl+W): a browser's page smaller
// than the window shows it presented, without the title bar to close it by.
void LessonWindow::addClosing()
{
    auto *closing = new QAction(QStringLiteral("Fenster schließen"), this);
    closing->setShortcuts(QKeySequence::Close); // Ctrl+W as well as Ctrl+F4
    connect(closing, &QAction::triggered, this, &QWidget::close);
    addAction(closing);
    QMenu *menu = m_lesson->viewMenu();
    menu->addSeparator();
    menu->addAction(closing);
}

void LessonWindow::createInputPanel()
{
    LessonControls &c = m_controls;
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    c.inputPanel = named(new Panel(panelColour, this), "inputPanel");
    c.inputPanel->setFixedWidth(inputPanelWidth);
    c.view = named(new PaintBox(this), "view");
    layout->addWidget(c.inputPanel);
    layout->addWidget(c.view, 1);

    const QFont windowFont = verdana(12);
    const QFont heading = verdana(12, true);
    const QFont stepCaption = verdana(13);
    Panel *panel = c.inputPanel;

    addCaption(panel, "numbersHeading", QStringLiteral("Zahlenwerte"), {16, 10}, heading, captionNavy);
    for (std::size_t n = 0; n < m_identity.summands.size(); ++n) {
        const Summand &summand = m_identity.summands[n];
        const QByteArray name = qStringOf(summand.name).toLatin1();
        const bool four = m_identity.summands.size() > 3;
        const int left = 8 + int(n) * (four ? fourFieldSpacing : fieldSpacing);
        Label *label = addCaption(panel, name + "Caption", qStringOf(summand.name) + QStringLiteral(" ="), {left, 44},
                                  windowFont);
        auto *field = named(new CapitalsEdit(qStringOf(summand.startText), panel), name + "Field");
        field->setGeometry(left + 24, 40, four ? fourFieldWidth : fieldWidth, 22);
        // The decimal key of a German number pad types a comma.
        field->setCommaAsPoint(true);
        label->setBuddy(field);
        c.summandFields.push_back(field);
    }

    createTermTable();

    // A flat figure has nothing to turn: its window has no angle fields, no
    // simulation and no steps for it. They are made all the same, hidden,
    // for the lesson that reads them.
    const bool turns = m_identity.picture.turns;
    const int anglesTop = c.termTable->geometry().bottom() + 1 + 6;
    std::vector<QWidget *> turningControls;
    for (int axis = 0; axis < 3; ++axis)
        turningControls.push_back(
            addCaption(panel, "angleCaption", angleCaptions[axis], {16, anglesTop + 2 + 24 * axis}, windowFont));
    c.xAngle = addAngleField(panel, "xAngle", anglesTop, 0);
    c.yAngle = addAngleField(panel, "yAngle", anglesTop + 24, turns ? 70 : 0);
    c.zAngle = addAngleField(panel, "zAngle", anglesTop + 48, turns ? 40 : 0);
    turningControls.insert(turningControls.end(), {c.xAngle, c.yAngle, c.zAngle});

    const int listTop = turns ? anglesTop + 96 : anglesTop + 20;
    addCaption(panel, "showHeading", checkListCaption, {16, listTop - 20}, heading, captionNavy);
    QStringList items;
    for (std::u16string_view item : m_identity.checkItems)
        items << qStringOf(item);
    items << QStringLiteral("Beschriftung");
    // Two columns where every item fits in one, as "Quader a²b"; one where
    // an item is as long as "Quader (a−b)²b".
    const QFontMetrics itemMetrics(windowFont);
    const bool itemsFitTwoColumns = std::all_of(items.begin(), items.end(), [&](const QString &item) {
        return itemMetrics.horizontalAdvance(item) <= checkColumnTextWidth;
    });
    const int columns = itemsFitTwoColumns ? 2 : 1;
    c.checkList = named(new CheckListBox(items, columns, checkRowHeight, panel), "checkList");
    c.checkList->setFrameShape(QFrame::NoFrame);
    setBaseColour(c.checkList, panelColour);
    const int checkRows = (int(items.size()) + columns - 1) / columns;
    c.checkList->setGeometry(16, listTop, 225, checkRows * checkRowHeight + 6);

    const int buttonTop = listTop + 94;
    c.simulationButton = named(new QPushButton(QStringLiteral("Simulation"), panel), "simulationButton");
    c.simulationButton->setGeometry(56, buttonTop, 137, 25);

    const int stepsTop = buttonTop + 32;
    c.xStep = addStepField(panel, "xStep", stepsTop, 1);
    c.yStep = addStepField(panel, "yStep", stepsTop + 24, 2);
    c.zStep = addStepField(panel, "zStep", stepsTop + 48, 1);
    for (int axis = 0; axis < 3; ++axis)
        turningControls.push_back(
            addCaption(panel, "stepCaption", stepCaptions[axis], {114, stepsTop + 2 + 24 * axis}, stepCaption));
    turningControls.insert(turningControls.end(), {c.simulationButton, c.xStep, c.yStep, c.zStep});
    if (!turns)
        for (QWidget *control : turningControls)
            control->hide();

    c.timer = named(new IntervalTimer(1, this), "timer");
}

// A row each of the identity's table: the terms on their colours, then the
// sum rows; the value beside each.
void LessonWindow::createTermTable()
{
    LessonControls &c = m_controls;
    const int rows = int(m_identity.rows.size());
    c.termTable = named(new Panel(panelColour, c.inputPanel), "termTable");
    c.termTable->setGeometry(16, tableTop, 220, firstRowTop + rows * rowHeight + 2);
    const QFont bold = verdana(14, true);
    const QFont regular = verdana(14);
    for (int row = 0; row < rows; ++row) {
        const TableRow &tableRow = m_identity.rows[std::size_t(row)];
        const int top = firstRowTop + row * rowHeight;
        const QString caption = qStringOf(tableRow.caption);
        if (tableRow.value == RowValue::Term) {
            const IdentityTerm &term = m_identity.terms[std::size_t(tableRow.term)];
            c.rowCaptions.push_back(addSwatch(c.termTable, "termSwatch", caption, QRect(8, top, 64, rowHeight - 2),
                                              bold, m_identity.groups[std::size_t(term.group)].colour));
        } else {
            c.rowCaptions.push_back(addCaption(c.termTable, "termCaption", caption, {8, top + 1}, bold));
        }
        // The product's caption is wider; the longest, "(a+b)(a−b) =",
        // pushes its value further right.
        const int left = row == rows - 1
                             ? std::max(lastValueLeft, 8 + QFontMetrics(bold).horizontalAdvance(caption) + 12)
                             : valueLeft;
        c.rowValues.push_back(addCaption(c.termTable, "termValue", QStringLiteral("..."), {left, top + 1}, regular));
        c.rowHeights << rowHeight;
    }
    c.readingArea = QRect(2, 4, 216, rows * rowHeight + 2);
}

void LessonWindow::setUpTabOrder()
{
    const LessonControls &c = m_controls;
    std::vector<QWidget *> order(c.summandFields.begin(), c.summandFields.end());
    order.insert(order.end(), {c.xAngle, c.yAngle, c.zAngle, c.checkList, c.xStep, c.yStep, c.zStep,
                               c.simulationButton, c.view});
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    c.summandFields.front()->setFocus();
}

// Every input is named by its caption; the values of the table by their
// term, so that a screen reader reads "6abc: 144".
void LessonWindow::nameForScreenReaders()
{
    const LessonControls &c = m_controls;
    std::vector<std::pair<QWidget *, QString>> captioned;
    for (std::size_t n = 0; n < c.summandFields.size(); ++n)
        captioned.emplace_back(c.summandFields[n], qStringOf(m_identity.summands[n].name) + QStringLiteral(" ="));
    captioned.insert(captioned.end(), {{c.xAngle, angleCaptions[0]},
                                       {c.yAngle, angleCaptions[1]},
                                       {c.zAngle, angleCaptions[2]},
                                       {c.checkList, checkListCaption},
                                       {c.xStep, stepCaptions[0]},
                                       {c.yStep, stepCaptions[1]},
                                       {c.zStep, stepCaptions[2]}});
    for (const auto &[input, name] : captioned)
        nameInput(input, name);
    nameTableValues(c.rowCaptions, c.rowValues);
    c.view->setAccessibleName(qStringOf(m_identity.viewName));
}

// Over the window that opened it, the first time; where the user moved it
// afterwards.
void LessonWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (std::exchange(m_placedOnce, true))
        return;
    const QRect over = parentWidget() ? parentWidget()->frameGeometry() : screen()->availableGeometry();
    move(over.center() - rect().center() + QPoint(24, 24));
}

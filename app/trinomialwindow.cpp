// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/trinomialwindow.h"

#include "app/windowcontrols.h"
#include "classroom/aboutbox.h"
#include "classroom/cubebuild.h"
#include "classroom/keyturning.h"
#include "classroom/pictureout.h"
#include "classroom/presentation.h"
#include "classroom/screenreaderaids.h"
#include "classroom/takeapart.h"
#include "classroom/unitsquares.h"
#include "classroom/viewcommands.h"
#include "classroom/worksheet.h"
#include "classroom/worksheetout.h"
#include "cube/boxlabels.h"
#include "cube/cubepicture.h"
#include "cube/trinomialmodel.h"
#include "formula/formatdecimal.h"
#include "identity/catalogue.h"
#include "identity/tablevalues.h"
#include "toolkit/capitalsedit.h"
#include "toolkit/checklistbox.h"
#include "toolkit/errorreport.h"
#include "toolkit/intervaltimer.h"
#include "toolkit/label.h"
#include "toolkit/numbertext.h"
#include "toolkit/paintbox.h"
#include "toolkit/panel.h"
#include "toolkit/spinedit.h"
#include "toolkit/verdana.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>

#include <utility>

namespace {

using namespace WindowControls;

// As the first window: the view 693 × 660 beside the input panel.
constexpr QSize clientSize(950, 660);
// The view takes the rest of the fixed client width, 950 - 257 = 693 pixels, so a wider panel
// narrows the view.
constexpr int inputPanelWidth = 257;

// The term table: twelve rows of 22 pixels.
constexpr int rowHeight = 22;
constexpr int firstRowTop = 6;
// The swatches start at 8 and are 64 wide, so they end at 72 and leave 12 pixels before the
// values.
constexpr int valueLeft = 84;
constexpr int cubeValueLeft = 104; // beside the wider caption "(a+b+c)³ ="

const QString fullTitle = QStringLiteral("Tessaron – (a+b+c)³");

// The first ten names must stand in the order of trinomialCube().groups, because createTermTable()
// takes the colour of row n from group n. The rows are also the catalogue's: refresh() writes the
// value of its row n beside name n. The captions are used again as row names on the worksheet and
// for screen readers.
const char16_t *const termNames[TrinomialWindow::termRows] = {
    u"a³", u"b³", u"c³", u"3a²b", u"3ab²", u"3a²c", u"3ac²", u"3b²c", u"3bc²", u"6abc", u"Summe", u"(a+b+c)³ =",
};

QString text(const char16_t *utf16)
{
    return QString::fromUtf16(utf16);
}

} // namespace

// Qt::Window makes this a window of its own even when it has a parent. The size is fixed because
// the controls on the input panel are placed at absolute pixels and would not follow a resize.
TrinomialWindow::TrinomialWindow(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_errorReport(new ErrorReport(this))
{
    setObjectName(QStringLiteral("trinomialWindow"));
    // The title bar shows "(a+b+c)³ — Tessaron": Qt adds the program's name
    // to every title that does not end in it, as to the dialogs'. Screen
    // readers and the worksheet name it in full.
    setWindowTitle(QStringLiteral("(a+b+c)³"));
    setAccessibleName(fullTitle);
    setFixedSize(clientSize);
    setFont(verdana(12));
    fillBackground(this, Qt::white);

    // The controls come first, since each later step uses their pointers: the tab order links
    // them, the screen reader names read the term captions, and the classroom functions are handed
    // the fields, the table labels and the timer.
    createControls();
    setUpTabOrder();
    nameForScreenReaders();
    // This has to come before wireEvents(): refresh() goes through m_viewCommands, m_presentation
    // and m_screenReader, so no event may reach it until they exist.
    composeClassroomFunctions();
    wireEvents();
    // The simulation starts at rest, which agrees with the button's first caption "Simulation".
    // toggleSimulation() derives the caption from the timer's state, so the two must agree from
    // the start.
    timer->setEnabled(false);
    // Everything is shown at first: the ten groups and, as the last item, the labels.
    for (int item = 0; item < groupList->count(); ++item)
        groupList->setChecked(item, true);
}

TrinomialWindow::~TrinomialWindow() = default;

// Builds the panel with the start values a = 3, b = 4 and c = 2. No signal is connected yet, so
// filling the fields here does not call refresh().
void TrinomialWindow::createControls()
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    inputPanel = named(new Panel(panelColour, this), "inputPanel");
    inputPanel->setFixedWidth(inputPanelWidth);
    view = named(new PaintBox(this), "view");
    layout->addWidget(inputPanel);
    layout->addWidget(view, 1);

    const QFont windowFont = verdana(12);
    const QFont heading = verdana(12, true);
    const QFont stepCaption = verdana(13);

    addCaption(inputPanel, "numbersHeading", QStringLiteral("Zahlenwerte"), {16, 10}, heading, captionNavy);
    // Caption name, field name, caption, start value and left edge. The edges are 82 pixels apart;
    // the last field starts at 172 + 24 = 196 and ends at 244, inside the 257 pixels of the panel.
    const std::tuple<const char *, const char *, const char *, QString, int> numbers[] = {
        {"aCaption", "aField", "a =", QStringLiteral("3"), 8},
        {"bCaption", "bField", "b =", QStringLiteral("4"), 90},
        {"cCaption", "cField", "c =", QStringLiteral("2"), 172},
    };
    // The members to fill, in the same order as the rows of numbers: entry n of one belongs to
    // entry n of the other.
    CapitalsEdit **fields[] = {&aField, &bField, &cField};
    for (std::size_t n = 0; n < std::size(numbers); ++n) {
        const auto &[captionName, fieldName, caption, value, left] = numbers[n];
        Label *label = addCaption(inputPanel, captionName, QString::fromLatin1(caption), {left, 44}, windowFont);
        auto *field = named(new CapitalsEdit(value, inputPanel), fieldName);
        field->setGeometry(left + 24, 40, 48, 22);
        // The decimal key of a German number pad types a comma.
        field->setCommaAsPoint(true);
        label->setBuddy(field);
        *fields[n] = field;
    }

    createTermTable();

    addCaption(inputPanel, "xAngleCaption", QStringLiteral("Drehung um x-Achse in °"), {16, 352}, windowFont);
    addCaption(inputPanel, "yAngleCaption", QStringLiteral("Drehung um y-Achse in °"), {16, 376}, windowFont);
    addCaption(inputPanel, "zAngleCaption", QStringLiteral("Drehung um z-Achse in °"), {16, 400}, windowFont);
    xAngle = addAngleField(inputPanel, "xAngle", 350, 0);
    yAngle = addAngleField(inputPanel, "yAngle", 374, 70);
    zAngle = addAngleField(inputPanel, "zAngle", 398, 40);

    addCaption(inputPanel, "showHeading", QStringLiteral("Darstellung von ..."), {16, 426}, heading, captionNavy);
    QStringList items;
    // One item a group, in the order of the groups, so item number and group number are the same.
    // describeView() relies on this when it reads names and check marks by group. The first three
    // groups are the cubes a³, b³ and c³, the others are cuboids.
    for (int group = 0; group < 10; ++group) {
        const std::u16string_view label = trinomialCube().groups[std::size_t(group)].label;
        // A string view need not end in a null character, so its length is passed along.
        const QString term = QString::fromUtf16(label.data(), qsizetype(label.size()));
        items << (group < 3 ? QStringLiteral("Würfel ") : QStringLiteral("Quader ")) + term;
    }
    // Must stay directly after the ten groups: the handlers look for it at index 10 (labelItem).
    items << QStringLiteral("Beschriftung");
    // Eleven items in two columns make six rows, 6 × 14 = 84 pixels, which fit into the height of
    // 90 set below.
    groupList = named(new CheckListBox(items, 2, 14, inputPanel), "groupList");
    groupList->setFrameShape(QFrame::NoFrame);
    setBaseColour(groupList, panelColour);
    groupList->setGeometry(16, 446, 225, 90); // six rows of 14 pixels

    simulationButton = named(new QPushButton(QStringLiteral("Simulation"), inputPanel), "simulationButton");
    simulationButton->setGeometry(56, 540, 137, 25);

    xStep = addStepField(inputPanel, "xStep", 572, 1);
    yStep = addStepField(inputPanel, "yStep", 596, 2);
    zStep = addStepField(inputPanel, "zStep", 620, 1);
    addCaption(inputPanel, "xStepCaption", QStringLiteral("x-Drehwinkel"), {114, 574}, stepCaption);
    addCaption(inputPanel, "yStepCaption", QStringLiteral("y-Drehwinkel"), {114, 598}, stepCaption);
    addCaption(inputPanel, "zStepCaption", QStringLiteral("z-Drehwinkel"), {114, 622}, stepCaption);

    timer = named(new IntervalTimer(1, this), "timer");
}

// Makes a caption and a value label for each row. The values read "..." until refresh() first
// writes them. refresh() and worksheet() index these labels by the catalogue's rows, so the table
// must have at least as many rows as the catalogue.
void TrinomialWindow::createTermTable()
{
    termTable = named(new Panel(panelColour, inputPanel), "termTable");
    // The height is 6 + 12 × 22 + 2 = 272, so the table ends at 72 + 272 = 344, just above the
    // first angle field at 350.
    termTable->setGeometry(16, 72, 220, firstRowTop + termRows * rowHeight + 2);
    const QFont bold = verdana(14, true);
    const QFont regular = verdana(14);
    for (int row = 0; row < termRows; ++row) {
        const int top = firstRowTop + row * rowHeight;
        const QString name = text(termNames[row]);
        // The ten terms get a swatch in the colour of their group; the sum and the whole cube have
        // no group and get a plain caption. Indexing groups with row 10 or 11 would have no term
        // behind it.
        if (row < 10)
            termCaptions[std::size_t(row)] =
                addSwatch(termTable, "termSwatch", name, QRect(8, top, 64, rowHeight - 2), bold,
                          trinomialCube().groups[std::size_t(row)].colour);
        else
            termCaptions[std::size_t(row)] = addCaption(termTable, "termCaption", name, {8, top + 1}, bold);
        const int left = row == termRows - 1 ? cubeValueLeft : valueLeft;
        termValues[std::size_t(row)] =
            addCaption(termTable, "termValue", QStringLiteral("..."), {left, top + 1}, regular);
    }
}

// Each call puts one control behind its predecessor, so the pairs must be linked from front to
// back. The list also sets an order that differs from creation: the step fields come before the
// simulation button although they are made after it.
void TrinomialWindow::setUpTabOrder()
{
    QWidget *const order[] = {aField, bField, cField, xAngle,           yAngle, zAngle, groupList,
                              xStep,  yStep,  zStep,  simulationButton, view};
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    // The window is not visible yet; Qt gives the field the focus once it is.
    aField->setFocus();
}

// Every input is named by its caption; the values of the table by their
// term, so that a screen reader reads "6abc: 144".
void TrinomialWindow::nameForScreenReaders()
{
    const std::pair<QWidget *, QString> named[] = {
        {aField, QStringLiteral("a =")},
        {bField, QStringLiteral("b =")},
        {cField, QStringLiteral("c =")},
        {xAngle, QStringLiteral("Drehung um x-Achse in °")},
        {yAngle, QStringLiteral("Drehung um y-Achse in °")},
        {zAngle, QStringLiteral("Drehung um z-Achse in °")},
        {groupList, QStringLiteral("Darstellung von ...")},
        {xStep, QStringLiteral("x-Drehwinkel")},
        {yStep, QStringLiteral("y-Drehwinkel")},
        {zStep, QStringLiteral("z-Drehwinkel")},
    };
    for (const auto &[input, name] : named) {
        input->setAccessibleName(name);
        // A spin edit holds a text field of its own, which needs the name as well, because it is a
        // separate widget to a screen reader.
        if (auto *spinEdit = qobject_cast<SpinEdit *>(input))
            spinEdit->textField()->setAccessibleName(name);
    }
    for (int row = 0; row < termRows; ++row) {
        // Only the last caption ends in " =": "(a+b+c)³ =" loses two characters and becomes
        // "(a+b+c)³". The other names stay whole.
        QString name = termCaptions[std::size_t(row)]->text();
        if (name.endsWith(QStringLiteral(" =")))
            name.chop(2);
        termValues[std::size_t(row)]->setAccessibleTerm(name);
    }
    // The name stays fixed; what the view currently shows goes into its description, which
    // describeView() updates.
    view->setAccessibleName(QStringLiteral("Würfel (a+b+c)³"));
}

void TrinomialWindow::wireEvents()
{
    // Every handler runs under the error report: an error ends it and is
    // shown in a box, and the window goes on.
    const auto repaint = [this] { m_errorReport->run([this] { refresh(); }); };
    // A paint request runs the whole refresh(), so it also recomputes the table from the fields.
    connect(view, &PaintBox::paintRequested, this, repaint);
    for (CapitalsEdit *field : {aField, bField, cField})
        connect(field, &QLineEdit::textChanged, this, repaint);
    // Each change of an angle repaints. Handlers that set several angles, such as dragOnView() and
    // simulationTick(), therefore close the paint gate first and call refresh() once afterwards;
    // without the gate one tick could repaint three times.
    for (SpinEdit *angle : {xAngle, yAngle, zAngle})
        connect(angle, &SpinEdit::changed, this, repaint);
    connect(groupList, &CheckListBox::listClicked, this, repaint);

    // Mouse positions are converted to the layout's pixels before the drag sees them, so press and
    // move must both be converted or the first motion would be measured between two scales. The
    // inner lambda refers to the slot's parameters and is valid only while the slot runs.
    connect(view, &PaintBox::mousePressed, this, [this](Qt::MouseButton button, int x, int y) {
        m_errorReport->run([&] { pressOnView(button, layoutPixel(x), layoutPixel(y)); });
    });
    connect(view, &PaintBox::mouseMoved, this, [this](int x, int y) {
        m_errorReport->run([&] { dragOnView(layoutPixel(x), layoutPixel(y)); });
    });
    connect(view, &PaintBox::mouseReleased, this, [this] { m_errorReport->run([this] { releaseOnView(); }); });
    connect(simulationButton, &QPushButton::clicked, this,
            [this] { m_errorReport->run([this] { toggleSimulation(); }); });
    connect(timer, &IntervalTimer::tick, this, [this] { m_errorReport->run([this] { simulationTick(); }); });
}

// The parts of the first window's view that fit any cube, in the same order
// in the view's menu.
void TrinomialWindow::composeClassroomFunctions()
{
    // Through this callback the classroom functions can have the window redrawn without knowing
    // its type.
    const CubeViewHost host{view, m_errorReport, [this] { refresh(); }};
    // Reads the fields at each call, so the functions work with the numbers typed at that moment.
    const auto typedNumbers = [this] {
        return std::vector{readNumber(aField->text()), readNumber(bField->text()), readNumber(cField->text())};
    };
    const auto shownScene = [this] {
        return sceneOf(readNumber(aField->text()), readNumber(bField->text()), readNumber(cField->text()));
    };

    // Must be made before the functions below, which are added to it; the order of the add() calls
    // is the order in the menu.
    m_viewCommands = new ViewCommands(host, this);
    m_takeApart = m_viewCommands->add(new TakeApart(host));
    CubeBuild::Table buildTable;
    for (int row = 0; row < 10; ++row)
        buildTable.terms.push_back({termCaptions[std::size_t(row)], termValues[std::size_t(row)]});
    // Rows 10 and 11 are "Summe" and "(a+b+c)³ =". Both captions come first, then both values,
    // unlike the pairs of the terms.
    buildTable.sumRows = {termCaptions[10], termCaptions[11], termValues[10], termValues[11]};
    // The lambda tells the build whether the simulation is running at the moment it asks.
    m_build = m_viewCommands->add(new CubeBuild(host, buildTable, [this] { return timer->isEnabled(); },
                                                trinomialCube()));
    m_unitSquares = m_viewCommands->add(new UnitSquares(host, typedNumbers, QStringLiteral("a, b und c")));
    // viewLayoutSize() goes through m_presentation, which is made only two steps further down. The
    // size is therefore handed over as a function to call later, not as a value; calling it during
    // construction would use a pointer not yet set.
    m_pictureOut = m_viewCommands->add(new PictureOut(host, shownScene, [this] { return viewLayoutSize(); }));
    m_worksheetOut = m_viewCommands->add(new WorksheetOut(host, [this] { return worksheet(); }));
    m_presentation = m_viewCommands->add(new Presentation(host, {inputPanel, termTable}, {inputPanel}, clientSize));
    m_keyTurning = m_viewCommands->add(new KeyTurning(host, {xAngle, yAngle, zAngle}, m_paintEnabled));
    m_aboutBox = m_viewCommands->add(new AboutBox(this));

    ScreenReaderAids::Window readable;
    readable.window = this;
    readable.numberFields = {aField, bField, cField};
    readable.view = view;
    readable.checkList = groupList;
    readable.turningFields = {zAngle->textField(), yAngle->textField(), xAngle->textField()};
    readable.table = termTable;
    // The area of the rows within the table of 220 × 272 pixels: 2 pixels stay free at the left
    // and right, and 4 + 12 × 22 + 2 = 270 leaves 2 below.
    readable.listArea = QRect(2, 4, 216, termRows * rowHeight + 2);
    for (int row = 0; row < termRows; ++row) {
        readable.rowHeights << rowHeight;
        readable.rowValues.push_back(termValues[std::size_t(row)]);
    }
    // The sum is computed from the fields and not read from the table, which may still show older
    // values after an error. For 3, 4 and 2 it is 729.
    m_screenReader = new ScreenReaderAids(readable, [this] {
        const double summands[] = {readNumber(aField->text()), readNumber(bField->text()), readNumber(cField->text())};
        const double sum = tableValue(trinomialCube(), std::size_t(trinomialCube().sumRow()), summands);
        return QStringLiteral("Summe ") + toQString(FormatDecimal(1, 4, sum));
    });
}

// Reads the numbers once and uses them for the header, the rows and the scene, so that all parts
// of the sheet agree.
Worksheet TrinomialWindow::worksheet() const
{
    const double a = readNumber(aField->text());
    const double b = readNumber(bField->text());
    const double c = readNumber(cField->text());
    Worksheet sheet;
    sheet.title = fullTitle;
    // Two lines, broken before a plus: the page would break it anywhere,
    // also between the parts of a term.
    sheet.identity =
        QStringLiteral("(a+b+c)³ = a³ + b³ + c³ + 3a²b + 3ab²\n+ 3a²c + 3ac² + 3b²c + 3bc² + 6abc");
    // As read, never the raw text; the values computed anew, as the table
    // shows them: where one cannot be computed this throws, and nothing
    // older goes on paper beside these numbers.
    sheet.a = tableValueText(a);
    sheet.b = tableValueText(b);
    sheet.c = tableValueText(c);
    const double summands[] = {a, b, c};
    // The captions come from the window and the values from the catalogue, matched by row number:
    // for 3, 4 and 2, row 9 pairs "6abc" with 6 × 3 × 4 × 2 = 144.
    for (std::size_t row = 0; row < trinomialCube().rows.size(); ++row) {
        WorksheetRow line{termCaptions[row]->text(), tableValueText(tableValue(trinomialCube(), row, summands))};
        // The terms are the first rows of the catalogue; the rows after them have no colour and go
        // without a swatch.
        if (row < trinomialCube().terms.size()) {
            line.hasSwatch = true;
            line.swatch = trinomialCube().groups[row].colour;
        }
        sheet.rows.push_back(line);
    }
    // The scene carries the current angles, the checked groups and whatever the classroom
    // functions add, so the picture on paper follows the view.
    sheet.scene = sceneOf(a, b, c);
    sheet.viewSize = viewLayoutSize();
    sheet.date = QDate::currentDate();
    return sheet;
}

QMenu *TrinomialWindow::viewMenu() const
{
    return m_viewCommands->menu();
}

QSize TrinomialWindow::viewLayoutSize() const
{
    return m_presentation->viewLayoutSize();
}

// Counterpart of viewLayoutSize() for a single coordinate; the mouse events in wireEvents() pass x
// and y through it.
int TrinomialWindow::layoutPixel(int viewPixel) const
{
    return m_presentation->layoutPixel(viewPixel);
}

// Over the window that opened it, the first time; where the user moved it
// afterwards.
void TrinomialWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // exchange() sets the flag and returns its old value: the first call gets false and goes on to
    // place the window, each later one gets true and leaves it where it is.
    if (std::exchange(m_placedOnce, true))
        return;
    // Without a parent the window is centred on the free area of its screen instead.
    const QRect over = parentWidget() ? parentWidget()->frameGeometry() : screen()->availableGeometry();
    // Centre on centre, then 24 pixels to the right and down. For 950 × 660, rect().center() is
    // (474, 329); over a centre at (960, 540) the window moves to (510, 235).
    move(over.center() - rect().center() + QPoint(24, 24));
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tfchem.h"

#include "identity/catalogue.h"
#include "lesson/formulamenu.h"
#include "lesson/lessonwindow.h"
#include "lesson/practice.h"
#include "lesson/presentation.h"
#include "lesson/windowcontrols.h"
#include "picture/cubepicture.h"
#include "toolkit/capitalsedit.h"
#include "toolkit/checklistbox.h"
#include "toolkit/intervaltimer.h"
#include "platform/keepontop.h"
#include "toolkit/label.h"
#include "toolkit/paintbox.h"
#include "toolkit/panel.h"
#include "platform/showwindow.h"
#include "toolkit/spinedit.h"
#include "toolkit/verdana.h"
#include "worksheets/worksheet.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <utility>

namespace {

using namespace WindowControls;

constexpr QSize clientSize(950, 660);
constexpr int inputPanelWidth = 257;

Label *addSwatch(QWidget *parent, const char *name, const QString &caption, int top, QRgb colour)
{
    return WindowControls::addSwatch(parent, name, caption, QRect(8, top, 64, 23), verdana(16, true), colour);
}

} // namespace

TFchem::TFchem(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Fchem"));
    setWindowTitle(QStringLiteral("Tessaron"));
    setFixedSize(clientSize);
    setFont(verdana(12));
    fillBackground(this, Qt::white);

    createControls();
    setUpTabOrder();
    nameForScreenReaders();
    // The submenu that opens the other identities' windows, in the view's
    // menu before "Über Tessaron".
    std::vector<const Identity *> others;
    for (const Identity *identity : catalogue())
        if (!identity->ofFirstWindow)
            others.push_back(identity);
    m_formulaMenu = new FormulaMenu(others, [this](const Identity &identity) { openLessonWindow(identity); });
    m_lesson = new Lesson(binomialCube(), lessonControls(), PaintEnabled, {m_formulaMenu});
    // "Üben" here offers every formula practice serves, each in its window.
    std::vector<const Identity *> practised;
    for (const Identity *identity : catalogue())
        if (identity->practised)
            practised.push_back(identity);
    m_lesson->practice()->offerFormulas(practised, [this](const Identity &identity) {
        openLessonWindow(identity);
        lessonWindow(identity)->lesson()->practice()->open();
    });
    wireEvents();
    FormCreate();
}

TFchem::~TFchem() = default;

void TFchem::createControls()
{
    auto *windowLayout = new QVBoxLayout(this);
    windowLayout->setContentsMargins(0, 0, 0, 0);
    pberech = named(new Panel(Qt::white, this), "pberech");
    windowLayout->addWidget(pberech);

    auto *pberechLayout = new QVBoxLayout(pberech);
    pberechLayout->setContentsMargins(0, 0, 0, 0);
    B3 = named(new Panel(Qt::white, pberech), "B3");
    pberechLayout->addWidget(B3);

    // The input panel docks to the left; the cube view takes the rest.
    auto *viewLayout = new QHBoxLayout(B3);
    viewLayout->setContentsMargins(0, 0, 0, 0);
    viewLayout->setSpacing(0);
    P18 = named(new Panel(panelColour, B3), "P18");
    P18->setFixedWidth(inputPanelWidth);
    PB7 = named(new PaintBox(B3), "PB7");
    viewLayout->addWidget(P18);
    viewLayout->addWidget(PB7, 1);

    const QFont windowFont = verdana(12);
    const QFont heading = verdana(12, true);
    const QFont stepCaption = verdana(13);

    L11 = addCaption(P18, "L11", QStringLiteral("Zahlenwerte"), {16, 10}, heading, captionNavy);
    L67 = addCaption(P18, "L67", QStringLiteral("a ="), {24, 44}, windowFont);
    L68 = addCaption(P18, "L68", QStringLiteral("b ="), {136, 44}, windowFont);

    E35 = named(new CapitalsEdit(QStringLiteral("3"), P18), "E35");
    E35->setGeometry(52, 40, 72, 22);
    E36 = named(new CapitalsEdit(QStringLiteral("4"), P18), "E36");
    E36->setGeometry(164, 40, 72, 22);
    // The decimal key of a German number pad types a comma: the field shows
    // the point it reads, never a comma it would stop at.
    for (CapitalsEdit *number : {E35, E36})
        number->setCommaAsPoint(true);

    createTermTable();

    L30 = addCaption(P18, "L30", QStringLiteral("Drehung um x-Achse in °"), {16, 314}, windowFont);
    L10 = addCaption(P18, "L10", QStringLiteral("Drehung um y-Achse in °"), {16, 338}, windowFont);
    L9 = addCaption(P18, "L9", QStringLiteral("Drehung um z-Achse in °"), {16, 362}, windowFont);
    Rx3 = addAngleField(P18, "Rx3", 312, 0);
    Rx2 = addAngleField(P18, "Rx2", 336, 70);
    Rx1 = addAngleField(P18, "Rx1", 360, 40);

    L8 = addCaption(P18, "L8", QStringLiteral("Darstellung von ..."), {16, 394}, heading, captionNavy);
    CL1 = named(new CheckListBox({QStringLiteral("Würfel a³"), QStringLiteral("1.Quader a²b"),
                                  QStringLiteral("2.Quader a²b"), QStringLiteral("3.Quader a²b"),
                                  QStringLiteral("1.Quader ab²"), QStringLiteral("2.Quader ab²"),
                                  QStringLiteral("3.Quader ab²"), QStringLiteral("Würfel b³"),
                                  QStringLiteral("Beschriftung")},
                                 2, 14, P18),
                "CL1");
    CL1->setFrameShape(QFrame::NoFrame);
    setBaseColour(CL1, panelColour);
    CL1->setGeometry(16, 416, 225, 82);

    D3 = named(new QPushButton(QStringLiteral("Simulation"), P18), "D3");
    D3->setGeometry(56, 500, 137, 25);

    t6 = addStepField(P18, "t6", 536, 1);
    t4 = addStepField(P18, "t4", 560, 2);
    t5 = addStepField(P18, "t5", 584, 1);
    L31 = addCaption(P18, "L31", QStringLiteral("x-Drehwinkel"), {114, 538}, stepCaption);
    L28 = addCaption(P18, "L28", QStringLiteral("y-Drehwinkel"), {114, 562}, stepCaption);
    L16 = addCaption(P18, "L16", QStringLiteral("z-Drehwinkel"), {114, 586}, stepCaption);

    Timer2 = named(new IntervalTimer(1, this), "Timer2");
}

void TFchem::createTermTable()
{
    P16 = named(new Panel(panelColour, P18), "P16");
    P16->setGeometry(16, 72, 220, 233);

    // Each term on the colour of its boxes.
    const auto colourOf = [](int term) { return binomialCube().groups[std::size_t(term)].colour; };
    L69 = addSwatch(P16, "L69", QStringLiteral("a³"), 8, colourOf(0));
    L70 = addSwatch(P16, "L70", QStringLiteral("3a²b"), 40, colourOf(1));
    L71 = addSwatch(P16, "L71", QStringLiteral("3ab²"), 72, colourOf(2));
    L72 = addSwatch(P16, "L72", QStringLiteral("b³"), 104, colourOf(3));

    const QFont bold = verdana(16, true);
    const QFont regular = verdana(16);
    L73 = addCaption(P16, "L73", QStringLiteral("Summe"), {8, 136}, bold);
    L74 = addCaption(P16, "L74", QStringLiteral("a³+3a²b+3ab²+b³ ="), {8, 168}, bold);

    const QString designText = QStringLiteral("...");
    L75 = addCaption(P16, "L75", designText, {96, 8}, regular);
    L76 = addCaption(P16, "L76", designText, {96, 40}, regular);
    L77 = addCaption(P16, "L77", designText, {96, 72}, regular);
    L78 = addCaption(P16, "L78", designText, {96, 104}, regular);
    L79 = addCaption(P16, "L79", designText, {96, 136}, regular);
    L80 = addCaption(P16, "L80", designText, {96, 200}, regular);
}

// Every input is named by the label beside it, which is also its buddy: a
// screen reader reads "a =" for the edit of a, and the label's mnemonic-free
// caption moves the focus to its field when clicked through accessibility.
void TFchem::nameForScreenReaders()
{
    const std::pair<Label *, QWidget *> captioned[] = {
        {L67, E35}, {L68, E36}, {L30, Rx3}, {L10, Rx2}, {L9, Rx1},
        {L31, t6},  {L28, t4},  {L16, t5},  {L8, CL1},
    };
    for (const auto &[label, input] : captioned) {
        label->setBuddy(input);
        nameInput(input, label->text());
    }
    nameTableValues({L69, L70, L71, L72, L73, L74}, {L75, L76, L77, L78, L79, L80});
    PB7->setAccessibleName(QStringLiteral("Würfel (a+b)³"));
}

void TFchem::setUpTabOrder()
{
    // E35 0, E36 1, Rx2 2, Rx1 3, CL1 4, (P16 5), t4 6, t5 7, Rx3 8, t6 9, D3 10;
    // then the cube view, for turning it by keys.
    QWidget *const order[] = {E35, E36, Rx2, Rx1, CL1, t4, t5, Rx3, t6, D3, PB7};
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    E35->setFocus();
}

// What the lesson works on: the named controls, a row of the table each.
LessonControls TFchem::lessonControls()
{
    LessonControls controls;
    controls.window = this;
    controls.clientSize = clientSize;
    controls.sheetTitle = windowTitle();
    controls.inputPanel = P18;
    controls.view = PB7;
    controls.summandFields = {E35, E36};
    controls.termTable = P16;
    controls.rowCaptions = {L69, L70, L71, L72, L73, L74};
    controls.rowValues = {L75, L76, L77, L78, L79, L80};
    // Over the table, one row a value; the last row is the sum written out.
    controls.readingArea = QRect(2, 4, 216, 228);
    controls.rowHeights = {32, 32, 32, 32, 32, 68};
    controls.xAngle = Rx3;
    controls.yAngle = Rx2;
    controls.zAngle = Rx1;
    controls.checkList = CL1;
    controls.simulationButton = D3;
    controls.xStep = t6;
    controls.yStep = t4;
    controls.zStep = t5;
    controls.timer = Timer2;
    return controls;
}

// Every event goes to its handler, under the lesson's error report: an
// error ends the handler and is shown in a box, and the program goes on.
void TFchem::wireEvents()
{
    m_lesson->wireEvents({[this] { PB7P(); },
                          [this](Qt::MouseButton button, int x, int y) { PB7MouseDown(button, x, y); },
                          [this](int x, int y) { PB7MouseMove(x, y); },
                          [this] { PB7MouseUp(); },
                          [this] { CB8C(); },
                          [this] { Timer2Timer(); }});
}

QAction *TFchem::formulaEntry(const Identity &identity) const
{
    return m_formulaMenu->entry(identity);
}

LessonWindow *TFchem::lessonWindow(const Identity &identity) const
{
    for (LessonWindow *window : m_lessonWindows)
        if (&window->lesson()->identity() == &identity)
            return window;
    return nullptr;
}

// A window of its own, over this one; opened again, the same window with
// what was typed in it comes to the front.
void TFchem::openLessonWindow(const Identity &identity)
{
    LessonWindow *window = lessonWindow(identity);
    if (!window) {
        window = new LessonWindow(identity, this);
        m_lessonWindows.push_back(window);
    }
    showWindow(window);
#ifdef Q_OS_WASM
    window->lesson()->presentation()->presentWhereTooLarge(); // as the first window on a small page
#endif
    window->raise();
    window->activateWindow();
#ifdef Q_OS_WASM
    new KeepOnTop(window, this);
#endif
}

CubeScene TFchem::sceneOf(double a, double b) const
{
    const double summands[] = {a, b};
    return m_lesson->sceneOf(summands);
}

QSize TFchem::viewLayoutSize() const
{
    return m_lesson->viewLayoutSize();
}

Worksheet TFchem::worksheet() const
{
    return m_lesson->worksheet();
}

void TFchem::FormCreate()
{
    Timer2->setEnabled(false);
    for (int item = 0; item < CL1->count(); ++item)
        CL1->setChecked(item, true);
}

void TFchem::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!std::exchange(m_centredOnce, true))
        move(screen()->availableGeometry().center() - rect().center());
}

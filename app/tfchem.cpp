// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tfchem.h"

#include "app/firstwindowlayout.h"
#include "identity/catalogue.h"
#include "lesson/formulamenu.h"
#include "lesson/lessonwindow.h"
#include "lesson/practice.h"
#include "lesson/presentation.h"
#include "lesson/termlabels.h"
#include "lesson/windowbuilder.h"
#include "lesson/windowcontrols.h"
#include "picture/picture.h"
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

#include <QPushButton>
#include <QScreen>

#include <utility>

TFchem::TFchem(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Fchem"));
    setWindowTitle(QStringLiteral("Tessaron"));
    setFixedSize(firstWindowLayout().clientSize);
    setFont(verdana(12));
    fillBackground(this, Qt::white);

    createControls();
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
    // A task of another formula is shown in that formula's window.
    m_lesson->practice()->showTermsWith(m_lesson->termLabels(), [this](const Identity &identity,
                                                                       std::vector<algebra::Expression> terms) {
        openLessonWindow(identity);
        lessonWindow(identity)->lesson()->termLabels()->setTerms(std::move(terms));
    });
    // An error in a task of another formula marks the pieces in that
    // formula's window, where it is open ("Im Bild zeigen" opens it); a
    // window is not opened for it, nor is the keyboard taken from practice.
    m_lesson->practice()->markErrorsWith([this](const Identity &identity,
                                                std::optional<algebratasks::TypicalError> error) {
        LessonWindow *window = lessonWindow(identity);
        Practice *practice = window ? window->lesson()->practice() : nullptr;
        if (!practice)
            return;
        const std::optional<algebratasks::BinomialFormula> formula = algebratasks::binomialFormulaOf(identity.product);
        if (error && formula)
            practice->markError(*formula, *error);
        else
            practice->clearMarks();
    });
    wireEvents();
    FormCreate();
}

TFchem::~TFchem() = default;

// The controls as the first window's layout table places them; the names
// everyone knows (E35, PB7, …) point at them.
void TFchem::createControls()
{
    m_built = buildWindow(this, firstWindowLayout(), binomialCube());
    const LessonControls &c = m_built.controls;
    pberech = m_built.frames[0];
    B3 = m_built.frames[1];
    P18 = c.inputPanel;
    PB7 = c.view;
    P16 = c.termTable;
    L11 = m_built.numbersHeading;
    L67 = m_built.summandCaptions[0];
    L68 = m_built.summandCaptions[1];
    E35 = c.summandFields[0];
    E36 = c.summandFields[1];
    L69 = c.rowCaptions[0];
    L70 = c.rowCaptions[1];
    L71 = c.rowCaptions[2];
    L72 = c.rowCaptions[3];
    L73 = c.rowCaptions[4];
    L74 = c.rowCaptions[5];
    L75 = c.rowValues[0];
    L76 = c.rowValues[1];
    L77 = c.rowValues[2];
    L78 = c.rowValues[3];
    L79 = c.rowValues[4];
    L80 = c.rowValues[5];
    L30 = m_built.angleCaptions[0];
    L10 = m_built.angleCaptions[1];
    L9 = m_built.angleCaptions[2];
    Rx3 = c.xAngle;
    Rx2 = c.yAngle;
    Rx1 = c.zAngle;
    L8 = m_built.checkHeading;
    CL1 = c.checkList;
    D3 = c.simulationButton;
    t6 = c.xStep;
    t4 = c.yStep;
    t5 = c.zStep;
    L31 = m_built.stepCaptions[0];
    L28 = m_built.stepCaptions[1];
    L16 = m_built.stepCaptions[2];
    Timer2 = c.timer;
}

// What the lesson works on: the controls the table made.
LessonControls TFchem::lessonControls()
{
    LessonControls controls = m_built.controls;
    controls.sheetTitle = windowTitle();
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

PictureScene TFchem::sceneOf(double a, double b) const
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

// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/lesson.h"

#include "formula/formatdecimal.h"
#include "geometry/unitgrid.h"
#include "identity/identity.h"
#include "identity/tablevalues.h"
#include "interaction/angleturns.h"
#include "interaction/paintgate.h"
#include "language/language.h"
#include "language/languagenotifier.h"
#include "lesson/aboutbox.h"
#include "lesson/picturebuild.h"
#include "lesson/describeview.h"
#include "lesson/keyturning.h"
#include "lesson/languagemenu.h"
#include "lesson/pictureout.h"
#include "lesson/practice.h"
#include "lesson/presentation.h"
#include "lesson/screenreaderaids.h"
#include "lesson/takeapart.h"
#include "lesson/termlabels.h"
#include "lesson/unitsquares.h"
#include "lesson/viewcommands.h"
#include "lesson/windowbuilder.h"
#include "lesson/windowcontrols.h"
#include "lesson/worksheetout.h"
#include "lesson/worksheetsetout.h"
#include "picture/picture.h"
#include "picture/viewdescription.h"
#include "toolkit/capitalsedit.h"
#include "toolkit/checklistbox.h"
#include "toolkit/errorreport.h"
#include "toolkit/intervaltimer.h"
#include "toolkit/label.h"
#include "textbridge/numbertext.h"
#include "toolkit/paintbox.h"
#include "toolkit/panel.h"
#include "toolkit/spinedit.h"
#include "textbridge/utf16text.h"
#include "worksheets/worksheet.h"

#include <QMenu>
#include <QPushButton>

namespace {

using WindowControls::degreesOf;

// The summands' letters, "a", "b".
QStringList namesOf(const Identity &identity)
{
    QStringList names;
    for (const Summand &summand : identity.summands)
        names << qStringOf(summand.name);
    return names;
}

} // namespace

Lesson::Lesson(const Identity &identity, const LessonControls &controls, bool &paintEnabled,
               const std::vector<ViewPart *> &windowEntries)
    : QObject(controls.window)
    , m_identity(identity)
    , m_controls(controls)
    , m_paintEnabled(paintEnabled)
    , m_errorReport(new ErrorReport(controls.window))
{
    composeClassroomFunctions(windowEntries);
    aidScreenReaders();
    // After the window's captions and the parts' texts have followed.
    connect(Languages::notifier(), &LanguageNotifier::changed, this, &Lesson::retranslate);
}

Lesson::~Lesson() = default;

// The classroom functions around the view, each a part of its own that gets
// only what it needs. Their order is the order of the view's menu and the
// order in which they are offered a key on the view.
void Lesson::composeClassroomFunctions(const std::vector<ViewPart *> &windowEntries)
{
    const LessonControls &c = m_controls;
    const ViewHost host{c.view, m_errorReport, [this] { repaint(); }};
    const auto shownScene = [this] { return sceneOf(summands()); };
    const auto viewSize = [this] { return viewLayoutSize(); };

    PictureBuild::Table buildTable;
    std::vector<bool> marksAStep(m_identity.rows.size(), false);
    for (int step = 0; step < m_identity.buildSteps(); ++step) {
        const std::size_t row = std::size_t(m_identity.rowOf(step));
        buildTable.terms.push_back({c.rowCaptions[row], c.rowValues[row]});
        marksAStep[row] = true;
    }
    for (const std::vector<Label *> *labels : {&c.rowCaptions, &c.rowValues})
        for (std::size_t row = 0; row < m_identity.rows.size(); ++row)
            if (!marksAStep[row])
                buildTable.sumRows.push_back((*labels)[row]);

    m_viewCommands = new ViewCommands(host, identityText(m_identity.picture.name), this);
    m_takeApart = m_viewCommands->add(new TakeApart(host));
    m_build = m_viewCommands->add(
        new PictureBuild(host, buildTable, [this] { return m_controls.timer->isEnabled(); }, m_identity));
    m_unitSquares = m_viewCommands->add(new UnitSquares(host, [this] { return summands(); }, namesOf(m_identity)));
    m_termLabels = m_viewCommands->add(new TermLabels(host, m_identity));
    if (m_identity.practised) {
        const Practice::Window practised{{c.summandFields.begin(), c.summandFields.end()}, c.rowValues};
        m_practice = m_viewCommands->add(new Practice(host, practised, m_identity));
        m_practice->showTermsWith(m_termLabels, {});
    }
    m_pictureOut = m_viewCommands->add(new PictureOut(host, shownScene, viewSize));
    m_worksheetOut = m_viewCommands->add(new WorksheetOut(host, [this] { return worksheet(); }));
    if (m_identity.practised)
        m_worksheetSetOut = m_viewCommands->add(new WorksheetSetOut(host, m_identity));
    m_presentation =
        m_viewCommands->add(new Presentation(host, {c.inputPanel, c.termTable}, {c.inputPanel}, c.clientSize));
    // A flat figure has nothing to turn.
    if (m_identity.picture.turns)
        m_keyTurning = m_viewCommands->add(new KeyTurning(host, {c.xAngle, c.yAngle, c.zAngle}, m_paintEnabled));
    m_viewCommands->add(new DescribeView(c.view, m_identity.picture.genitive,
                                         [this] { m_screenReader->speakDescription(); }));
    for (ViewPart *entry : windowEntries)
        m_viewCommands->add(entry);
    m_viewCommands->add(new LanguageMenu);
    m_aboutBox = m_viewCommands->add(new AboutBox(c.window));
}

// The table read row by row, the result of the summands once typing
// pauses, and the view's changes.
void Lesson::aidScreenReaders()
{
    const LessonControls &c = m_controls;
    ScreenReaderAids::Window readable;
    readable.window = c.window;
    readable.numberFields.assign(c.summandFields.begin(), c.summandFields.end());
    readable.view = c.view;
    readable.checkList = c.checkList;
    readable.turningFields = {c.zAngle->textField(), c.yAngle->textField(), c.xAngle->textField()};
    readable.table = c.termTable;
    readable.listArea = c.readingArea;
    readable.rowHeights = c.rowHeights;
    readable.rowValues = c.rowValues;
    m_screenReader = new ScreenReaderAids(readable, [this] {
        // A practice task that asks for the sum must not be told by the fields.
        if (m_practice && m_practice->hidesSum())
            return tr("Summe gesucht");
        const std::vector<double> numbers = summands();
        const double sum = tableValue(m_identity, std::size_t(m_identity.sumRow()), numbers);
        return tr("Summe %1").arg(localisedNumber(toQString(FormatDecimal(1, 4, sum))));
    });
    if (m_practice)
        connect(m_practice, &Practice::numbersChanged, m_screenReader, &ScreenReaderAids::describeResult);
}

void Lesson::wireEvents(const Handlers &handlers)
{
    const LessonControls &c = m_controls;
    // Every handler runs under the error report: an error ends the handler
    // and is shown in a box, and the program goes on.
    const auto repaint = [this, handler = handlers.repaint] { m_errorReport->run(handler); };
    connect(c.view, &PaintBox::paintRequested, this, repaint);
    for (CapitalsEdit *field : c.summandFields)
        connect(field, &QLineEdit::textChanged, this, repaint);
    for (SpinEdit *angle : {c.zAngle, c.yAngle, c.xAngle})
        connect(angle, &SpinEdit::changed, this, repaint);
    connect(c.checkList, &CheckListBox::listClicked, this, repaint);

    connect(c.view, &PaintBox::mousePressed, this,
            [this, handler = handlers.press](Qt::MouseButton button, int x, int y) {
                m_errorReport->run([&] { handler(button, layoutPixel(x), layoutPixel(y)); });
            });
    connect(c.view, &PaintBox::mouseMoved, this, [this, handler = handlers.move](int x, int y) {
        m_errorReport->run([&] { handler(layoutPixel(x), layoutPixel(y)); });
    });
    connect(c.view, &PaintBox::mouseReleased, this,
            [this, handler = handlers.release] { m_errorReport->run(handler); });
    connect(c.simulationButton, &QPushButton::clicked, this,
            [this, handler = handlers.toggleSimulation] { m_errorReport->run(handler); });
    connect(c.timer, &IntervalTimer::tick, this, [this, handler = handlers.tick] { m_errorReport->run(handler); });
}

void Lesson::wireEvents()
{
    wireEvents({[this] { repaint(); },
                [this](Qt::MouseButton button, int x, int y) { pressOnView(button, x, y); },
                [this](int x, int y) { dragOnView(x, y); },
                [this] { releaseOnView(); },
                [this] { toggleSimulation(); },
                [this] { simulationTick(); }});
}

// The menu's name as the picture's; the table filled anew, its numbers
// written as the language writes them, and the view described in it.
void Lesson::retranslate()
{
    m_viewCommands->menu()->setAccessibleName(identityText(m_identity.picture.name));
    m_errorReport->run([this] { repaint(); });
}

QMenu *Lesson::viewMenu() const
{
    return m_viewCommands->menu();
}

std::vector<double> Lesson::summands() const
{
    std::vector<double> numbers;
    numbers.reserve(m_controls.summandFields.size());
    for (const CapitalsEdit *field : m_controls.summandFields)
        numbers.push_back(ReadNumber(field->text()));
    return numbers;
}

void Lesson::repaint()
{
    if (!m_paintEnabled)
        return;

    // Each value is shown before the next is computed: when one fails, the
    // table keeps what was already written, and the view its older picture.
    const std::vector<double> numbers = summands();
    for (std::size_t row = 0; row < m_identity.rows.size(); ++row) {
        Label *value = m_controls.rowValues[row];
        if (m_identity.rows[row].value == RowValue::SameAsAbove)
            value->setCaption(m_controls.rowValues[row - 1]->text());
        else
            value->setCaption(tableValueText(tableValue(m_identity, row, numbers)));
    }

    const PictureScene scene = sceneOf(numbers);
    // In presentation mode the view is drawn larger: the picture keeps the
    // view's own size, and its sharp copy has the larger size on the screen.
    m_presentation->showScene(scene);
    describeView(scene, numbers);
    // Whatever failed before has been corrected: report it again if it
    // comes back.
    m_errorReport->forgetReportedErrors();
}

PictureScene Lesson::sceneOf(std::span<const double> numbers) const
{
    const LessonControls &c = m_controls;
    // A piece shows where the check list's item of it is checked.
    ShownBoxes shown;
    for (int box = 1; box <= m_identity.boxCount(); ++box)
        shown.box[std::size_t(box - 1)] = c.checkList->isChecked(m_identity.checkItemOf(box));
    shown.labels = c.checkList->isChecked(int(m_identity.checkItems.size()));

    PictureScene scene{{}, degreesOf(c.zAngle), degreesOf(c.yAngle), degreesOf(c.xAngle), shown};
    std::copy_n(numbers.begin(), std::min(numbers.size(), scene.values.size()), scene.values.begin());
    scene.identity = &m_identity;
    m_viewCommands->addTo(scene);
    return scene;
}

QSize Lesson::viewLayoutSize() const
{
    return m_presentation->viewLayoutSize();
}

int Lesson::layoutPixel(int viewPixel) const
{
    return m_presentation->layoutPixel(viewPixel);
}

// Tells a screen reader what the view now shows. Setting the description
// announces it, also when it is the same text, so only a change is set.
void Lesson::describeView(const PictureScene &scene, std::span<const double> numbers)
{
    const LessonControls &c = m_controls;
    ViewState state;
    state.identity = &m_identity;
    state.values = scene.values;
    state.xAngle = c.xAngle->text();
    state.yAngle = c.yAngle->text();
    state.zAngle = c.zAngle->text();
    // An item of the check list is told as shown where a piece of it is
    // in the picture (a build may not have brought it yet).
    state.shown.labels = scene.shown.labels;
    state.shown.box.fill(false);
    for (int item = 0; item < int(m_identity.checkItems.size()); ++item)
        state.boxNames << c.checkList->item(item)->text();
    for (int box = 1; box <= m_identity.boxCount(); ++box)
        if (scene.shown.box[std::size_t(box - 1)])
            state.shown.box[std::size_t(m_identity.checkItemOf(box))] = true;
    state.apart = scene.apart > 0;
    state.unitSquares = scene.unitSquares && unitSquaresPossible(numbers);
    m_viewCommands->describe(state);
    // A screen reader reads the whole description on reaching the view; a
    // change while it has the focus is told in a few words.
    const QString description = cubeViewDescription(state);
    if (description != c.view->accessibleDescription()) {
        c.view->setAccessibleDescription(description);
        m_screenReader->viewChanged(m_described ? cubeViewChange(*m_described, state) : description);
    }
    m_described = std::make_unique<ViewState>(state);
}

void Lesson::pressOnView(Qt::MouseButton button, int x, int y)
{
    if (!m_identity.picture.turns)
        return;
    m_drag.press(button, x, y);
}

void Lesson::dragOnView(int x, int y)
{
    const std::optional<DragRotation::Motion> motion = m_drag.motionTo(x, y);
    if (!motion)
        return;
    {
        const ClosedPaintGate gate(m_paintEnabled);
        // Both fields every time, also the one whose motion is 0, so that
        // WrapAngle flips a field that shows 0 or 360.
        turnAgainstMotion(m_controls.yAngle, motion->dx);
        turnAgainstMotion(m_controls.zAngle, motion->dy);
    }
    repaint();
    // Only after a repaint that went through: an error leaves this out.
    m_drag.moveWentThrough(x, y);
}

void Lesson::releaseOnView()
{
    m_drag.release();
}

void Lesson::toggleSimulation()
{
    IntervalTimer *timer = m_controls.timer;
    // When the platform gives no timer, this throws and the caption stays.
    timer->setEnabled(!timer->isEnabled());
    m_controls.simulationButton->setText(simulationCaption(timer->isEnabled()));
    m_screenReader->setPacing(timer->isEnabled());
}

void Lesson::simulationTick()
{
    {
        const ClosedPaintGate gate(m_paintEnabled);
        advanceByStep(m_controls.yAngle, m_controls.yStep);
        advanceByStep(m_controls.zAngle, m_controls.zStep);
        advanceByStep(m_controls.xAngle, m_controls.xStep);
    }
    repaint();
}

Worksheet Lesson::worksheet() const
{
    // As read, never the raw text: "2.5x" is a = 2,5 on paper. The values
    // computed anew for these numbers, as the table shows them: where one
    // cannot be computed this throws, since the table then still holds
    // values of older inputs, which must not go on paper beside these.
    const std::vector<double> numbers = summands();
    Worksheet sheet;
    sheet.title = m_controls.sheetTitle;
    sheet.identity = qStringOf(m_identity.expansion);
    for (std::size_t summand = 0; summand < numbers.size(); ++summand)
        sheet.summands.push_back({qStringOf(m_identity.summands[summand].name), tableValueText(numbers[summand])});
    for (std::size_t row = 0; row < m_identity.rows.size(); ++row) {
        sheet.rows.push_back(worksheetRowOf(m_identity, row, m_controls.rowCaptions[row]->text(),
                                            tableValueText(tableValue(m_identity, row, numbers))));
    }
    sheet.scene = sceneOf(numbers);
    sheet.viewSize = viewLayoutSize();
    sheet.date = QDate::currentDate();
    return sheet;
}

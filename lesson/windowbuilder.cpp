// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/windowbuilder.h"

#include "identity/identity.h"
#include "language/language.h"
#include "language/languagenotifier.h"
#include "lesson/windowcontrols.h"
#include "textbridge/utf16text.h"
#include "toolkit/capitalsedit.h"
#include "toolkit/checklistbox.h"
#include "toolkit/intervaltimer.h"
#include "toolkit/label.h"
#include "toolkit/mirroring.h"
#include "toolkit/paintbox.h"
#include "toolkit/panel.h"
#include "toolkit/spinedit.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using namespace WindowControls;

// The captions every window shares, shown in the chosen language.
const char *const numbersHeading = QT_TRANSLATE_NOOP("WindowBuilder", "Zahlenwerte");
const char *const angleCaptions[] = {QT_TRANSLATE_NOOP("WindowBuilder", "Drehung um x-Achse in °"),
                                     QT_TRANSLATE_NOOP("WindowBuilder", "Drehung um y-Achse in °"),
                                     QT_TRANSLATE_NOOP("WindowBuilder", "Drehung um z-Achse in °")};
const char *const stepCaptions[] = {QT_TRANSLATE_NOOP("WindowBuilder", "x-Drehwinkel"),
                                    QT_TRANSLATE_NOOP("WindowBuilder", "y-Drehwinkel"),
                                    QT_TRANSLATE_NOOP("WindowBuilder", "z-Drehwinkel")};
const char *const checkListCaption = QT_TRANSLATE_NOOP("WindowBuilder", "Darstellung von ...");

QString shown(const char *caption)
{
    return QCoreApplication::translate("WindowBuilder", caption);
}

QStringList checkListItems(const Identity &identity)
{
    QStringList items;
    for (const CheckItem &item : identity.checkItems)
        items << qStringOf(item.text());
    items << labelsCheckItem();
    return items;
}

// The white panels around everything, the innermost holding the input
// panel on the left and the view beside it.
QWidget *addFrames(QWidget *window, const WindowLayout &layout, BuiltWindow &built)
{
    QWidget *inner = window;
    for (const QByteArray &name : layout.frames) {
        auto *frameLayout = new QVBoxLayout(inner);
        frameLayout->setContentsMargins(0, 0, 0, 0);
        auto *frame = named(new Panel(Qt::white, inner), name.constData());
        frameLayout->addWidget(frame);
        built.frames.push_back(frame);
        inner = frame;
    }
    return inner;
}

void addTable(Panel *panel, const WindowLayout &layout, const Identity &identity, LessonControls &c)
{
    c.termTable = named(new Panel(panelColour, panel), layout.tableName.constData());
    c.termTable->setGeometry(layout.table);
    // The captions first, each term on the colour of its pieces; then the values.
    for (std::size_t row = 0; row < layout.rows.size(); ++row) {
        const WindowLayout::Row &place = layout.rows[row];
        const TableRow &tableRow = identity.rows[row];
        const QString caption = identityText(tableRow.caption);
        if (tableRow.value == RowValue::Term) {
            const IdentityTerm &term = identity.terms[std::size_t(tableRow.term)];
            c.rowCaptions.push_back(addSwatch(c.termTable, place.captionName.constData(), caption, place.caption,
                                              layout.swatchFont, identity.groups[std::size_t(term.group)].colour));
        } else {
            c.rowCaptions.push_back(addCaption(c.termTable, place.captionName.constData(), caption,
                                               place.caption.topLeft(), layout.rowCaptionFont));
        }
    }
    for (const WindowLayout::Row &place : layout.rows) {
        c.rowValues.push_back(
            addCaption(c.termTable, place.valueName.constData(), QStringLiteral("..."), place.value, layout.valueFont));
        c.rowHeights << place.height;
    }
    c.readingArea = layout.readingArea;
}

// Each caption of a table may take the space up to its neighbour on the
// right (or the table's edge): a longer translation is drawn narrower to
// fit there, never over the field beside it.
void giveCaptionsTheirRoom(QWidget *table)
{
    const QList<Label *> captions = table->findChildren<Label *>(Qt::FindDirectChildrenOnly);
    for (Label *caption : captions) {
        if (!caption->sizesToCaption())
            continue;
        const QRect place = caption->geometry();
        int right = table->width();
        for (const QObject *child : table->children()) {
            const auto *neighbour = qobject_cast<const QWidget *>(child);
            if (!neighbour || neighbour == caption || neighbour->testAttribute(Qt::WA_TransparentForMouseEvents))
                continue;
            const QRect other = neighbour->geometry();
            if (other.left() > place.left() && other.top() < place.bottom() && other.bottom() > place.top())
                right = std::min(right, other.left());
        }
        caption->setRoom(right - place.left());
    }
}

QWidget *tabStop(const LessonControls &c, const WindowLayout::TabStop &stop)
{
    using Stop = WindowLayout::Stop;
    switch (stop.stop) {
    case Stop::Summand:
        return c.summandFields[std::size_t(stop.summand)];
    case Stop::XAngle:
        return c.xAngle;
    case Stop::YAngle:
        return c.yAngle;
    case Stop::ZAngle:
        return c.zAngle;
    case Stop::CheckList:
        return c.checkList;
    case Stop::XStep:
        return c.xStep;
    case Stop::YStep:
        return c.yStep;
    case Stop::ZStep:
        return c.zStep;
    case Stop::Simulation:
        return c.simulationButton;
    case Stop::View:
        return c.view;
    }
    return nullptr;
}

// Each input with the caption that names it.
std::vector<std::pair<Label *, QWidget *>> captionedInputs(const BuiltWindow &built)
{
    const LessonControls &c = built.controls;
    std::vector<std::pair<Label *, QWidget *>> captioned;
    for (std::size_t n = 0; n < c.summandFields.size(); ++n)
        captioned.emplace_back(built.summandCaptions[n], c.summandFields[n]);
    captioned.insert(captioned.end(), {{built.angleCaptions[0], c.xAngle},
                                       {built.angleCaptions[1], c.yAngle},
                                       {built.angleCaptions[2], c.zAngle},
                                       {built.stepCaptions[0], c.xStep},
                                       {built.stepCaptions[1], c.yStep},
                                       {built.stepCaptions[2], c.zStep},
                                       {built.checkHeading, c.checkList}});
    return captioned;
}

// Every input named by its caption; each value of the table by its row; the
// view by the identity.
void nameForScreenReaders(const BuiltWindow &built, const Identity &identity)
{
    const LessonControls &c = built.controls;
    for (const auto &[label, input] : captionedInputs(built))
        nameInput(input, label->text());
    nameTableValues(c.rowCaptions, c.rowValues);
    c.view->setAccessibleName(qStringOf(identity.viewName()));
}

// After a switch of the language: every shared caption, the table's
// captions, the check items (their marks stay) and the button in the new
// language, and the names screen readers hear made of them anew. A caption
// sizes itself to its new text.
void retranslate(const BuiltWindow &built, const Identity &identity)
{
    const LessonControls &c = built.controls;
    built.numbersHeading->setCaption(shown(numbersHeading));
    for (std::size_t row = 0; row < c.rowCaptions.size(); ++row)
        c.rowCaptions[row]->setCaption(identityText(identity.rows[row].caption));
    for (std::size_t axis = 0; axis < 3; ++axis) {
        built.angleCaptions[axis]->setCaption(shown(angleCaptions[axis]));
        built.stepCaptions[axis]->setCaption(shown(stepCaptions[axis]));
    }
    built.checkHeading->setCaption(shown(checkListCaption));
    const QStringList items = checkListItems(identity);
    for (int item = 0; item < c.checkList->count() && item < items.size(); ++item)
        c.checkList->item(item)->setText(items[item]);
    c.simulationButton->setText(simulationCaption(c.timer->isEnabled()));
    nameForScreenReaders(built, identity);
}

} // namespace

QString simulationCaption(bool running)
{
    return running ? QCoreApplication::translate("WindowBuilder", "Stopp")
                   : QCoreApplication::translate("WindowBuilder", "Simulation");
}

BuiltWindow buildWindow(QWidget *window, const WindowLayout &layout, const Identity &identity)
{
    BuiltWindow built;
    LessonControls &c = built.controls;
    c.window = window;
    c.clientSize = layout.clientSize;

    QWidget *frame = addFrames(window, layout, built);
    // The input panel docks to the left; the view takes the rest.
    auto *viewLayout = new QHBoxLayout(frame);
    viewLayout->setContentsMargins(0, 0, 0, 0);
    viewLayout->setSpacing(0);
    Panel *panel = c.inputPanel = named(new Panel(panelColour, frame), layout.inputPanelName.constData());
    panel->setFixedWidth(layout.inputPanelWidth);
    c.view = named(new PaintBox(frame), layout.viewName.constData());
    viewLayout->addWidget(panel);
    viewLayout->addWidget(c.view, 1);

    built.numbersHeading = addCaption(panel, layout.numbersHeading.name.constData(), shown(numbersHeading),
                                      layout.numbersHeading.at, layout.headingFont, captionNavy);
    for (std::size_t n = 0; n < layout.summands.size(); ++n)
        built.summandCaptions.push_back(addCaption(panel, layout.summands[n].caption.name.constData(),
                                                   qStringOf(identity.summands[n].name) + QStringLiteral(" ="),
                                                   layout.summands[n].caption.at, layout.windowFont));
    for (std::size_t n = 0; n < layout.summands.size(); ++n) {
        auto *field = named(new CapitalsEdit(qStringOf(identity.summands[n].startText), panel),
                            layout.summands[n].fieldName.constData());
        field->setGeometry(layout.summands[n].field);
        // The decimal key of a German number pad types a comma: the field
        // shows the point it reads, never a comma it would stop at.
        field->setCommaAsPoint(true);
        c.summandFields.push_back(field);
    }

    addTable(panel, layout, identity, c);

    std::vector<QWidget *> turningControls;
    for (std::size_t axis = 0; axis < 3; ++axis) {
        const WindowLayout::Turning &angle = layout.angles[axis];
        built.angleCaptions[axis] = addCaption(panel, angle.caption.name.constData(), shown(angleCaptions[axis]),
                                               angle.caption.at, layout.windowFont);
        turningControls.push_back(built.angleCaptions[axis]);
    }
    SpinEdit **const angleFields[] = {&c.xAngle, &c.yAngle, &c.zAngle};
    for (std::size_t axis = 0; axis < 3; ++axis) {
        const WindowLayout::Turning &angle = layout.angles[axis];
        *angleFields[axis] = addAngleField(panel, angle.fieldName.constData(), angle.top, angle.value);
        turningControls.push_back(*angleFields[axis]);
    }

    built.checkHeading = addCaption(panel, layout.checkHeading.name.constData(), shown(checkListCaption),
                                    layout.checkHeading.at, layout.headingFont, captionNavy);
    c.checkList = named(new CheckListBox(checkListItems(identity), layout.checkColumns, layout.checkRowHeight, panel),
                        layout.checkListName.constData());
    c.checkList->setFrameShape(QFrame::NoFrame);
    setBaseColour(c.checkList, panelColour);
    c.checkList->setGeometry(layout.checkList);

    c.simulationButton = named(new QPushButton(simulationCaption(false), panel), layout.simulationName.constData());
    c.simulationButton->setGeometry(layout.simulation);
    SpinEdit **const stepFields[] = {&c.xStep, &c.yStep, &c.zStep};
    for (std::size_t axis = 0; axis < 3; ++axis) {
        const WindowLayout::Turning &step = layout.steps[axis];
        *stepFields[axis] = addStepField(panel, step.fieldName.constData(), step.top, step.value);
    }
    for (std::size_t axis = 0; axis < 3; ++axis) {
        const WindowLayout::Turning &step = layout.steps[axis];
        built.stepCaptions[axis] = addCaption(panel, step.caption.name.constData(), shown(stepCaptions[axis]),
                                              step.caption.at, layout.stepCaptionFont);
    }
    turningControls.insert(turningControls.end(), {c.simulationButton, c.xStep, c.yStep, c.zStep});
    turningControls.insert(turningControls.end(), built.stepCaptions.begin(), built.stepCaptions.end());
    // A flat figure has nothing to turn: its controls are made all the same,
    // hidden, for the lesson that reads them.
    if (!layout.turns)
        for (QWidget *control : turningControls)
            control->hide();

    c.timer = named(new IntervalTimer(1, window), layout.timerName.constData());

    // Each caption is its input's buddy.
    for (const auto &[label, input] : captionedInputs(built))
        label->setBuddy(input);
    nameForScreenReaders(built, identity);
    for (std::size_t i = 1; i < layout.tabOrder.size(); ++i)
        QWidget::setTabOrder(tabStop(c, layout.tabOrder[i - 1]), tabStop(c, layout.tabOrder[i]));
    c.summandFields.front()->setFocus();
    for (QWidget *table : {static_cast<QWidget *>(c.inputPanel), static_cast<QWidget *>(c.termTable)})
        giveCaptionsTheirRoom(table);
    // Built right to left (the program started in Arabic): the table's
    // places read from the right; a later switch mirrors them by itself.
    if (window->isRightToLeft())
        for (QWidget *table : {static_cast<QWidget *>(c.inputPanel), static_cast<QWidget *>(c.termTable)})
            mirrorPlacedChildren(table);
    // The window follows every switch of the language as long as it lives;
    // its lesson, connected after it, then fills the table anew.
    QObject::connect(Languages::notifier(), &LanguageNotifier::changed, window,
                     [built, &identity] { retranslate(built, identity); });
    return built;
}

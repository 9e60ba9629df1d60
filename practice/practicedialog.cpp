// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/practicedialog.h"

#include "algebra/notation.h"
#include "algebra/reader.h"
#include "practice/choiceboxes.h"
#include "practice/mathkeys.h"
#include "practice/taskkinds.h"
#include "accessibility/announcer.h"
#include "language/language.h"
#include "language/languagenotifier.h"
#include "platform/programsettings.h"
#include "textbridge/utf16text.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Shows a practice series and leads the pupil through it, either values of a table or algebra.
// startNew saves the settings, has the tasks made and calls the start overload for the series,
// which sets m_algebraRunning; the later methods use this flag to ask either m_series or
// m_algebra. showTask prepares the fields for a task, check or sayNotFactorable brings the reply,
// and goOn moves on once the task is done, until the series is over. The texts are set apart from
// the widgets, so that a switch of the language can set them again.
const QString levelKey = QStringLiteral("practice/level");
const QString countKey = QStringLiteral("practice/count");
// Holds the number of the TaskKind and not the place in the box, since the kinds offered depend on
// the formula.
const QString kindKey = QStringLiteral("practice/kind");
constexpr int defaultCount = 10;
constexpr int mostTasks = 30;

QPushButton *plainButton(QWidget *parent)
{
    auto *button = new QPushButton(parent);
    // Enter belongs to the answer field: no button takes it as the default.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

// A caption of the settings' form, for the field it names.
QLabel *fieldLabel(QWidget *field, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setBuddy(field);
    return label;
}

} // namespace


// The series starts empty and so counts as over until start is called. The widgets are made
// without texts; the call of retranslate at the end names them and therefore needs them all to
// exist.
PracticeDialog::PracticeDialog(QWidget *parent, const Identity &identity)
    : QDialog(parent)
    , m_identity(identity)
    , m_series({}, identity)
    , m_binomials(binomialsOf(identity))
{
    setObjectName(QStringLiteral("practiceDialog"));

    m_level = levelBox(this, levelKey);
    m_count = new QSpinBox(this);
    m_count->setRange(1, mostTasks);
    const QSettings settings = programSettings();
    // A stored count outside the range is brought back into it: 0 becomes 1, and 50 becomes 30.
    m_count->setValue(std::clamp(settings.value(countKey, defaultCount).toInt(), 1, mostTasks));
    m_new = plainButton(this);
    connect(m_new, &QPushButton::clicked, this, &PracticeDialog::startNew);

    auto *settingsForm = new QFormLayout;
    m_levelLabel = fieldLabel(m_level, this);
    settingsForm->addRow(m_levelLabel, m_level);
    const std::vector<TaskKind> kinds = taskKindsOf(identity);
    // With a single kind there is nothing to choose: no box is made, and the other methods test
    // m_kind before they use it.
    if (kinds.size() > 1) {
        m_kind = new QComboBox(this);
        m_kind->setObjectName(QStringLiteral("kind"));
        // Each entry carries its kind as data. If the stored kind is not offered here, findData
        // gives −1 and the first entry is taken.
        for (TaskKind kind : kinds)
            m_kind->addItem(taskKindName(kind), int(kind));
        // The kind chosen last, where this window has it.
        m_kind->setCurrentIndex(std::max(0, m_kind->findData(settings.value(kindKey, 0).toInt())));
        // Connected after the entry is set, so that kindChosen does not run while the dialog is
        // still being built.
        connect(m_kind, &QComboBox::currentIndexChanged, this, &PracticeDialog::kindChosen);
        m_kindLabel = fieldLabel(m_kind, this);
        settingsForm->addRow(m_kindLabel, m_kind);
    }
    m_countLabel = fieldLabel(m_count, this);
    settingsForm->addRow(m_countLabel, m_count);
    // Kept so that offerFormulas can later put its row on top of the form.
    m_settingsForm = settingsForm;

    m_question = new QLabel(this);
    m_question->setObjectName(QStringLiteral("question"));
    m_question->setWordWrap(true);
    QFont larger = font();
    larger.setPointSizeF(larger.pointSizeF() * 1.25);
    larger.setBold(true);
    m_question->setFont(larger);
    m_question->setTextInteractionFlags(Qt::TextSelectableByMouse);

    m_answer = new QLineEdit(this);
    m_answer->setObjectName(QStringLiteral("answer"));
    m_answerCaption = new QLabel(this);
    m_answerCaption->setBuddy(m_answer);
    connect(m_answer, &QLineEdit::returnPressed, this, &PracticeDialog::checkOrGoOn);
    m_check = plainButton(this);
    connect(m_check, &QPushButton::clicked, this, &PracticeDialog::check);
    m_picture = plainButton(this);
    m_picture->hide();
    connect(m_picture, &QPushButton::clicked, this, [this] {
        // A click without a running algebra task is ignored, as task() must not be asked once the
        // series is over.
        if (!m_algebraRunning || m_algebra.isOver())
            return;
        const algebratasks::BinomialItem &item = m_algebra.task().item.item;
        emit pictureAsked(item.formula, item.first, item.second);
    });
    m_notFactorable = plainButton(this);
    m_notFactorable->hide();
    connect(m_notFactorable, &QPushButton::clicked, this, &PracticeDialog::sayNotFactorable);
    m_next = plainButton(this);
    connect(m_next, &QPushButton::clicked, this, &PracticeDialog::goOn);
    auto *answerRow = new QHBoxLayout;
    answerRow->addWidget(m_answerCaption);
    answerRow->addWidget(m_answer, 1);
    // A task with gaps is answered in a field a gap, in one line.
    constexpr int mostGaps = 3;
    // The fields are made once and stay hidden; showTask shows as many as the task has gaps. Enter
    // acts in each as it does in the answer field.
    for (int gap = 1; gap <= mostGaps; ++gap) {
        auto *field = new QLineEdit(this);
        field->setObjectName(QStringLiteral("gap%1").arg(gap));
        field->hide();
        connect(field, &QLineEdit::returnPressed, this, &PracticeDialog::checkOrGoOn);
        answerRow->addWidget(field, 1);
        m_gapFields.push_back(field);
    }
    answerRow->addWidget(m_check);
    answerRow->addWidget(m_next);

    m_reply = new QLabel(this);
    m_reply->setObjectName(QStringLiteral("reply"));
    m_reply->setWordWrap(true);
    // Room for four lines is kept even when the reply is short, so that most hints do not move the
    // buttons below.
    m_reply->setMinimumHeight(fontMetrics().lineSpacing() * 4);
    m_reply->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_reply->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // The record of a series for the teacher, once it is over.
    m_record = plainButton(this);
    auto *recordMenu = new QMenu(m_record);
    m_printRecord = recordMenu->addAction(QString(), this, &PracticeDialog::recordToPrint);
    m_saveRecord = recordMenu->addAction(QString(), this, &PracticeDialog::recordToSave);
    m_record->setMenu(recordMenu);
    m_record->hide();

    auto *buttons = new QDialogButtonBox(this);
    // Not the box's own Close button: on a switch of the language the box
    // would give it Qt's word back.
    m_close = buttons->addButton(QString(), QDialogButtonBox::RejectRole);
    m_close->setAutoDefault(false);
    buttons->addButton(m_record, QDialogButtonBox::ActionRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *settingsRow = new QHBoxLayout;
    settingsRow->addLayout(settingsForm, 1);
    settingsRow->addWidget(m_new, 0, Qt::AlignBottom);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(settingsRow);
    layout->addSpacing(fontMetrics().height());
    layout->addWidget(m_question);
    layout->addLayout(answerRow);
    // Under the answer, where algebra is typed: the keys a tablet lacks, and
    // the answer that a term cannot be factored.
    m_mathKeys = new MathKeys(m_answer, this);
    // The keys know the gaps' fields too and so type into the gap in focus instead of the hidden
    // answer field.
    for (QLineEdit *field : m_gapFields)
        m_mathKeys->addField(field);
    m_mathKeys->hide();
    auto *keysRow = new QHBoxLayout;
    keysRow->addWidget(m_mathKeys, 1);
    keysRow->addWidget(m_picture);
    keysRow->addWidget(m_notFactorable);
    layout->addLayout(keysRow);
    layout->addWidget(m_reply);
    layout->addWidget(buttons);
    setMinimumWidth(fontMetrics().averageCharWidth() * 60);

    m_announcer = new Announcer(this);
    m_announcer->setObjectName(QStringLiteral("practiceAnnouncer"));
    // Each call puts the second widget right after the first, so the chain has to be built from
    // front to back: answer, check, next and then the settings.
    setTabOrder(m_answer, m_check);
    setTabOrder(m_check, m_notFactorable);
    setTabOrder(m_notFactorable, m_next);
    setTabOrder(m_next, m_level);
    if (m_kind) {
        setTabOrder(m_level, m_kind);
        setTabOrder(m_kind, m_count);
    } else {
        setTabOrder(m_level, m_count);
    }
    setTabOrder(m_count, m_new);
    // Also the levels' names, for the kind chosen.
    retranslate();
    connect(Languages::notifier(), &LanguageNotifier::changed, this, &PracticeDialog::retranslate);
}

void PracticeDialog::retranslate()
{
    setWindowTitle(tr("Üben"));
    m_new->setText(tr("&Neue Serie"));
    m_new->setToolTip(tr("Beginnt eine neue Serie mit der gewählten Stufe und Zahl der Aufgaben"));
    nameFormulaField();
    m_levelLabel->setText(tr("&Stufe:"));
    if (m_kind) {
        m_kindLabel->setText(tr("A&rt:"));
        m_kind->setAccessibleName(tr("Art"));
        m_kind->setToolTip(tr("Was die Aufgaben fragen: Werte der Tabelle, Terme zum Ausmultiplizieren "
                              "oder Faktorisieren, Zahlen im Kopf oder die Scheitelpunktform"));
        // The names only: the kind chosen stays.
        for (int item = 0; item < m_kind->count(); ++item)
            m_kind->setItemText(item, taskKindName(TaskKind(m_kind->itemData(item).toInt())));
    }
    m_countLabel->setText(tr("&Aufgaben:"));
    m_answerCaption->setText(tr("An&twort:"));
    m_answer->setAccessibleName(tr("Antwort"));
    m_check->setText(tr("&Prüfen"));
    m_picture->setText(tr("Im &Bild zeigen"));
    m_picture->setToolTip(tr("Zeigt das Bild der Formel mit den Termen der Aufgabe auf seinen Teilen"));
    m_notFactorable->setText(tr("Nicht fa&ktorisierbar"));
    m_notFactorable->setToolTip(tr("Der Term lässt sich mit keiner binomischen Formel faktorisieren"));
    m_next->setText(tr("&Weiter"));
    nameGapFields();
    m_record->setText(tr("Übungsna&chweis"));
    m_record->setToolTip(tr("Jede Aufgabe mit den Antworten, den Tipps und dem Ergebnis, zum Drucken "
                            "oder als PDF"));
    m_printRecord->setText(tr("Drucken …"));
    m_saveRecord->setText(tr("Als PDF speichern …"));
    m_close->setText(tr("Schließen"));
    // Puts the levels' names into the new language, since they depend on the kind chosen.
    kindChosen();
    // The task, or the end of the series, in the new language; a reply
    // already given stays as it was said.
    if (m_started)
        tellTask();
}

void PracticeDialog::nameFormulaField()
{
    // There is no formula box until offerFormulas has made one, yet retranslate calls this from
    // the constructor on.
    if (!m_formula)
        return;
    m_formulaLabel->setText(tr("&Formel:"));
    // The entries stand in the order of m_formulas, so the same index serves for both.
    for (int formula = 0; formula < m_formula->count(); ++formula)
        m_formula->setItemText(formula, formulaItemText(*m_formulas[std::size_t(formula)]));
    m_formula->setToolTip(tr("Mit „Neue Serie“ übt man eine andere Formel in ihrem eigenen Fenster"));
    m_formula->setAccessibleDescription(m_formula->toolTip());
}

void PracticeDialog::nameGapFields()
{
    for (std::size_t gap = 0; gap < m_gapFields.size(); ++gap) {
        // A number is added only if the task has several gaps; showTask sets the flag before it
        // calls this. The name also serves as the placeholder, so sighted pupils see the same
        // words.
        m_gapFields[gap]->setAccessibleName(m_gapsNumbered ? tr("Lücke %1").arg(gap + 1) : tr("Lücke"));
        m_gapFields[gap]->setPlaceholderText(m_gapFields[gap]->accessibleName());
    }
}

TaskKind PracticeDialog::chosenKind() const
{
    return m_kind ? TaskKind(m_kind->currentData().toInt()) : TaskKind::Values;
}

// The levels say what they hold for the kind chosen; the level stays.
void PracticeDialog::kindChosen()
{
    // Only the entries' texts are replaced, which leaves the current index alone. The loop stops
    // at the shorter of the two lists.
    const QStringList names = levelNamesOf(chosenKind());
    for (int level = 0; level < m_level->count() && level < names.size(); ++level)
        m_level->setItemText(level, names[level]);
}

void PracticeDialog::startNew()
{
    const int level = m_level->currentIndex() + 1;
    // Saved before the branch for another formula, so that its window can start from the choice
    // made here.
    QSettings settings = programSettings();
    settings.setValue(levelKey, level);
    settings.setValue(countKey, m_count->value());
    if (m_kind)
        settings.setValue(kindKey, int(chosenKind()));
    // Another formula is practised in its own window, at the kind, level and
    // length chosen here.
    if (m_formula && m_formula->currentIndex() != ownFormulaIndex()) {
        const Identity &chosen = *m_formulas[std::size_t(m_formula->currentIndex())];
        // The box goes back to this window's own formula before the signal, because the series
        // shown here does not change.
        m_formula->setCurrentIndex(ownFormulaIndex());
        emit formulaChosen(chosen);
        return;
    }
    // A fresh seed for each series, so that the same settings bring other tasks.
    const std::uint64_t seed = QRandomGenerator::global()->generate64();
    const std::optional<algebratasks::AlgebraKind> algebra = algebraKindOf(chosenKind());
    // A kind without an algebra counterpart asks for values of the table, which need the number of
    // rows and the kind of numbers of this formula.
    if (!algebra) {
        start(PracticeSeries(practiceTasks(TaskLevel(level), m_count->value(), seed, int(m_identity.rows.size()),
                                           m_identity.numbersWanted()),
                             m_identity));
        return;
    }
    start(AlgebraSeries(algebratasks::algebraTasks(*algebra, TaskLevel(level), m_count->value(), seed, m_binomials)));
}

void PracticeDialog::start(PracticeSeries series)
{
    m_series = std::move(series);
    m_algebraRunning = false;
    m_started = true;
    // Kind and level are remembered at the start because the boxes can be changed while the series
    // runs; record names the level from these two.
    m_seriesLevelKind = TaskKind::Values;
    m_seriesLevel = m_level->currentIndex();
    showTask();
}

void PracticeDialog::start(AlgebraSeries series)
{
    m_algebra = std::move(series);
    m_algebraRunning = true;
    m_started = true;
    // The level as the kind of the series names it.
    TaskKind kind = TaskKind::Expand;
    // Finds the TaskKind that belongs to the AlgebraKind of the first task, which speaks for the
    // whole series. The count is tested before task() is asked; an empty series stays with Expand.
    for (TaskKind each : {TaskKind::Expand, TaskKind::Factor, TaskKind::Gaps, TaskKind::Mental, TaskKind::CompleteSquare})
        if (m_algebra.count() > 0 && algebraKindOf(each) == m_algebra.task().kind)
            kind = each;
    m_seriesLevelKind = kind;
    m_seriesLevel = m_level->currentIndex();
    showTask();
}

void PracticeDialog::showTask()
{
    m_answer->clear();
    // The last task left the field read-only when it was done.
    m_answer->setReadOnly(false);
    // Sent for every task, so that an error shown elsewhere for the last task does not stay on.
    emit typicalErrorPassed();
    // isOver is tested before task(), here and below, since after the last task there is none to
    // ask.
    const bool withGaps = m_algebraRunning && !m_algebra.isOver()
                          && m_algebra.task().kind == algebratasks::AlgebraKind::Gaps;
    const std::size_t gaps = withGaps ? m_algebra.task().gapItem.gaps.size() : 0;
    // All fields are emptied, shown or not. With two gaps the fields 0 and 1 are visible and the
    // third is hidden.
    for (std::size_t gap = 0; gap < m_gapFields.size(); ++gap) {
        m_gapFields[gap]->clear();
        m_gapFields[gap]->setReadOnly(false);
        m_gapFields[gap]->setVisible(gap < gaps);
    }
    // Has to be set before nameGapFields, which reads it.
    m_gapsNumbered = gaps > 1;
    nameGapFields();
    m_answer->setVisible(!withGaps);
    m_reply->clear();
    const bool over = m_algebraRunning ? m_algebra.isOver() : m_series.isOver();
    m_answer->setEnabled(!over);
    m_check->setEnabled(!over);
    // Opens again only when a reply closes the task, so that no task can be skipped.
    m_next->setEnabled(false);
    const bool factoring =
        m_algebraRunning && !over && m_algebra.task().kind == algebratasks::AlgebraKind::Factor;
    m_notFactorable->setVisible(factoring);
    m_notFactorable->setEnabled(factoring);
    // The picture for a task of a binomial formula that has one.
    using algebratasks::AlgebraKind;
    // Left out are mental arithmetic, the vertex form and terms that cannot be factored.
    const bool pictured = m_algebraRunning && !over
                          && (m_algebra.task().kind == AlgebraKind::Expand || m_algebra.task().kind == AlgebraKind::Gaps
                              || (m_algebra.task().kind == AlgebraKind::Factor && m_algebra.task().item.factorable()));
    m_picture->setVisible(pictured);
    // Keys for what a tablet's keyboard lacks, where algebra is typed.
    m_mathKeys->setVisible(m_algebraRunning && !over);
    if (m_algebraRunning && !over) {
        QStringList letters;
        // Takes the small letters a to z from the term as written, each once and in order of
        // appearance: (2x − 3y)² gives x and y.
        for (const QChar c : qStringOf(m_algebra.task().given()))
            if (c >= QLatin1Char('a') && c <= QLatin1Char('z') && !letters.contains(c))
                letters << c;
        m_mathKeys->setLetters(letters);
    }
    m_record->setVisible(over);
    // Comes after the reply is cleared, because at the end of the series this writes the summary
    // into the same label.
    const QString heard = tellTask();
    // At the end the answer field is disabled and could not hold the focus, so it goes to the
    // button for a new series.
    if (over)
        m_new->setFocus();
    else if (withGaps)
        m_gapFields.front()->setFocus();
    else
        m_answer->setFocus();
    emit taskChanged();
    say(heard);
}

QString PracticeDialog::tellTask()
{
    // Returns what is to be spoken and leaves the speaking to the caller: showTask announces it,
    // while retranslate only renews the labels. During a task the reply is not touched.
    const bool over = m_algebraRunning ? m_algebra.isOver() : m_series.isOver();
    if (over) {
        const QString summary = m_algebraRunning ? m_algebra.summary() : m_series.summary();
        m_question->setText(tr("Die Serie ist beendet."));
        m_reply->setText(Languages::isolatedFormulas(summary));
        fitTexts();
        return m_question->text() + QLatin1Char(' ') + summary;
    }
    const QString question = m_algebraRunning ? m_algebra.question() : m_series.question();
    m_question->setText(Languages::isolatedFormulas(question));
    fitTexts();
    // Algebra in words a listener can follow: "Klammer auf 2x minus 3y Klammer zu hoch 2".
    const QString heard = m_algebraRunning ? qStringOf(algebra::spokenGerman(question.toStdU16String())) : question;
    m_question->setAccessibleName(heard);
    // The fields describe the task as well, so that a screen reader can tell it where the pupil
    // types.
    m_answer->setAccessibleDescription(heard);
    for (QLineEdit *field : m_gapFields)
        field->setAccessibleDescription(heard);
    return heard;
}

void PracticeDialog::checkOrGoOn()
{
    // Enter checks an open task and moves on from a closed one, so a series can be worked through
    // without the mouse.
    if (m_algebraRunning ? m_algebra.taskDone() : m_series.taskDone())
        goOn();
    else
        check();
}

void PracticeDialog::check()
{
    if (m_algebraRunning) {
        if (m_algebra.isOver() || m_algebra.taskDone())
            return;
        if (m_algebra.task().kind == algebratasks::AlgebraKind::Gaps) {
            QStringList typed;
            // Only the task's own gaps are read, in their order, which is how answerGaps expects
            // them; the hidden fields are left out.
            for (std::size_t gap = 0; gap < m_algebra.task().gapItem.gaps.size(); ++gap)
                typed << m_gapFields[gap]->text();
            showReply(m_algebra.answerGaps(typed));
        } else {
            showReply(m_algebra.answer(m_answer->text()));
        }
        return;
    }
    if (m_series.isOver() || m_series.taskDone())
        return;
    const PracticeSeries::Reply reply = m_series.answer(m_answer->text());
    m_reply->setText(Languages::isolatedFormulas(reply.text));
    fitTexts();
    switch (reply.outcome) {
    case PracticeSeries::Outcome::NoAnswer:
    case PracticeSeries::Outcome::Hint:
        // The whole answer is selected, so that the next typing replaces it. Algebra answers are
        // kept for mending instead, in showReply.
        m_answer->selectAll();
        break;
    case PracticeSeries::Outcome::Right:
    case PracticeSeries::Outcome::Shown:
        m_check->setEnabled(false);
        m_next->setEnabled(true);
        // Read-only and not disabled: the field can keep the focus, and the next Enter still
        // reaches checkOrGoOn.
        m_answer->setReadOnly(true);
        emit taskDone();
        break;
    }
    m_answer->setFocus();
    say(reply.text + (m_series.taskDone() ? QLatin1Char(' ') + tr("Weiter mit der Eingabetaste.") : QString()));
}

PracticeRecord PracticeDialog::record() const
{
    PracticeRecord record;
    record.date = QDate::currentDate();
    record.formula = identityText(m_identity.title);
    // The kind and the level in the language chosen now, as the rest.
    if (m_started) {
        record.kind = m_algebraRunning ? m_algebra.kindsText() : taskKindName(TaskKind::Values);
        // value() gives an empty text where the level has no name, instead of reading past the
        // list.
        record.level = levelNamesOf(m_seriesLevelKind).value(m_seriesLevel);
    }
    record.tasks = m_algebraRunning ? m_algebra.recordedTasks() : m_series.recordedTasks();
    const bool over = m_algebraRunning ? m_algebra.isOver() : m_series.isOver();
    // The summary speaks of a finished series, so the record of a running one goes without it.
    if (over)
        record.summary = m_algebraRunning ? m_algebra.summary() : m_series.summary();
    return record;
}

void PracticeDialog::sayNotFactorable()
{
    // The same conditions as in check: a closed task would only give an empty reply, which would
    // wipe the one on show.
    if (m_algebraRunning && !m_algebra.isOver() && !m_algebra.taskDone())
        showReply(m_algebra.notFactorable());
}

// The pupil's text stays as typed: the cursor goes to a fault the reader
// found, and a wrong answer is there to be mended.
void PracticeDialog::showReply(const AlgebraSeries::Reply &reply)
{
    m_reply->setText(Languages::isolatedFormulas(reply.text));
    fitTexts();
    // A typical error is passed on with its formula. A right answer, or a wrong one without a
    // known error, takes the last one back, while input that did not count leaves it standing.
    if (reply.error)
        emit typicalError(m_algebra.task().item.item.formula, *reply.error);
    else if (reply.outcome != AlgebraSeries::Outcome::NoAnswer)
        emit typicalErrorPassed();
    // The field the reply is about: a gap's, or the answer's.
    QLineEdit *field = reply.gap >= 0 && std::size_t(reply.gap) < m_gapFields.size() ? m_gapFields[std::size_t(reply.gap)]
                       : m_answer->isVisible() || m_gapFields.front()->isHidden() ? m_answer
                                                                                : m_gapFields.front();
    switch (reply.outcome) {
    case AlgebraSeries::Outcome::NoAnswer:
    case AlgebraSeries::Outcome::Hint:
        // The place counts within the text of the field chosen above; −1 means no fault was found,
        // and the cursor stays where it is.
        if (reply.faultAt >= 0)
            field->setCursorPosition(reply.faultAt);
        break;
    case AlgebraSeries::Outcome::Right:
    case AlgebraSeries::Outcome::Shown:
        m_check->setEnabled(false);
        m_notFactorable->setEnabled(false);
        m_next->setEnabled(true);
        m_answer->setReadOnly(true);
        // Locked like the answer field, the hidden ones included; showTask unlocks them all.
        for (QLineEdit *gap : m_gapFields)
            gap->setReadOnly(true);
        emit taskDone();
        break;
    }
    // After a click on a button the focus returns to the field, where typing or Enter can go on.
    field->setFocus();
    say(qStringOf(algebra::spokenGerman(reply.text.toStdU16String()))
        + (m_algebra.taskDone() ? QLatin1Char(' ') + tr("Weiter mit der Eingabetaste.") : QString()));
}

void PracticeDialog::goOn()
{
    if (m_algebraRunning) {
        // Both the button and Enter end up here. An open task is not left, because next itself
        // does not check this.
        if (!m_algebra.taskDone())
            return;
        m_algebra.next();
        showTask();
        return;
    }
    if (!m_series.taskDone())
        return;
    m_series.next();
    showTask();
}

void PracticeDialog::fitTexts()
{
    // Makes the layout take in the new texts first; otherwise the height asked for next could
    // still be that of the old ones.
    layout()->activate();
    const int needed = heightForWidth(width());
    // The window only grows: a shorter text later leaves its height, so it does not jump between
    // replies.
    if (needed > height())
        resize(width(), needed);
}

void PracticeDialog::say(const QString &text)
{
    m_announcer->announce(text);
}

void PracticeDialog::offerFormulas(const std::vector<const Identity *> &formulas)
{
    // A second call changes nothing, and a single formula gives no choice, so no box is made for
    // it.
    if (m_formula || formulas.size() < 2)
        return;
    m_formulas = formulas;
    m_formula = formulaBox(this, formulas, m_identity);
    m_formulaLabel = fieldLabel(m_formula, this);
    m_settingsForm->insertRow(0, m_formulaLabel, m_formula);
    nameFormulaField();
    // The box is put between the next button and the level, to match its place at the top of the
    // form.
    setTabOrder(m_next, m_formula);
    setTabOrder(m_formula, m_level);
}

int PracticeDialog::ownFormulaIndex() const
{
    // Searched anew each time; if this window's formula is not in the list the result is 0, the
    // same entry the box starts with.
    return formulaIndex(m_formulas, m_identity);
}

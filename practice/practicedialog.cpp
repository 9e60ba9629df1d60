// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/practicedialog.h"

#include "practice/choiceboxes.h"
#include "accessibility/announcer.h"
#include "platform/programsettings.h"
#include "textbridge/utf16text.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString levelKey = QStringLiteral("practice/level");
const QString countKey = QStringLiteral("practice/count");
constexpr int defaultCount = 10;
constexpr int mostTasks = 30;

QPushButton *plainButton(const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    // Enter belongs to the answer field: no button takes it as the default.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

} // namespace


PracticeDialog::PracticeDialog(QWidget *parent, const Identity &identity)
    : QDialog(parent)
    , m_identity(identity)
    , m_series({}, identity)
{
    setObjectName(QStringLiteral("practiceDialog"));
    setWindowTitle(QStringLiteral("Üben"));

    m_level = levelBox(this, levelKey);
    m_count = new QSpinBox(this);
    m_count->setRange(1, mostTasks);
    const QSettings settings = programSettings();
    m_count->setValue(std::clamp(settings.value(countKey, defaultCount).toInt(), 1, mostTasks));
    m_new = plainButton(QStringLiteral("&Neue Serie"), this);
    m_new->setToolTip(QStringLiteral("Beginnt eine neue Serie mit der gewählten Stufe und Zahl der Aufgaben"));
    connect(m_new, &QPushButton::clicked, this, &PracticeDialog::startNew);

    auto *settingsForm = new QFormLayout;
    settingsForm->addRow(QStringLiteral("&Stufe:"), m_level);
    settingsForm->addRow(QStringLiteral("&Aufgaben:"), m_count);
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
    auto *answerCaption = new QLabel(QStringLiteral("An&twort:"), this);
    answerCaption->setBuddy(m_answer);
    m_answer->setAccessibleName(QStringLiteral("Antwort"));
    connect(m_answer, &QLineEdit::returnPressed, this, &PracticeDialog::checkOrGoOn);
    m_check = plainButton(QStringLiteral("&Prüfen"), this);
    connect(m_check, &QPushButton::clicked, this, &PracticeDialog::check);
    m_next = plainButton(QStringLiteral("&Weiter"), this);
    connect(m_next, &QPushButton::clicked, this, &PracticeDialog::goOn);
    auto *answerRow = new QHBoxLayout;
    answerRow->addWidget(answerCaption);
    answerRow->addWidget(m_answer, 1);
    answerRow->addWidget(m_check);
    answerRow->addWidget(m_next);

    m_reply = new QLabel(this);
    m_reply->setObjectName(QStringLiteral("reply"));
    m_reply->setWordWrap(true);
    m_reply->setMinimumHeight(fontMetrics().lineSpacing() * 4);
    m_reply->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_reply->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("Schließen"));
    buttons->button(QDialogButtonBox::Close)->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *settingsRow = new QHBoxLayout;
    settingsRow->addLayout(settingsForm, 1);
    settingsRow->addWidget(m_new, 0, Qt::AlignBottom);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(settingsRow);
    layout->addSpacing(fontMetrics().height());
    layout->addWidget(m_question);
    layout->addLayout(answerRow);
    layout->addWidget(m_reply);
    layout->addWidget(buttons);
    setMinimumWidth(fontMetrics().averageCharWidth() * 60);

    m_announcer = new Announcer(this);
    m_announcer->setObjectName(QStringLiteral("practiceAnnouncer"));
    setTabOrder(m_answer, m_check);
    setTabOrder(m_check, m_next);
    setTabOrder(m_next, m_level);
    setTabOrder(m_level, m_count);
    setTabOrder(m_count, m_new);
}

void PracticeDialog::startNew()
{
    const int level = m_level->currentIndex() + 1;
    QSettings settings = programSettings();
    settings.setValue(levelKey, level);
    settings.setValue(countKey, m_count->value());
    // Another formula is practised in its own window, at the level and
    // length chosen here.
    if (m_formula && m_formula->currentIndex() != ownFormulaIndex()) {
        const Identity &chosen = *m_formulas[std::size_t(m_formula->currentIndex())];
        m_formula->setCurrentIndex(ownFormulaIndex());
        emit formulaChosen(chosen);
        return;
    }
    start(PracticeSeries(practiceTasks(TaskLevel(level), m_count->value(), QRandomGenerator::global()->generate64(),
                                       int(m_identity.rows.size()), m_identity.numbersWanted()),
                         m_identity));
}

void PracticeDialog::start(PracticeSeries series)
{
    m_series = std::move(series);
    showTask();
}

void PracticeDialog::showTask()
{
    m_answer->clear();
    m_answer->setReadOnly(false);
    m_reply->clear();
    const bool over = m_series.isOver();
    m_answer->setEnabled(!over);
    m_check->setEnabled(!over);
    m_next->setEnabled(false);
    if (over) {
        m_question->setText(QStringLiteral("Die Serie ist beendet."));
        m_reply->setText(m_series.summary());
        fitTexts();
        m_new->setFocus();
        emit taskChanged();
        say(m_question->text() + QLatin1Char(' ') + m_series.summary());
        return;
    }
    m_question->setText(m_series.question());
    fitTexts();
    m_answer->setAccessibleDescription(m_series.question());
    m_answer->setFocus();
    emit taskChanged();
    say(m_series.question());
}

void PracticeDialog::checkOrGoOn()
{
    if (m_series.taskDone())
        goOn();
    else
        check();
}

void PracticeDialog::check()
{
    if (m_series.isOver() || m_series.taskDone())
        return;
    const PracticeSeries::Reply reply = m_series.answer(m_answer->text());
    m_reply->setText(reply.text);
    fitTexts();
    switch (reply.outcome) {
    case PracticeSeries::Outcome::NoAnswer:
    case PracticeSeries::Outcome::Hint:
        m_answer->selectAll();
        break;
    case PracticeSeries::Outcome::Right:
    case PracticeSeries::Outcome::Shown:
        m_check->setEnabled(false);
        m_next->setEnabled(true);
        m_answer->setReadOnly(true);
        emit taskDone();
        break;
    }
    m_answer->setFocus();
    say(reply.text + (m_series.taskDone() ? QStringLiteral(" Weiter mit der Eingabetaste.") : QString()));
}

void PracticeDialog::goOn()
{
    if (!m_series.taskDone())
        return;
    m_series.next();
    showTask();
}

void PracticeDialog::fitTexts()
{
    layout()->activate();
    const int needed = heightForWidth(width());
    if (needed > height())
        resize(width(), needed);
}

void PracticeDialog::say(const QString &text)
{
    m_announcer->announce(text);
}

void PracticeDialog::offerFormulas(const std::vector<const Identity *> &formulas)
{
    if (m_formula || formulas.size() < 2)
        return;
    m_formulas = formulas;
    m_formula = formulaBox(this, formulas, m_identity);
    m_formula->setToolTip(QStringLiteral("Mit „Neue Serie“ übt man eine andere Formel in ihrem eigenen Fenster"));
    m_formula->setAccessibleDescription(m_formula->toolTip());
    m_settingsForm->insertRow(0, QStringLiteral("&Formel:"), m_formula);
    setTabOrder(m_next, m_formula);
    setTabOrder(m_formula, m_level);
}

int PracticeDialog::ownFormulaIndex() const
{
    return formulaIndex(m_formulas, m_identity);
}

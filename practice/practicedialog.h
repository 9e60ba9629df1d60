// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "practice/algebraseries.h"
#include "practice/practiceseries.h"
#include "practice/taskkinds.h"

#include <QDialog>

#include <vector>

class Announcer;
class MathKeys;
class QComboBox;
class QFormLayout;
class QLabel;
class QAction;
class QLineEdit;
class QPushButton;
class QSpinBox;

// "Üben": one task after another, the answer typed and checked with Enter,
// Enter again for the next task. Everything works from the keyboard, and a
// screen reader hears the task, "Richtig"/"Falsch" with the hint or the
// working, and the summary.
class PracticeDialog : public QDialog
{
    Q_OBJECT

public:
    // Tasks on the rows of the identity's table.
    explicit PracticeDialog(QWidget *parent, const Identity &identity = binomialCube());

    // A new series of the kind, level and length chosen in the dialog.
    void startNew();
    void start(PracticeSeries series);
    void start(AlgebraSeries series);
    const PracticeSeries &series() const { return m_series; }
    const AlgebraSeries &algebraSeries() const { return m_algebra; }
    // Whether the series running asks for values of the window's numbers:
    // only then does the window show its tasks.
    bool asksNumbers() const { return !m_algebraRunning; }

    // Enter in the answer field: check the answer, or go on once the task is done.
    void checkOrGoOn();

    // A field "Formel" above the level, the dialog's own formula chosen:
    // "Neue Serie" with another chosen asks for that formula's practice
    // (formulaChosen), which its own window holds.
    void offerFormulas(const std::vector<const Identity *> &formulas);
    QComboBox *formulaField() const { return m_formula; }
    // "Art": the kinds of tasks, where the identity is a binomial formula.
    QComboBox *kindField() const { return m_kind; }
    QComboBox *levelField() const { return m_level; }
    QPushButton *notFactorableButton() const { return m_notFactorable; }
    MathKeys *mathKeys() const { return m_mathKeys; }
    // "Übungsnachweis" once a series is over: to print or to save.
    QPushButton *recordButton() const { return m_record; }
    // "Im Bild zeigen" for a task of a binomial formula.
    QPushButton *pictureButton() const { return m_picture; }
    // The series so far, for the teacher.
    PracticeRecord record() const;

    QLineEdit *answerField() const { return m_answer; }
    // A field each gap of a task with gaps, in their order; the visible ones
    // are the task's.
    const std::vector<QLineEdit *> &gapFields() const { return m_gapFields; }
    QLabel *questionLabel() const { return m_question; }
    QLabel *replyLabel() const { return m_reply; }
    Announcer *announcer() const { return m_announcer; }

signals:
    // A new task is shown, or the series is over.
    void taskChanged();
    // The task's value may now be shown: answered right, or shown.
    void taskDone();
    // Another formula was chosen in "Formel".
    void formulaChosen(const Identity &identity);
    // The record is to be printed, or saved as PDF.
    void recordToPrint();
    // A wrong answer of the task's formula was this typical error; and the
    // task or the series moved on, which it no longer is.
    void typicalError(algebratasks::BinomialFormula formula, algebratasks::TypicalError error);
    void typicalErrorPassed();
    // The picture of the task's formula with its terms on the pieces.
    void pictureAsked(algebratasks::BinomialFormula formula, const algebra::Expression &first,
                      const algebra::Expression &second);
    void recordToSave();

private:
    // The captions, the boxes' items (the choices stay) and the task in the
    // chosen language.
    void retranslate();
    void nameFormulaField();
    void nameGapFields();
    void showTask();
    // The task, or the end of the series with its summary, into the labels;
    // what a screen reader is to hear of it.
    QString tellTask();
    void check();
    void sayNotFactorable();
    void showReply(const AlgebraSeries::Reply &reply);
    TaskKind chosenKind() const;
    void kindChosen();
    void goOn();
    void say(const QString &text);
    // Taller where a question or a reply needs more lines than there is
    // room for (a sum of ten terms); never smaller, so nothing jumps.
    void fitTexts();
    int ownFormulaIndex() const;

    const Identity &m_identity;
    PracticeSeries m_series;
    AlgebraSeries m_algebra;
    bool m_algebraRunning = false;
    // The binomial formulas the algebra tasks draw from.
    std::vector<algebratasks::BinomialFormula> m_binomials;
    QComboBox *m_kind = nullptr;
    QPushButton *m_notFactorable = nullptr;
    MathKeys *m_mathKeys = nullptr;
    QPushButton *m_record = nullptr;
    QPushButton *m_picture = nullptr;
    // Whether a series was started; the level it was chosen at and the kind
    // that names it, for its record.
    bool m_started = false;
    TaskKind m_seriesLevelKind = TaskKind::Values;
    int m_seriesLevel = 0;
    QFormLayout *m_settingsForm = nullptr;
    QLabel *m_formulaLabel = nullptr;
    QLabel *m_levelLabel = nullptr;
    QLabel *m_kindLabel = nullptr;
    QLabel *m_countLabel = nullptr;
    QLabel *m_answerCaption = nullptr;
    QAction *m_printRecord = nullptr;
    QAction *m_saveRecord = nullptr;
    QPushButton *m_close = nullptr;
    QComboBox *m_formula = nullptr;
    std::vector<const Identity *> m_formulas;
    QComboBox *m_level = nullptr;
    QSpinBox *m_count = nullptr;
    QPushButton *m_new = nullptr;
    QLabel *m_question = nullptr;
    QLineEdit *m_answer = nullptr;
    std::vector<QLineEdit *> m_gapFields;
    // Gap fields are named "Lücke 1", "Lücke 2", … where a task has more
    // than one, else "Lücke".
    bool m_gapsNumbered = true;
    QPushButton *m_check = nullptr;
    QPushButton *m_next = nullptr;
    QLabel *m_reply = nullptr;
    Announcer *m_announcer = nullptr;
};


// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lesson/viewhost.h"
#include "lesson/viewpart.h"
#include "practice/practicedialog.h"

#include "algebra/expression.h"
#include "algebratasks/binomialitem.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class Label;
class TermLabels;
class QLineEdit;
struct Identity;

// "Üben …" (U on the view): the pupil computes, the program checks. The
// window shows each task's numbers and its cube, the boxes of the term
// asked for drawn out of it and its value in the table hidden until the
// answer is in. Closing the dialog ends the series and gives the window
// back its numbers.
class Practice : public ViewPart
{
    Q_OBJECT

public:
    // What the practice changes in the window: the summands' fields (a, b,
    // …), and the value labels of the table, a row each of the identity's
    // table.
    struct Window
    {
        std::vector<QLineEdit *> fields;
        std::vector<Label *> values;
    };

    // Tasks on the identity's table, a field for each of its summands.
    Practice(const ViewHost &host, const Window &window, const Identity &identity);
    ~Practice() override;

    // Opens the dialog with a new series, or brings it forward.
    void open();
    // The dialog offers these formulas too; `practise` opens the practice
    // of one of them in its own window, after this dialog has closed.
    void offerFormulas(std::vector<const Identity *> formulas, std::function<void(const Identity &)> practise);
    // "Im Bild zeigen": the window's own labels where the task is of its
    // formula; `elsewhere` shows another formula's window with the terms.
    using ShowTerms = std::function<void(const Identity &, std::vector<algebra::Expression>)>;
    void showTermsWith(TermLabels *own, ShowTerms elsewhere);
    // After a typical error in a task of another formula: `elsewhere` marks
    // the pieces in that formula's window (no error: puts them back).
    using MarkElsewhere = std::function<void(const Identity &, std::optional<algebratasks::TypicalError>)>;
    void markErrorsWith(MarkElsewhere elsewhere);
    // The pieces a typical error of a task of `formula` forgot or got wrong
    // stand out of this window's picture where the formula is its own;
    // clearMarks() puts them back.
    void markError(algebratasks::BinomialFormula formula, algebratasks::TypicalError error);
    void clearMarks();
    PracticeDialog *dialog() const { return m_dialog; }
    // The sum is asked for and not yet given: nothing may tell it.
    bool hidesSum() const;

    QList<QAction *> menuActions() const override { return {m_action}; }
    void addTo(PictureScene &scene) const override;
    void describe(ViewState &state) const override;

    // How far the boxes of the term asked for stand out of the cube, in
    // units of its 10-unit edge.
    static constexpr double drawnOut = 0.8;

signals:
    // The window's numbers, or what may be told of them, changed.
    void numbersChanged();

private:
    void retranslate();
    void showTask();
    void showTerms(algebratasks::BinomialFormula formula, std::vector<algebra::Expression> terms);
    void answerError(algebratasks::BinomialFormula formula, algebratasks::TypicalError error);
    void answerPassed();
    void setNumbers(const QStringList &typed);
    void showValue();
    void end();

    ViewHost m_host;
    Window m_window;
    const Identity &m_identity;
    QAction *m_action = nullptr;
    QPointer<PracticeDialog> m_dialog;
    std::vector<const Identity *> m_formulas;
    std::function<void(const Identity &)> m_practiseFormula;
    TermLabels *m_ownLabels = nullptr;
    ShowTerms m_showElsewhere;
    MarkElsewhere m_markElsewhere;
    // The window whose pieces an error of this practice marked, if another.
    const Identity *m_markedElsewhere = nullptr;
    // The window's numbers before the first task, given back at the end.
    bool m_running = false;
    QStringList m_typedBefore;
    // The asked value shown in the window (an index into the table's
    // values), and whether it is still hidden.
    int m_asked = -1;
    bool m_hidden = false;
    // The terms (indices into the identity's) whose pieces a typical error
    // forgot or got wrong, drawn out of the picture.
    std::vector<int> m_marked;
};

// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears besides the names of the controls: the result
// of a new a or b once typing pauses, and the term table as a list read row
// by row from the keyboard.

#include "app/tfchem.h"

#include "formula/floatingpoint.h"
#include "formula/termvalues.h"
#include "toolkit/accessiblepacer.h"
#include "toolkit/announcer.h"
#include "toolkit/capitalsedit.h"
#include "toolkit/checklistbox.h"
#include "toolkit/label.h"
#include "toolkit/numbertext.h"
#include "toolkit/paintbox.h"
#include "toolkit/panel.h"
#include "toolkit/readinglist.h"
#include "toolkit/spinedit.h"

#include <QTimer>

namespace {

// Long enough that "123" typed is heard once, not three times.
constexpr int typingPauseMs = 500;

} // namespace

void TFchem::createScreenReaderAids()
{
    // The table's rows as the value labels name them ("a³: 27"), over the
    // table, one row a value; the last row is the sum written out.
    m_termReader = new ReadingList({32, 32, 32, 32, 32, 68}, P16);
    m_termReader->setObjectName(QStringLiteral("termReader"));
    m_termReader->setAccessibleName(QStringLiteral("Wertetabelle"));
    m_termReader->setGeometry(2, 4, 216, 228);
    // A stop after every specified control and the cube view.
    QWidget::setTabOrder(PB7, m_termReader);
    Label *const values[] = {L75, L76, L77, L78, L79, L80};
    for (int row = 0; row < int(std::size(values)); ++row) {
        Label *value = values[row];
        m_termReader->setRowText(row, value->accessibleName());
        connect(value, &Label::captionChanged, m_termReader,
                [this, row, value] { m_termReader->setRowText(row, value->accessibleName()); });
    }

    m_announcer = new Announcer(this);
    m_announcer->setObjectName(QStringLiteral("announcer"));

    m_resultPause = new QTimer(this);
    m_resultPause->setSingleShot(true);
    m_resultPause->setInterval(typingPauseMs);
    connect(m_resultPause, &QTimer::timeout, this, [this] {
        describeResult();
        // Heard where the user types; elsewhere the fields' description
        // tells it when they are reached.
        if (E35->hasFocus() || E36->hasFocus())
            m_announcer->announce(E35->accessibleDescription());
    });
    connect(E35, &QLineEdit::textChanged, m_resultPause, qOverload<>(&QTimer::start));
    connect(E36, &QLineEdit::textChanged, m_resultPause, qOverload<>(&QTimer::start));
    describeResult();

    // A check mark set or cleared where the focus is. The list sends the
    // standard state change too, but Orca 43 speaks nothing for it on a list
    // item that has the focus.
    connect(CL1->model(), &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles) {
                if (!CL1->hasFocus() || (!roles.isEmpty() && !roles.contains(Qt::CheckStateRole)))
                    return;
                for (int row = topLeft.row(); row <= bottomRight.row(); ++row)
                    m_announcer->announce(CL1->item(row)->text()
                                          + (CL1->isChecked(row) ? QStringLiteral(" markiert")
                                                                 : QStringLiteral(" nicht markiert")));
            });

    // The simulation changes these many times a second.
    for (SpinEdit *field : {Rx1, Rx2, Rx3})
        AccessiblePacer::watch(field->textField());
    AccessiblePacer::watch(PB7);
}

// Qt 6.4 sends a changed description with the control in place of the text,
// which Orca cannot speak: the new description of the focused view is
// announced, at most once a second while the cube turns.
void TFchem::announceViewChange(const QString &description)
{
    if (PB7->hasFocus())
        m_announcer->announcePaced(description);
}

void TFchem::paceScreenReader(bool simulationRuns)
{
    AccessiblePacer::setPacing(simulationRuns);
}

// The sum as the table shows it becomes the description of the fields of a
// and b: a screen reader speaks a new description of the field it is in,
// and reads it with the field when it comes to it. Qt 6.4 has no other way
// to make a screen reader speak. Numbers too large for the sum tell
// nothing here; their error box is heard.
void TFchem::describeResult()
{
    QString result;
    try {
        const double sum = termValue(Term::CubeOfSum, readNumber(E35->text()), readNumber(E36->text()));
        result = QStringLiteral("Summe ") + toQString(FormatDecimal(1, 4, sum));
    } catch (const FloatingPointError &) {
        return;
    }
    for (QWidget *field : {static_cast<QWidget *>(E35), static_cast<QWidget *>(E36)})
        if (field->accessibleDescription() != result)
            field->setAccessibleDescription(result);
}

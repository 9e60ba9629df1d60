// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/screenreaderaids.h"

#include "formula/floatingpoint.h"
#include "language/language.h"
#include "language/languagenotifier.h"
#include "accessibility/accessiblepacer.h"
#include "accessibility/announcer.h"
#include "toolkit/checklistbox.h"
#include "toolkit/label.h"
#include "accessibility/readinglist.h"

#include <QLineEdit>
#include <QTimer>

#include <algorithm>

namespace {

// Long enough that "123" typed is heard once, not three times.
constexpr int typingPauseMs = 500;

} // namespace

ScreenReaderAids::ScreenReaderAids(const Window &window, std::function<QString()> result)
    : QObject(window.window)
    , m_window(window)
    , m_result(std::move(result))
{
    // The table's rows as the value labels name them ("a³: 27"), over the
    // table, one row a value.
    m_termReader = new ReadingList(window.rowHeights, window.table);
    m_termReader->setObjectName(QStringLiteral("termReader"));
    m_termReader->setAccessibleName(tr("Wertetabelle"));
    m_termReader->setGeometry(window.listArea);
    // A stop after every control of the window and the cube view.
    QWidget::setTabOrder(window.view, m_termReader);
    for (int row = 0; row < int(window.rowValues.size()); ++row) {
        Label *value = window.rowValues[std::size_t(row)];
        m_termReader->setRowText(row, value->accessibleName());
        connect(value, &Label::captionChanged, m_termReader,
                [this, row, value] { m_termReader->setRowText(row, value->accessibleName()); });
    }

    m_announcer = new Announcer(window.window);
    m_announcer->setObjectName(QStringLiteral("announcer"));

    m_resultPause = new QTimer(this);
    m_resultPause->setSingleShot(true);
    m_resultPause->setInterval(typingPauseMs);
    connect(m_resultPause, &QTimer::timeout, this, [this] {
        describeResult();
        // Heard where the user types; elsewhere the fields' description
        // tells it when they are reached.
        const auto &fields = m_window.numberFields;
        if (std::any_of(fields.begin(), fields.end(), [](const QLineEdit *field) { return field->hasFocus(); }))
            m_announcer->announce(fields.front()->accessibleDescription());
    });
    for (QLineEdit *field : window.numberFields)
        connect(field, &QLineEdit::textChanged, m_resultPause, qOverload<>(&QTimer::start));
    describeResult();

    // A check mark set or cleared where the focus is. The list sends the
    // standard state change too, but Orca 43 speaks nothing for it on a list
    // item that has the focus.
    CheckListBox *list = window.checkList;
    connect(list->model(), &QAbstractItemModel::dataChanged, this,
            [this, list](const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles) {
                if (!list->hasFocus() || (!roles.isEmpty() && !roles.contains(Qt::CheckStateRole)))
                    return;
                for (int row = topLeft.row(); row <= bottomRight.row(); ++row)
                    m_announcer->announce((list->isChecked(row) ? tr("%1 markiert") : tr("%1 nicht markiert"))
                                              .arg(list->item(row)->text()));
            });

    for (QWidget *field : window.turningFields)
        AccessiblePacer::watch(field);
    AccessiblePacer::watch(window.view);
    connect(Languages::notifier(), &LanguageNotifier::changed, this, &ScreenReaderAids::retranslate);
}

// The rows' terms are named anew by the window before this (its captions
// follow the language first); the values follow with the table's repaint.
void ScreenReaderAids::retranslate()
{
    m_termReader->setAccessibleName(tr("Wertetabelle"));
    for (int row = 0; row < int(m_window.rowValues.size()); ++row)
        m_termReader->setRowText(row, m_window.rowValues[std::size_t(row)]->accessibleName());
    describeResult();
}

// A screen reader hears every change again once the window is gone.
ScreenReaderAids::~ScreenReaderAids()
{
    setPacing(false);
}

// Qt 6.4 sends a changed description with the control in place of the text,
// which Orca cannot speak: what changed in the focused view is announced,
// at most once a second while the cube turns.
void ScreenReaderAids::viewChanged(const QString &change)
{
    if (m_window.view->hasFocus() && !change.isEmpty())
        m_announcer->announcePaced(change);
}

void ScreenReaderAids::speakDescription()
{
    m_announcer->announce(m_window.view->accessibleDescription());
}

void ScreenReaderAids::setPacing(bool simulationRuns)
{
    AccessiblePacer::setPacing(simulationRuns);
}

// A screen reader speaks a new description of the field it is in, and reads
// it with the field when it comes to it. Qt 6.4 has no other way to make a
// screen reader speak. Numbers too large for the result tell nothing here;
// their error box is heard.
void ScreenReaderAids::describeResult()
{
    QString result;
    try {
        result = m_result();
    } catch (const FloatingPointError &) {
        return;
    }
    for (QWidget *field : m_window.numberFields)
        if (field->accessibleDescription() != result)
            field->setAccessibleDescription(result);
}

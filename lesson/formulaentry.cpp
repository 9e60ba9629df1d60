// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/formulaentry.h"

#include "identity/identity.h"

#include <QAction>

namespace {

QString textOf(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), qsizetype(text.size()));
}

} // namespace

FormulaEntry::FormulaEntry(const Identity &identity, std::function<void()> open)
    : ViewPart(Section::View)
    , m_identity(identity)
{
    m_open = new QAction(textOf(identity.viewName) + QStringLiteral(" …"), this);
    m_open->setObjectName(QStringLiteral("openFormula"));
    m_open->setToolTip(QStringLiteral("Öffnet ein zweites Fenster mit dem Würfel von %1 in %2 Teilen")
                           .arg(textOf(identity.title))
                           .arg(identity.boxCount()));
    connect(m_open, &QAction::triggered, this, std::move(open));
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/formulaentry.h"

#include "identity/identity.h"
#include "toolkit/utf16text.h"

#include <QAction>

// Offers one menu action that runs the given callback. Its texts are built once from the identity,
// which is kept by reference and so must outlive this part.
FormulaEntry::FormulaEntry(const Identity &identity, std::function<void()> open)
    : ViewPart(Section::View)
    , m_identity(identity)
{
    m_open = new QAction(qStringOf(identity.viewName) + QStringLiteral(" …"), this);
    m_open->setObjectName(QStringLiteral("openFormula"));
    m_open->setToolTip(QStringLiteral("Öffnet ein zweites Fenster mit dem Würfel von %1 in %2 Teilen")
                           .arg(qStringOf(identity.title))
                           .arg(identity.boxCount()));
    connect(m_open, &QAction::triggered, this, std::move(open));
}

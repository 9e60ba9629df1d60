// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/trinomialentry.h"

#include <QAction>

// Offers one menu entry that runs the function handed to the constructor; what opening means stays
// with the caller, and no state is kept here.
TrinomialEntry::TrinomialEntry(std::function<void()> open)
    : ViewPart(Section::View)
{
    m_open = new QAction(QStringLiteral("Würfel (a+b+c)³ …"), this);
    m_open->setObjectName(QStringLiteral("openTrinomialCube"));
    m_open->setToolTip(QStringLiteral("Öffnet ein zweites Fenster mit dem Würfel von (a+b+c)³ in 27 Teilen"));
    connect(m_open, &QAction::triggered, this, std::move(open));
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/describeview.h"

#include "toolkit/paintbox.h"

#include <QAction>

DescribeView::DescribeView(PaintBox *view, const QString &pictureGenitive, std::function<void()> speak)
    : ViewPart(Section::View)
{
    m_describe = new QAction(QStringLiteral("Bild beschreiben"), this);
    m_describe->setObjectName(QStringLiteral("describeView"));
    m_describe->setToolTip(QStringLiteral("Ein Bildschirmleser liest die ganze Beschreibung %1 vor").arg(pictureGenitive));
    m_describe->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_D));
    m_describe->setShortcutContext(Qt::WidgetShortcut);
    connect(m_describe, &QAction::triggered, this, [speak = std::move(speak)] { speak(); });
    view->addAction(m_describe);
}

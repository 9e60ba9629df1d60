// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/label.h"

#include <QEvent>
#include <QPainter>

Label::Label(const QString &caption, Sizing sizing, QWidget *parent)
    : QLabel(caption, parent)
    , m_sizing(sizing)
{
    if (m_sizing == Sizing::Fixed)
        setAlignment(Qt::AlignCenter);
    else
        sizeToCaption();
}

void Label::setCaption(const QString &caption)
{
    if (caption == text())
        return;
    setText(caption);
    if (m_sizing == Sizing::ToCaption)
        sizeToCaption();
    nameForScreenReaders();
}

void Label::setAccessibleTerm(const QString &term)
{
    m_accessibleTerm = term;
    nameForScreenReaders();
}

void Label::nameForScreenReaders()
{
    if (!m_accessibleTerm.isEmpty())
        setAccessibleName(m_accessibleTerm + QStringLiteral(": ") + text());
}

void Label::sizeToCaption()
{
    adjustSize();
    setToolTip(visibleWidth() < width() ? text() : QString());
}

int Label::visibleWidth() const
{
    return parentWidget() ? parentWidget()->width() - x() : width();
}

void Label::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange && m_sizing == Sizing::ToCaption)
        sizeToCaption();
}

void Label::paintEvent(QPaintEvent *event)
{
    const int room = visibleWidth();
    if (m_sizing == Sizing::Fixed || room >= width()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const QRect shown(0, 0, room, height());
    painter.drawText(shown, int(alignment()), fontMetrics().elidedText(text(), Qt::ElideRight, room));
}

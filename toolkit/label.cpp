// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/label.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>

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
    emit captionChanged();
}

void Label::setAccessibleTerm(const QString &term)
{
    m_accessibleTerm = term;
    nameForScreenReaders();
}

void Label::setEmphasis(Emphasis emphasis)
{
    if (emphasis == m_emphasis)
        return;
    const bool wasMarked = m_emphasis == Emphasis::Marked;
    m_emphasis = emphasis;
    if (wasMarked != (emphasis == Emphasis::Marked))
        setAccessibleDescription(emphasis == Emphasis::Marked ? QStringLiteral("hervorgehoben") : QString());
    update();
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
    } else {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        const QRect shown(0, 0, room, height());
        painter.drawText(shown, int(alignment()), fontMetrics().elidedText(text(), Qt::ElideRight, room));
    }
    paintEmphasis();
}

void Label::paintEmphasis()
{
    if (m_emphasis == Emphasis::Normal)
        return;
    QPainter painter(this);
    const QRect shown(0, 0, std::min(visibleWidth(), width()), height());
    if (m_emphasis == Emphasis::Dimmed) {
        painter.fillRect(shown, QColor(255, 255, 255, 170));
        return;
    }
    QPen frame(palette().color(QPalette::WindowText), 2);
    frame.setJoinStyle(Qt::MiterJoin);
    painter.setPen(frame);
    painter.drawRect(QRectF(shown).adjusted(1, 1, -1, -1));
}

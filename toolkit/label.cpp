#include "toolkit/label.h"

#include <QEvent>

Label::Label(const QString &caption, Sizing sizing, QWidget *parent)
    : QLabel(caption, parent)
    , m_sizing(sizing)
{
    if (m_sizing == Sizing::Fixed)
        setAlignment(Qt::AlignCenter);
    else
        adjustSize();
}

void Label::setCaption(const QString &caption)
{
    if (caption == text())
        return;
    setText(caption);
    if (m_sizing == Sizing::ToCaption)
        adjustSize();
}

void Label::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange && m_sizing == Sizing::ToCaption)
        adjustSize();
}

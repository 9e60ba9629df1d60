// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/label.h"

#include "toolkit/mirroring.h"

#include <QCoreApplication>

#include <QEvent>
#include <QPainter>

#include <algorithm>

namespace {

// A frame drawn around a marked label, with room between frame and caption.
class MarkFrame : public QWidget
{
public:
    explicit MarkFrame(QWidget *parent)
        : QWidget(parent)
    {
        // The frame is raised above its neighbours, so without this it would take the clicks meant
        // for whatever lies under it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

    void setPenWidth(int width) { m_penWidth = width; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QPen frame(palette().color(QPalette::WindowText), m_penWidth);
        frame.setJoinStyle(Qt::MiterJoin);
        painter.setPen(frame);
        // A pen straddles its line, so the rectangle moves in by half the pen; otherwise the
        // widget's edge would clip the outer half.
        const qreal half = m_penWidth / 2.0;
        painter.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
    }

private:
    int m_penWidth = 2;
};

} // namespace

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
    // An unchanged caption emits nothing either, so a receiver of captionChanged() may set it
    // again without looping.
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
    // Only entering or leaving Marked touches the description; a change between Normal and Dimmed
    // leaves it.
    if (wasMarked != (emphasis == Emphasis::Marked))
        setAccessibleDescription(emphasis == Emphasis::Marked ? QCoreApplication::translate("Label", "hervorgehoben") : QString());
    placeMarkFrame();
    update();
}

void Label::setConcealed(bool concealed)
{
    if (concealed == m_concealed)
        return;
    m_concealed = concealed;
    nameForScreenReaders();
    // The size comes from the hidden caption even now; the call is needed for the tool tip, which
    // is emptied while concealed so that it does not give the caption away.
    if (m_sizing == Sizing::ToCaption)
        sizeToCaption();
    update();
    emit captionChanged();
}

void Label::moveEvent(QMoveEvent *event)
{
    QLabel::moveEvent(event);
    placeMarkFrame();
}

void Label::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    placeMarkFrame();
}

// Around the visible part of the label, with room in proportion to its
// font, so that it keeps its look when the window is drawn larger.
void Label::placeMarkFrame()
{
    if (m_emphasis != Emphasis::Marked || !parentWidget()) {
        if (m_markFrame)
            m_markFrame->hide();
        return;
    }
    if (!m_markFrame) {
        m_markFrame = new MarkFrame(parentWidget());
        // It follows its label, wherever the label is placed.
        m_markFrame->setProperty(placedByOwner, true);
    }
    const int lineHeight = fontMetrics().height();
    const int penWidth = std::max(2, qRound(lineHeight / 10.0));
    // A line height of 30 gives a pen of 3 and a margin of 5 + 3 = 8; small fonts fall back on the
    // minimums.
    const int room = std::max(3, qRound(lineHeight / 6.0)) + penWidth;
    static_cast<MarkFrame *>(m_markFrame)->setPenWidth(penWidth);
    const QRect shown = visibleRect().translated(pos());
    m_markFrame->setPalette(palette());
    // Clipped to the parent, so at its border a side of the frame moves closer to the caption
    // instead of disappearing.
    m_markFrame->setGeometry(shown.adjusted(-room, -room, room, room).intersected(parentWidget()->rect()));
    m_markFrame->show();
    m_markFrame->raise();
    m_markFrame->update();
}

void Label::nameForScreenReaders()
{
    if (!m_accessibleTerm.isEmpty())
        setAccessibleName(m_accessibleTerm + QStringLiteral(": ")
                          + (m_concealed ? QCoreApplication::translate("Label", "gesucht") : text()));
}

namespace {

// The narrowest a caption is drawn to fit its room.
constexpr qreal narrowest = 0.7;

} // namespace

void Label::setRoom(int width)
{
    m_room = width;
    if (m_sizing == Sizing::ToCaption)
        sizeToCaption();
}

void Label::setLayoutScale(qreal scale)
{
    m_layoutScale = scale;
    if (m_sizing == Sizing::ToCaption)
        sizeToCaption();
}

void Label::sizeToCaption()
{
    // A caption grows from where it starts: the left edge, or the right one
    // in a right-to-left window.
    const int end = x() + width();
    adjustSize();
    // Taken before any narrowing: isCondensed() and paintEvent() compare it with the final width.
    m_naturalWidth = width();
    // m_room stays unscaled, so repeated scaling does not add up: a room of 100 at scale 1.5 is
    // 150.
    const int room = qRound(m_room * m_layoutScale);
    if (m_room > 0 && width() > room)
        resize(room, height());
    // Keeps the right edge: a label at 50, 40 wide, ends at 90, so growing to 60 moves it to 30.
    if (isRightToLeft() && parentWidget())
        move(end - width(), y());
    // With a natural width of 100, a width of 80 is merely drawn narrower and needs no tool tip;
    // 60 is below the limit of 70 and counts as cut.
    const bool cut = visibleWidth() < width() || m_naturalWidth * narrowest > width();
    setToolTip(cut && !m_concealed ? text() : QString());
}

int Label::visibleWidth() const
{
    if (!parentWidget())
        return width();
    // Measured to the parent's edge, so it can exceed the label's own width: at x 150 in a parent
    // 200 wide it is 50.
    return isRightToLeft() ? x() + width() : parentWidget()->width() - x();
}

QRect Label::visibleRect() const
{
    const int room = std::min(visibleWidth(), width());
    return QRect(isRightToLeft() ? width() - room : 0, 0, room, height());
}

void Label::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    // LayoutScaler reads the width after setting the fonts and relies on this new size.
    if (event->type() == QEvent::FontChange && m_sizing == Sizing::ToCaption)
        sizeToCaption();
}

void Label::paintEvent(QPaintEvent *event)
{
    const int room = visibleWidth();
    if (m_concealed) {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(visibleRect(), int(alignment()), QStringLiteral("?"));
        // A widget takes one active painter at a time, and paintEmphasis() opens its own.
        painter.end();
        paintEmphasis();
        return;
    }
    // Narrowing needs the label wholly inside its parent; where the parent cuts it too, the
    // caption is elided instead.
    if (m_sizing == Sizing::ToCaption && isCondensed() && room >= width() &&
        m_naturalWidth * narrowest <= width()) {
        // The whole caption, narrower.
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        // Drawn in natural coordinates: a caption 100 wide, scaled by 0.8, fills a label of 80.
        painter.scale(qreal(width()) / m_naturalWidth, 1);
        painter.drawText(QRect(0, 0, m_naturalWidth, height()), int(alignment()), text());
    } else if (m_sizing == Sizing::Fixed || (room >= width() && !isCondensed())) {
        QLabel::paintEvent(event);
    } else {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        const int shown = std::min(room, width());
        painter.drawText(visibleRect(), int(alignment()), fontMetrics().elidedText(text(), Qt::ElideRight, shown));
    }
    paintEmphasis();
}

// A veil of the colour behind the label: its text fades into the panel, a
// swatch towards the panel's colour, and no box shows around either.
void Label::paintEmphasis()
{
    if (m_emphasis != Emphasis::Dimmed)
        return;
    QColor behind = parentWidget() ? parentWidget()->palette().color(parentWidget()->backgroundRole()) : QColor(Qt::white);
    // 170 of 255 covers about two thirds, so the caption still shows through.
    behind.setAlpha(170);
    QPainter painter(this);
    painter.fillRect(visibleRect(), behind);
}

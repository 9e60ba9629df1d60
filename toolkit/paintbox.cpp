// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/paintbox.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineF>
#include <QMouseEvent>
#include <QPainter>
#include <QTouchEvent>
#include <QWheelEvent>

PaintBox::PaintBox(QWidget *parent)
    : QWidget(parent)
{
    // Every paint covers the whole area with the picture: nothing needs to be
    // erased first, which would only flicker.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // Touches come here as they are (not as a mouse Qt makes of the first
    // finger), so that a second finger can pinch.
    setAttribute(Qt::WA_AcceptTouchEvents);
}

void PaintBox::showPicture(const QImage &picture, const QImage &sharpPicture)
{
    m_picture = picture;
    m_sharpPicture = sharpPicture;
    emit pictureShown();
    // Inside a paint event the picture is drawn when the event goes on;
    // elsewhere it is drawn and flushed to the screen right now.
    if (!m_inPaintEvent && isVisible()) {
        m_inPaintEvent = true;
        repaint();
        m_inPaintEvent = false;
    }
}

void PaintBox::paintEvent(QPaintEvent *)
{
    // A paint that showPicture() asked for only puts the picture up; any
    // other paint (the window was uncovered, say) first has a new one made.
    if (!m_inPaintEvent) {
        m_inPaintEvent = true;
        emit paintRequested();
        m_inPaintEvent = false;
    }

    QPainter painter(this);
    const QImage &shown = m_sharpPicture.isNull() ? m_picture : m_sharpPicture;
    // A picture a pixel short of the area, as rounding can leave it when the
    // area is drawn larger, leaves the rest white.
    if (shown.isNull() || !QRectF(QPointF(), shown.deviceIndependentSize()).contains(QRectF(rect())))
        painter.fillRect(rect(), Qt::white);
    if (!shown.isNull())
        painter.drawImage(0, 0, shown);

    if (hasFocus()) {
        // Along the border, over the white margin the cube leaves there.
        QPen frame(palette().color(QPalette::Highlight), 2);
        frame.setJoinStyle(Qt::MiterJoin);
        painter.setPen(frame);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

void PaintBox::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        emit contextMenuRequested(mapToGlobal(rect().center()));
        return;
    }
    bool handled = false;
    emit keyPressed(event, &handled);
    if (!handled)
        QWidget::keyPressEvent(event);
}

bool PaintBox::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        touched(static_cast<QTouchEvent *>(event));
        event->accept();
        return true;
    default:
        break;
    }
    if (event->type() == QEvent::ShortcutOverride) {
        bool take = false;
        emit shortcutKeyOffered(static_cast<QKeyEvent *>(event), &take);
        if (take) {
            event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

void PaintBox::wheelEvent(QWheelEvent *event)
{
    // A notch is 120 eighths of a degree.
    constexpr int notch = QWheelEvent::DefaultDeltasPerStep;
    m_wheelRemainder += event->angleDelta().y();
    const int notches = m_wheelRemainder / notch;
    m_wheelRemainder -= notches * notch;
    event->accept();
    if (notches != 0)
        emit wheelTurned(notches);
}

void PaintBox::contextMenuEvent(QContextMenuEvent *event)
{
    const QPoint position = event->reason() == QContextMenuEvent::Mouse ? event->globalPos()
                                                                         : mapToGlobal(rect().center());
    emit contextMenuRequested(position);
}

void PaintBox::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    showAgain();
}

void PaintBox::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    showAgain();
}

// The focus frame comes and goes with the picture shown as it is: it is
// not made anew for that.
void PaintBox::showAgain()
{
    if (m_inPaintEvent || !isVisible())
        return;
    m_inPaintEvent = true;
    repaint();
    m_inPaintEvent = false;
}

void PaintBox::mousePressEvent(QMouseEvent *event)
{
    watchWindow();
    m_lastPosition = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
        m_leftButtonHeld = true;
    emit mousePressed(event->button(), m_lastPosition.x(), m_lastPosition.y());
}

void PaintBox::mouseMoveEvent(QMouseEvent *event)
{
    m_lastPosition = event->position().toPoint();
    emit mouseMoved(m_lastPosition.x(), m_lastPosition.y());
}

void PaintBox::mouseReleaseEvent(QMouseEvent *event)
{
    m_lastPosition = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
        m_leftButtonHeld = false;
    emit mouseReleased(event->button(), m_lastPosition.x(), m_lastPosition.y());
}

void PaintBox::touched(QTouchEvent *event)
{
    QList<QEventPoint> down;
    for (const QEventPoint &point : event->points())
        if (point.state() != QEventPoint::Released)
            down.append(point);
    const bool ended = event->type() == QEvent::TouchEnd || event->type() == QEvent::TouchCancel;

    if (down.size() == 1 && !ended && m_pinchDistance == 0) {
        const QPoint at = down.first().position().toPoint();
        if (!m_fingerDrags) {
            m_fingerDrags = true;
            watchWindow();
            setFocus(Qt::MouseFocusReason);
            m_lastPosition = at;
            m_leftButtonHeld = true;
            emit mousePressed(Qt::LeftButton, at.x(), at.y());
        } else if (at != m_lastPosition) {
            m_lastPosition = at;
            emit mouseMoved(at.x(), at.y());
        }
        return;
    }
    // The drag of one finger ends where a second comes or all are lifted.
    if (m_fingerDrags) {
        m_fingerDrags = false;
        if (m_leftButtonHeld) {
            m_leftButtonHeld = false;
            emit mouseReleased(Qt::LeftButton, m_lastPosition.x(), m_lastPosition.y());
        }
    }
    if (down.size() < 2 || ended) {
        // Lifting one finger of two does not start a drag with the other.
        if (ended || down.isEmpty())
            m_pinchDistance = 0;
        return;
    }
    const qreal distance = QLineF(down.at(0).position(), down.at(1).position()).length();
    if (m_pinchDistance == 0) {
        m_pinchDistance = qMax<qreal>(distance, 1);
        return;
    }
    // Steps by ratios: spreading a step and pinching back lands where it began.
    constexpr qreal apart = 1.25;
    constexpr qreal together = 1 / apart;
    int steps = 0;
    while (distance >= m_pinchDistance * apart) {
        m_pinchDistance *= apart;
        ++steps;
    }
    while (distance <= m_pinchDistance * together) {
        m_pinchDistance *= together;
        --steps;
    }
    if (steps != 0)
        emit pinched(steps);
}

void PaintBox::watchWindow()
{
    QWidget *topLevel = window();
    if (topLevel == m_watchedWindow)
        return;
    if (m_watchedWindow)
        m_watchedWindow->removeEventFilter(this);
    m_watchedWindow = topLevel;
    m_watchedWindow->installEventFilter(this);
}

bool PaintBox::eventFilter(QObject *watched, QEvent *event)
{
    const bool mouseTakenAway = event->type() == QEvent::WindowBlocked
                             || event->type() == QEvent::WindowDeactivate;
    if (watched == m_watchedWindow && mouseTakenAway && m_leftButtonHeld) {
        m_leftButtonHeld = false;
        emit mouseReleased(Qt::LeftButton, m_lastPosition.x(), m_lastPosition.y());
    }
    return QWidget::eventFilter(watched, event);
}

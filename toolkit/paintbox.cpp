// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/paintbox.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

PaintBox::PaintBox(QWidget *parent)
    : QWidget(parent)
{
    // Every paint covers the whole area with the picture: nothing needs to be
    // erased first, which would only flicker.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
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

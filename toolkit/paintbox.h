// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QWidget>

class QTouchEvent;

// A drawing area that shows whole pictures made elsewhere.
//
// Its owner paints into an off-screen picture and hands it over with
// showPicture(), which puts it on the screen before it returns, in one copy.
// A paint event from the system first emits paintRequested(), so that the
// owner can make a new picture, and then shows the newest picture.
//
// After a left-button press in the area, moves and the release keep coming
// with positions outside it until the button is let go. When a modal window
// or a change of the active window takes the mouse away during such a press,
// the area reports the release itself.
//
// The area takes the keyboard focus by click and by Tab and then shows a
// focus frame along its border, on the screen only: the pictures stay as
// they were made. Keys it gets are reported by keyPressed(); its context
// menu (right button, the Menu key, Shift+F10) by contextMenuRequested();
// the mouse wheel over it by wheelTurned(), in whole notches.
//
// Touch: one finger is the left mouse button (press, moves, release at the
// finger's place); two fingers spread apart or pinched together are told by
// pinched(), a step for each quarter the distance between them grows, a step
// back for each fifth it shrinks. A second finger ends the one finger's drag.
class PaintBox : public QWidget
{
    Q_OBJECT

public:
    explicit PaintBox(QWidget *parent);

    // A sharp picture, the same at the screen's device pixel ratio, is shown
    // in its place where given; picture() stays the picture itself.
    void showPicture(const QImage &picture, const QImage &sharpPicture = QImage());
    const QImage &picture() const { return m_picture; }
    // What the screen shows: the sharp picture where there is one.
    const QImage &shownPicture() const { return m_sharpPicture.isNull() ? m_picture : m_sharpPicture; }

signals:
    void paintRequested();
    void pictureShown();
    void mousePressed(Qt::MouseButton button, int x, int y);
    void mouseMoved(int x, int y);
    void mouseReleased(Qt::MouseButton button, int x, int y);
    // `handled` starts false; a receiver that acts on the key sets it true,
    // otherwise the key goes on to the window (for its shortcuts).
    void keyPressed(const QKeyEvent *event, bool *handled);
    void contextMenuRequested(const QPoint &globalPosition);
    // Before a key that is also a shortcut of the window: a receiver that
    // sets `take` gets it through keyPressed() instead of the shortcut.
    void shortcutKeyOffered(const QKeyEvent *event, bool *take);
    // Positive away from the user. A wheel that turns in finer steps (a
    // touchpad) adds them up to whole notches.
    void wheelTurned(int notches);
    // Positive where the fingers spread apart.
    void pinched(int steps);

protected:
    bool event(QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void watchWindow();
    void touched(QTouchEvent *event);
    void showAgain();

    QImage m_picture;
    QImage m_sharpPicture;
    bool m_inPaintEvent = false;
    bool m_leftButtonHeld = false;
    QPoint m_lastPosition;
    int m_wheelRemainder = 0; // eighths of a degree short of a whole notch
    QWidget *m_watchedWindow = nullptr;
    bool m_fingerDrags = false;   // one finger down, told as the left button
    qreal m_pinchDistance = 0;    // between two fingers at the last step; 0 without
};

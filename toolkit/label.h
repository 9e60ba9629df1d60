// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/layoutscale.h"

#include <QLabel>

// A label that either sizes itself to its caption or keeps a fixed size with
// the caption centred. Setting the caption it already shows changes nothing.
//
// A caption too long for the room its parent leaves is cut with an ellipsis,
// so that a long number is never mistaken for a shorter one, and shown whole
// in the tool tip.
//
// A caption given a room (the table's space up to its neighbour) that it
// does not fit, as a longer translation may not, is drawn narrower to fill
// it, down to 70 % of its width; beyond that it is cut as above.
class Label : public QLabel, public LayoutScalable
{
    Q_OBJECT

public:
    enum class Sizing { ToCaption, Fixed };
    // How the label stands out from its neighbours: a frame with room
    // around it marks it, a veil of the colour behind it dims it (no box
    // shows). Neither changes its caption or its place.
    enum class Emphasis { Normal, Marked, Dimmed };

    Label(const QString &caption, Sizing sizing, QWidget *parent);

    void setCaption(const QString &caption);
    bool sizesToCaption() const { return m_sizing == Sizing::ToCaption; }
    // The widest the caption may be, in the table's pixels; 0 for no limit.
    void setRoom(int width);
    // Drawn narrower than its text to fit its room.
    bool isCondensed() const { return m_naturalWidth > width(); }

    void setLayoutScale(qreal scale) override;

    // A value label is read together with what it is the value of: with the
    // term "a³" and the caption "27", a screen reader says "a³: 27".
    void setAccessibleTerm(const QString &term);

    // A marked label is also described to screen readers as marked.
    void setEmphasis(Emphasis emphasis);
    Emphasis emphasis() const { return m_emphasis; }
    // A concealed label shows a question mark in place of its caption, and a
    // screen reader hears "gesucht" in its place: the value a practice task
    // asks for. The caption goes on changing underneath; the emphasis holds.
    void setConcealed(bool concealed);
    bool isConcealed() const { return m_concealed; }

signals:
    // After a new caption is shown (and named for screen readers), and
    // after the caption is hidden or shown again.
    void captionChanged();

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int visibleWidth() const;
    // The part of the label its parent leaves room for, in its own coordinates.
    QRect visibleRect() const;
    void sizeToCaption();
    void nameForScreenReaders();

    void paintEmphasis();
    void placeMarkFrame();

    const Sizing m_sizing;
    int m_room = 0;
    qreal m_layoutScale = 1;
    int m_naturalWidth = 0;
    Emphasis m_emphasis = Emphasis::Normal;
    bool m_concealed = false;
    QString m_accessibleTerm;
    // Drawn beside the label, in its parent, so that it has room around the
    // caption; there only while the label is marked.
    QWidget *m_markFrame = nullptr;
};

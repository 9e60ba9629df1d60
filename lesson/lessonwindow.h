// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lesson/lessoncontrols.h"

#include <QWidget>

class Lesson;
class QAction;
struct Identity;

// A window of its own for one identity of the catalogue, such as (a+b+c)³:
// the summands' fields and the table of its terms on the left, the view on
// the right, turned by the angle fields, a drag, keys and the simulation by
// the first window's rules; its controls made from the identity, and what
// they do is its lesson's.
class LessonWindow : public QWidget
{
    Q_OBJECT

public:
    explicit LessonWindow(const Identity &identity, QWidget *parent = nullptr);
    ~LessonWindow() override;

    Lesson *lesson() const { return m_lesson; }
    const LessonControls &controls() const { return m_controls; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void addClosing();
    void retranslate();

    const Identity &m_identity;
    LessonControls m_controls;
    // Closed while several angle fields change, so that they repaint once.
    bool m_paintEnabled = true;
    bool m_placedOnce = false;
    Lesson *m_lesson = nullptr;
    QAction *m_closing = nullptr;
};

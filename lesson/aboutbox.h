// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lesson/viewpart.h"

class QWidget;

// "Über Tessaron" (F1, or the view's menu): version, what the program
// teaches, its licence and Qt's version.
class AboutBox : public ViewPart
{
    Q_OBJECT

public:
    explicit AboutBox(QWidget *window);

    void show();

    QList<QAction *> menuActions() const override { return {m_about}; }

private:
    void retranslate();

    QWidget *const m_window;
    QAction *m_about = nullptr;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// Shows one of the program's windows at the size it is laid out for. Qt in a
// browser would show every main window filling the page, stretching a layout
// made for a fixed size; there they are shown as windows among others
// instead. On the desktop this is QWidget::show().
inline void showWindow(QWidget *window)
{
#ifdef Q_OS_WASM
    window->setVisible(true);
#else
    window->show();
#endif
}

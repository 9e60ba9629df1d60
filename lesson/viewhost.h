// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class ErrorReport;
class PaintBox;

// What every classroom function gets from the window that shows the cube,
// and nothing more: the view, the error report every command runs under,
// and the window's one repaint of the table and the picture.
struct ViewHost
{
    // The cube view: its keys, its wheel and its shortcuts; view->window()
    // is the window, the parent of the dialogs a function opens.
    PaintBox *view = nullptr;
    // Every command runs under it: what fails is shown in a box.
    ErrorReport *errors = nullptr;
    // Throws what the repaint throws, so that a command can end what it
    // started (a build whose frame cannot be drawn) before it is reported.
    std::function<void()> repaint;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// A control whose inner parts (spin buttons, check boxes, rows) are sized in
// the pixels of the window's layout, so that they grow with it when the whole
// window is drawn larger. 1 is the layout as designed.
class LayoutScalable
{
public:
    virtual ~LayoutScalable() = default;
    virtual void setLayoutScale(qreal scale) = 0;
};

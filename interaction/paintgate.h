// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Keeps the paint gate closed for one scope: the angle fields set inside it
// fire their change events, but the repaint they ask for returns at once.
// The gate opens again when the scope ends, also when it ends by an error.
class ClosedPaintGate
{
public:
    explicit ClosedPaintGate(bool &paintEnabled)
        : m_paintEnabled(paintEnabled)
    {
        m_paintEnabled = false;
    }
    ~ClosedPaintGate() { m_paintEnabled = true; }

    ClosedPaintGate(const ClosedPaintGate &) = delete;
    ClosedPaintGate &operator=(const ClosedPaintGate &) = delete;

private:
    bool &m_paintEnabled;
};

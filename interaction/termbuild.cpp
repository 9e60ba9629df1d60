// SPDX-License-Identifier: GPL-3.0-or-later
#include "interaction/termbuild.h"

#include <algorithm>

namespace {

// Fast at first, gently into place.
double easedOut(double progress)
{
    const double rest = 1 - progress;
    // Cubic: halfway through a slide this gives 0.875, so 8 * 0.125 = 1 unit is left.
    return 1 - rest * rest * rest;
}

} // namespace

void TermBuild::start(std::int64_t now)
{
    m_start = now;
    m_running = true;
}

// Moves m_start back so that the next step begins at now: 500 ms into step 0, m_start becomes now
// - 1400.
void TermBuild::skip(std::int64_t now)
{
    if (!m_running)
        return;
    const Frame frame = frameAt(now);
    if (frame.finished || frame.step + 1 >= m_steps) {
        m_running = false;
        return;
    }
    // In a rest the step shown is already there: the next one comes now.
    m_start = now - (frame.step + 1) * period;
}

TermBuild::Frame TermBuild::frameAt(std::int64_t now) const
{
    Frame frame;
    if (!m_running) {
        frame.step = m_steps - 1;
        frame.finished = true;
        return frame;
    }
    // A now before m_start counts as the start, so step and remainder are never negative.
    const std::int64_t elapsed = std::max<std::int64_t>(0, now - m_start);
    const std::int64_t step = elapsed / period;
    const std::int64_t within = elapsed % period;
    // The last step has no rest after it: four steps finish at 3 * 1400 + 1000 = 5200 ms.
    if (step >= m_steps || (step == m_steps - 1 && within >= slideMs)) {
        frame.step = m_steps - 1;
        frame.finished = true;
        return frame;
    }
    frame.step = int(step);
    if (within < slideMs)
        frame.distance = startDistance * (1 - easedOut(double(within) / slideMs));
    return frame;
}

// SPDX-License-Identifier: LGPL-3.0-or-later
#include "FramePacer.h"

namespace orvane {

FramePacer::FramePacer(Clock& clock, std::function<void()> show)
    : m_clock(clock), m_frameEnd(clock.createTimer()), m_show(std::move(show))
{
    m_frameEnd->onTick = [this] { frameEnded(); };
}

FramePacer::~FramePacer() = default;

void FramePacer::changed()
{
    m_held = true;
    if (!m_frameEnd->isEnabled())
        m_frameEnd->startAt(m_clock.now());
}

void FramePacer::flush()
{
    if (m_held)
        show();
}

void FramePacer::show()
{
    m_held = false;
    // The frame starts with what it shows: the next change waits for its end.
    m_frameEnd->startAt(m_clock.now() + m_frame);
    m_show();
}

void FramePacer::frameEnded()
{
    // A quiet frame ends the pacing; the next change shows at once again.
    if (m_held)
        show();
}

} // namespace orvane

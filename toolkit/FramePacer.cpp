// SPDX-License-Identifier: LGPL-3.0-or-later
#include "FramePacer.h"

#include <algorithm>

namespace orvane {

FramePacer::FramePacer(Clock& clock, std::function<void()> show)
    : m_clock(clock), m_frameEnd(clock.createTimer()), m_show(std::move(show))
{
    m_frameEnd->onTick = [this] { frameEnded(); };
}

FramePacer::~FramePacer() = default;

void FramePacer::changed()
{
    if (m_held)
        return; // the frame's end, or the next pass, is already due
    m_held = true;
    // After a quiet frame at once; within a frame, when it ends. Nothing wakes for a frame that
    // ends without a change.
    m_frameEnd->startAt(std::max(m_clock.now(), m_shown + m_frame));
}

void FramePacer::flush()
{
    if (m_held)
        show();
}

void FramePacer::show()
{
    m_held = false;
    m_frameEnd->stop();
    // The frame starts with what it shows: the next change waits for its end.
    m_shown = m_clock.now();
    m_show();
}

void FramePacer::frameEnded()
{
    if (m_held)
        show();
}

} // namespace orvane

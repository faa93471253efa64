// SPDX-License-Identifier: GPL-3.0-or-later
#include "KnobTurns.h"

#include <algorithm>
#include <cstdlib>

namespace orvane {

KnobTurns::KnobTurns(Setup setup)
{
    setSetup(setup);
}

void KnobTurns::setSetup(Setup setup)
{
    setup.detentsPerStep = std::max(1, setup.detentsPerStep);
    m_setup = setup;
    m_pending = 0;
}

void KnobTurns::reset()
{
    m_pending = 0;
    m_lastMicros = 0;
    m_lastDirection = 0;
}

std::int64_t KnobTurns::turn(int detents, std::int64_t micros)
{
    if (detents == 0)
        return 0;
    const int direction = detents > 0 ? 1 : -1;
    // The speed from the report before in the same direction; a pause or a turn back is slow.
    double perSecond = 0;
    const std::int64_t gap = micros - m_lastMicros;
    if (direction == m_lastDirection && gap > 0 && gap < kPauseMicros)
        perSecond = std::abs(detents) * 1e6 / static_cast<double>(gap);
    else if (direction == m_lastDirection && gap <= 0 && m_lastMicros != 0)
        perSecond = 1e6; // the same moment: as fast as a knob goes
    m_lastMicros = micros;
    m_lastDirection = direction;

    m_pending += m_setup.reversed ? -detents : detents;
    const std::int64_t steps = m_pending / m_setup.detentsPerStep; // toward zero
    m_pending -= steps * m_setup.detentsPerStep;
    return steps * accelerationFactor(m_setup.acceleration, perSecond);
}

} // namespace orvane

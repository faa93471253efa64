// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <chrono>

namespace orvane {

// The due moments of a series of timed steps (the sweep). The steps keep to a grid, one rate
// apart, but no step comes closer to the step before than the rate less the timer's jitter
// allowance. A step the timer wakes late for is made up by the steps after it, each of them
// coming as early as the allowance lets it until the series is back on its grid, so "/msec" keeps
// a thousand steps a second on a busy machine whose processors make a woken thread wait. A step
// later than half a rate and than such a scheduling delay (the program was busy, a menu held the
// event loop) is a stall: the grid starts afresh, one rate after it went out, and the steps lost
// are never made up in a burst.
class StepCadence {
public:
    using TimePoint = std::chrono::steady_clock::time_point;
    using Duration = std::chrono::steady_clock::duration;
    // How much sooner than the rate a step may follow the one before, as a share of the rate.
    static constexpr int kJitterPercent = 10;
    // How far behind its grid a series may fall on a busy machine, where a woken thread waits
    // for a processor now and then, and still catch up: at "/msec" within two hundred steps.
    static constexpr Duration kSchedulingDelay = std::chrono::milliseconds(20);

    // The first step of a series was sent at `sent`: when the second one is due.
    TimePoint begin(TimePoint sent, Duration rate) { return restart(sent, rate); }
    // The step that was due has been sent at `sent`: when the next one is due, `rate` on.
    TimePoint next(TimePoint sent, Duration rate)
    {
        if (sent - m_grid >= std::max<Duration>(m_rate / 2, kSchedulingDelay))
            return restart(sent, rate);
        m_grid += rate;
        m_rate = rate;
        return std::max(m_grid, sent + rate - rate * kJitterPercent / 100);
    }

private:
    TimePoint restart(TimePoint sent, Duration rate)
    {
        m_rate = rate;
        return m_grid = sent + rate;
    }

    TimePoint m_grid{}; // the pending step's moment on the grid
    Duration m_rate{};  // the pending step was armed with
};

} // namespace orvane

#pragma once

#include <algorithm>
#include <chrono>

namespace orvane {

// The due moments of a series of timed steps (the sweep). Each step is due one rate after the
// step before was due, but never closer to the step before than the rate less the timer's
// jitter allowance: a late wake-up costs the series only what it was late beyond the allowance,
// so the timer's latency does not add up from step to step and "/msec" keeps close to a
// thousand steps a second. A step half a rate late or more (the program was busy, a menu held
// the event loop) starts the count afresh, one rate after it went out: steps lost to a stall
// are never made up in a burst.
class StepCadence {
public:
    using TimePoint = std::chrono::steady_clock::time_point;
    using Duration = std::chrono::steady_clock::duration;
    // How late, as a share of the rate, a step may be sent and still keep to its moment.
    static constexpr int kJitterPercent = 10;

    // The first step of a series was sent at `sent`: when the second one is due.
    TimePoint begin(TimePoint sent, Duration rate) { return arm(sent, rate); }
    // The step that was due has been sent at `sent`: when the next one is due, `rate` on.
    TimePoint next(TimePoint sent, Duration rate)
    {
        if (sent - m_due >= m_rate / 2)
            return arm(sent, rate);
        const TimePoint onTheGrid = arm(m_due, rate);
        return m_due = std::max(onTheGrid, sent + rate - m_allowance);
    }

private:
    TimePoint arm(TimePoint from, Duration rate)
    {
        m_rate = rate;
        m_allowance = rate * kJitterPercent / 100;
        return m_due = from + rate;
    }

    TimePoint m_due{};
    Duration m_rate{};      // the pending step was armed with
    Duration m_allowance{}; // a share of that rate
};

} // namespace orvane

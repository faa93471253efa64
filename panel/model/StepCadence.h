#pragma once

#include <chrono>

namespace orvane {

// The due moments of a series of timed steps (the sweep). Each step is due one rate after the
// step before was sent. A step sent within the timer's jitter of its moment counts as sent at
// that moment, so the timer's wake-up latency does not add up from step to step and "/msec"
// keeps close to a thousand steps a second. A step sent later than that (the program was busy,
// a menu held the event loop) starts the count afresh from when it went out: steps lost to a
// stall are never made up in a burst, and no two steps are closer than the rate less the
// jitter allowance.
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
        return arm(sent - m_due <= m_allowance ? m_due : sent, rate);
    }

private:
    TimePoint arm(TimePoint from, Duration rate)
    {
        m_allowance = rate * kJitterPercent / 100;
        return m_due = from + rate;
    }

    TimePoint m_due{};
    Duration m_allowance{}; // of the rate the pending step was armed with
};

} // namespace orvane

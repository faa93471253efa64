// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace orvane {

// UP and DN on the display value, by `step` hertz, kept inside the band [start, end] as the keys
// always have: UP wraps to the start on reaching the end, so it never rests on it; DN by the
// step wraps to the end when it falls below the step, and any DN below the start does too.
constexpr double steppedUp(double value, double step, double start, double end)
{
    value += step;
    return value >= end ? start : value;
}

constexpr double steppedDown(double value, double step, bool byStep, double start, double end)
{
    value -= step;
    if (byStep && value < step)
        value = end;
    return value < start ? end : value;
}

} // namespace orvane

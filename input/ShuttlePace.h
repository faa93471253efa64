// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdlib>

namespace orvane {

// A shuttle ring turned away from its rest tunes on by itself, faster the further it is turned:
// so many steps every so many milliseconds, by position 1 to 7 either side of the rest (0).
struct ShuttlePace {
    int intervalMs = 0; // 0: at rest, no tuning
    int steps = 0;      // signed: clockwise up

    static constexpr int kPositions = 7;

    // The pace for a ring position; beyond the last position counts as the last.
    static constexpr ShuttlePace at(int position)
    {
        // From a step every half second to ten steps a frame.
        constexpr ShuttlePace kPaces[kPositions] = {{500, 1}, {250, 1}, {100, 1}, {50, 1},
                                                    {20, 1},  {20, 3},  {20, 10}};
        if (position == 0)
            return {};
        const int far = std::abs(position) > kPositions ? kPositions : std::abs(position);
        ShuttlePace pace = kPaces[far - 1];
        pace.steps = position > 0 ? pace.steps : -pace.steps;
        return pace;
    }
    constexpr bool atRest() const { return intervalMs == 0; }
};

} // namespace orvane

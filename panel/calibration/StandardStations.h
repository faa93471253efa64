// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

namespace orvane {

// Standard-frequency and time-signal stations whose carriers are held to a few parts in 10^11,
// by frequency: what a builder zero-beats the card against.
struct StandardStation {
    const char* name;
    double hertz;
};

inline constexpr std::array<StandardStation, 14> kStandardStations{{
    {"WWV / WWVH 2.5 MHz", 2'500'000},
    {"CHU 3.33 MHz", 3'330'000},
    {"RWM 4.996 MHz", 4'996'000},
    {"WWV / WWVH 5 MHz", 5'000'000},
    {"BPM 5 MHz", 5'000'000},
    {"CHU 7.85 MHz", 7'850'000},
    {"RWM 9.996 MHz", 9'996'000},
    {"WWV / WWVH 10 MHz", 10'000'000},
    {"BPM 10 MHz", 10'000'000},
    {"CHU 14.67 MHz", 14'670'000},
    {"RWM 14.996 MHz", 14'996'000},
    {"WWV / WWVH 15 MHz", 15'000'000},
    {"WWV 20 MHz", 20'000'000},
    {"WWV 25 MHz", 25'000'000},
}};

} // namespace orvane

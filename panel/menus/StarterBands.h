// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bands/BandConfig.h"

#include <array>
#include <cstdint>

namespace orvane {

// An amateur band as a new user would first set one up: its name and usual edges in hertz.
struct StarterBand {
    const char* name;
    std::int32_t start;
    std::int32_t end;
};

// The usual HF amateur bands, low to high, offered on a first start that finds no band. The
// edges are the widest in common use; a user whose licence allows less edits the band.
inline constexpr std::array<StarterBand, 10> kStarterBands{{
    {"160m", 1800000, 2000000},
    {"80m", 3500000, 4000000},
    {"60m", 5351500, 5366500},
    {"40m", 7000000, 7300000},
    {"30m", 10100000, 10150000},
    {"20m", 14000000, 14350000},
    {"17m", 18068000, 18168000},
    {"15m", 21000000, 21450000},
    {"12m", 24890000, 24990000},
    {"10m", 28000000, 29700000},
}};

// The record of `band` saved into `slot`: no offset, no correction, no memories.
BandConfig starterBandRecord(const StarterBand& band, int slot);

} // namespace orvane

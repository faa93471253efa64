// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The frequency plan of the Si5351A's CLK0: PLLA from the crystal by a fraction, an even integer
// multisynth divider after it and, for the lowest frequencies, the R divider. The divider is
// kept for as long as the frequency asked for stays within the range it allows, so that tuning
// changes the PLL's fraction alone: no PLL reset, no click in the receiver. No toolkit.

#include "Si5351Registers.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace orvane::si5351 {

inline constexpr std::int64_t kLowestMilliHz = 8'000'000;
inline constexpr std::int64_t kHighestMilliHz = 160'000'000'000;
inline constexpr std::int64_t kPllLowestMilliHz = 600'000'000'000;
inline constexpr std::int64_t kPllHighestMilliHz = 900'000'000'000;
// Above this the only divider left is 4, with the PLL at 600 to 640 MHz.
inline constexpr std::int64_t kDivideBy4FromMilliHz = 150'000'000'000;
// Below this the R divider takes its share of the division.
inline constexpr std::int64_t kRDividerBelowMilliHz = 500'000'000;
// The crystals whose PLL multiplier (15 to 90) reaches the whole 600 to 900 MHz range.
inline constexpr std::int64_t kLowestCrystalMilliHz = 10'000'000'000;
inline constexpr std::int64_t kHighestCrystalMilliHz = 40'000'000'000;

constexpr bool usableCrystal(std::int64_t milliHz)
{
    return milliHz >= kLowestCrystalMilliHz && milliHz <= kHighestCrystalMilliHz;
}

constexpr bool inRange(std::int64_t milliHz)
{
    return milliHz >= kLowestMilliHz && milliHz <= kHighestMilliHz;
}

// The output side: MS0, an even integer from 4 to 2048, and R0, a power of two up to 128.
struct Divider {
    int multisynth = 0;
    int r = 1;
    friend bool operator==(const Divider&, const Divider&) = default;
};

struct Plan {
    Divider divider;
    Parameters pll; // MSNA
    friend bool operator==(const Plan&, const Plan&) = default;
};

// Whether `divider` puts the PLL within 600 to 900 MHz for `milliHz`.
bool allows(const Divider& divider, std::int64_t milliHz);

// The plan for `milliHz` from a crystal of `crystalMilliHz`, keeping `current` where it still
// allows the frequency; nothing outside 8 kHz to 160 MHz or for an unusable crystal. The PLL's
// fraction is the closest the registers can hold to the exact ratio.
std::optional<Plan> planFor(std::int64_t milliHz, std::int64_t crystalMilliHz,
                            const std::optional<Divider>& current = std::nullopt);

// The registers of MS0 and R0 for `divider`.
Block dividerBlock(const Divider& divider);

// Everything from power-up to CLK0 running at `plan`: outputs disabled and every driver powered
// down, the crystal as PLLA's source with its load capacitance, spread spectrum off, PLLA and
// MS0, CLK0's driver on, a PLL reset, CLK0 enabled; with `outputOn` false CLK0 stays off.
std::vector<RegisterWrite> startWrites(const Plan& plan, const Settings& settings,
                                       bool outputOn = true);

// From `from` to `to`: with the divider kept, only the PLL fraction's registers that change, in
// one run; with a new divider, PLLA and MS0 and a PLL reset.
std::vector<RegisterWrite> stepWrites(const Plan& from, const Plan& to);

// CLK0 off (disabled and powered down), and on again as `settings` drive it.
std::vector<RegisterWrite> outputOffWrites();
std::vector<RegisterWrite> outputOnWrites(const Settings& settings);

// The registers `writes` leave, starting from `registers`.
void applyWrites(const std::vector<RegisterWrite>& writes, RegisterFile& registers);

} // namespace orvane::si5351

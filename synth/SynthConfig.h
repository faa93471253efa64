// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chips/ChipTable.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace orvane {

// The top eight bits of every serial load word: W39..W33 always 0, W32 the AD9851's 6x
// reference-clock multiplier enable.
inline constexpr std::string_view kPrefixAllZero = "0000000000000000000000000000000000000000";
inline constexpr std::string_view kPrefixX6 = "0000000100000000000000000000000000000000";

// A 32-bit tuning word's full scale: the word an output at the clock itself would need.
inline constexpr double kTwoPow32 = 4294967296.0;

// The fastest reference clock a tuning word still places to the hertz: beyond 2^32 Hz one step of
// the word is more than a hertz, and far beyond it every frequency's word rounds down to 0.
inline constexpr float kHighestClockMHz = 4294.967296f;

// Whether a clock can drive the tuning word: above 0 and at most kHighestClockMHz (NaN is not).
constexpr bool usableClock(float mhz)
{
    return mhz > 0.0f && mhz <= kHighestClockMHz;
}

// Which port, which chip, which clock and which output scaling the synthesizer link works with.
struct SynthConfig {
    int portBase = 888;
    // The AD9850 or, when false, the AD9851; asked only when no other chip is chosen.
    bool is9850 = true;
    // One of the chips DDS_Chip names (AD9833, AD9834); none for the AD9850 and AD9851.
    std::optional<ChipKind> ddsChip;
    float refClockMHz = 100.0f; // effective clock at the tuning-word input, 6x included
    bool customClock = false;
    bool x6 = false; // the AD9851's 6x multiplier selected in the Reference Oscillator dialog
    std::string_view controlPrefix = kPrefixAllZero;
    short outputMultiplier = 1;
    // The oscillator on the card as measured, in millihertz, before the AD9851's 6x. Kept apart
    // from the nominal clock above, which the menus and the dialog own; none, and the nominal
    // clock is used exactly as it always was.
    std::optional<std::int64_t> measuredReferenceMilliHz;

    friend bool operator==(const SynthConfig&, const SynthConfig&) = default;
};

// The chip the configuration drives.
constexpr ChipKind chipOf(const SynthConfig& config)
{
    return config.ddsChip.value_or(config.is9850 ? ChipKind::AD9850 : ChipKind::AD9851);
}

} // namespace orvane

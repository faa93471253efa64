// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "synth/portio/CardChip.h"

#include <optional>
#include <span>
#include <string_view>

namespace orvane {

// How a chip takes its frequency over the card's three lines.
enum class ChipWire {
    LoadWord40, // the 40-bit serial load word, W0 first on W_CLK's rising edges, taken at FQ_UD
    Frames16,   // 16-bit frames, MSB first on W_CLK (SCLK) falling edges, framed by FQ_UD (FSYNC)
    I2c,        // registers on the I2C bus the port offers (the Si5351A's CLK0)
};

// What the panel's power-on and standby do to the chip while the card's supply stays on.
enum class ChipQuiet {
    ZeroWord,      // an all-zero word: the output goes to 0 Hz
    ResetAndSleep, // power-on holds the chip in reset; standby and power-off add the sleep bits
    OutputOff,     // the output is switched off, and on again by the next load
};

// One chip as the program knows it.
struct ChipSpec {
    ChipKind kind;
    std::string_view menuName; // the DDS Chip item's caption
    std::string_view itemName; // the item's object name
    // The value of DDS_Chip; empty for the AD9850 and AD9851, which 9850_Checked tells apart.
    std::string_view settingsToken;
    // The master clocks the Standard item offers, at the tuning-word input (the AD9851's 30 MHz
    // crystal times 6); the first is the one the chip item selects.
    std::span<const float> standardClocksMHz;
    int wordBits; // the frequency tuning word's width
    ChipWire wire;
    ChipQuiet quiet;
    // The output it can make: from lowestOutputHz up to (not reaching) highestClockShare times
    // the master clock. The AD9850/AD9851's limit is their 32-bit word's own; the Si5351A's
    // are its PLL's and dividers' (synth/si5351), whatever its crystal.
    double lowestOutputHz;
    double highestClockShare;
    bool outputMultiplier; // the Output Mode's X2/X4 scale what the chip makes
    bool sixTimesOption;   // the Reference Oscillator dialog's X1/X6 choice (the AD9851's PLL)
};

// Every chip, in the order of the DDS Chip menu.
std::span<const ChipSpec> chipTable();
const ChipSpec& chipSpec(ChipKind kind);
// The chip DDS_Chip names (matched without regard to case); none for an unknown token.
std::optional<ChipKind> chipFromToken(std::string_view token);

} // namespace orvane

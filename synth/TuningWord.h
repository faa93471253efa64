// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SynthConfig.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvane {

// The output frequency in MHz for a displayed frequency: the IF offset and the VFO correction
// added, mirrored below the offset's mirror point when the offset is negative.
double calcVfoFreq(double displayHz, std::int32_t bandOffset, std::int32_t bandCorrection);

// Why a load was not sent. The chip keeps its last word in each case.
enum class LoadRefusal {
    None,
    ClockNotPositive,  // reference clock of 0 MHz or below
    NegativeFrequency, // the correction outweighs the rest
    AboveClock,        // output at or above the reference clock: no 32-bit tuning word
    BelowChipRange,    // below the lowest output the chip makes
    AboveChipRange,    // at or above the highest output the chip makes (half its clock)
    PortOutOfRange,    // the port's address is not a port base
    PortNotWritten,    // the port did not take the writes (its backend has said why)
    CrystalOutOfRange, // no PLL setting reaches the output from this crystal (Si5351A)
};

// One line for the user.
std::string_view describe(LoadRefusal refusal);

// floor(2^32 x (multiplier x MHz) / clock), in exactly that grouping in double arithmetic. The
// nominal clock is a single widened to double; a measured one is a double of its own.
// The raw value: callers check it with refusalFor() before using it.
double tuningWord(double vfoFreqMHz, short outputMultiplier, double clockMHz);

// Why this tuning problem cannot be loaded, or None.
LoadRefusal refusalFor(double vfoFreqMHz, double tuningWord, double clockMHz);

// The 40-character word, most significant bit first: the prefix's first characters, then the
// tuning word's binary digits. Only for tuning words in [0, 2^32).
std::string serialLoadWord(double tuningWord, std::string_view controlPrefix);

// The serial load word split up; cell k holds character k + 1 (cell 0 is W39, cell 39 is W0).
using LoadCells = std::array<char, 40>;
LoadCells splitLoadCells(std::string_view serialLoadWord);

} // namespace orvane

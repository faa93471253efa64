// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CardChip.h"

#include <cstdint>
#include <optional>
#include <string>

namespace orvane {

// The frequency a chip that took the 40-bit `word` makes from the oscillator `referenceHz` (none:
// the standard crystals, 100 MHz, or 30 MHz when W32 turns the 6x on), the 6x applied when W32
// asks for it.
double outputHzFor(std::uint64_t word, std::optional<double> referenceHz);

// The oscillator on an AD9833's or AD9834's MCLK pin: `referenceHz`, or when none the standard
// one, 25 MHz for the AD9833 and 75 MHz for the AD9834.
double masterClockHz(ChipKind chip, std::optional<double> referenceHz);

// "12345678.901": an output in the logs' form, hertz to the millihertz.
std::string outputText(double hertz);

} // namespace orvane

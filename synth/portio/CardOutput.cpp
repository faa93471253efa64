// SPDX-License-Identifier: GPL-3.0-or-later
#include "CardOutput.h"

#include "synth/SynthConfig.h"

#include <cstdio>

namespace orvane {

namespace {
constexpr double kStandardCrystalHz = 100e6;
constexpr double kStandardCrystal6xHz = 30e6;
} // namespace

double outputHzFor(std::uint64_t word, std::optional<double> referenceHz)
{
    const bool sixTimes = (word >> 32) & 1;
    const double crystal =
        referenceHz.value_or(sixTimes ? kStandardCrystal6xHz : kStandardCrystalHz);
    return static_cast<std::uint32_t>(word) * (sixTimes ? crystal * 6.0 : crystal) / kTwoPow32;
}

std::string outputText(double hertz)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.3f", hertz);
    return text;
}

} // namespace orvane

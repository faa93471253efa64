// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ad983x.h"

#include <cmath>

namespace orvane::ad983x {

namespace {
constexpr double kTwoPow28 = 268435456.0;
}

// Rounds to the nearest step rather than truncating, then keeps 28 bits. Example: 1 MHz at a 25
// MHz clock gives 268435456 / 25 = 10737418.24, so 10737418.
std::uint32_t tuningWord(double outputMHz, double clockMHz)
{
    return static_cast<std::uint32_t>(std::llround(kTwoPow28 * outputMHz / clockMHz)) & kWordMask;
}

std::array<std::uint16_t, 3> loadFrames(std::uint32_t word)
{
    // Each half carries the FREQ0 address in its top two bits, and kHalfMask keeps the 14 data
    // bits from reaching them. The low half is sent before the high half.
    return {kB28, static_cast<std::uint16_t>(kFreq0 | (word & kHalfMask)),
            static_cast<std::uint16_t>(kFreq0 | ((word >> 14) & kHalfMask))};
}

std::array<std::uint16_t, 4> resetFrames()
{
    return {kB28 | kReset, kFreq0, kFreq0, kPhase0};
}

std::array<std::uint16_t, 1> sleepFrames()
{
    return {kB28 | kReset | kSleep1 | kSleep12};
}

std::string frameText(std::span<const std::uint16_t> frames)
{
    std::string text;
    for (std::uint16_t frame : frames) {
        if (!text.empty())
            text += ' ';
        // Bit 15 comes first, so the frame kB28 alone reads 0010000000000000.
        for (int bit = 15; bit >= 0; --bit)
            text += ((frame >> bit) & 1) ? '1' : '0';
    }
    return text;
}

} // namespace orvane::ad983x

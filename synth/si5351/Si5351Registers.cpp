// SPDX-License-Identifier: GPL-3.0-or-later
#include "Si5351Registers.h"

namespace orvane::si5351 {

namespace {
constexpr std::uint8_t kSourceMask = 0x0c;
constexpr std::uint8_t kMultisynthFromPllB = 0x20;
constexpr std::uint8_t kPllAFromClockIn = 0x04;
} // namespace

Block encodeBlock(const Parameters& parameters, std::uint8_t rField)
{
    const std::uint32_t p1 = parameters.p1;
    const std::uint32_t p2 = parameters.p2;
    const std::uint32_t p3 = parameters.p3;
    return {static_cast<std::uint8_t>(p3 >> 8),
            static_cast<std::uint8_t>(p3),
            static_cast<std::uint8_t>(rField | ((p1 >> 16) & 0x03)),
            static_cast<std::uint8_t>(p1 >> 8),
            static_cast<std::uint8_t>(p1),
            static_cast<std::uint8_t>(((p3 >> 12) & 0xf0) | ((p2 >> 16) & 0x0f)),
            static_cast<std::uint8_t>(p2 >> 8),
            static_cast<std::uint8_t>(p2)};
}

Parameters decodeBlock(const Block& b)
{
    Parameters p;
    p.p3 = (std::uint32_t{b[5] & 0xf0u} << 12) | (std::uint32_t{b[0]} << 8) | b[1];
    p.p1 = (std::uint32_t{b[2] & 0x03u} << 16) | (std::uint32_t{b[3]} << 8) | b[4];
    p.p2 = (std::uint32_t{b[5] & 0x0fu} << 16) | (std::uint32_t{b[6]} << 8) | b[7];
    return p;
}

std::uint8_t rField(int rDivider)
{
    std::uint8_t exponent = 0;
    while (exponent < 7 && (1 << exponent) < rDivider)
        ++exponent;
    return static_cast<std::uint8_t>(exponent << 4);
}

std::uint8_t clock0Control(const Settings& settings)
{
    return static_cast<std::uint8_t>(kMultisynthInteger | kSourceOwnMultisynth |
                                     static_cast<std::uint8_t>(settings.drive));
}

std::uint8_t crystalLoad(LoadCapacitance load)
{
    // Bits 5:0 must be written as 010010.
    return static_cast<std::uint8_t>((static_cast<std::uint8_t>(load) << 6) | 0x12);
}

std::int64_t ExactHertz::milliHertz() const
{
    const Wide scaled = numerator * 1000;
    return static_cast<std::int64_t>((2 * scaled + denominator) / (2 * denominator));
}

bool ExactHertz::within(std::int64_t milliHz, std::int64_t toleranceMilliHz) const
{
    Wide difference = numerator * 1000 - Wide{milliHz} * denominator;
    if (difference < 0)
        difference = -difference;
    return difference <= Wide{toleranceMilliHz} * denominator;
}

std::optional<ExactHertz> clock0Frequency(const RegisterFile& registers,
                                          std::int64_t crystalMilliHz)
{
    const std::uint8_t control = registers[kClock0Control];
    if ((registers[kOutputEnable] & 1) || (control & kClockPowerDown) ||
        (control & kSourceMask) != kSourceOwnMultisynth || (control & kMultisynthFromPllB) ||
        (registers[kPllInputSource] & kPllAFromClockIn) || crystalMilliHz <= 0)
        return std::nullopt;
    const auto block = [&](std::uint8_t first) {
        Block b;
        for (int i = 0; i < kBlockSize; ++i)
            b[static_cast<std::size_t>(i)] = registers[static_cast<std::size_t>(first + i)];
        return b;
    };
    const Parameters pll = decodeBlock(block(kPllA));
    const Block msBlock = block(kMultisynth0);
    const Parameters ms = decodeBlock(msBlock);
    if (pll.p3 == 0 || ms.p3 == 0)
        return std::nullopt;
    const int rDivider = 1 << ((msBlock[2] >> 4) & 0x07);
    // PLL: crystal * (p1 + 512 + p2/p3) / 128; MS0: (p1 + 512 + p2/p3) / 128, or 4.
    const Wide pllNumerator = (Wide{pll.p1} + 512) * pll.p3 + pll.p2;
    const Wide pllDenominator = Wide{128} * pll.p3;
    Wide msNumerator = (Wide{ms.p1} + 512) * ms.p3 + ms.p2;
    Wide msDenominator = Wide{128} * ms.p3;
    if ((msBlock[2] & kDivideBy4) == kDivideBy4) {
        msNumerator = 4;
        msDenominator = 1;
    }
    ExactHertz out;
    out.numerator = Wide{crystalMilliHz} * pllNumerator * msDenominator;
    out.denominator = Wide{1000} * pllDenominator * msNumerator * rDivider;
    return out;
}

} // namespace orvane::si5351

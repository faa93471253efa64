// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Si5351A's registers as its datasheet and application note lay them out: the three
// parameters every multisynth (the PLL's feedback divider and each output's divider) is given
// by, their eight-register blocks, and the frequency a register file makes. No toolkit.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace orvane::si5351 {

// Register numbers.
inline constexpr std::uint8_t kOutputEnable = 3; // bit n set: CLKn disabled
inline constexpr std::uint8_t kPllInputSource = 15;
inline constexpr std::uint8_t kClock0Control = 16; // CLK0..CLK7 control at 16..23
inline constexpr std::uint8_t kPllA = 26;          // MSNA, eight registers
inline constexpr std::uint8_t kMultisynth0 = 42;   // MS0 and R0, eight registers
inline constexpr std::uint8_t kSpreadSpectrum = 149;
inline constexpr std::uint8_t kPllReset = 177;
inline constexpr std::uint8_t kCrystalLoad = 183;

inline constexpr int kOutputCount = 8;
inline constexpr int kBlockSize = 8;

// CLKn control bits.
inline constexpr std::uint8_t kClockPowerDown = 0x80;
inline constexpr std::uint8_t kMultisynthInteger = 0x40;
inline constexpr std::uint8_t kSourceOwnMultisynth = 0x0c;
inline constexpr std::uint8_t kResetPllA = 0x20;
// MS0's divide-by-4 field: both bits set together with P1 = P2 = 0.
inline constexpr std::uint8_t kDivideBy4 = 0x0c;

// The crystal's load capacitance the chip provides, and CLK0's drive current.
enum class LoadCapacitance : std::uint8_t { Pf6 = 1, Pf8 = 2, Pf10 = 3 };
enum class DriveStrength : std::uint8_t { Ma2 = 0, Ma4 = 1, Ma6 = 2, Ma8 = 3 };

struct Settings {
    LoadCapacitance load = LoadCapacitance::Pf10;
    DriveStrength drive = DriveStrength::Ma8;
    std::uint8_t address = 0x60;
    friend bool operator==(const Settings&, const Settings&) = default;
};

// A multisynth's parameters: it divides (or, as the PLL's feedback, multiplies) by
// (p1 + 512 + p2 / p3) / 128. p1 has 18 bits, p2 and p3 20, p2 < p3.
struct Parameters {
    std::uint32_t p1 = 0;
    std::uint32_t p2 = 0;
    std::uint32_t p3 = 1;
    friend bool operator==(const Parameters&, const Parameters&) = default;
};

using Block = std::array<std::uint8_t, kBlockSize>;

// The eight registers of a multisynth; `rField` is what the third one carries above P1's top
// bits (an output's R divider and divide-by-4 field; 0 for a PLL).
Block encodeBlock(const Parameters& parameters, std::uint8_t rField = 0);
Parameters decodeBlock(const Block& block);

// The R divider's field for 1, 2, 4 ... 128, placed in the third register of an output block.
std::uint8_t rField(int rDivider);

// CLK0's control register: on, fed by its own multisynth from PLLA, integer mode.
std::uint8_t clock0Control(const Settings& settings);
// The crystal load register: the capacitance in bits 7:6, the reserved pattern below.
std::uint8_t crystalLoad(LoadCapacitance load);

// A block of consecutive registers written in one transfer, from `first` on.
struct RegisterWrite {
    std::uint8_t first;
    std::vector<std::uint8_t> bytes;
    friend bool operator==(const RegisterWrite&, const RegisterWrite&) = default;
};

// Wide enough for the exact products of a crystal in millihertz and the parameters of two
// multisynths.
__extension__ typedef __int128 Wide;

// A frequency as an exact fraction of hertz.
struct ExactHertz {
    Wide numerator;
    Wide denominator;
    // Rounded to the nearest millihertz.
    std::int64_t milliHertz() const;
    // Whether it lies within `toleranceMilliHz` of `milliHz`, exactly.
    bool within(std::int64_t milliHz, std::int64_t toleranceMilliHz) const;
};

using RegisterFile = std::array<std::uint8_t, 256>;

// What CLK0 puts out from `registers` with a crystal of `crystalMilliHz`, computed as the
// datasheet defines it: PLLA (the crystal times MSNA), divided by MS0 and by R0. Nothing when
// CLK0 is off (powered down or disabled) or not fed by MS0 from the crystal's PLLA.
std::optional<ExactHertz> clock0Frequency(const RegisterFile& registers,
                                          std::int64_t crystalMilliHz);

} // namespace orvane::si5351

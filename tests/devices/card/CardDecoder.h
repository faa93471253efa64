// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "synth/portio/PinMap.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace orvane::devices {

// The card's lines at one moment: bit n is the level of CardLine n (PinMap.h's order).
using CardLevels = std::uint16_t;

constexpr CardLevels levelOf(CardLine line)
{
    return static_cast<CardLevels>(1u << static_cast<unsigned>(line));
}

// The card's lines from an adapter's pin levels, through the wiring between them. A card wired
// without a power line runs on its own supply: always powered.
CardLevels cardLevelsFromPins(const PinMap& wiring, std::uint64_t pins);

// The card's lines from a PC parallel port's latches: D0 data, D1 W_CLK, D2 FQ_UD, D3..D6 band
// lines 1..4, and pin 1 (control bit 0, inverted by the port) the supply.
CardLevels cardLevelsFromPort(std::uint8_t data, std::uint8_t control);

// Time on the wire, in picoseconds since the emulation began.
using Picoseconds = std::int64_t;

// The minimum times of the AD9850's and AD9851's serial interface (the two datasheets give the
// same figures), in picoseconds.
struct ChipTiming {
    Picoseconds dataSetup = 3500;        // data stable before W_CLK rises
    Picoseconds dataHold = 3500;         // data kept after W_CLK rises
    Picoseconds clockHigh = 3500;        // W_CLK high
    Picoseconds clockLow = 3500;         // W_CLK low
    Picoseconds updateHigh = 7000;       // FQ_UD high
    Picoseconds updateLow = 7000;        // FQ_UD low
    Picoseconds updateAfterClock = 7000; // FQ_UD rising after the last W_CLK rising edge
};

// What the DDS chip and the band-filter switch on the card make of their lines, told as one
// event a line: the 40-bit words the chip takes, the supply, the band the filters hold at each
// update, and every edge that comes sooner than the chip's datasheet allows. An unpowered chip
// sees nothing and forgets what was shifted into it.
class CardDecoder {
public:
    // `tell` gets each event with its time, e.g. "load tuning=302365697 control=0", and after
    // each load what the chip makes from the oscillator `referenceHz` (none: the standard
    // crystals), e.g. "output 7040000.001 Hz".
    using Tell = std::function<void(Picoseconds, const std::string&)>;
    explicit CardDecoder(Tell tell, ChipTiming timing = {},
                         std::optional<double> referenceHz = std::nullopt);

    // The lines are `levels` from `at` on; times never go back. Lines outside `driven` float
    // and read low (the card's pull-downs); the supply is told the first time it is driven,
    // whatever its level, as that is when a program took charge of it.
    void set(Picoseconds at, CardLevels levels, CardLevels driven = kAllLines);

    static constexpr CardLevels kAllLines = (1u << kCardLines) - 1;
    CardLevels levels() const { return m_levels; }

private:
    void checkAtLeast(Picoseconds at, Picoseconds since, Picoseconds minimum, const char* what);
    void risingClock(Picoseconds at);
    void risingUpdate(Picoseconds at);

    Tell m_tell;
    ChipTiming m_timing;
    std::optional<double> m_referenceHz;
    CardLevels m_levels = 0;
    // When each line last changed; kNever before its first change.
    std::array<Picoseconds, kCardLines> m_changed{};
    Picoseconds m_last = 0;
    bool m_powerDriven = false;
    Picoseconds m_clockRose = kNever;
    std::uint64_t m_shift = 0;
    int m_bits = 0;
    int m_band = -1;

    static constexpr Picoseconds kNever = -(Picoseconds{1} << 62);
};

} // namespace orvane::devices

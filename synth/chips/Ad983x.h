// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

// The AD9833 and AD9834: a 28-bit frequency word, written as 16-bit frames. The top two bits of a
// frame name its register: 00 the control register, 01 FREQ0, 10 FREQ1, 110 PHASE0, 111 PHASE1.
namespace orvane::ad983x {

inline constexpr std::uint16_t kFreq0 = 0x4000;
inline constexpr std::uint16_t kPhase0 = 0xc000;
// Control bits (the register's top two bits are 00).
inline constexpr std::uint16_t kB28 = 1u << 13; // FREQ takes a whole word in two writes, LSBs first
inline constexpr std::uint16_t kReset = 1u << 8;   // phase accumulator held at 0: mid-scale output
inline constexpr std::uint16_t kSleep1 = 1u << 7;  // internal clock off
inline constexpr std::uint16_t kSleep12 = 1u << 6; // the DAC powered down

inline constexpr std::uint32_t kWordMask = (1u << 28) - 1;
inline constexpr std::uint16_t kHalfMask = (1u << 14) - 1;

// round(2^28 x MHz / clock): the nearest word, so that the output is within half a step of the
// frequency asked for. Only for outputs in [0, clock / 2).
std::uint32_t tuningWord(double outputMHz, double clockMHz);

// A frequency load: the control word (B28 on, out of reset and sleep), then FREQ0's 14 low bits
// and its 14 high bits. The chip changes frequency with the second half, never in between.
std::array<std::uint16_t, 3> loadFrames(std::uint32_t word);
// A freshly powered chip: held in reset with B28 on, FREQ0 and PHASE0 cleared. The first load
// lets it run.
std::array<std::uint16_t, 4> resetFrames();
// Standby and switching off: reset with the clock stopped and the DAC powered down, so the
// output carries no signal even if the chip's supply is not the card's switched one.
std::array<std::uint16_t, 1> sleepFrames();

// Frames in the binary word readout's form: 16 digits each, MSB first, separated by blanks.
std::string frameText(std::span<const std::uint16_t> frames);

} // namespace orvane::ad983x

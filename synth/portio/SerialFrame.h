// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

namespace orvane {

// The data-port bytes of one 16-bit frame for a chip with a three-wire serial port on the
// card's lines (AD9833, AD9834): D0 SDATA, D1 (W_CLK) as SCLK, D2 (FQ_UD) as FSYNC, both idle
// high, `bandCode` on D3..D6 throughout. FSYNC falls with SCLK high; each bit, MSB first, is put
// on D0 as SCLK rises and taken as SCLK falls, so set-up and hold are a whole write each; the
// last byte raises SCLK and FSYNC together, back to idle with D0 holding the last bit.
using FrameWrites = std::array<std::uint8_t, 33>;

constexpr std::uint8_t kFrameClock = 2;
constexpr std::uint8_t kFrameSync = 4;

// Idle: SCLK and FSYNC high; a frame must start from here for FSYNC's fall to begin it.
constexpr std::uint8_t frameIdle(int bandCode, int dataBit)
{
    return static_cast<std::uint8_t>(bandCode | dataBit | kFrameClock | kFrameSync);
}

constexpr FrameWrites frameWrites(std::uint16_t frame, int bandCode)
{
    FrameWrites writes{};
    std::size_t at = 0;
    int bit = 0;
    for (int position = 15; position >= 0; --position) {
        bit = (frame >> position) & 1;
        writes[at++] = static_cast<std::uint8_t>(bandCode | bit | kFrameClock); // FSYNC low
        writes[at++] = static_cast<std::uint8_t>(bandCode | bit);               // SCLK falls
    }
    writes[at] = frameIdle(bandCode, bit);
    return writes;
}

} // namespace orvane

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "synth/portio/PinMap.h"
#include "synth/portio/PortIo.h"

#include <cstdint>

namespace orvane::test {

// The port's data and control latches that give these pin levels: what a card on the wire sees,
// for decoding an adapter's output in the simulated card.
struct PortLatches {
    std::uint8_t data = 0;
    std::uint8_t control = kControlCardOff;
};

// Each latch bit is found by the pins it drives, so that which bit drives which line is said once,
// in PinMap.
inline PortLatches latchesFromPins(const PinMap& map, std::uint64_t levels)
{
    PortLatches latches;
    for (unsigned bit = 0; bit < 8; ++bit) {
        const std::uint8_t data = static_cast<std::uint8_t>(1u << bit);
        if (levels & pinLevels(map, data, kControlCardOff))
            latches.data = static_cast<std::uint8_t>(latches.data | data);
    }
    if (levels & pinLevels(map, 0, 0))
        latches.control = 0;
    return latches;
}

} // namespace orvane::test

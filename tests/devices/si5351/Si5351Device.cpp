// SPDX-License-Identifier: GPL-3.0-or-later
#include "Si5351Device.h"

#include <cmath>

namespace orvane::devices {

// Builds the model from the asked reference (25 MHz when unset) times 1000, so 25e6 becomes
// 25,000,000,000, and has it log each event.
Si5351Device::Si5351Device()
    : m_chip(std::llround(referenceAsked().value_or(25e6) * 1000),
             [](const std::string& event) { record(now(), event); })
{
}

bool Si5351Device::write(std::uint8_t address, std::span<const std::uint8_t> transfer)
{
    // Any address but 0x60 reaches no register and reports no acknowledgement.
    if (address != kAddress)
        return false;
    m_chip.write(transfer);
    return true;
}

} // namespace orvane::devices

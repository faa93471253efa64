// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace orvane {

// How one write on the bus went.
enum class I2cResult {
    Sent,     // the device acknowledged every byte
    Nack,     // no device answered at the address, or it refused a byte
    BusFault, // the bus is stuck (a line held low) or timed out
    Gone,     // there is no bus: no node, no permission, the adapter unplugged
};

// The one road to an I2C device: a block of registers written in one transfer (the device's
// register pointer, then the bytes, which it takes into consecutive registers).
class I2cBus {
public:
    virtual ~I2cBus() = default;
    virtual I2cResult write(std::uint8_t address, std::uint8_t firstRegister,
                            std::span<const std::uint8_t> bytes) = 0;
    // Whether the device on it is the simulated one rather than hardware.
    virtual bool simulated() const { return false; }
};

// How a bus tells the user, once, why a write did not reach the device.
using I2cNotice = std::function<void(const std::string&)>;

} // namespace orvane

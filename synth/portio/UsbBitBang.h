// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AdapterFault.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace orvane {

// An FT232R/FT232H adapter on the USB bus.
struct UsbAdapter {
    std::string description; // the product string, e.g. "FT232R USB UART"
    std::string serial;
    std::string busPath; // bus and port numbers, e.g. "1-1.2": stays with the socket
    // Why its strings could not be read (no permission, in use); it is listed anyway.
    AdapterFault fault = AdapterFault::None;
};

// The few libftdi calls the USB backend makes, as a seam: the program uses libFtdiBitBang(),
// tests a recorder.
class UsbBitBang {
public:
    virtual ~UsbBitBang() = default;
    virtual std::vector<UsbAdapter> list() = 0;
    // Opens `adapter`, one the last list() found, in asynchronous bit-bang mode with the pins in
    // `outputs` driven, first to `levels`, and pin states clocked out at `statesPerSecond`. The
    // bus is not looked at again: a look asks every device on it for its strings.
    virtual AdapterStatus open(const UsbAdapter& adapter, std::uint8_t outputs, std::uint8_t levels,
                               int statesPerSecond) = 0;
    // The pin states, one byte each, in one USB transfer.
    virtual AdapterStatus write(const std::vector<std::uint8_t>& states) = 0;
    virtual void close() = 0;
};

std::unique_ptr<UsbBitBang> libFtdiBitBang();

} // namespace orvane

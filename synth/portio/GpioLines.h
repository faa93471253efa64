// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AdapterFault.h"

#include <memory>
#include <string>
#include <vector>

namespace orvane {

// A GPIO chip of the Linux character device (/dev/gpiochipN).
struct GpioChip {
    std::string name;  // "gpiochip0"
    std::string label; // the driver's label, e.g. "pinctrl-bcm2711"
    int lines = 0;
    AdapterFault fault = AdapterFault::None; // why it could not be opened to read the above
};

// The few libgpiod calls the GPIO backend makes, as a seam: the program uses libGpiodLines(),
// tests a recorder.
class GpioLines {
public:
    virtual ~GpioLines() = default;
    virtual std::vector<GpioChip> list() = 0;
    // Requests the lines `offsets` of `chip` as outputs under our consumer name, first at `levels`
    // (one per offset, 0 or 1).
    virtual AdapterStatus open(const std::string& chip, const std::vector<unsigned>& offsets,
                               const std::vector<int>& levels) = 0;
    // Sets all requested lines at once.
    virtual AdapterStatus set(const std::vector<int>& levels) = 0;
    virtual void close() = 0;
};

// `consumer` is the name the kernel shows for our lines (gpioinfo).
std::unique_ptr<GpioLines> libGpiodLines(const std::string& consumer);

} // namespace orvane

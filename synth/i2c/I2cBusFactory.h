// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "I2cBus.h"
#include "synth/portio/PortIoFactory.h"

#include <memory>

namespace orvane {

// The I2C bus an Si5351A is reached on, from the same options as the port: i2c, Linux's i2c-dev
// node (ORVANE_PORT_DEVICE, /dev/i2c-1 without one); mpsse, an FT232H (ORVANE_PORT_DEVICE: its
// serial number or bus path) at ORVANE_I2C_KHZ, 100 or 400 (400 without one); sim, and auto
// where the kernel offers no /dev/i2c-1, the simulated chip. The parallel-port and bit-bang
// backends have no I2C bus: every write through it is refused and said once.
std::unique_ptr<I2cBus> openI2cBus(const PortIoOptions& options, const I2cNotice& notice);

// The I2C bus speed ORVANE_I2C_KHZ asks for; anything but 100 and 400 is said and 400 used.
int i2cKiloHertz(const I2cNotice& notice);

} // namespace orvane

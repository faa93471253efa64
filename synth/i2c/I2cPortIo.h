// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "synth/portio/PortIoFactory.h"

#include <memory>

namespace orvane {

// The backend the options name (openBackend) with the I2C bus they name beside it (openI2cBus),
// and the Si5351A on that bus: the card's lines go to the backend, the Si5351A's loads to the
// bus. The panel opens its port this way.
std::unique_ptr<PortIo> openPortAndBus(const PortIoOptions& options, const PortNotice& notice);

} // namespace orvane

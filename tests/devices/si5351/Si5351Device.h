// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "synth/si5351/Si5351Model.h"
#include "tests/devices/card/Emulation.h"

namespace orvane::devices {

// The Si5351A module every emulated I2C bus carries at 0x60, its crystal the one
// ORVANE_EMULATE_REFERENCE_HZ names (25 MHz without), telling the log what CLK0 makes and every
// PLL reset, stamped with the log's clock.
class Si5351Device {
public:
    static constexpr std::uint8_t kAddress = 0x60;

    Si5351Device();
    // One write transfer to `address`: false when nothing there acknowledges it.
    bool write(std::uint8_t address, std::span<const std::uint8_t> transfer);
    // The module lost its supply: the registers are back at their power-up values.
    void powerUp() { m_chip.powerUp(); }

private:
    si5351::Si5351Model m_chip;
};

} // namespace orvane::devices

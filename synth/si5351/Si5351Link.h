// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Si5351Plan.h"
#include "synth/i2c/I2cBus.h"

#include <optional>

namespace orvane::si5351 {

// The Si5351A on an I2C bus, CLK0 as the VFO. The first load sets the chip up from scratch;
// later ones send only what changed. Whatever does not reach the chip (a NACK, a stuck bus, the
// adapter gone) makes the next load set it up from scratch again: it may have lost its supply
// in the meantime.
class Si5351Link {
public:
    Si5351Link(I2cBus& bus, const Settings& settings) : m_bus(bus), m_settings(settings) {}

    // CLK0 to `milliHz` from a crystal of `crystalMilliHz`; none, and nothing sent, when the
    // chip cannot make it (canMake()).
    std::optional<I2cResult> tune(std::int64_t milliHz, std::int64_t crystalMilliHz);
    // CLK0 off and on again (standby and power), where the last load left it. Off is sent even
    // before any load (a chip left running by another program goes quiet); on before any load
    // has nothing to switch on: the first load brings the output up.
    I2cResult setOutput(bool on);
    bool outputOn() const { return m_on; }
    // New load capacitance, drive strength or address: the next load sets the chip up anew.
    void setSettings(const Settings& settings);

    const std::optional<Plan>& plan() const { return m_plan; }
    // How many of the writes so far reset the PLL.
    int pllResets() const { return m_pllResets; }

    static bool canMake(std::int64_t milliHz, std::int64_t crystalMilliHz)
    {
        return planFor(milliHz, crystalMilliHz).has_value();
    }

private:
    I2cResult send(const std::vector<RegisterWrite>& writes);

    I2cBus& m_bus;
    Settings m_settings;
    std::optional<Plan> m_plan; // what the chip holds; none until set up
    bool m_on = true;
    int m_pllResets = 0;
};

} // namespace orvane::si5351

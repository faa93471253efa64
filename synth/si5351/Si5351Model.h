// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Si5351Registers.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace orvane::si5351 {

// An Si5351A as its I2C interface sees it: every write transfer sets the register pointer with
// its first byte and fills consecutive registers with the rest. After each transfer it tells
// what changed on CLK0 ("output <hertz.mmm> Hz", "output off") and every PLL reset ("pll reset
// A"), the output worked out from the registers as the datasheet defines it. The simulated card
// and the emulated devices both use it.
class Si5351Model {
public:
    using Tell = std::function<void(const std::string&)>;

    Si5351Model(std::int64_t crystalMilliHz, Tell tell);

    // One write transfer, the register pointer first.
    void write(std::span<const std::uint8_t> transfer);
    // Back to the power-up registers (outputs disabled and powered down).
    void powerUp();

    const RegisterFile& registers() const { return m_registers; }
    // CLK0 in millihertz, rounded; none while it is off.
    std::optional<std::int64_t> outputMilliHz() const { return m_output; }
    int pllResets() const { return m_pllResets; }

private:
    std::optional<std::int64_t> outputNow() const;

    std::int64_t m_crystal;
    Tell m_tell;
    RegisterFile m_registers{};
    std::optional<std::int64_t> m_output;
    int m_pllResets = 0;
};

// "14200000.000": millihertz in the logs' form.
std::string milliHertzText(std::int64_t milliHz);

} // namespace orvane::si5351

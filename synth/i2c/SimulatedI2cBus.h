// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "I2cBus.h"
#include "synth/portio/SimulatedCard.h"
#include "synth/si5351/Si5351Model.h"

#include <memory>

namespace orvane {

class TraceFile;

// The simulated card on an I2C bus: an Si5351A at 0x60 with the crystal of the setup (25 MHz
// without one). Its log gets "<µs> output <hertz.mmm> Hz" whenever CLK0 changes and
// "<µs> pll reset A" for every PLL reset. Nothing answers at any other address.
class SimulatedI2cBus final : public I2cBus {
public:
    static constexpr std::uint8_t kAddress = 0x60;
    static constexpr double kStandardCrystalHz = 25e6;

    explicit SimulatedI2cBus(const SimCardSetup& setup = {}, const I2cNotice& notice = {});
    ~SimulatedI2cBus() override;

    I2cResult write(std::uint8_t address, std::uint8_t firstRegister,
                    std::span<const std::uint8_t> bytes) override;
    bool simulated() const override { return true; }
    const si5351::Si5351Model& chip() const { return m_chip; }

private:
    std::unique_ptr<TraceFile> m_log;
    si5351::Si5351Model m_chip;
};

} // namespace orvane

// SPDX-License-Identifier: GPL-3.0-or-later
#include "SimulatedI2cBus.h"

#include "synth/portio/TraceFile.h"

#include <cmath>
#include <vector>

namespace orvane {

SimulatedI2cBus::SimulatedI2cBus(const SimCardSetup& setup, const I2cNotice& notice)
    : m_log(setup.logPath.empty()
                ? nullptr
                : std::make_unique<TraceFile>(setup.logPath, TraceFile::Mode::Append, notice)),
      m_chip(std::llround(setup.referenceHz.value_or(kStandardCrystalHz) * 1000),
             [this](const std::string& event) {
                 if (!m_log)
                     return;
                 m_log->append(std::to_string(microsSinceProgramStart()) + " " + event + "\n");
                 m_log->flush();
             })
{
}

SimulatedI2cBus::~SimulatedI2cBus() = default;

I2cResult SimulatedI2cBus::write(std::uint8_t address, std::uint8_t firstRegister,
                                 std::span<const std::uint8_t> bytes)
{
    if (address != kAddress)
        return I2cResult::Nack;
    std::vector<std::uint8_t> transfer{firstRegister};
    transfer.insert(transfer.end(), bytes.begin(), bytes.end());
    m_chip.write(transfer);
    return I2cResult::Sent;
}

} // namespace orvane

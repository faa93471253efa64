// SPDX-License-Identifier: GPL-3.0-or-later
#include "I2cBusFactory.h"

#include "I2cDevBus.h"
#include "MpsseI2cBus.h"
#include "SimulatedI2cBus.h"

#include <cstdlib>
#include <unistd.h>

namespace orvane {

namespace {

constexpr const char* kDefaultNode = "/dev/i2c-1";

// A port without an I2C bus on it.
class NoI2cBus final : public I2cBus {
public:
    // The mode is kept only for the message, so the user sees which port choice has no bus.
    NoI2cBus(std::string mode, I2cNotice notice)
        : m_mode(std::move(mode)), m_notice(std::move(notice))
    {
    }
    I2cResult write(std::uint8_t, std::uint8_t, std::span<const std::uint8_t>) override
    {
        // Only the first write says why. Every later write is refused silently, but each still
        // returns Gone and sends nothing.
        if (!m_told && m_notice)
            m_notice("The port " + m_mode +
                     " has no I2C bus for the Si5351A: choose i2c (a Raspberry Pi's I2C pins) "
                     "or mpsse (an FT232H) in the Port dialog or with --port-io. Nothing "
                     "was sent.");
        m_told = true;
        return I2cResult::Gone;
    }

private:
    std::string m_mode;
    I2cNotice m_notice;
    bool m_told = false;
};

} // namespace

int i2cKiloHertz(const I2cNotice& notice)
{
    // Unset or empty means 400 kHz. Only the exact texts "100" and "400" are accepted, so "400 "
    // or "0400" are reported and replaced by 400.
    const char* asked = std::getenv("ORVANE_I2C_KHZ");
    if (!asked || !*asked)
        return 400;
    const std::string text = asked;
    if (text == "100" || text == "400")
        return std::atoi(asked);
    if (notice)
        notice("ORVANE_I2C_KHZ=" + text + " is neither 100 nor 400; the I2C bus runs at 400 kHz.");
    return 400;
}

std::unique_ptr<I2cBus> openI2cBus(const PortIoOptions& options, const I2cNotice& notice)
{
    const std::string& mode = options.mode;
    if (mode == "i2c")
        return std::make_unique<I2cDevBus>(options.device.empty() ? kDefaultNode : options.device,
                                           notice);
    if (mode == "mpsse")
        return std::make_unique<MpsseI2cBus>(options.device, i2cKiloHertz(notice), notice);
    if (mode == "sim")
        return std::make_unique<SimulatedI2cBus>(SimCardSetup::fromEnvironment(notice), notice);
    // auto, and any text isPortIoMode does not accept, tries the kernel's /dev/i2c-1 first and
    // then the simulator if the options allow it. Other recognised modes fall through to NoI2cBus.
    if (mode == "auto" || !isPortIoMode(mode)) {
        // Only existence is checked here. Permission and opening are left to I2cDevBus's first
        // write, which reports them.
        if (::access(kDefaultNode, F_OK) == 0)
            return std::make_unique<I2cDevBus>(kDefaultNode, notice);
        if (options.simulatorFallback)
            return std::make_unique<SimulatedI2cBus>(SimCardSetup::fromEnvironment(notice), notice);
    }
    // Also reached by auto when the node is missing and simulatorFallback is off.
    return std::make_unique<NoI2cBus>(mode, notice);
}

} // namespace orvane

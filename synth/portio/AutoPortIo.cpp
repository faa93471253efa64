// SPDX-License-Identifier: GPL-3.0-or-later
#include "AutoPortIo.h"

namespace orvane {

namespace {
PortNotice withFallback(const PortNotice& notice)
{
    if (!notice)
        return {};
    return [notice](const std::string& why) {
        // What the user needs first comes first, where a narrow status line still shows it.
        notice("Simulated daughtercard in use. " + why);
    };
}
} // namespace

AutoPortIo::AutoPortIo(std::map<std::uint16_t, std::string> ports, const PortNotice& notice,
                       SimCardSetup simulated)
    : m_ppdev(std::move(ports), withFallback(notice)), m_sim(std::move(simulated), notice)
{
}

void AutoPortIo::out32(std::uint16_t port, std::uint8_t value)
{
    m_simulated = false;
    if (m_ppdev.claim(portBaseOf(port))) {
        m_ppdev.out32(port, value);
        if (m_ppdev.wentOut())
            return;
    }
    m_simulated = true;
    m_sim.out32(port, value);
}

} // namespace orvane

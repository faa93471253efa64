// SPDX-License-Identifier: GPL-3.0-or-later
#include "AdapterPortIo.h"

namespace orvane {

namespace {
constexpr std::size_t kPowerOffRow = 0x80;
} // namespace

AdapterPortIo::AdapterPortIo(const PinMap& pins, PortNotice notice)
    : m_pins(pins), m_notice(std::move(notice))
{
    for (std::size_t data = 0; data <= kCardDataLines; ++data) {
        m_levels[data] = pinLevels(pins, static_cast<std::uint8_t>(data), 0);
        m_levels[data | kPowerOffRow] = pinLevels(pins, static_cast<std::uint8_t>(data), 1);
    }
}

std::uint64_t AdapterPortIo::levels() const
{
    return m_levels[(m_data & kCardDataLines) | ((m_control & kControlCardOff) ? kPowerOffRow : 0)];
}

void AdapterPortIo::tell(const std::string& text) const
{
    if (m_notice)
        m_notice(text);
}

bool AdapterPortIo::ready()
{
    if (m_open || !m_tryDue)
        return m_open;
    // Once an event: a sweep with the adapter unplugged does not search the bus at every write.
    m_tryDue = false;
    const AdapterStatus status = open(levels());
    if (!status.ok()) {
        // After "lost", an absent device is what the user already knows.
        const bool known = status.fault == m_told ||
                           (m_told == AdapterFault::Lost && status.fault == AdapterFault::NoDevice);
        if (!known) {
            tell(adapterFaultText(deviceName(), status, advice()));
            m_told = status.fault;
        }
        return false;
    }
    if (m_told != AdapterFault::None)
        tell(deviceName() + " is back; loads reach the card again.");
    m_told = AdapterFault::None;
    m_open = true;
    return true;
}

void AdapterPortIo::out32(std::uint16_t port, std::uint8_t value)
{
    switch (portRegisterOf(port)) {
    case PortRegister::Data: m_data = value; break;
    case PortRegister::Control: m_control = value; break;
    case PortRegister::Status:
    case PortRegister::Unused: m_wentOut = false; return;
    }
    // The latches follow every write even while the device is away, so the first state sent
    // when it is back is the one the panel holds.
    m_wentOut = false;
    if (!ready())
        return;
    const AdapterStatus status = put(levels());
    if (!status.ok())
        return lose(status);
    m_wentOut = true;
}

void AdapterPortIo::flush()
{
    m_tryDue = true;
}

void AdapterPortIo::lose(const AdapterStatus& status)
{
    close();
    m_open = false;
    m_wentOut = false;
    m_told = status.fault;
    tell(adapterFaultText(deviceName(), status, advice()));
}

} // namespace orvane

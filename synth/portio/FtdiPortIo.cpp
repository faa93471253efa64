// SPDX-License-Identifier: GPL-3.0-or-later
#include "FtdiPortIo.h"

#include <algorithm>

namespace orvane {

FtdiPortIo::FtdiPortIo(std::unique_ptr<UsbBitBang> usb, std::string device, const PinMap& pins,
                       PortNotice notice)
    : AdapterPortIo(pins, std::move(notice)), m_usb(std::move(usb)), m_device(std::move(device))
{
    m_adapter.serial = m_device;
}

FtdiPortIo::~FtdiPortIo()
{
    flush();
    close();
}

std::string FtdiPortIo::deviceName() const
{
    std::string name = "USB adapter";
    for (const std::string* part : {&m_adapter.description, &m_adapter.serial}) {
        if (!part->empty())
            name += " " + *part;
    }
    return name;
}

AdapterStatus FtdiPortIo::open(std::uint64_t levels)
{
    if (wiredPins(pinMap()) >> (kHighestUsbPin + 1))
        return {AdapterFault::Failed, "the pin map names a pin above D7"};
    const std::vector<UsbAdapter> found = m_usb->list();
    const auto chosen = std::find_if(found.begin(), found.end(), [&](const UsbAdapter& a) {
        return m_device.empty() || a.serial == m_device || a.busPath == m_device;
    });
    if (chosen == found.end()) {
        // An adapter whose strings could not be read may be the one asked for: its fault (no
        // permission, most often) is what keeps it from being found.
        const auto unread = std::find_if(found.begin(), found.end(), [](const UsbAdapter& a) {
            return a.fault != AdapterFault::None;
        });
        if (unread != found.end())
            return {unread->fault, "the adapter at USB socket " + unread->busPath +
                                       " could not be asked for its serial number"};
        return {AdapterFault::NoDevice, {}};
    }
    m_adapter = *chosen;
    // Said once: after an adapter is lost and found again the user already knows.
    if (m_device.empty() && found.size() > 1 && !m_toldSeveral) {
        m_toldSeveral = true;
        tell("Several USB adapters found; using " + deviceName() +
             ". Choose one in Program > Port > USB Adapter or GPIO.");
    }
    return m_usb->open(m_adapter, static_cast<std::uint8_t>(wiredPins(pinMap())),
                       static_cast<std::uint8_t>(levels), kStatesPerSecond);
}

AdapterStatus FtdiPortIo::put(std::uint64_t levels)
{
    m_states.push_back(static_cast<std::uint8_t>(levels));
    return {};
}

void FtdiPortIo::flush()
{
    AdapterPortIo::flush();
    if (m_states.empty() || !isOpen())
        return;
    const AdapterStatus status = m_usb->write(m_states);
    m_states.clear();
    // A failed transfer on an open adapter means it went away: pulled out, or reset by the
    // kernel.
    if (!status.ok())
        lose({AdapterFault::Lost, status.detail});
}

void FtdiPortIo::close()
{
    m_states.clear();
    if (isOpen())
        m_usb->close();
}

} // namespace orvane

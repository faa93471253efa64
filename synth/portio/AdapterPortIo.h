// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AdapterFault.h"
#include "PinMap.h"
#include "PortIo.h"

#include <array>
#include <cstdint>
#include <string>

namespace orvane {

// What the USB bit-bang and GPIO backends share: one card hangs on the adapter whatever port
// address a program writes, the port's data and control latches become pin levels through the
// pin map, the device is opened at the first write, and every fault is told once, plainly. A
// device that failed or went away is tried again at the first write of each later event, so a
// load made after plugging it in again reaches the card, carrying the power state the panel
// holds.
class AdapterPortIo : public PortIo {
public:
    void out32(std::uint16_t port, std::uint8_t value) final;
    bool wentOut() const final { return m_wentOut; }
    bool switchesSupply() const final { return m_pins[CardLine::Power] != PinMap::kNotWired; }
    void flush() override;

protected:
    AdapterPortIo(const PinMap& pins, PortNotice notice);

    // Opens the device with every wired pin an output at `levels`.
    virtual AdapterStatus open(std::uint64_t levels) = 0;
    // One state of the pins; a backend may hold it until flush().
    virtual AdapterStatus put(std::uint64_t levels) = 0;
    virtual void close() = 0;
    // How notices name the device, e.g. "USB adapter FT232R USB UART A10K3XYZ".
    virtual std::string deviceName() const = 0;
    virtual AdapterAdvice advice() const = 0;

    // A fault on an open device: closes it, tells the user and leaves the writes dropped until
    // the device is back.
    void lose(const AdapterStatus& status);
    void tell(const std::string& text) const;
    const PinMap& pinMap() const { return m_pins; }
    bool isOpen() const { return m_open; }

private:
    bool ready();
    std::uint64_t levels() const;

    PinMap m_pins;
    // The pin levels for every data byte (D7 is no card line), the card off and on: worked out
    // once, so a write costs a look-up.
    std::array<std::uint64_t, 256> m_levels{};
    PortNotice m_notice;
    std::uint8_t m_data = 0;
    std::uint8_t m_control = 1; // the card off until a program says otherwise
    bool m_open = false;
    bool m_tryDue = true;
    bool m_wentOut = false;
    AdapterFault m_told = AdapterFault::None;
};

} // namespace orvane

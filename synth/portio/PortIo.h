// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CardChip.h"

#include <cstdint>
#include <functional>
#include <string>

namespace orvane {

namespace si5351 {
class Si5351Link;
}

// One write: the port address and the byte.
struct PortWrite {
    std::uint16_t port;
    std::uint8_t value;
    friend bool operator==(const PortWrite&, const PortWrite&) = default;
};

// The one road to the hardware. Every byte either program puts on a parallel port goes through
// out32(); the callers rely on three things only: the order of calls is the order on the port, the
// writes of one event have all reached the port once flush() returns (a parallel port's latch is
// set at once; a USB adapter sends the event's writes as one transfer), and nothing is ever read
// back.
class PortIo {
public:
    virtual ~PortIo() = default;
    virtual void out32(std::uint16_t port, std::uint8_t value) = 0;
    // Whether the last out32() reached a port, real or simulated. A backend that dropped it has
    // told the user why through its PortNotice.
    virtual bool wentOut() const { return true; }
    // Whether the last out32() went to the simulated daughtercard rather than to hardware, so
    // that the program can say which it is driving.
    virtual bool simulated() const { return false; }
    // Whether a control write switches the card's supply. An adapter whose pin map wires no
    // power line only drives the card's other lines: the card then runs on its own supply, and
    // nothing may say it was switched on or off.
    virtual bool switchesSupply() const { return true; }
    // Sends on whatever a backend buffers (a USB adapter's pin states, the trace); the programs
    // call it at the end of every event.
    virtual void flush() {}
    // The chip the program drives from now on. A simulated card becomes that chip; hardware is
    // what it is, and ignores it.
    virtual void fitChip(ChipKind) {}
    // The Si5351A on the I2C bus the same port options name; none where nothing offers one.
    virtual si5351::Si5351Link* si5351() { return nullptr; }
};

// A PC parallel port occupies three addresses: data at its base, status at base + 1 and control
// at base + 2. Bases sit on 4-byte boundaries (0x378, 0x278, 0x3BC), so the address alone tells
// which port and which register a write is for.
enum class PortRegister { Data, Status, Control, Unused };

// What the card takes from the latches: the data bits D0..D6 (serial data, W_CLK, FQ_UD, the four
// band lines) and control bit 0, which drives pin 1 low and so switches the card's supply off.
constexpr std::uint8_t kCardDataLines = 0x7f;
constexpr std::uint8_t kControlCardOff = 1;

constexpr std::uint16_t portBaseOf(std::uint16_t address)
{
    return address & ~std::uint16_t{3};
}

// Whether `base` can be a port's base address: on its 4-byte boundary, with the control register
// at base + 2 still a 16-bit address.
constexpr bool isPortBase(long long base)
{
    return base >= 0 && base <= 0xfffc && base % 4 == 0;
}

constexpr PortRegister portRegisterOf(std::uint16_t address)
{
    switch (address & 3) {
    case 0: return PortRegister::Data;
    case 1: return PortRegister::Status;
    case 2: return PortRegister::Control;
    default: return PortRegister::Unused;
    }
}

// How a backend tells the user, once, that the hardware is not what was asked for.
using PortNotice = std::function<void(const std::string&)>;

} // namespace orvane

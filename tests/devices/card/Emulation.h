// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What every emulated device shares: the fault asked for, how the card is wired to it, the clock
// of the event log and the log itself. All of it comes from the environment that
// scripts/emulate sets, so the program under test needs no change.

#include "CardDecoder.h"

#include <functional>
#include <optional>
#include <set>
#include <string>

namespace orvane::devices {

enum class Fault { None, NoDevice, Busy, NoPermission, Unplug, Nack, BusHeldLow };

// ORVANE_EMULATE_FAULT: nodevice, busy, nopermission, unplug, and for an I2C device nack (nothing
// answers at its address) and buslow (a line held low); anything else is none.
Fault faultAsked();

// ORVANE_EMULATE_PINS, in the program's pin-map text, read over `asBuilt` (how a card is wired
// when its builder followed the README): the wiring the emulated card really has.
PinMap wiring(const PinMap& asBuilt, int highestPin);

// Now, on the clock of the log: CLOCK_MONOTONIC since ORVANE_EMULATE_EPOCH_NS (set once by
// scripts/emulate, so that every process of a run shares it).
Picoseconds now();

// The fault asked for, as a device lives through it: absent from the start, or pulled out at its
// nth write and plugged in again half a second later; each fault told in the log once.
class DeviceFaults {
public:
    // `absent` is told when the device is not there at all, e.g. "fault no GPIO chip".
    explicit DeviceFaults(const std::string& absent);

    bool asked(Fault fault) const { return m_fault == fault; }
    // Whether the device is there now; the first look after its time away plugs it in again,
    // and `pluggedIn` runs then.
    bool present();
    // Counts a write; true at the `nth` when unplugging was asked, and the device is gone from
    // then on.
    bool unplugsAt(int nth);
    Picoseconds unpluggedAt() const { return m_unpluggedAt; }
    // Starts the count of writes again (the device was opened anew).
    void recount() { m_writes = 0; }
    void tellOnce(const std::string& event);

    std::function<void()> pluggedIn;

private:
    Fault m_fault;
    Picoseconds m_unpluggedAt = -1;
    int m_writes = 0;
    std::set<std::string> m_told;
};

// A card decoder's events, to the log.
CardDecoder::Tell toTheLog();

// ORVANE_EMULATE_CHIP: the chip on the emulated card, AD9850 when unset or unknown.
ChipKind chipAsked();

// ORVANE_EMULATE_REFERENCE_HZ: the oscillator the emulated card really has; none when unset or
// not a positive number (the standard crystals then).
std::optional<double> referenceAsked();

// Appends "<µs> <event>" to ORVANE_EMULATE_LOG (stderr without one), one write a line so that
// several processes can share the file.
void record(Picoseconds at, const std::string& event);

} // namespace orvane::devices

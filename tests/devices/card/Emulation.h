#pragma once

// What every emulated device shares: the fault asked for, how the card is wired to it, the clock
// of the event log and the log itself. All of it comes from the environment that
// scripts/emulate sets, so the program under test needs no change.

#include "CardDecoder.h"

#include <string>

namespace orvane::devices {

enum class Fault { None, NoDevice, Busy, NoPermission, Unplug };

// ORVANE_EMULATE_FAULT: nodevice, busy, nopermission or unplug; anything else is none.
Fault faultAsked();

// ORVANE_EMULATE_PINS, in the program's pin-map text, read over `asBuilt` (how a card is wired
// when its builder followed the README): the wiring the emulated card really has.
PinMap wiring(const PinMap& asBuilt, int highestPin);

// Now, on the clock of the log: CLOCK_MONOTONIC since ORVANE_EMULATE_EPOCH_NS (set once by
// scripts/emulate, so that every process of a run shares it).
Picoseconds now();

// Appends "<µs> <event>" to ORVANE_EMULATE_LOG (stderr without one), one write a line so that
// several processes can share the file.
void record(Picoseconds at, const std::string& event);

} // namespace orvane::devices

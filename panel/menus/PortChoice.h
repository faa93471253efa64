// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "synth/portio/GpioLines.h"
#include "synth/portio/PortIoFactory.h"
#include "synth/portio/UsbBitBang.h"

#include <functional>
#include <vector>

namespace orvane {

class SettingsStore;

// What the program gives the Port dialog: the adapters and chips attached now, and the way to put
// a new backend in place of the one in use (the one the program started with, `started`).
struct PortChoice {
    std::function<std::vector<UsbAdapter>()> findUsb;
    std::function<std::vector<GpioChip>()> findGpio;
    std::function<void(const PortIoOptions&)> use;
    PortIoOptions started;
    // Whether the writes go to the simulated daughtercard (chosen, or no port could be used).
    std::function<bool()> simulated;
};

// The start-up choice: the command line and ORVANE_PORTIO win; left at auto, the adapter chosen
// in the Port dialog is used. The pin map comes from ORVANE_PORT_PINS or the stored one of the
// adapter's kind.
PortIoOptions withStoredPort(PortIoOptions options, const SettingsStore& store);

// The settings key of the pin map stored for `kind` ("ftdi" or "gpio").
std::string_view pinsKey(const std::string& kind);

// The options that drive the card on `kind` ("ftdi" or "gpio") `device` with the stored pins.
PortIoOptions adapterOptions(const std::string& kind, const std::string& device,
                             const SettingsStore& store, PortIoOptions base);

} // namespace orvane

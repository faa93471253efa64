// SPDX-License-Identifier: GPL-3.0-or-later
#include "PortChoice.h"

#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"

namespace orvane {

namespace keys = settings_keys;

// Works out the starting port options by merging the command-line options with the stored adapter
// string, kept as kind:device. An explicit ftdi or gpio mode keeps its own device, and borrows the
// stored device only when it has none and the stored kind matches. An auto mode switches to a
// stored adapter when one exists; any other mode passes through unchanged. adapterOptions takes
// the kind's stored pin map unless the base already carries pins for that kind.
std::string_view pinsKey(const std::string& kind)
{
    return kind == "ftdi" ? keys::kUsbPins : keys::kGpioPins;
}

PortIoOptions adapterOptions(const std::string& kind, const std::string& device,
                             const SettingsStore& store, PortIoOptions base)
{
    const bool pinsGiven = base.mode == kind && !base.pins.empty();
    base.mode = kind;
    base.device = device;
    if (!pinsGiven)
        base.pins = store.read(pinsKey(kind)).value_or("");
    return base;
}

PortIoOptions withStoredPort(PortIoOptions options, const SettingsStore& store)
{
    const std::string stored = store.read(keys::kPortAdapter).value_or("");
    const std::size_t colon = stored.find(':');
    std::string kind = stored.substr(0, colon);
    std::string device = colon == std::string::npos ? "" : stored.substr(colon + 1);
    if (!isAdapterMode(kind))
        kind.clear();
    if (isAdapterMode(options.mode)) {
        // --port-io ftdi without a device takes the adapter chosen before, if it is one.
        if (!options.device.empty() || kind != options.mode)
            device = options.device;
        return adapterOptions(options.mode, device, store, options);
    }
    if (options.mode != "auto" || kind.empty())
        return options;
    return adapterOptions(kind, device, store, options);
}

} // namespace orvane

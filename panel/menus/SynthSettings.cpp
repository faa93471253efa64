// SPDX-License-Identifier: GPL-3.0-or-later
#include "SynthSettings.h"

#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"
#include "synth/portio/PortIo.h"

namespace orvane {

namespace keys = settings_keys;

StoredSynthSettings readSynthSettings(const SettingsStore& store)
{
    const StoredSynthSettings defaults;
    StoredSynthSettings stored;
    stored.baseAddress = store.readInt32(keys::kBaseAddress, defaults.baseAddress);
    // Kept as it is: writing to LPT1 in its place could drive whatever hangs there instead.
    if (!isPortBase(stored.baseAddress))
        store.reportUnusable(keys::kBaseAddress, "which is not a port's base address",
                             "nothing is sent to the card until a port is chosen in the "
                             "Program menu");
    stored.multiplier = store.readInt16(keys::kMultiplier, defaults.multiplier);
    stored.clockFreq = store.readSingle(keys::kClockFreq, defaults.clockFreq);
    stored.is9850 = store.readBool(keys::k9850Checked, defaults.is9850);
    if (!stored.is9850)
        stored.pllOn = store.readBool(keys::kPllOn, defaults.pllOn);
    stored.customFreqFlag = store.readBool(keys::kCustomFreqFlag, defaults.customFreqFlag);
    return stored;
}

void saveSynthSetting(SettingsStore& store, SynthSetting setting, const SynthConfig& config)
{
    switch (setting) {
    case SynthSetting::BaseAddress: store.writeWhole(keys::kBaseAddress, config.portBase); break;
    case SynthSetting::Multiplier:
        store.writeWhole(keys::kMultiplier, config.outputMultiplier);
        break;
    case SynthSetting::ClockFreq: store.writeSingle(keys::kClockFreq, config.refClockMHz); break;
    case SynthSetting::Chip9850: store.writeBool(keys::k9850Checked, config.is9850); break;
    case SynthSetting::PllOn: store.writeBool(keys::kPllOn, config.x6); break;
    case SynthSetting::CustomFreqFlag:
        store.writeBool(keys::kCustomFreqFlag, config.customClock);
        break;
    }
}

} // namespace orvane

// SPDX-License-Identifier: GPL-3.0-or-later
#include "SynthSettings.h"

#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"
#include "synth/portio/PpdevPortIo.h"

#include <algorithm>
#include <limits>

namespace orvane {

namespace keys = settings_keys;

bool isParallelPortBase(std::int32_t base, const std::map<std::uint16_t, std::string>& parports)
{
    return std::ranges::find(kPortBases, base) != kPortBases.end() ||
           (base >= 0 && base <= 0xffff && parports.contains(static_cast<std::uint16_t>(base)));
}

StoredSynthSettings readSynthSettings(const SettingsStore& store,
                                      const std::map<std::uint16_t, std::string>& parports)
{
    const StoredSynthSettings defaults;
    StoredSynthSettings stored;
    stored.baseAddress = store.readInt32(keys::kBaseAddress, defaults.baseAddress);
    // Any other address may belong to another device entirely (at 0 sits the DMA controller).
    if (!isParallelPortBase(stored.baseAddress, parports)) {
        store.reportUnusable(keys::kBaseAddress, "which is not a parallel port's base address",
                             "using LPT1 (888)");
        stored.baseAddress = defaults.baseAddress;
    }
    stored.multiplier = store.readInt16(keys::kMultiplier, defaults.multiplier);
    // An output scaling the card has no setting for puts another frequency on the wire than the
    // one shown.
    if (std::ranges::find(kOutputMultipliers, stored.multiplier) == kOutputMultipliers.end()) {
        store.reportUnusable(keys::kMultiplier, "which is not X1, X2 or X4", "using X1");
        stored.multiplier = defaults.multiplier;
    }
    stored.clockFreq = store.readSingle(keys::kClockFreq, defaults.clockFreq,
                                        {std::numeric_limits<float>::min(), kHighestClockMHz});
    stored.is9850 = store.readBool(keys::k9850Checked, defaults.is9850);
    if (const auto token = store.read(keys::kDdsChip); token && !token->empty()) {
        stored.ddsChip = chipFromToken(*token);
        // An unknown chip would be driven with another chip's protocol: the AD9850 or AD9851
        // that 9850_Checked names is what the card had before the key was written.
        if (!stored.ddsChip)
            store.reportUnusable(keys::kDdsChip, "which names no chip Orvane drives",
                                 "using the chip 9850_Checked names");
    }
    if (!stored.is9850 && !stored.ddsChip)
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
    case SynthSetting::DdsChip:
        if (config.ddsChip)
            store.write(keys::kDdsChip, chipSpec(*config.ddsChip).settingsToken);
        else
            store.remove(keys::kDdsChip);
        break;
    }
}

} // namespace orvane

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "panel/model/SynthConfigMenu.h"

#include <cstdint>
#include <map>
#include <string>

namespace orvane {

class SettingsStore;

// Whether `base` is where a parallel port can be: one of the LPT items' addresses or a port the
// kernel lists (`parports`, by base address).
bool isParallelPortBase(std::int32_t base, const std::map<std::uint16_t, std::string>& parports);

// The synthesizer configuration's values as read at start-up, each with its default.
// "PLL_On" is only read when the AD9851 is selected. A port, output scaling or clock the card
// cannot work with is named once in the log and replaced by its default.
StoredSynthSettings readSynthSettings(const SettingsStore& store,
                                      const std::map<std::uint16_t, std::string>& parports);

// Writes one setting from the configuration's current value, under its key.
void saveSynthSetting(SettingsStore& store, SynthSetting setting, const SynthConfig& config);

} // namespace orvane

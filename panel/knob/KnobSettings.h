// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "input/KnobButtons.h"
#include "input/KnobTurns.h"

#include <optional>
#include <string>
#include <string_view>

namespace orvane {

class SettingsStore;

namespace settings_keys {
// The knob chosen, as KnobInfo::identity() names it; absent or empty: the first knob found.
inline constexpr std::string_view kKnobDevice = "Knob_Device";
inline constexpr std::string_view kKnobDetents = "Knob_Detents";
// off, gentle or fast.
inline constexpr std::string_view kKnobAcceleration = "Knob_Acceleration";
// normal or reversed.
inline constexpr std::string_view kKnobDirection = "Knob_Direction";
inline constexpr std::string_view kKnobGrab = "Knob_Grab";
// "BTN_0=STEP,BTN_1=ENTER"; absent: the knob's buttons in order press STEP, ENTER, CLR, M>V, V>M.
inline constexpr std::string_view kKnobButtons = "Knob_Buttons";
} // namespace settings_keys

// How the tuning knob is set up.
struct KnobOptions {
    std::string device; // empty: the first knob found
    KnobSetup setup;
    bool grab = true;
    std::optional<ButtonMap> buttons; // none: the knob's defaults
    friend bool operator==(const KnobOptions&, const KnobOptions&) = default;

    static constexpr int kMostDetents = 100;
};

// The stored options; a value that cannot be used is said in the log, its default taken, and
// the stored text left as it is.
KnobOptions readKnobOptions(const SettingsStore& settings);
void writeKnobOptions(SettingsStore& settings, const KnobOptions& options);

} // namespace orvane

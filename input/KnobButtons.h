// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// The panel keys a knob's button can stand for.
enum class PanelKey {
    Step,
    Enter,
    Clear,
    Standby,
    MemoryToVfo, // M>V
    VfoToMemory, // V>M
    Up,
    Down,
    UpOneHertz,
    DownOneHertz,
};
inline constexpr PanelKey kPanelKeys[] = {
    PanelKey::Step,        PanelKey::Enter,       PanelKey::Clear, PanelKey::Standby,
    PanelKey::MemoryToVfo, PanelKey::VfoToMemory, PanelKey::Up,    PanelKey::Down,
    PanelKey::UpOneHertz,  PanelKey::DownOneHertz};

// The key's legend, as the settings store it and the dialog shows it: "STEP", "M>V", "UP 1 Hz".
std::string_view panelKeyName(PanelKey key);
std::optional<PanelKey> parsePanelKey(std::string_view text);

// A device's buttons (their key codes) and the panel keys they press.
using ButtonMap = std::map<int, PanelKey>;

// "BTN_0=STEP,BTN_1=ENTER": the codes by the kernel's names, in code order; an empty map is "".
std::string buttonMapText(const ButtonMap& map);
// Nothing when any entry names no button or no panel key.
std::optional<ButtonMap> parseButtonMap(std::string_view text);

// What a knob's buttons do until they are set: in order, STEP, ENTER, CLR, M>V, V>M; any further
// buttons nothing.
ButtonMap defaultButtons(const std::vector<int>& buttons);

} // namespace orvane

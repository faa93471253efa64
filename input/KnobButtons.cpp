// SPDX-License-Identifier: GPL-3.0-or-later
#include "KnobButtons.h"

#include <libevdev/libevdev.h>

namespace orvane {

namespace {

constexpr std::string_view kKeyNames[] = {"STEP", "ENTER", "CLR", "STBY",    "M>V",
                                          "V>M",  "UP",    "DN",  "UP 1 Hz", "DN 1 Hz"};
constexpr PanelKey kDefaults[] = {PanelKey::Step, PanelKey::Enter, PanelKey::Clear,
                                  PanelKey::MemoryToVfo, PanelKey::VfoToMemory};

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

} // namespace

std::string_view panelKeyName(PanelKey key)
{
    return kKeyNames[static_cast<std::size_t>(key)];
}

std::optional<PanelKey> parsePanelKey(std::string_view text)
{
    text = trimmed(text);
    for (const PanelKey key : kPanelKeys)
        if (panelKeyName(key) == text)
            return key;
    return std::nullopt;
}

std::string buttonMapText(const ButtonMap& map)
{
    std::string text;
    for (const auto& [code, key] : map) {
        const char* name = libevdev_event_code_get_name(EV_KEY, static_cast<unsigned>(code));
        if (!text.empty())
            text += ',';
        text += name ? name : std::to_string(code);
        text += '=';
        text += panelKeyName(key);
    }
    return text;
}

std::optional<ButtonMap> parseButtonMap(std::string_view text)
{
    ButtonMap map;
    while (!trimmed(text).empty()) {
        const std::size_t comma = text.find(',');
        const std::string_view entry = text.substr(0, comma);
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
        const std::size_t equals = entry.find('=');
        if (equals == std::string_view::npos)
            return std::nullopt;
        const std::string name(trimmed(entry.substr(0, equals)));
        const int code = libevdev_event_code_from_name(EV_KEY, name.c_str());
        const auto key = parsePanelKey(entry.substr(equals + 1));
        if (code < 0 || !key)
            return std::nullopt;
        map[code] = *key;
    }
    return map;
}

ButtonMap defaultButtons(const std::vector<int>& buttons)
{
    ButtonMap map;
    for (std::size_t i = 0; i < buttons.size() && i < std::size(kDefaults); ++i)
        map[buttons[i]] = kDefaults[i];
    return map;
}

} // namespace orvane

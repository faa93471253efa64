// SPDX-License-Identifier: GPL-3.0-or-later
#include "PinMap.h"

#include "PortIo.h"
#include "text/Trimmed.h"

#include <algorithm>
#include <charconv>

namespace orvane {

namespace {

// The data-latch bit each line follows; Reset and Power follow no data bit.
constexpr std::array<int, kCardLines> kDataBit{0, 1, 2, -1, -1, 3, 4, 5, 6};

std::uint64_t pinBit(int pin)
{
    return std::uint64_t{1} << pin;
}

bool lineLevel(std::size_t line, std::uint8_t data, std::uint8_t control)
{
    if (static_cast<CardLine>(line) == CardLine::Power)
        return (control & kControlCardOff) == 0;
    return kDataBit[line] >= 0 && ((data >> kDataBit[line]) & 1);
}

std::optional<std::size_t> lineOfKey(std::string_view key)
{
    for (std::size_t i = 0; i < kCardLines; ++i) {
        if (kCardLineKeys[i] == key)
            return i;
    }
    return std::nullopt;
}

// People space out the entries and their equals signs.
std::string_view trimmed(std::string_view text)
{
    return orvane::trimmed(text, " ");
}

std::optional<int> readPin(std::string_view text, int highestPin)
{
    if (text == "-")
        return PinMap::kNotWired;
    int pin = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), pin);
    if (error != std::errc{} || end != text.data() + text.size() || pin < 0 ||
        pin > std::min(highestPin, kHighestGpioLine))
        return std::nullopt;
    return pin;
}

} // namespace

std::string unwiredLoadLines(const PinMap& map)
{
    std::string keys;
    for (CardLine line : kLoadLines) {
        if (map[line] != PinMap::kNotWired)
            continue;
        if (!keys.empty())
            keys += ", ";
        keys += kCardLineKeys[static_cast<std::size_t>(line)];
    }
    return keys;
}

std::string pinMapText(const PinMap& map)
{
    std::string text;
    for (std::size_t i = 0; i < kCardLines; ++i) {
        if (i > 0)
            text += ',';
        text += kCardLineKeys[i];
        text += '=';
        text += map.pins[i] == PinMap::kNotWired ? "-" : std::to_string(map.pins[i]);
    }
    return text;
}

std::optional<PinMap> parsePinMap(std::string_view text, const PinMap& defaults, int highestPin)
{
    PinMap map = defaults;
    while (!trimmed(text).empty()) {
        const std::size_t comma = text.find(',');
        const std::string_view entry = text.substr(0, comma);
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
        const std::size_t equals = entry.find('=');
        if (equals == std::string_view::npos)
            return std::nullopt;
        const auto line = lineOfKey(trimmed(entry.substr(0, equals)));
        const auto pin = readPin(trimmed(entry.substr(equals + 1)), highestPin);
        if (!line || !pin)
            return std::nullopt;
        map.pins[*line] = *pin;
    }
    std::uint64_t used = 0;
    for (int pin : map.pins) {
        if (pin == PinMap::kNotWired)
            continue;
        // A default beyond this adapter's pins is as unusable as a typed one.
        if (pin > std::min(highestPin, kHighestGpioLine) || (used & pinBit(pin)))
            return std::nullopt;
        used |= pinBit(pin);
    }
    return map;
}

std::uint64_t pinLevels(const PinMap& map, std::uint8_t data, std::uint8_t control)
{
    std::uint64_t levels = 0;
    for (std::size_t i = 0; i < kCardLines; ++i) {
        if (map.pins[i] != PinMap::kNotWired && lineLevel(i, data, control))
            levels |= pinBit(map.pins[i]);
    }
    return levels;
}

std::uint64_t wiredPins(const PinMap& map)
{
    std::uint64_t mask = 0;
    for (int pin : map.pins) {
        if (pin != PinMap::kNotWired)
            mask |= pinBit(pin);
    }
    return mask;
}

} // namespace orvane

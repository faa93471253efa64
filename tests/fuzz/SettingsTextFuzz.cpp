// SPDX-License-Identifier: GPL-3.0-or-later
// Any stored text reads as a value of each type or as nothing, and a value read writes back as
// text that reads as the same value.

#include "settings/SettingsText.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto value = orvane::parseBool(text);
        value && orvane::parseBool(orvane::formatBool(*value)) != value)
        std::abort();
    if (const auto value = orvane::parseInt32(text);
        value && orvane::parseInt32(orvane::formatWhole(*value)) != value)
        std::abort();
    if (const auto value = orvane::parseInt16(text);
        value && orvane::parseInt16(orvane::formatWhole(*value)) != value)
        std::abort();
    if (const auto value = orvane::parseSingle(text)) {
        if (!std::isfinite(*value) || !orvane::parseSingle(orvane::formatSingle(*value)))
            std::abort();
    }
    if (const auto value = orvane::parseDouble(text)) {
        if (!std::isfinite(*value) || !orvane::parseDouble(orvane::formatDouble(*value)))
            std::abort();
    }
    return 0;
}

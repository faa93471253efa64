// SPDX-License-Identifier: GPL-3.0-or-later
// Whatever is typed into a number field reads as a number (0 when none is in front), never as
// something that is not one.

#include "settings/ParseNumber.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const double value =
        orvane::parseNumber(std::string_view(reinterpret_cast<const char*>(data), size));
    if (std::isnan(value))
        std::abort();
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Any text in the settings file: every key reads, a write changes that key alone, and the text
// written reads back the same.

#include "settings/SettingsDocument.h"

#include <cstdlib>
#include <iterator>
#include <string_view>

namespace {

constexpr std::string_view kKeys[] = {"Form_Left",
                                      "BaseAddress",
                                      "Clock_Freq",
                                      "Custom Freq Flag",
                                      "Last_Frequency",
                                      "Step_Index",
                                      "startup",
                                      "",
                                      "x"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using orvane::SettingsDocument;
    SettingsDocument document =
        SettingsDocument::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    std::optional<std::string> before[std::size(kKeys)];
    for (std::size_t i = 0; i < std::size(kKeys); ++i)
        before[i] = document.read(kKeys[i]);

    document.write("Step_Index", "3");
    const SettingsDocument again = SettingsDocument::parse(document.text());
    for (std::size_t i = 0; i < std::size(kKeys); ++i) {
        const auto expected =
            kKeys[i] == "Step_Index" ? std::optional<std::string>("3") : before[i];
        if (document.read(kKeys[i]) != expected || again.read(kKeys[i]) != expected)
            std::abort();
    }
    if (again.text() != document.text())
        std::abort();
    return 0;
}

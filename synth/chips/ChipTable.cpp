// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChipTable.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace orvane {

namespace {

// Each chip's standard clocks. The first entry is the one choosing the chip sets, and only the
// Si5351A offers two crystals.
constexpr std::array<float, 1> k9850Clocks{100.0f};
constexpr std::array<float, 1> k9851Clocks{180.0f};
constexpr std::array<float, 1> k9833Clocks{25.0f};
constexpr std::array<float, 1> k9834Clocks{75.0f};
constexpr std::array<float, 2> kSi5351Clocks{25.0f, 27.0f};

// The AD9833 and AD9834 make a clean sine only below half their master clock (Nyquist); their
// datasheets give 0 to 12.5 MHz and 0 to 37.5 MHz at the standard clocks.
constexpr std::array kChips{
    ChipSpec{ChipKind::AD9850, "AD9850", "mnuSet9850", "", k9850Clocks, 32, ChipWire::LoadWord40,
             ChipQuiet::ZeroWord, 0.0, 1.0, true, false},
    ChipSpec{ChipKind::AD9851, "AD9851", "mnuSet9851", "", k9851Clocks, 32, ChipWire::LoadWord40,
             ChipQuiet::ZeroWord, 0.0, 1.0, true, true},
    ChipSpec{ChipKind::AD9833, "AD9833", "mnuSet9833", "AD9833", k9833Clocks, 28,
             ChipWire::Frames16, ChipQuiet::ResetAndSleep, 0.0, 0.5, true, false},
    ChipSpec{ChipKind::AD9834, "AD9834", "mnuSet9834", "AD9834", k9834Clocks, 28,
             ChipWire::Frames16, ChipQuiet::ResetAndSleep, 0.0, 0.5, true, false},
    ChipSpec{ChipKind::Si5351A, "Si5351A", "mnuSetSi5351A", "Si5351A", kSi5351Clocks, 0,
             ChipWire::I2c, ChipQuiet::OutputOff, 8000.0, 0.0, false, false},
};

// Case-insensitive equality. std::ranges::equal also requires equal lengths, so a prefix of a
// token never matches. Characters go through unsigned char so std::tolower never sees a negative
// value.
bool sameLetters(std::string_view a, std::string_view b)
{
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

} // namespace

std::span<const ChipSpec> chipTable()
{
    return kChips;
}

const ChipSpec& chipSpec(ChipKind kind)
{
    // The kind must have a row in kChips, because the result of the search is dereferenced without
    // a check.
    return *std::ranges::find(kChips, kind, &ChipSpec::kind);
}

std::optional<ChipKind> chipFromToken(std::string_view token)
{
    for (const ChipSpec& chip : kChips) {
        // Rows with an empty token are skipped, so the AD9850 and AD9851 are never returned here,
        // even for an empty token. Example: "ad9833" matches "AD9833" and gives ChipKind::AD9833.
        if (!chip.settingsToken.empty() && sameLetters(chip.settingsToken, token))
            return chip.kind;
    }
    // Unknown tokens, including an empty one, give no chip, and the caller falls back on its own
    // choice.
    return std::nullopt;
}

} // namespace orvane

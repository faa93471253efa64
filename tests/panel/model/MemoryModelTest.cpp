// SPDX-License-Identifier: GPL-3.0-or-later
#include "UnitsFixture.h"

#include <optional>

namespace orvane::test {
namespace {

// Memory keys from a panel on 7,040,000 Hz with cells 1 (7,010,000), 2 (7,020,000) and 20
// (7,200,000) occupied.
TEST(MemoryModel, BrowsingStoringAndAbandoning)
{
    struct Case {
        const char* keys;
        double shown;
        long long sent;
        const char* label; // MemoryBox, or "(hidden)"
        PanelMode mode;
        std::optional<std::pair<int, std::int32_t>> cell; // a cell and what its file holds
    };
    const Case cases[] = {
        // M>V shows and sends the browsed cell, wrapping both ways.
        {"M", 7010000, 7010000, "Mem 001", PanelMode::MemoryRead, {}},
        {"MD", 7200000, 7200000, "Mem 020", PanelMode::MemoryRead, {}},
        {"MDU", 7010000, 7010000, "Mem 001", PanelMode::MemoryRead, {}},
        {"MUU", 0, 7020000, "Mem 003", PanelMode::MemoryRead, {}}, // an empty cell sends nothing
        // Released without ENTER: back to the frequency from before; with ENTER: the cell.
        {"MUM", 7040000, 7040000, "(hidden)", PanelMode::Normal, {}},
        {"MDE", 7200000, 7200000, "(hidden)", PanelMode::Normal, {}},
        {"MDEC", 7200000, 7200000, "(hidden)", PanelMode::Normal, {}}, // CLR: the committed cell
        // V>M shows the target cell's old content, sends nothing, and ENTER stores.
        {"W", 7010000, 7040000, "Mem 001", PanelMode::MemoryWrite, {}},
        {"WUuE", 7040000, 7040000, "(hidden)", PanelMode::Normal, {{3, 7040000}}},
        {"0WDUDE", 0, 7040000, "(hidden)", PanelMode::Normal, {{20, 0}}}, // a 0 empties
        {"WU7111111C", 7040000, 7040000, "(hidden)", PanelMode::Normal, {{2, 7020000}}},
        // V>M inside M>V takes UP and DN; its end gives SCAN MEM back; so does M>V's.
        {"MWU", 7020000, 7010000, "Mem 002", PanelMode::MemoryReadWrite, {}},
        {"MWUE", 7010000, 7010000, "(hidden)", PanelMode::MemoryReadScanUsable, {{2, 7010000}}},
        {"WMM", 7010000, 7010000, "(hidden)", PanelMode::MemoryWriteScanUsable, {}},
        // Power-off ends both modes; after power-on ENTER and UP tune.
        {"WUPPE", 7000000, 7000000, "(hidden)", PanelMode::Normal, {{2, 7020000}}},
        {"MPPU", 7000010, 7000010, "(hidden)", PanelMode::Normal, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        Panel panel;
        panel.press(c.keys);
        EXPECT_EQ(panel.model.displayValue(), c.shown);
        EXPECT_EQ(panel.sentHz(), c.sent);
        EXPECT_EQ(panel.label(), c.label);
        EXPECT_EQ(panel.model.mode(), c.mode);
        if (c.cell) {
            EXPECT_EQ(panel.stored(1).memCell(c.cell->first), c.cell->second);
        }
    }
}

TEST_F(Units, MemoryModesHoldAndReleaseAutoHide)
{
    press("M");
    EXPECT_FALSE(power.autoHideRunning());
    EXPECT_FALSE(power.idleHideRunning());
    press("M");
    EXPECT_TRUE(power.idleHideRunning());
    press("W");
    EXPECT_TRUE(power.idleHideRunning()) << "V>M leaves the countdowns alone";
}

} // namespace
} // namespace orvane::test

// SPDX-License-Identifier: GPL-3.0-or-later
#include "UnitsFixture.h"

#include <vector>

namespace orvane::test {
namespace {

// The fixture's own cells 1, 2 and 20 are cleared first, so only each case's cells are occupied.
// The scan then walks the occupied cells in cell order, one per dwell, and wraps to the lowest.
TEST(ScanModel, VisitsTheOccupiedCellsForTheDwellTime)
{
    struct Case {
        std::vector<int> occupied;
        int dwellMs;
        std::vector<long long> sentEachDwell; // at the press, then after each dwell
    };
    // A cell k holds 7,000,000 + k × 1000 Hz, so cells 1 and 5 send 7,001,000 and 7,005,000. A
    // single occupied cell (20) is sent again at each dwell.
    const Case cases[] = {
        {{1, 5}, 2000, {7001000, 7005000, 7001000}},
        {{20}, 1000, {7020000, 7020000}},
        {{2, 3, 19}, 1500, {7002000, 7003000, 7019000, 7002000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dwellMs);
        Panel panel;
        BandConfig band = panel.model.bands().slot(1);
        for (int k = 1; k <= 20; ++k)
            band.memCell(k) = 0;
        for (int k : c.occupied)
            band.memCell(k) = 7000000 + k * 1000;
        // replaceSlot answers an empty string when the slot was replaced; the scan reads the cells
        // from this slot.
        ASSERT_EQ(panel.model.bands().replaceSlot(1, band), "");
        panel.model.state().dwellTime = c.dwellMs;

        panel.press("S");
        EXPECT_EQ(panel.model.mode(), PanelMode::Scan);
        for (std::size_t i = 0; i < c.sentEachDwell.size(); ++i) {
            // The value at the press needs no clock; each later entry comes only after a full
            // dwell of the manual clock.
            if (i > 0)
                panel.clock.advance(c.dwellMs);
            EXPECT_EQ(panel.sentHz(), c.sentEachDwell[i]) << "dwell " << i;
            EXPECT_EQ(panel.model.displayValue(), c.sentEachDwell[i]);
        }
        panel.press("S");
        EXPECT_EQ(panel.model.mode(), PanelMode::Normal);
        EXPECT_FALSE(panel.scan.stepPending());
        EXPECT_EQ(panel.label(), "(hidden)");
        panel.press("C");
        // 7,040,000 Hz is the frequency the fixture set before any scan.
        EXPECT_EQ(panel.sentHz(), 7040000) << "CLR returns to the frequency before the scan";
    }
}

TEST_F(Units, ScanWhileSwitchedOffGivesBackOnlyPowerAndScan)
{
    // The fixture starts switched on, so one P switches the panel off before SCAN MEM is pressed.
    press("P");
    press("S");
    EXPECT_EQ(model.mode(), PanelMode::OffScan);
    press("S");
    EXPECT_EQ(model.mode(), PanelMode::Off);
}

TEST(SweepModel, StepsThroughTheRangeAndWrapsToTheStart)
{
    struct Case {
        int step;
        std::vector<long long> sent; // after each 1 ms tick
        double shownAtRelease;
    };
    // With step 1, the first tick already sends 7,000,002. That is one step past the first value
    // the sweep core sends from the start. Sending the end 7,000,005 is followed by 7,000,001, as
    // in the core's wrap. The last value shown at release is 7,000,000 when the end was the last
    // value sent.
    const Case cases[] = {
        {1, {7000002, 7000003, 7000004, 7000005, 7000001, 7000002}, 7000002},
        {1, {7000002, 7000003, 7000004, 7000005}, 7000000},
        {10, {7000005, 7000005, 7000005}, 7000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        Panel panel;
        panel.model.band().sweepStart = 7000000;
        panel.model.band().sweepEnd = 7000005;
        panel.sweep.setStepSize(c.step);
        panel.sweep.setRate(1);
        panel.press("X");
        EXPECT_EQ(panel.model.mode(), PanelMode::Sweep);
        EXPECT_EQ(panel.model.area(TextArea::SweepBox).text,
                  c.step == 1 ? "Sweep 1 Hz/msec" : "Sweep 10 Hz/msec");
        for (std::size_t i = 0; i < c.sent.size(); ++i) {
            panel.clock.advance(1);
            EXPECT_EQ(panel.sentHz(), c.sent[i]) << "tick " << i;
        }
        // The load count is taken before the release, so any step sent during the 100 ms after it
        // would show up as a difference.
        const int loads = panel.loads();
        panel.press("X");
        EXPECT_EQ(panel.model.displayValue(), c.shownAtRelease);
        panel.clock.advance(100);
        EXPECT_EQ(panel.loads(), loads) << "released: nothing more is sent";
        EXPECT_TRUE(panel.model.area(TextArea::StepBox).shown);
        EXPECT_FALSE(panel.model.area(TextArea::SweepBox).shown);
    }
}

} // namespace
} // namespace orvane::test

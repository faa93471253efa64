// SPDX-License-Identifier: GPL-3.0-or-later
#include "PanelFixture.h"
#include "panel/menus/ChoiceMenu.h"
#include "panel/units/ScanUnit.h"
#include "panel/units/TimelineSeries.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

namespace orvane::test {
namespace {

// Band 1 with cells 1 and 5 occupied, band 2 with none; the panel on at 7,040,000.
class Scan : public PanelTest {
protected:
    void SetUp() override
    {
        BandConfig band = bandRecord(1, "40m", 7000000, 7300000);
        band.memCell(1) = 7010000;
        band.memCell(5) = 7050000;
        writeBand(1, band);
        writeBand(2, bandRecord(2, "20m", 14000000, 14350000));
        writeSetting("Last_Frequency", "7040000");
    }
    void startOn(const char* dwell = "2000")
    {
        writeSetting("DwellSetting", dwell);
        start();
        switchOn();
        takeWrites();
    }
    QString label() { return memoryBox()->isVisible() ? memoryBox()->text() : "(hidden)"; }
    // The frequencies sent while time moves on by `ms`, a millisecond at a time, with the moment
    // each went out (ms since the scan began).
    std::vector<std::pair<long long, long long>> sentDuring(long long ms)
    {
        std::vector<std::pair<long long, long long>> sent;
        for (long long t = 0; t < ms; ++t) {
            clock.advance(1);
            if (!takeWrites().empty())
                sent.emplace_back(clock.elapsedMs() - m_begun, sentHz());
        }
        return sent;
    }
    void pressScan()
    {
        click(scanButton());
        m_begun = clock.elapsedMs();
    }
    long long m_begun = 0;
};

TEST_F(Scan, OccupiedCellsFollowEachOtherByTheDwellAndEmptyOnesTakeNoTime)
{
    startOn();
    pressScan();
    EXPECT_EQ(label(), "Mem 001");
    EXPECT_EQ(display(), 7010000);
    EXPECT_EQ(sentHz(), 7010000);
    takeWrites();
    using Sent = std::vector<std::pair<long long, long long>>;
    EXPECT_EQ(sentDuring(8000),
              (Sent{{2000, 7050000}, {4000, 7010000}, {6000, 7050000}, {8000, 7010000}}));
    EXPECT_EQ(p().model().state().vfoRegister, 7040000) << "the frequency from before the scan";
    for (QWidget* control : keypadKeys())
        EXPECT_FALSE(control->isEnabled());
    for (QWidget* control : std::initializer_list<QWidget*>{
             pwrButton(), standbyButton(), stepButton(), memoryButton(), sweepButton(), mwButton()})
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    EXPECT_FALSE(p().power().autoHideRunning());
}

TEST_F(Scan, StoppingKeepsTheCellShownAndClearReturnsToTheFrequencyBefore)
{
    startOn();
    pressScan();
    clock.advance(2000);
    ASSERT_EQ(label(), "Mem 005");
    takeWrites();
    click(scanButton());
    EXPECT_EQ(display(), 7050000);
    EXPECT_EQ(sentHz(), 7050000);
    EXPECT_EQ(takeWrites().size(), 124u) << "the cell is sent once more";
    EXPECT_EQ(label(), "(hidden)");
    EXPECT_TRUE(p().power().idleHideRunning());
    for (QWidget* control : keypadKeys())
        EXPECT_TRUE(control->isEnabled());
    EXPECT_TRUE(pwrButton()->isEnabled());
    clock.advance(10000);
    EXPECT_TRUE(takeWrites().empty()) << "the scan has stopped";

    click(key(KeypadUnit::kClear));
    EXPECT_EQ(display(), 7040000);
    EXPECT_EQ(sentHz(), 7040000);
}

TEST_F(Scan, TheStoredDwellChecksItsItemAndTimesTheScan)
{
    struct Case {
        const char* stored;
        const char* checkedItem; // none for a dwell that is not on the menu
        long long dwell;
    };
    for (const Case& c : {Case{"9000", "&9 Sec.", 9000}, Case{"1500", nullptr, 1500}}) {
        SCOPED_TRACE(c.stored);
        panel.reset();
        startOn(c.stored);
        for (QAction* item : menu("mnuScanDwell")->actions())
            EXPECT_EQ(item->isChecked(), c.checkedItem && item->text() == c.checkedItem)
                << item->text().toStdString();
        pressScan();
        clock.advance(c.dwell - 1);
        EXPECT_EQ(label(), "Mem 001");
        clock.advance(1);
        EXPECT_EQ(label(), "Mem 005");
    }
}

// A stored dwell of 0 runs nothing: the scan stays on its first cell, says why, and the menu
// still offers the usual dwells.
TEST_F(Scan, AStoredDwellOfZeroHoldsTheScanStillAndSaysWhy)
{
    startOn("0");
    pressScan();
    EXPECT_EQ(label(), "Mem 001");
    EXPECT_EQ(sentHz(), 7010000);
    takeWrites();
    EXPECT_TRUE(sentDuring(10000).empty());
    EXPECT_EQ(label(), "Mem 001");
    EXPECT_EQ(noticeLine(), "Scan stands still: dwell time 0 ms. Choose one in Program > Memory "
                            "Scan Dwell Time.");
    EXPECT_EQ(menu("mnuScanDwell")->actions().size(), 10);
    click(scanButton());
    choice(kScanDwells, 1000)->trigger();
    pressScan();
    takeWrites();
    EXPECT_EQ(sentDuring(1000), (std::vector<std::pair<long long, long long>>{{1000, 7050000}}));
}

TEST_F(Scan, ANewDwellAppliesFromTheNextOccupiedCell)
{
    startOn();
    pressScan();
    choice(kScanDwells, 3000)->trigger();
    EXPECT_EQ(settings.read("DwellSetting"), "3000");
    clock.advance(2000);
    EXPECT_EQ(label(), "Mem 005") << "the cell shown keeps the dwell it began with";
    clock.advance(2999);
    EXPECT_EQ(label(), "Mem 005");
    clock.advance(1);
    EXPECT_EQ(label(), "Mem 001");
}

TEST_F(Scan, ABandWithoutOccupiedCellsShowsNothingUntilTheBandChanges)
{
    writeSetting("App_Number", "2");
    startOn();
    pressScan();
    clock.advance(5000);
    EXPECT_EQ(label(), "(hidden)");
    EXPECT_TRUE(takeWrites().empty());

    p().bandMenus().loadItem(1)->trigger(); // the Band menu stays usable during a scan
    takeWrites();
    clock.advance(ScanUnit::kEmptyBandRecheckMs);
    // The card takes the cell at once; the window learns of it at its own pace.
    clock.advance(static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(TimelineSeries::kFollow).count()));
    EXPECT_EQ(label(), "Mem 001");
    EXPECT_EQ(sentHz(), 7010000);
}

TEST_F(Scan, AfterPowerOffTheScanStillRunsAndOnlyPwrComesBackAtItsEnd)
{
    startOn();
    click(pwrButton());
    ASSERT_TRUE(scanButton()->isEnabled());
    pressScan();
    EXPECT_EQ(label(), "Mem 001");
    EXPECT_FALSE(pwrButton()->isEnabled());
    click(scanButton());
    EXPECT_TRUE(pwrButton()->isEnabled());
    for (QWidget* control : keypadKeys())
        EXPECT_FALSE(control->isEnabled()) << "the keys of a dark panel stay dead";
    for (QWidget* control : std::initializer_list<QWidget*>{
             standbyButton(), stepButton(), memoryButton(), sweepButton(), mwButton()})
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
}

// A scan started from M>V (once a V>M inside it has stored its cell, SCAN MEM answers there)
// gives back on its release every key its press took: M>V stays pressed, and the digits, CLR,
// STBY and SWP answer again.
TEST_F(Scan, ReleasedOverMemoryReadItGivesBackEveryKeyItTook)
{
    startOn();
    click(memoryButton());
    click(mwButton());
    click(key(KeypadUnit::kUp));
    enter();
    ASSERT_TRUE(scanButton()->isEnabled());
    pressScan();
    click(scanButton());
    EXPECT_TRUE(memoryButton()->isChecked());
    for (QWidget* control : keypadKeys())
        EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();
    for (QWidget* control :
         std::initializer_list<QWidget*>{pwrButton(), standbyButton(), stepButton(), memoryButton(),
                                         sweepButton(), mwButton(), scanButton()})
        EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();
    // M>V still browses and releases as before.
    click(memoryButton());
    EXPECT_EQ(p().model().mode(), PanelMode::Normal);
}

} // namespace
} // namespace orvane::test

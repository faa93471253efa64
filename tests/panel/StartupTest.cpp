// SPDX-License-Identifier: GPL-3.0-or-later
#include "PanelFixture.h"
#include "panel/help/HelpForm.h"
#include "panel/menus/ChoiceMenu.h"
#include "panel/menus/SynthConfigMenus.h"

#include <QAction>
#include <QLabel>
#include <QScreen>
#include <QTcpServer>
#include <functional>

namespace orvane::test {
namespace {

using Startup = PanelTest;

TEST_F(Startup, FirstRunActivatesBandOnesEmptyRecordAndSavesItsNumberZero)
{
    // With no band record and no stored settings, the panel starts from its defaults, which the
    // checks below pin down one by one.
    start();
    // Two data-port writes and nothing on the control port: the card stays as it was.
    EXPECT_EQ(takeWrites(), (std::vector<PortWrite>{{888, 4}, {888, 0}}));
    EXPECT_EQ(p().model().config().portBase, 888);
    EXPECT_TRUE(p().model().config().is9850);
    EXPECT_EQ(p().model().config().refClockMHz, 100.0f);
    EXPECT_EQ(p().model().config().outputMultiplier, 1);
    EXPECT_TRUE(item("mnupgmautohide")->isChecked());
    EXPECT_TRUE(p().power().autoHideRunning());
    // The dwell menu starts on 1000 ms, the same value a first run later shows as checked among
    // the ten dwell items.
    EXPECT_TRUE(choice(kScanDwells, 1000)->isChecked());
    EXPECT_TRUE(choice(kSweepRates, 1)->isChecked());
    EXPECT_EQ(display(), 1000);
    EXPECT_FALSE(p().model().switchedOn());
    EXPECT_TRUE(pwrButton()->isEnabled());
    EXPECT_FALSE(key(0)->isEnabled());
    // No band record exists yet, so every New slot from 1 through 15 is still offered.
    for (int n = 1; n <= 15; ++n)
        EXPECT_TRUE(p().bandMenus().newItem(n)->isEnabled());
    // The active band reads 0 rather than 1, because the empty record carries number 0 and that is
    // what gets activated and later saved as App_Number.
    EXPECT_EQ(p().model().band().activeBand, 0) << "the number stored in the empty record";
    EXPECT_EQ(p().model().link().bandCode(), 8);

    p().close();
    // Closing ends with the power-off pair, 1 to base+2 and then 0 to the data port; other tests
    // expect this same pair at quit.
    EXPECT_EQ(takeWrites(), (std::vector<PortWrite>{{890, 1}, {888, 0}}));
    EXPECT_EQ(settings.read("App_Number"), "0");
    // The saved frequency is the display value, which on a first run is still the 1000 shown at
    // start.
    EXPECT_EQ(settings.read("Last_Frequency"), "1000");
}

TEST_F(Startup, RestoresTheSavedBandFrequencyAndChoices)
{
    // A record for band 3 must exist for App_Number 3 to select it; its name "20m" is what the
    // window title shows.
    writeBand(3, bandRecord(3, "20m", 14000000, 14350000));
    writeSetting("App_Number", "3");
    writeSetting("Last_Frequency", "14074000");
    writeSetting("DwellSetting", "9000");
    writeSetting("SweepStep", "100");
    writeSetting("SweepTime", "250");
    writeSetting("AutoHide", "False");
    start();
    EXPECT_EQ(p().windowTitle(), "20m — Orvane");
    EXPECT_EQ(display(), 14074000);
    EXPECT_EQ(p().model().link().bandCode(), 24);
    EXPECT_EQ(p().model().state().dwellTime, 9000);
    EXPECT_TRUE(choice(kScanDwells, 9000)->isChecked());
    EXPECT_FALSE(choice(kScanDwells, 1000)->isChecked());
    EXPECT_EQ(p().model().state().sweepStepSize, 100);
    EXPECT_EQ(p().model().state().sweepRate, 250);
    EXPECT_FALSE(item("mnupgmautohide")->isChecked());
    EXPECT_FALSE(p().power().autoHideRunning());
    // New for slot 3 is disabled because that slot now holds a record.
    EXPECT_FALSE(p().bandMenus().newItem(3)->isEnabled());

    // Changing the display after start makes close save the new value, 14,100,000, instead of
    // echoing the stored 14,074,000 back.
    p().model().setDisplayValue(14100000);
    p().close();
    EXPECT_EQ(settings.read("App_Number"), "3");
    EXPECT_EQ(settings.read("Last_Frequency"), "14100000");
}

TEST_F(Startup, ARemoteControlPortInUseIsToldAtOnce)
{
    // Listening on localhost with port 0 lets the OS pick a free port, which this server then
    // holds, so the panel's remote listener cannot bind to it.
    QTcpServer other;
    ASSERT_TRUE(other.listen(QHostAddress::LocalHost));
    writeSetting("Remote_Enabled", "True");
    writeSetting("Remote_Port", std::to_string(other.serverPort()));
    start();
    // Exactly one notice is expected, and it must name the busy port so the user knows which one
    // to change.
    ASSERT_EQ(system.notices.size(), 1);
    EXPECT_TRUE(system.notices[0].contains(QString::number(other.serverPort())))
        << system.notices[0].toStdString();
}

TEST_F(Startup, NegativeSavedPositionIsCentred)
{
    writeSetting("Form_Left", "-200");
    writeSetting("Form_Top", "-1");
    start();
    const QRect screen = p().screen()->availableGeometry();
    // Centred, give or take the window frame the platform adds once the window is shown.
    EXPECT_NEAR(p().x() - screen.left(), (screen.width() - p().width()) / 2, 4);
    EXPECT_NEAR(p().y() - screen.top(), (screen.height() - p().height()) / 2, 4);
}

TEST_F(Startup, AnyStoredPositionLeavesTheWindowOnTheScreen)
{
    struct Stored {
        const char* left;
        const char* top;
    };
    // The cases cover values past the screen, the int limits, floats that overflow an int, and
    // nan/inf; each must still leave the window fully visible.
    const Stored cases[] = {{"60000", "1500"}, {"2147483647", "2147483647"}, {"1e30", "3.4e38"},
                            {"1500", "60000"}, {"-2147483648", "-1e30"},     {"nan", "inf"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.left) + ", " + c.top);
        writeSetting("Form_Left", c.left);
        writeSetting("Form_Top", c.top);
        start();
        const QRect screen = p().screen()->availableGeometry();
        // On the screen, give or take the window frame the platform adds once it is shown.
        EXPECT_TRUE(screen.adjusted(-4, -4, 4, 4).contains(p().frameGeometry()))
            << p().x() << "," << p().y() << " on " << screen.width() << "x" << screen.height();
        // Resetting the panel makes the next start read the newly written position rather than
        // reuse the current window.
        panel.reset();
    }
    // A place on the screen is kept as stored: 1500 twips are 100 pixels.
    writeSetting("Form_Left", "1500");
    writeSetting("Form_Top", "1500");
    start();
    // The offset is measured from the available area's corner, so 1500 twips on each axis comes
    // out as (100, 100).
    EXPECT_EQ(p().pos() - p().screen()->availableGeometry().topLeft(), QPoint(100, 100));
}

TEST_F(Startup, WhereTheWindowSystemKeepsPlacesToItselfNoneIsForcedOrStored)
{
    // A place stored under X11, then a run under Wayland, where every window reads as at its
    // corner: the next X11 run still finds the user's place.
    writeSetting("Form_Left", "1500");
    writeSetting("Form_Top", "3000");
    // This mimics a window system that reports every window at its corner and ignores requested
    // positions.
    system.placesKnown = false;
    start();
    // 1500 and 3000 twips would be (100, 200) pixels, the place the panel must not force.
    EXPECT_NE(p().pos() - p().screen()->availableGeometry().topLeft(), QPoint(100, 200))
        << "not moved to the stored place";
    // A position read in this mode is meaningless, so close must leave the stored Form_Left and
    // Form_Top untouched.
    p().move(-3, -30);
    p().close();
    EXPECT_EQ(settings.read("Form_Left"), "1500");
    EXPECT_EQ(settings.read("Form_Top"), "3000");
    EXPECT_EQ(settings.read("Last_Frequency"), "1000") << "the rest of the run is saved";
}

TEST_F(Startup, CtrlQQuitsThroughTheShutdownAndF1OpensTheManual)
{
    writeBand(2, bandRecord(2, "80m", 3500000, 4000000));
    writeSetting("App_Number", "2");
    start();
    // The window has to be active for the F1 and Ctrl+Q shortcuts to reach it.
    QApplication::setActiveWindow(&p());
    takeWrites();

    QTest::keyClick(&p(), Qt::Key_F1);
    const auto helpWindows = p().findChildren<HelpForm*>();
    ASSERT_EQ(helpWindows.size(), 1);
    // QPointer goes null if the help window is deleted, so the check below accepts either a
    // deleted or a hidden window.
    const QPointer<HelpForm> help = helpWindows[0];
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(item("mnuDDSHelp")->text(), "&Orvane Help") << "the menu text stays as designed";

    QApplication::setActiveWindow(&p());
    QTest::keyClick(&p(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(p().isVisible());
    EXPECT_TRUE(!help || !help->isVisible()) << "shutdown closes the program's windows";
    EXPECT_EQ(takeWrites(), (std::vector<PortWrite>{{890, 1}, {888, 0}}));
    EXPECT_EQ(settings.read("App_Number"), "2");
    // Quitting through Ctrl+Q saves the window position as well.
    EXPECT_TRUE(settings.read("Form_Left").has_value());
}

TEST_F(Startup, ChoosingADwellTimeChecksOnlyItAndSavesIt)
{
    start();
    choice(kScanDwells, 3000)->trigger();
    EXPECT_EQ(settings.read("DwellSetting"), "3000");
    // Counting across all ten dwell items proves that triggering 3000 unchecked the default 1000.
    int checked = 0;
    for (int ms = 1000; ms <= 10000; ms += 1000)
        checked += choice(kScanDwells, ms)->isChecked() ? 1 : 0;
    EXPECT_EQ(checked, 1);
    EXPECT_EQ(p().model().state().dwellTime, 3000);
}

TEST_F(Startup, RefusedLoadIsShownOnThePanelAndTheChipKeepsItsWord)
{
    // A band reaching 200 MHz puts 30 MHz in range, so the band limit is not what rejects the
    // load; the X4 multiplier is.
    writeBand(1, bandRecord(1, "VHF", 1000000, 200000000));
    writeSetting("Last_Frequency", "7040000");
    start();
    switchOn();
    const std::uint32_t before = card().tuningWord();
    // This equals 7,040,000 / 100,000,000 × 2^32 = 302,365,697.6, truncated, the word for the
    // restored frequency.
    ASSERT_EQ(before, 302365697u);
    takeWrites();

    // X4 at 30 MHz asks for 120 MHz from a 100 MHz clock.
    p().findChild<QAction*>("mnuSetX4")->trigger();
    type("30000000");
    enter();
    // A refused load sends nothing, so the chip keeps the word it had.
    EXPECT_TRUE(takeWrites().empty());
    EXPECT_EQ(card().tuningWord(), before);
    EXPECT_TRUE(overUnderFlowBox()->isVisible());
    EXPECT_EQ(overUnderFlowBox()->text(), "Output above clock");
    // Whole in its box, and the box still over the display.
    QLabel* box = overUnderFlowBox();
    // The label must be wide enough to show the whole message without clipping.
    EXPECT_GE(box->contentsRect().width(), box->fontMetrics().horizontalAdvance(box->text()));
    EXPECT_TRUE(greyDisplayBox()->geometry().contains(box->geometry()));
    EXPECT_FALSE(system.notices.isEmpty());

    // Going back to X1 with an in-band frequency makes a load go out, and that load hides the
    // overflow box.
    p().findChild<QAction*>("mnuSetX1")->trigger();
    type("7040000");
    enter();
    EXPECT_EQ(takeWrites().size(), 124u);
    EXPECT_FALSE(overUnderFlowBox()->isVisible()) << "the next load that goes out clears it";
}

TEST_F(Startup, ShutdownIsTheLastWordOnThePortWhateverWasRunning)
{
    // Each starts something that would send a load later, then the window closes (as on
    // SIGTERM). The last writes are the power-off ones, and no time passing afterwards adds any.
    struct Case {
        const char* running;
        // std::function lets each case capture this and drive the fixture's helpers.
        std::function<void()> begin;
    };
    const Case cases[] = {
        {"power-on load pending", [this] { click(pwrButton()); }},
        {"sweep",
         [this] {
             switchOn();
             click(sweepButton());
         }},
        {"memory scan",
         [this] {
             switchOn();
             click(scanButton());
         }},
        {"UP held",
         [this] {
             switchOn();
             press(key(KeypadUnit::kUp));
         }},
        {"standby",
         [this] {
             switchOn();
             click(standbyButton());
         }},
    };
    // Two occupied cells give the memory scan cells to step between.
    BandConfig band = bandRecord(1, "40m", 7000000, 7300000);
    band.memCell(1) = 7010000;
    band.memCell(2) = 7020000;
    writeBand(1, band);
    writeSetting("Last_Frequency", "7040000");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.running);
        panel.reset();
        start();
        c.begin();
        // Three milliseconds lets each activity get going; the writes it produced are then
        // discarded so that only closing writes remain.
        clock.advance(3);
        takeWrites();
        p().close();
        const std::vector<PortWrite> closing = takeWrites();
        // At least two writes are needed before the last two can be sliced off the end.
        ASSERT_GE(closing.size(), 2u);
        EXPECT_EQ(std::vector<PortWrite>(closing.end() - 2, closing.end()),
                  (std::vector<PortWrite>{{890, 1}, {888, 0}}));
        // A minute is longer than any dwell, sweep step or pending timer, so a late write would
        // show up here.
        clock.advance(60000);
        EXPECT_TRUE(takeWrites().empty()) << "a write reached the port after the card was off";
    }
}

} // namespace
} // namespace orvane::test

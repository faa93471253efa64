// SPDX-License-Identifier: GPL-3.0-or-later
#include "PanelFixture.h"
#include "panel/help/HelpForm.h"

#include <QLabel>
#include <QPointer>

namespace orvane::test {
namespace {

// Started with the 40 m band at 7,040,000 Hz but not switched on; the start-up writes are dropped.
class Power : public PanelTest {
protected:
    void SetUp() override
    {
        writeBand(1, bandRecord(1, "40m", 7000000, 7300000));
        writeSetting("Last_Frequency", "7040000");
        start();
        takeWrites();
    }
};

TEST_F(Power, OnWritesControlZeroTheZeroLoadAndHalfASecondLaterTheFrequency)
{
    click(pwrButton());
    std::vector<PortWrite> writes = takeWrites();
    // One control write, 890 set to 0, plus 122 writes for the all-zero word; the frequency itself
    // is not loaded yet.
    ASSERT_EQ(writes.size(), 1u + 122u);
    EXPECT_EQ(writes[0], (PortWrite{890, 0}));
    EXPECT_TRUE(greyDisplayBox()->isHidden());
    EXPECT_TRUE(key(0)->isEnabled());
    EXPECT_EQ(stepBox()->text(), "Step 10 Hz");
    EXPECT_EQ(p().model().state().vfoRegister, 7040000);

    // The pending load waits exactly 500 ms: nothing at 499, a full 124-write load at 500.
    clock.advance(499);
    EXPECT_TRUE(takeWrites().empty());
    clock.advance(1);
    writes = takeWrites();
    EXPECT_EQ(writes.size(), 124u);
    // 302365697 is the word the card decoded for 7,040,000 Hz; the off tests show 300647710 for
    // the 7 MHz band start.
    EXPECT_EQ(card().tuningWord(), 302365697u);
    EXPECT_TRUE(card().powered());
    clock.advance(5000);
    EXPECT_TRUE(takeWrites().empty()) << "the power-on load happens once";
}

TEST_F(Power, OffWithinHalfASecondCancelsThePendingLoad)
{
    // Switched off at 300 ms, before the pending load fires.
    click(pwrButton());
    clock.advance(300);
    takeWrites();
    click(pwrButton());
    // With a wired power line, off is the single control write 890 set to 1, with no zero word.
    EXPECT_EQ(takeWrites(), (std::vector<PortWrite>{{890, 1}}));
    clock.advance(1000);
    EXPECT_TRUE(takeWrites().empty());
    EXPECT_FALSE(card().powered());
    EXPECT_FALSE(greyDisplayBox()->isHidden());
    EXPECT_FALSE(key(0)->isEnabled());
    EXPECT_EQ(display(), 7000000) << "the display returns to the band start";
}

// Without a power line PWR starts and stops the panel alone. The card runs on, so switching off
// and quitting set its output to 0 Hz, and nothing the panel says claims its supply was switched.
class PowerWithoutLine : public Power {
protected:
    // powerWired is cleared before Power::SetUp, so start() already sees a port that reports no
    // switched supply.
    void SetUp() override
    {
        port.powerWired = false;
        Power::SetUp();
    }
    QString announced() { return displayWidget()->accessibleDescription(); }
};

TEST_F(PowerWithoutLine, OffSilencesTheCardAndSaysItsSupplyStaysOn)
{
    switchOn();
    EXPECT_EQ(announced(), "Panel on; the card's supply is not switched");
    EXPECT_EQ(card().tuningWord(), 302365697u);
    takeWrites();

    click(pwrButton());
    const std::vector<PortWrite> writes = takeWrites();
    ASSERT_EQ(writes.size(), 1u + 122u) << "the control latch, then the zero word";
    EXPECT_EQ(writes[0], (PortWrite{890, 1}));
    // The card stays powered because Port turns every control write into 0 when no power line is
    // wired.
    EXPECT_TRUE(card().powered());
    EXPECT_EQ(card().tuningWord(), 0u);
    EXPECT_FALSE(key(0)->isEnabled());
    EXPECT_EQ(announced(), "Panel off; the card's supply is not switched");
    EXPECT_EQ(noticeLine(), "Switched off: the card's output is at 0 Hz, but its supply stays on, "
                            "as no power line is wired.");
    clock.advance(1000);
    EXPECT_TRUE(takeWrites().empty());

    // Off with the port gone: the card keeps its last frequency, and the panel says so.
    switchOn();
    // Port::out32 now drops every write, so the card keeps the word of the last load, the band
    // start that switchOn loaded.
    port.reachable = false;
    click(pwrButton());
    EXPECT_EQ(card().tuningWord(), 300647710u) << "the band start, 7 MHz";
    EXPECT_EQ(noticeLine(), "Switched off, but the card was not reached: it keeps its last "
                            "frequency, and its supply stays on, as no power line is wired.");
}

TEST_F(PowerWithoutLine, QuittingSilencesTheCardAndEndsOnTheShutdownWrites)
{
    switchOn();
    takeWrites();
    p().close();
    const std::vector<PortWrite> closing = takeWrites();
    // The control latch, the zero word, and a final 0 written to port 888.
    ASSERT_EQ(closing.size(), 1u + 122u + 1u);
    EXPECT_EQ(closing.front(), (PortWrite{890, 1}));
    EXPECT_EQ(closing.back(), (PortWrite{888, 0}));
    EXPECT_TRUE(card().powered());
    EXPECT_EQ(card().tuningWord(), 0u);
}

TEST_F(Power, StoredStepIndexSetsTheStepAndAnUnknownOneChangesNothing)
{
    // Index 4 gives a 10 kHz step. Index 7 is written while off; the next switch-on leaves the
    // step at 10 kHz.
    writeSetting("Step_Index", "4");
    switchOn();
    EXPECT_EQ(stepBox()->text(), "Step 10 kHz");
    EXPECT_EQ(p().model().state().stepSize, 10000);
    click(pwrButton());
    writeSetting("Step_Index", "7");
    switchOn();
    EXPECT_EQ(stepBox()->text(), "Step 10 kHz");
    EXPECT_EQ(p().model().state().stepSize, 10000);
}

TEST_F(Power, StandbySilencesTheOutputBlinksAndComesBackToTheSameFrequency)
{
    switchOn();
    takeWrites();
    click(standbyButton());
    // Standby sends only the 122-write zero word, with no control write, so the supply stays on.
    EXPECT_EQ(takeWrites().size(), 122u);
    EXPECT_EQ(card().tuningWord(), 0u);
    EXPECT_FALSE(key(0)->isEnabled());
    EXPECT_FALSE(scanButton()->isEnabled());
    EXPECT_TRUE(pwrButton()->isEnabled());
    EXPECT_TRUE(standByBox()->isVisible());
    // The standby box toggles every 1000 ms while standby lasts.
    clock.advance(1000);
    EXPECT_FALSE(standByBox()->isVisible());
    clock.advance(1000);
    EXPECT_TRUE(standByBox()->isVisible());

    click(standbyButton());
    // Leaving standby reloads the same frequency with a full 124-write load.
    EXPECT_EQ(takeWrites().size(), 124u);
    EXPECT_EQ(card().tuningWord(), 302365697u);
    EXPECT_FALSE(standByBox()->isVisible());
    EXPECT_TRUE(key(0)->isEnabled());
}

TEST_F(Power, OffInStandbyEndsStandby)
{
    switchOn();
    click(standbyButton());
    // PWR pressed while in standby.
    click(pwrButton());
    EXPECT_FALSE(p().model().inStandby());
    EXPECT_FALSE(standbyButton()->isPressed());
    EXPECT_FALSE(standbyButton()->isEnabled());
    EXPECT_FALSE(standByBox()->isVisible());
    EXPECT_FALSE(p().power().standbyBlinkRunning());

    switchOn();
    // After off, the display went back to the band start, so that is what switch-on loads.
    EXPECT_EQ(card().tuningWord(), 300647710u) << "the band start, 7 MHz";
}

TEST_F(Power, AutoHideMinimisesAfterAMinuteWithTheFrequencyAsCaption)
{
    // Auto-hide is on by default.
    ASSERT_TRUE(item("mnupgmautohide")->isChecked());
    switchOn();
    click(key(KeypadUnit::kUp)); // a key: the countdowns stop, the idle one starts on release
    EXPECT_FALSE(p().power().autoHideRunning());
    EXPECT_TRUE(p().power().idleHideRunning());
    const int beeps = system.beeps;
    // Sixty seconds after the release: one beep, and the caption shows 7,040,010, the frequency
    // after UP moved it by the 10 Hz step.
    clock.advance(60000);
    EXPECT_EQ(system.beeps, beeps + 1);
    EXPECT_EQ(p().windowTitle(), "Orvane: 7,040,010.");
}

TEST_F(Power, AutoHideWaitsWhileTheManualIsOpenAndCountsAgainFromItsClosing)
{
    switchOn();
    item("mnuDDSHelp")->trigger();
    item("mnuDDSHelp")->trigger(); // brought to the front: still one window to close
    const QPointer<HelpForm> help = p().findChild<HelpForm*>();
    ASSERT_TRUE(help);
    click(key(KeypadUnit::kUp)); // a key pressed and released while reading
    // While the manual is open, 120 s pass without a beep or a minimise.
    clock.advance(120000);
    EXPECT_EQ(system.beeps, 0);
    EXPECT_FALSE(p().windowTitle().startsWith("Orvane:")) << "not minimised";

    // Closing the manual starts the idle countdown from zero: no beep at 59,999 ms, one at 60,000.
    help->close();
    EXPECT_TRUE(p().power().idleHideRunning());
    clock.advance(59999);
    EXPECT_EQ(system.beeps, 0);
    clock.advance(1);
    EXPECT_EQ(system.beeps, 1);
    EXPECT_EQ(p().windowTitle(), "Orvane: 7,040,010.");
}

TEST_F(Power, AutoHideMenuSwitchesTheCountdownAndIsSaved)
{
    // The first trigger turns auto-hide off and saves False; the second turns it on again and
    // saves True.
    item("mnupgmautohide")->trigger();
    EXPECT_FALSE(p().power().autoHideRunning());
    EXPECT_EQ(settings.read("AutoHide"), "False");
    clock.advance(120000);
    EXPECT_EQ(system.beeps, 0);
    item("mnupgmautohide")->trigger();
    EXPECT_TRUE(p().power().autoHideRunning());
    EXPECT_EQ(settings.read("AutoHide"), "True");
}

} // namespace
} // namespace orvane::test

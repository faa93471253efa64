// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/units/RemoteTuning.h"

#include "PanelFixture.h"

#include <QLabel>

namespace orvane::test {
namespace {

using Tune = RemoteRig::TuneResult;

class Remote : public PoweredPanelTest {
protected:
    RemoteTuning& rig() { return p().remoteTuning(); }
};

TEST_F(Remote, AFrequencyInTheBandIsTakenAsTypedAndEntered)
{
    EXPECT_EQ(rig().frequencyHz(), 7040000);
    EXPECT_EQ(rig().tune(7074000), Tune::Accepted);
    EXPECT_EQ(display(), 7074000);
    EXPECT_EQ(p().model().state().vfoRegister, 7074000);
    EXPECT_EQ(takeWrites().size(), 124u);
    EXPECT_EQ(sentHz(), 7074000);
    EXPECT_EQ(rig().frequencyHz(), 7074000);
    EXPECT_TRUE(commaBox(1)->isVisible());
}

TEST_F(Remote, OutsideEveryBandNothingChangesAndNothingBlinks)
{
    for (std::int32_t hz : {6999999, 7300001, 14074000}) {
        EXPECT_EQ(rig().tune(hz), Tune::OutOfBand);
        EXPECT_EQ(display(), 7040000);
        EXPECT_EQ(p().model().band().activeBand, 1);
        EXPECT_FALSE(overUnderFlowBox()->isVisible());
        EXPECT_FALSE(blinking());
    }
    EXPECT_EQ(system.beeps, 0);
    EXPECT_TRUE(system.notices.isEmpty());
    EXPECT_TRUE(takeWrites().empty());
}

TEST_F(Remote, EveryModeThatHoldsTheKeypadIsBusy)
{
    for (QAbstractButton* mode :
         {static_cast<QAbstractButton*>(memoryButton()),
          static_cast<QAbstractButton*>(scanButton()), static_cast<QAbstractButton*>(sweepButton()),
          static_cast<QAbstractButton*>(mwButton())}) {
        SCOPED_TRACE(mode->objectName().toStdString());
        click(mode);
        EXPECT_TRUE(rig().isBusy());
        EXPECT_EQ(rig().tune(7100000), Tune::Busy);
        // Leave the mode: a second click, or CLR for V>M.
        click(mode == mwButton() ? key(KeypadUnit::kClear) : mode);
        EXPECT_FALSE(rig().isBusy());
    }
}

TEST_F(Remote, StandbyIsBusyAndPowerOffIsOff)
{
    click(standbyButton());
    EXPECT_TRUE(rig().isBusy());
    EXPECT_EQ(rig().tune(7100000), Tune::Busy);
    click(standbyButton());
    click(pwrButton());
    EXPECT_FALSE(rig().isSwitchedOn());
    takeWrites();
    EXPECT_EQ(rig().tune(7100000), Tune::SwitchedOff);
    EXPECT_TRUE(takeWrites().empty());
}

TEST_F(Remote, AFrequencyTheChipCannotMakeIsNotReportedAsDone)
{
    p().model().config().refClockMHz = 0.000001f; // any frequency is above this clock
    EXPECT_EQ(rig().tune(7100000), Tune::OutOfBand);
    EXPECT_TRUE(takeWrites().empty());
    EXPECT_EQ(sentHz(), 7040000);
}

// What the panel shows is its frequency; a half-typed entry or the blinking limit of a refused
// one is not, until ENTER: the card is still on the last load.
TEST_F(Remote, TheFrequencyIsTheLoadedOneWhileAnEntryIsOpen)
{
    type("71");
    EXPECT_EQ(display(), 71);
    EXPECT_EQ(rig().frequencyHz(), 7040000);
    type("00000");
    enter();
    EXPECT_EQ(rig().frequencyHz(), 7100000);
    type("8000000");
    enter();
    EXPECT_TRUE(blinking());
    EXPECT_EQ(rig().frequencyHz(), 7100000);
}

// Switching on and off from a client is a click on PWR, with all that follows from it.
TEST_F(Remote, SwitchingIsAClickOnPwr)
{
    rig().switchOn(true); // already on: nothing
    EXPECT_TRUE(takeWrites().empty());
    rig().switchOn(false);
    EXPECT_FALSE(rig().isSwitchedOn());
    EXPECT_TRUE(greyDisplayBox()->isVisible());
    EXPECT_FALSE(standbyButton()->isEnabled());
    // After power-off the display, and so the frequency, is the band start.
    EXPECT_EQ(rig().frequencyHz(), 7000000);
    takeWrites();
    rig().switchOn(true);
    EXPECT_TRUE(rig().isSwitchedOn());
    EXPECT_FALSE(greyDisplayBox()->isVisible());
    EXPECT_EQ(takeWrites().size(), 1u + 122u); // supply on, then the all-zero word
    clock.advance(500);
    EXPECT_EQ(takeWrites().size(), 124u); // and the displayed frequency half a second later
    EXPECT_EQ(sentHz(), 7000000);
}

class RemoteWithBands : public PanelTest {
protected:
    void SetUp() override
    {
        writeBand(1, bandRecord(1, "40m", 7000000, 7300000));
        writeBand(3, bandRecord(3, "20m", 14000000, 14350000, 0, 100));
        writeBand(4, bandRecord(4, "20m wide", 13900000, 14400000));
        writeSetting("Last_Frequency", "7040000");
        start();
    }
    RemoteTuning& rig() { return p().remoteTuning(); }
};

// Before the first PWR the frequency is the saved one the panel shows, not 0.
TEST_F(RemoteWithBands, TheSavedFrequencyIsTheFrequencyBeforePwr)
{
    EXPECT_FALSE(rig().isSwitchedOn());
    EXPECT_EQ(rig().frequencyHz(), 7040000);
    EXPECT_EQ(rig().tune(7050000), Tune::SwitchedOff);
    EXPECT_EQ(display(), 7040000);
}

// A frequency in another stored band loads that band as Band > Load does (the first such slot),
// then tunes to it; the status line says why the band changed.
TEST_F(RemoteWithBands, AFrequencyInAnotherBandLoadsThatBandFirst)
{
    switchOn();
    takeWrites();
    EXPECT_EQ(rig().tune(14074000), Tune::Accepted);
    EXPECT_EQ(p().model().band().activeBand, 3);
    EXPECT_EQ(p().windowTitle(), QStringLiteral("20m — Orvane"));
    EXPECT_EQ(p().model().band().bandEnd, 14350000);
    EXPECT_EQ(display(), 14074000);
    EXPECT_EQ(p().model().state().vfoRegister, 14074000);
    EXPECT_EQ(sentHz(), 14074100); // with the band's correction of 100 Hz
    // The band's start as Band > Load sends it, then the frequency.
    EXPECT_EQ(takeWrites().size(), 124u + 124u);
    ASSERT_EQ(system.notices.size(), 1);
    EXPECT_EQ(system.notices.front(),
              QStringLiteral("Band 3 (20m) loaded: station software tuned to 14,074,000 Hz."));
    // Inside the band now: no second load of the band.
    EXPECT_EQ(rig().tune(14075000), Tune::Accepted);
    EXPECT_EQ(takeWrites().size(), 124u);
    EXPECT_EQ(system.notices.size(), 1);
}

TEST_F(RemoteWithBands, WithoutFollowingTheBandOtherBandsAreOutOfBand)
{
    switchOn();
    takeWrites();
    rig().setFollowBand(false);
    EXPECT_EQ(rig().tune(14074000), Tune::OutOfBand);
    EXPECT_EQ(p().model().band().activeBand, 1);
    EXPECT_EQ(display(), 7040000);
    EXPECT_TRUE(takeWrites().empty());
    EXPECT_TRUE(system.notices.isEmpty());
}

TEST_F(RemoteWithBands, ADeletedBandIsNotFollowed)
{
    switchOn();
    system.answers.push_back(SystemServices::Answer::Ok);
    system.answers.push_back(SystemServices::Answer::Ok);
    p().bandMenus().deleteBand(3);
    p().bandMenus().deleteBand(4);
    takeWrites();
    EXPECT_EQ(rig().tune(14074000), Tune::OutOfBand);
    EXPECT_EQ(p().model().band().activeBand, 1);
    EXPECT_TRUE(takeWrites().empty());
}

} // namespace
} // namespace orvane::test

// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/units/RemoteTuning.h"

#include "PanelFixture.h"
#include "tests/remote/DriveLoop.h"

#include <QLabel>
#include <QTcpServer>
#include <QTcpSocket>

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

// Nothing changes and nothing blinks; the status line says what was asked and why it was
// refused.
TEST_F(Remote, OutsideEveryBandNothingChangesAndNothingBlinks)
{
    for (const auto& [hz, said] :
         {std::pair{6999999, "Station software asked for 6,999,999 Hz: no stored band holds it"},
          std::pair{7300001, "Station software asked for 7,300,001 Hz: no stored band holds it"},
          std::pair{14074000, "Station software asked for 14,074,000 Hz: no stored band holds it"},
          std::pair{0, "Station software asked for 0 Hz: no stored band holds it"}}) {
        EXPECT_EQ(rig().tune(hz), Tune::OutOfBand);
        EXPECT_EQ(display(), 7040000);
        EXPECT_EQ(p().model().band().activeBand, 1);
        EXPECT_FALSE(overUnderFlowBox()->isVisible());
        EXPECT_FALSE(blinking());
        EXPECT_EQ(noticeLine(), QString::fromLatin1(said));
    }
    EXPECT_EQ(system.beeps, 0);
    EXPECT_TRUE(takeWrites().empty());
    // Asked again, it is not announced again.
    EXPECT_EQ(rig().tune(0), Tune::OutOfBand);
    EXPECT_EQ(system.notices.size(), 4);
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

TEST_F(Remote, StandbyIsBusyAndPowerOffIsOffWhenClientsMayNotSwitchOn)
{
    click(standbyButton());
    EXPECT_TRUE(rig().isBusy());
    EXPECT_EQ(rig().tune(7100000), Tune::Busy);
    EXPECT_EQ(noticeLine(), "Station software asked for 7,100,000 Hz: the panel is in standby");
    click(standbyButton());
    EXPECT_EQ(noticeLine(), "") << "no longer true once standby ends";
    click(pwrButton());
    rig().setRules({.followBand = true, .switchOn = false});
    takeWrites();
    EXPECT_EQ(rig().tune(7100000), Tune::SwitchedOff);
    EXPECT_FALSE(rig().isSwitchedOn());
    EXPECT_TRUE(takeWrites().empty());
    EXPECT_EQ(noticeLine(), "Station software asked for 7,100,000 Hz: the panel is switched off");
}

TEST_F(Remote, AFrequencyTheChipCannotMakeIsNotReportedAsDone)
{
    p().model().config().refClockMHz = 0.000001f; // any frequency is above this clock
    EXPECT_EQ(rig().tune(7100000), Tune::OutOfBand);
    EXPECT_TRUE(takeWrites().empty());
    EXPECT_EQ(sentHz(), 7040000);
    EXPECT_EQ(display(), 7040000) << "refused before the display moved";
    EXPECT_EQ(p().model().state().vfoRegister, 7040000);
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

// A port that stops taking writes (an adapter unplugged): the load is not reported as done, the
// panel says why, and the frequency read back is the one the card still holds.
TEST_F(Remote, ALoadThePortDidNotTakeIsAnInputOutputError)
{
    port.reachable = false;
    EXPECT_EQ(rig().tune(7100000), Tune::NotSent);
    EXPECT_EQ(rig().frequencyHz(), 7040000);
    EXPECT_EQ(sentHz(), 7040000);
    ASSERT_FALSE(system.notices.isEmpty());
    EXPECT_TRUE(system.notices.last().contains("Port not reached"))
        << system.notices.last().toStdString();
    EXPECT_TRUE(rig().isSwitchedOn()) << "the panel keeps its state for the port's return";
    port.reachable = true;
    EXPECT_EQ(rig().tune(7100000), Tune::Accepted);
    EXPECT_EQ(rig().frequencyHz(), 7100000);
    EXPECT_EQ(sentHz(), 7100000);
}

// A port gone for many loads (a sweep, a satellite tracker's Doppler sets) is said with the first
// load it drops and then counted: the number is said when the port is back, or when the run ends.
TEST_F(Remote, LoadsALostPortDropsAreCountedNotSaidEach)
{
    const auto said = [&](const QString& text) {
        return std::ranges::count_if(system.notices,
                                     [&](const QString& notice) { return notice.contains(text); });
    };
    port.reachable = false;
    system.notices.clear();
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(rig().tune(7100000 + i * 10), Tune::NotSent);
    EXPECT_EQ(said("Port not reached"), 1) << system.notices.join('\n').toStdString();
    EXPECT_EQ(said("more loads"), 0);
    port.reachable = true;
    EXPECT_EQ(rig().tune(7200000), Tune::Accepted);
    EXPECT_EQ(said("while its port could not be reached: 4 more loads."), 1)
        << system.notices.join('\n').toStdString();

    port.reachable = false;
    system.notices.clear();
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(rig().tune(7100000 + i * 10), Tune::NotSent);
    p().close();
    EXPECT_EQ(said("Port not reached"), 1);
    EXPECT_EQ(said("while its port could not be reached: 2 more loads."), 1)
        << system.notices.join('\n').toStdString();
}

// A stored port address no parallel port has (at 0 sits the DMA controller): LPT1 is used in its
// place, so the card there is switched on and tuned and nothing reaches another device's ports;
// the file keeps the address as the user wrote it until a port is chosen.
TEST_F(PanelTest, AnUnusablePortAddressFallsBackToLpt1)
{
    writeBand(1, bandRecord(1, "40m", 7000000, 7300000));
    for (const char* address : {"-1", "0", "4", "2147483647", "1.5", "  3  ", "65535", "0x378"}) {
        SCOPED_TRACE(address);
        writeSetting("BaseAddress", address);
        panel.reset();
        start();
        takeWrites();
        EXPECT_TRUE(p().remoteTuning().switchOn(true));
        clock.advance(500);
        EXPECT_TRUE(p().model().switchedOn());
        EXPECT_EQ(p().remoteTuning().tune(7100000), Tune::Accepted);
        EXPECT_EQ(sentHz(), 7100000);
        const auto writes = takeWrites();
        EXPECT_FALSE(writes.empty());
        for (const PortWrite& write : writes)
            EXPECT_TRUE(write.port == 888 || write.port == 890) << write.port;
        EXPECT_EQ(QString::fromStdString(settings.read("BaseAddress").value_or("")).trimmed(),
                  QString(address).trimmed());
    }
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
    rig().setRules({.followBand = true, .switchOn = false});
    EXPECT_EQ(rig().tune(7050000), Tune::SwitchedOff);
    EXPECT_EQ(display(), 7040000);
}

// A frequency in another stored band activates that band as Band > Load does (the first such
// slot: band lines, range, caption) and is its one load: the card never hears the
// band's start. The status line says why the band changed, until it is no longer true.
TEST_F(RemoteWithBands, AFrequencyInAnotherBandActivatesItWithOneLoad)
{
    switchOn();
    takeWrites();
    EXPECT_EQ(rig().tune(14074000), Tune::Accepted);
    EXPECT_EQ(p().model().band().activeBand, 3);
    EXPECT_EQ(p().windowTitle(), QStringLiteral("20m — Orvane"));
    EXPECT_EQ(p().model().band().bandEnd, 14350000);
    EXPECT_EQ(display(), 14074000);
    EXPECT_EQ(p().model().state().vfoRegister, 14074000);
    EXPECT_EQ(takeWrites().size(), 124u) << "one load";
    EXPECT_EQ(sentHz(), 14074100); // with the band's correction of 100 Hz
    EXPECT_EQ(noticeLine(), "Band 3 (20m) loaded: station software tuned to 14,074,000 Hz.");
    // Inside the band now: no band to activate, and the notice is no longer true.
    EXPECT_EQ(rig().tune(14075000), Tune::Accepted);
    EXPECT_EQ(takeWrites().size(), 124u);
    EXPECT_EQ(noticeLine(), "");
    EXPECT_EQ(system.notices.size(), 1);
    // Band > Load by hand still sends the band's start.
    p().bandMenus().loadBand(1);
    EXPECT_EQ(takeWrites().size(), 124u);
    EXPECT_EQ(sentHz(), 7000000);
}

TEST_F(RemoteWithBands, WithoutFollowingTheBandOtherBandsAreOutOfBand)
{
    switchOn();
    takeWrites();
    rig().setRules({.followBand = false, .switchOn = true});
    EXPECT_EQ(rig().tune(14074000), Tune::OutOfBand);
    EXPECT_EQ(p().model().band().activeBand, 1);
    EXPECT_EQ(display(), 7040000);
    EXPECT_TRUE(takeWrites().empty());
    EXPECT_EQ(noticeLine(),
              "Station software asked for 14,074,000 Hz: it is outside the active band");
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

// Off, a frequency from a client is PWR followed by that frequency: the card hears its supply
// switched on and the all-zero word at once, and half a second later the frequency asked for,
// once; never the display's old frequency. In another band, that band is activated on the way.
TEST_F(RemoteWithBands, OffAFrequencySwitchesOnAndIsThePowerOnLoad)
{
    struct Case {
        std::int32_t hz;
        int band;
        long long sent;
        const char* said;
    };
    for (const Case& c :
         {Case{7074000, 1, 7074000, "Switched on by station software at 7,074,000 Hz."},
          Case{14074000, 3, 14074100,
               "Switched on by station software: band 3 (20m) loaded at 14,074,000 Hz."}}) {
        SCOPED_TRACE(c.hz);
        ASSERT_FALSE(rig().isSwitchedOn());
        takeWrites();
        EXPECT_EQ(rig().tune(c.hz), Tune::Accepted);
        EXPECT_TRUE(rig().isSwitchedOn());
        EXPECT_FALSE(greyDisplayBox()->isVisible());
        EXPECT_EQ(takeWrites().size(), 1u + 122u); // supply on, then the all-zero word
        EXPECT_EQ(p().model().band().activeBand, c.band);
        EXPECT_EQ(rig().frequencyHz(), c.hz);
        EXPECT_EQ(noticeLine(), QString::fromLatin1(c.said));
        clock.advance(500);
        EXPECT_EQ(takeWrites().size(), 124u) << "the power-on load, and only it";
        EXPECT_EQ(sentHz(), c.sent);
        EXPECT_EQ(p().model().state().vfoRegister, c.hz);
        EXPECT_EQ(noticeLine(), QString::fromLatin1(c.said)) << "still true";
        // Switched off by the client: a person's PWR would keep it off for the next case.
        rig().switchOn(false);
        EXPECT_EQ(noticeLine(), "") << "no longer true once switched off";
        p().bandMenus().loadBand(1);
    }
}

// A client that sets again before the power-on load (WSJT-X tests the rig, then puts the dial
// back) changes what that load sends: the card still gets its settling half second and one load.
TEST_F(RemoteWithBands, ASetBeforeThePowerOnLoadIsThatLoad)
{
    EXPECT_EQ(rig().tune(7074055), Tune::Accepted);
    clock.advance(100);
    EXPECT_EQ(rig().tune(7074000), Tune::Accepted);
    EXPECT_EQ(takeWrites().size(), 2u + 1u + 122u); // the start-up strobe, supply on, zero word
    clock.advance(400);
    EXPECT_EQ(takeWrites().size(), 124u);
    EXPECT_EQ(sentHz(), 7074000);
}

// Outside every band, or with the option off, the panel stays off and the card hears nothing.
TEST_F(RemoteWithBands, OffARefusedFrequencyLeavesThePanelOff)
{
    takeWrites();
    EXPECT_EQ(rig().tune(28074000), Tune::OutOfBand);
    EXPECT_EQ(noticeLine(), "Station software asked for 28,074,000 Hz: no stored band holds it");
    rig().setRules({.followBand = true, .switchOn = false});
    EXPECT_EQ(rig().tune(7074000), Tune::SwitchedOff);
    EXPECT_FALSE(rig().isSwitchedOn());
    EXPECT_TRUE(takeWrites().empty());
    EXPECT_EQ(display(), 7040000);
    // Switching on from a client stays a click on PWR, whatever the option.
    rig().switchOn(true);
    EXPECT_TRUE(rig().isSwitchedOn());
}

// The person at the panel comes first: while digits are typed, a client's frequency is refused
// and the entry is left alone; ENTER or CLR ends the entry and the status line's reason with it.
TEST_F(Remote, AClientIsRefusedWhileAnEntryIsTyped)
{
    for (const int ending : {KeypadUnit::kEnter, KeypadUnit::kClear}) {
        SCOPED_TRACE(ending);
        takeWrites();
        type("71");
        EXPECT_EQ(rig().tune(7100000), Tune::Busy);
        type("5");
        EXPECT_EQ(rig().tune(7120000), Tune::Busy);
        type("0000");
        EXPECT_EQ(display(), 7150000);
        EXPECT_TRUE(takeWrites().empty());
        EXPECT_EQ(
            noticeLine(),
            "Station software's 7,120,000 Hz refused while you type; ENTER or CLR lets it tune");
        click(key(ending));
        EXPECT_EQ(noticeLine(), "");
        EXPECT_EQ(display(), ending == KeypadUnit::kEnter ? 7150000 : 7040000);
        EXPECT_EQ(sentHz(), ending == KeypadUnit::kEnter ? 7150000 : 7040000);
        EXPECT_EQ(rig().tune(7040000), Tune::Accepted);
        EXPECT_EQ(sentHz(), 7040000);
    }
}

// A good frequency from a client ends a range error: the blinking stops, "Out of Range" goes,
// and CLR afterwards returns to the client's frequency.
TEST_F(Remote, AGoodSetEndsARangeError)
{
    type("8000000");
    enter();
    ASSERT_TRUE(blinking());
    EXPECT_EQ(rig().tune(7100000), Tune::Accepted);
    EXPECT_FALSE(blinking());
    EXPECT_FALSE(overUnderFlowBox()->isVisible());
    EXPECT_EQ(display(), 7100000);
    EXPECT_EQ(sentHz(), 7100000);
    click(key(KeypadUnit::kClear));
    EXPECT_EQ(display(), 7100000);
    // A refused set leaves the error as it is.
    type("8000000");
    enter();
    EXPECT_EQ(rig().tune(8000000), Tune::OutOfBand);
    EXPECT_TRUE(blinking());
    EXPECT_TRUE(overUnderFlowBox()->isVisible());
}

// A notice goes when it is no longer true; one that took its place on the status line stays.
TEST_F(Remote, ANoticeGoesOnlyFromTheStatusLineItStandsOn)
{
    EXPECT_EQ(rig().tune(9000000), Tune::OutOfBand);
    p().model().notify(QStringLiteral("Something else"));
    type("7100000");
    enter();
    EXPECT_EQ(noticeLine(), "Something else");
    EXPECT_EQ(rig().tune(9000000), Tune::OutOfBand) << "asked again after the change";
    EXPECT_EQ(noticeLine(), "Station software asked for 9,000,000 Hz: no stored band holds it");
}

// The panel with its server on, 40 m active at 7,040,000 Hz and a 2 m band in slot 9 that the
// 100 MHz clock cannot make, and a station program connected to it.
class StationProgram : public PanelTest {
protected:
    void SetUp() override
    {
        BandConfig fortyMetres = bandRecord(1, "40m", 7000000, 7300000);
        fortyMetres.memCell(1) = 7010000;
        fortyMetres.memCell(2) = 7020000;
        writeBand(1, fortyMetres);
        writeBand(9, bandRecord(9, "2m", 144000000, 146000000));
        writeSetting("Last_Frequency", "7040000");
        writeSetting("App_Number", "1");
        writeSetting("Remote_Enabled", "True");
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        const quint16 port = probe.serverPort();
        probe.close();
        writeSetting("Remote_Port", std::to_string(port));
        start();
        socket.connectToHost(QHostAddress::LocalHost, port);
        ASSERT_TRUE(
            driveUntil([this] { return socket.state() == QAbstractSocket::ConnectedState; }));
    }
    // One command line and its one-line answer, as the program sends and reads it.
    std::string ask(const std::string& line)
    {
        socket.write((line + "\n").c_str());
        if (!driveUntil([this] { return socket.canReadLine(); }))
            return "(no answer)";
        return socket.readLine().trimmed().toStdString();
    }

    QTcpSocket socket;
};

// Refused means unchanged: a frequency in a stored band the chip cannot make is refused before
// anything moves, switched off or on. Not the power, the band, the display, the registers, not a
// word to the card, nor what the panel saves at the end of the run.
TEST_F(StationProgram, AFrequencyTheChipCannotMakeChangesNothingOffOrOn)
{
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on ? "switched on" : "switched off");
        if (on)
            switchOn();
        takeWrites();
        const double shown = display();
        const std::int32_t vfo = p().model().state().vfoRegister;
        EXPECT_EQ(ask("F 145890000"), "RPRT -1");
        clock.advance(1000);
        EXPECT_EQ(p().model().switchedOn(), on);
        EXPECT_EQ(p().model().band().activeBand, 1);
        EXPECT_EQ(p().windowTitle(), QStringLiteral("40m — Orvane"));
        EXPECT_EQ(display(), shown);
        EXPECT_EQ(p().model().state().vfoRegister, vfo);
        EXPECT_FALSE(blinking());
        EXPECT_TRUE(takeWrites().empty());
        EXPECT_EQ(noticeLine(),
                  "Station software asked for 145,890,000 Hz: the card cannot make it "
                  "(Output above clock)");
        EXPECT_EQ(ask("f"), "7040000");
    }
    p().close();
    EXPECT_EQ(settings.read("App_Number"), "1");
    EXPECT_EQ(settings.read("Last_Frequency"), "7040000");
}

// After the person switches the card off with PWR, a satellite tracker's Doppler sets do not
// switch it on again: they are refused as "not powered on" until the person presses PWR. A
// client's own switch-off holds nothing, and the cold start with the panel off still switches on.
TEST_F(StationProgram, ThePersonsPowerOffHoldsUntilThePersonSwitchesOn)
{
    EXPECT_EQ(ask("F 7074000"), "RPRT 0") << "the cold start: the first set switches on";
    clock.advance(500);
    click(pwrButton());
    takeWrites();
    for (const char* doppler : {"F 7074010", "F 7074020", "F 7074030"}) {
        clock.advance(3000);
        EXPECT_EQ(ask(doppler), "RPRT -20");
    }
    EXPECT_FALSE(p().model().switchedOn());
    EXPECT_TRUE(takeWrites().empty());
    EXPECT_EQ(ask("f"), "7000000") << "the band start, where a power-off leaves the register";
    EXPECT_EQ(
        noticeLine(),
        "Station software asked for 7,074,030 Hz: you switched off; press PWR to let it tune");

    switchOn();
    EXPECT_EQ(noticeLine(), "");
    EXPECT_EQ(ask("F 7074000"), "RPRT 0");
    EXPECT_EQ(ask("\\set_powerstat 0"), "RPRT 0");
    EXPECT_EQ(ask("F 7075000"), "RPRT 0") << "switched off by a client: a client switches on";
    EXPECT_TRUE(p().model().switchedOn());
}

// A client that sets a frequency while a scan runs is refused, and the scan goes on with its
// own cells at its own dwell, undisturbed.
TEST_F(StationProgram, ASetDuringAScanIsRefusedAndTheScanGoesOn)
{
    switchOn();
    click(scanButton());
    EXPECT_EQ(display(), 7010000);
    EXPECT_EQ(ask("F 7100000"), "RPRT -9");
    EXPECT_EQ(display(), 7010000);
    clock.advance(1000);
    EXPECT_EQ(display(), 7020000);
    EXPECT_EQ(sentHz(), 7020000);
    EXPECT_EQ(noticeLine(), "Station software asked for 7,100,000 Hz: a memory scan is running");
}

// A frequency beyond the display's nine digits is refused, and the panel says so.
TEST_F(StationProgram, AFrequencyAboveNineDigitsIsRefusedWithAWord)
{
    switchOn();
    for (const char* set : {"F 1000000000", "F 5e12"}) {
        SCOPED_TRACE(set);
        EXPECT_EQ(ask(set), "RPRT -1");
        EXPECT_EQ(noticeLine(), "Station software asked for more than 999,999,999 Hz: the "
                                "display has nine digits");
    }
    EXPECT_EQ(display(), 7040000);
}

} // namespace
} // namespace orvane::test

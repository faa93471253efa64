// SPDX-License-Identifier: GPL-3.0-or-later
// The real orvane binary tuned by an emulated knob or jog/shuttle controller (scripts/emulate
// knob|shuttle), the real libevdev reading it: switched on from station software's side, then
// the knob's script played. The port trace shows what reached the (simulated) card; the settings
// file what was kept.

#include "Program.h"
#include "input/KnobTurns.h"
#include "settings/SettingsStore.h"
#include "tests/support/TempDir.h"

#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <sstream>
#include <thread>

namespace orvane::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

std::uint32_t wordFor(double hz)
{
    return static_cast<std::uint32_t>(std::floor(4294967296.0 * hz / 100e6));
}

// Orvane on the 40 m band at 7,040,000 Hz, step 10 Hz, station software's server on, with a
// knob whose script waits for the test to switch the panel on before it plays its turns.
class Knob : public testing::Test {
protected:
    void SetUp() override
    {
        writePanelHome(dir.path, {{"Last_Frequency", "7040000"},
                                  {"AutoHide", "False"},
                                  {"Remote_Enabled", "True"},
                                  {"Remote_Port", std::to_string(port)}});
    }
    void TearDown() override
    {
        if (orvane) {
            EXPECT_EQ(orvane->stop(SIGTERM), 0) << orvane->output();
        }
    }
    void setting(const std::string& key, const std::string& value)
    {
        SettingsStore(settingsFile(), [](const std::string&) {}).write(key, value);
    }
    fs::path settingsFile() const { return test::settingsFile(dir.path); }
    std::string settingsText() const
    {
        std::ifstream in(settingsFile());
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // Starts orvane over a knob of `kind` playing `script` once the panel is on.
    void start(const std::string& kind, const std::string& script, const std::string& fault = {})
    {
        {
            std::ofstream out(dir.path / "script");
            out << "0 await " << (dir.path / "go").string() << '\n' << script;
        }
        std::map<std::string, std::string> environment = orvaneEnvironment(dir.path, trace);
        environment["ORVANE_DEVICES_DIR"] = ORVANE_DEVICES_DIR;
        environment["PATH"] = std::getenv("PATH");
        std::vector<std::string> arguments{kind, "--script", (dir.path / "script").string(),
                                           "--log", log.string()};
        if (!fault.empty())
            arguments.insert(arguments.end(), {"--fault", fault});
        arguments.insert(arguments.end(), {"--", ORVANE_BINARY});
        orvane.emplace(SCRIPTS_EMULATE, environment, arguments);
        ASSERT_TRUE(orvane->waitForTrace(trace, 2)) << orvane->output();
    }
    // PWR from station software's side, then the script plays.
    void switchOnAndPlay()
    {
        EXPECT_EQ(exchange(port, "\\set_powerstat 1\nq\n"), "RPRT 0\nRPRT 0\n");
        ASSERT_TRUE(orvane->waitForTrace(trace, kSwitchedOn)) << orvane->output();
        play();
    }
    void play() { std::ofstream(dir.path / "go").put('\n'); }
    // Waits until the knob's log has `times` lines "<µs> `event`" (the emulation handed them
    // over); an event ending in a space stands for every event it begins.
    bool knobSaid(const std::string& event, int times = 1)
    {
        for (int wait = 0; wait < 3000; ++wait) {
            std::ifstream in(log);
            int seen = 0;
            for (std::string line; std::getline(in, line);) {
                const std::string said = line.substr(line.find(' ') + 1);
                if (said == event || (event.back() == ' ' && said.rfind(event, 0) == 0))
                    ++seen;
            }
            if (seen >= times)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }
    // The frequency as station software reads it, once the panel has handled all that came
    // before the question.
    long long frequency() { return std::stoll(exchange(port, "f\nq\n")); }
    // Waits for the display at `hz`; the frequency last seen.
    long long waitForFrequency(long long hz)
    {
        long long now = frequency();
        for (int wait = 0; wait < 1500 && now != hz; ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            now = frequency();
        }
        return now;
    }
    // The loads after the power-on one; all whole.
    std::size_t loadsSinceSwitchOn()
    {
        const std::size_t lines = readTrace(trace).size() - kSwitchedOn;
        EXPECT_EQ(lines % kLoad, 0u) << "whole loads";
        return lines / kLoad;
    }
    // How often `text` is in the program's output.
    std::size_t said(const std::string& text) const
    {
        const std::string output = orvane->output();
        std::size_t count = 0;
        for (auto at = output.find(text); at != std::string::npos; at = output.find(text, at + 1))
            ++count;
        return count;
    }

    TempDir dir;
    int port = freeTcpPort();
    fs::path trace = dir.path / "trace";
    fs::path log = dir.path / "knob.log";
    std::optional<Program> orvane;
};

// Turns one way and the other, several at one moment, tune by their sum at the 10 Hz step; the
// card's last load is the display's, and reports read together went out as one load.
TEST_F(Knob, TurnsTuneByTheirSum)
{
    start("knob", "100 turn 3\n100 turn 2\n100 turn 1\n300 turn -4\n500 turn 7\n");
    switchOnAndPlay();
    ASSERT_TRUE(knobSaid("knob turn 7")) << orvane->output();
    EXPECT_EQ(waitForFrequency(7040090), 7040090);
    EXPECT_EQ(tuningWordAfter(readTrace(trace)), wordFor(7040090));
    EXPECT_GE(loadsSinceSwitchOn(), 1u);
    EXPECT_LE(loadsSinceSwitchOn(), 5u) << "at most a load a report";
    EXPECT_EQ(said("Tuning with knob 1209:0001 Emulated USB Knob"), 1u) << orvane->output();
}

// The same random turns, five hundred detents at speeds from a crawl to a spin, with each
// acceleration: the frequency moves by exactly the steps the acceleration gave them, worked out
// here from the script's times as the program does from the reports' stamps.
class KnobAcceleration : public Knob, public testing::WithParamInterface<const char*> {};

TEST_P(KnobAcceleration, MovesByExactlyTheStepsTheAccelerationGave)
{
    setting("Knob_Acceleration", GetParam());
    setting("Knob_Detents", "2");
    std::mt19937 random(38);
    std::ostringstream script;
    KnobTurns turns({2, false, *parseAcceleration(GetParam())});
    long long ms = 100;
    std::int64_t steps = 0;
    int reports = 0;
    for (int detents = 0; detents < 500; ++reports) {
        ms += std::uniform_int_distribution<int>(0, 120)(random) < 10
                  ? 400 // a pause now and then
                  : std::uniform_int_distribution<int>(3, 80)(random);
        const int turn = std::uniform_int_distribution<int>(-1, 3)(random);
        if (turn == 0) {
            --reports;
            continue;
        }
        script << ms << " turn " << turn << '\n';
        detents += std::abs(turn);
        steps += turns.turn(turn, ms * 1000);
    }
    start("knob", script.str());
    switchOnAndPlay();
    ASSERT_TRUE(knobSaid("knob turn ", reports)) << orvane->output();
    const long long expected = 7040000 + 10 * steps;
    ASSERT_GT(expected, 7000000);
    ASSERT_LT(expected, 7300000) << "no wrap at the band's ends in this script";
    EXPECT_EQ(waitForFrequency(expected), expected);
    EXPECT_EQ(tuningWordAfter(readTrace(trace)), wordFor(static_cast<double>(expected)));
    EXPECT_EQ(said("Knob_Acceleration"), 0u) << "the stored name is read as it is";
}

INSTANTIATE_TEST_SUITE_P(Curves, KnobAcceleration, testing::Values("off", "gentle", "fast"));

// The knob's buttons press the panel keys they are set to: STBY takes the panel to standby,
// where the knob tunes nothing, as UP and DN do nothing; STBY again, and it tunes; STEP moves
// the step to 100 Hz and that is kept.
TEST_F(Knob, ButtonsPressPanelKeysAndStandbyStopsTheKnob)
{
    setting("Knob_Buttons", "BTN_0=STBY,BTN_1=STEP");
    start("shuttle", "100 turn 2\n"
                     "200 press 0\n250 release 0\n"
                     "400 turn 50\n"
                     "600 press 0\n650 release 0\n"
                     "800 press 1\n850 release 1\n"
                     "1000 turn 3\n");
    switchOnAndPlay();
    ASSERT_TRUE(knobSaid("knob turn 3")) << orvane->output();
    EXPECT_EQ(waitForFrequency(7040320), 7040320) << "2 × 10 Hz, nothing in standby, 3 × 100 Hz";
    EXPECT_EQ(tuningWordAfter(readTrace(trace)), wordFor(7040320));
    EXPECT_THAT(settingsText(), HasSubstr("Step_Index=2"));
}

// A ring turned away from its rest tunes on by itself, up or down by how far, until it is back
// at rest; then the frequency stands.
TEST_F(Knob, AShuttleRingTunesOnWhileAwayFromRest)
{
    start("shuttle", "100 ring 5\n600 ring 0\n700 ring -3\n1200 ring 0\n");
    switchOnAndPlay();
    ASSERT_TRUE(knobSaid("knob ring 0", 2)) << orvane->output();
    const long long settled = frequency();
    // Five steps a tenth of a second up for half a second, then one a tenth of a second down.
    EXPECT_GT(settled, 7040000 + 10 * 10) << "the ring far out outruns the ring near rest";
    EXPECT_EQ(settled % 10, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(frequency(), settled) << "at rest, nothing more";
    EXPECT_EQ(tuningWordAfter(readTrace(trace)), wordFor(static_cast<double>(settled)));
}

// Unplugged mid-turn and plugged in again: each said once, the panel goes on with station
// software's frequency meanwhile, and the knob tunes again once it is back.
TEST_F(Knob, UnpluggedAndBackIsSaidOnceAndTakenUpAgain)
{
    start("knob", "100 turn 4\n200 unplug\n1500 plug\n2500 turn 1\n");
    switchOnAndPlay();
    ASSERT_TRUE(knobSaid("knob unplugged")) << orvane->output();
    EXPECT_EQ(waitForFrequency(7040040), 7040040);
    EXPECT_EQ(exchange(port, "F 7100000\nq\n"), "RPRT 0\nRPRT 0\n") << "the panel goes on";
    ASSERT_TRUE(knobSaid("knob turn 1")) << orvane->output();
    EXPECT_EQ(waitForFrequency(7100010), 7100010);
    EXPECT_EQ(said("Knob 1209:0001 Emulated USB Knob unplugged"), 1u) << orvane->output();
    EXPECT_EQ(said("Knob 1209:0001 Emulated USB Knob is back"), 1u) << orvane->output();
}

// Ten thousand reports within a second: none is lost, the panel answers throughout, and fewer
// loads than reports reach the card, each of them whole.
TEST_F(Knob, AFloodOfReportsLosesNoneAndCoalescesLoads)
{
    std::ostringstream script;
    for (int i = 0; i < 10000; ++i)
        script << 100 + i / 10 << " turn " << (i % 4 == 3 ? -1 : 1) << '\n';
    start("knob", script.str());
    switchOnAndPlay();
    // 7,500 up, 2,500 down: 5,000 steps of 10 Hz wrap past the band's end at 7,300,000 Hz to its
    // start, 7,000,000, and go on from there.
    ASSERT_TRUE(knobSaid("knob turn -1", 2500)) << orvane->output();
    long long expected = 7040000;
    for (int i = 0; i < 10000; ++i)
        expected = i % 4 == 3 ? (expected - 10 < 7000000 ? 7300000 : expected - 10)
                              : (expected + 10 >= 7300000 ? 7000000 : expected + 10);
    EXPECT_EQ(waitForFrequency(expected), expected);
    EXPECT_EQ(tuningWordAfter(readTrace(trace)), wordFor(static_cast<double>(expected)));
    EXPECT_LT(loadsSinceSwitchOn(), 10000u);
}

// A stored knob that is not there at start-up, and one without a dial: each said once, the
// panel is tuned from station software as ever, and the stored knob is kept for when it is back.
struct Absent {
    const char* fault;
    const char* stored;
    const char* said;
};

class KnobAbsent : public Knob, public testing::WithParamInterface<Absent> {};

TEST_P(KnobAbsent, IsSaidOnceAndNothingStoredIsLost)
{
    setting("Knob_Device", GetParam().stored);
    setting("Knob_Detents", "3");
    setting("Knob_Acceleration", "gentle");
    start("knob", "100 turn 5\n", GetParam().fault);
    switchOnAndPlay();
    EXPECT_EQ(exchange(port, "F 7050000\nq\n"), "RPRT 0\nRPRT 0\n");
    EXPECT_EQ(frequency(), 7050000);
    EXPECT_EQ(said(GetParam().said), 1u) << orvane->output();
    ASSERT_EQ(orvane->stop(SIGTERM), 0) << orvane->output();
    orvane.reset();
    const std::string stored = settingsText();
    EXPECT_THAT(stored, HasSubstr(std::string("Knob_Device=") + GetParam().stored));
    EXPECT_THAT(stored, HasSubstr("Knob_Detents=3"));
    EXPECT_THAT(stored, HasSubstr("Knob_Acceleration=gentle"));
}

INSTANTIATE_TEST_SUITE_P(
    Devices, KnobAbsent,
    testing::Values(Absent{"nodevice", "1209:0001 Emulated USB Knob",
                           "Knob 1209:0001 Emulated USB Knob is not plugged in"},
                    Absent{"nodial", "1209:0003 Emulated Keypad",
                           "1209:0003 Emulated Keypad has no dial, wheel or shuttle ring"}));

} // namespace
} // namespace orvane::test

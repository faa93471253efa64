// SPDX-License-Identifier: GPL-3.0-or-later
// The real orvane binary sweeping "/msec" in an X server of the test's own, ended by a
// termination signal at a random moment, forty times: every run ends with the power-off words,
// after whole loads only, and the sweep's steps on the port follow one another without a gap.

#include "Program.h"
#include "settings/SettingsStore.h"
#include "synth/portio/SimulatedCard.h"
#include "tests/support/TempDir.h"

#include <cmath>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <thread>

namespace orvane::test {
namespace {

namespace fs = std::filesystem;

// Start-up's strobe, then PWR: the supply on, the zero word, the load of the saved frequency.
constexpr std::size_t kBeforeSweep = kStrobe + kPowerOn + kLoad;

// The frequencies (whole hertz, 100 MHz crystal) the card put out in turn over the trace. (Each
// load pulses FQ_UD twice, the first time on the word before it.)
std::vector<long long> outputsOf(const std::vector<TraceLine>& trace)
{
    std::vector<long long> outputs;
    SimPortIo port;
    int updates = 0;
    for (const TraceLine& line : trace) {
        port.out32(static_cast<std::uint16_t>(line.port), static_cast<std::uint8_t>(line.value));
        const SimulatedCard& card = port.card(888);
        if (card.updates() == updates)
            continue;
        updates = card.updates();
        const long long hertz = std::llround(card.outputMHz(100.0) * 1e6);
        if (outputs.empty() || outputs.back() != hertz)
            outputs.push_back(hertz);
    }
    return outputs;
}

TEST(SweepSignals, EverySignalDuringAMillisecondSweepLeavesThePowerOffLast)
{
    for (const char* tool : {"Xvfb", "xdotool"})
        if (!onPath(tool))
            GTEST_SKIP() << tool << " is not installed";

    const XServer xserver(7);
    ASSERT_TRUE(xserver.ready()) << xserver.output();
    const std::string xdotool = "DISPLAY=" + xserver.display() + " xdotool ";

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> moment(0, 300);
    const int signals[] = {SIGTERM, SIGINT, SIGHUP};

    for (int attempt = 0; attempt < 40; ++attempt) {
        SCOPED_TRACE(testing::Message() << "run " << attempt + 1);
        TempDir dir;
        writePanelHome(dir.path, {{"Last_Frequency", "7000000"},
                                  {"AutoHide", "False"},
                                  {"SweepStep", "1"},
                                  {"SweepTime", "1"}});
        const fs::path trace = dir.path / "trace";
        Program orvane(ORVANE_BINARY, panelOnX11(dir.path, trace, xserver.display()));
        ASSERT_TRUE(orvane.waitForTrace(trace, 2)) << orvane.output();
        // PWR has the keyboard focus when the window opens; SWP is three tabs further on.
        run(xdotool + "search --sync --onlyvisible --class orvane windowfocus --sync key space");
        ASSERT_TRUE(orvane.waitForTrace(trace, kBeforeSweep)) << orvane.output();
        run(xdotool + "key Tab Tab Tab space");
        // The band start and the first step, then the sweep runs until the signal.
        ASSERT_TRUE(orvane.waitForTrace(trace, kBeforeSweep + 2 * kLoad)) << orvane.output();
        std::this_thread::sleep_for(std::chrono::milliseconds(moment(random)));
        const int signal = signals[attempt % 3];
        ASSERT_EQ(orvane.stop(signal), 0) << orvane.output();

        const std::vector<TraceLine> lines = readTrace(trace);
        const std::vector<std::pair<int, int>> writes = portWrites(lines);
        ASSERT_GE(writes.size(), kBeforeSweep + 2 * kLoad + 2);
        EXPECT_EQ(std::vector(writes.end() - 2, writes.end()),
                  (std::vector<std::pair<int, int>>{{890, 1}, {888, 0}}))
            << "signal " << signal;
        EXPECT_EQ((writes.size() - 2 - kBeforeSweep) % kLoad, 0u) << "whole loads only";
        // The zero word, the saved frequency (and the band start, the same), then every step.
        const std::vector<long long> outputs = outputsOf(lines);
        ASSERT_GE(outputs.size(), 3u);
        for (std::size_t i = 1; i < outputs.size(); ++i)
            ASSERT_EQ(outputs[i], 7000000 + static_cast<long long>(i) - 1) << "output " << i;
    }
}

// A stored sweep step no menu offers: one that would leave the band is named and the menu's
// default used; one that does not divide the band stops on its end. Either way every load stays
// within the band and the frequency saved at the end is the band's.
TEST(SweepSignals, AStoredStepNeverTakesTheSweepOutOfTheBand)
{
    for (const char* tool : {"Xvfb", "xdotool"})
        if (!onPath(tool))
            GTEST_SKIP() << tool << " is not installed";
    const XServer xserver(8);
    ASSERT_TRUE(xserver.ready()) << xserver.output();
    const std::string xdotool = "DISPLAY=" + xserver.display() + " xdotool ";

    struct Case {
        const char* step;
        bool named;
        std::vector<long long> firstOutputs; // after the zero word
    };
    const Case cases[] = {
        {"-1000000", true, {7000000, 7000001, 7000002}},
        {"0", true, {7000000, 7000001, 7000002}},
        {"250000", false, {7000000, 7250000, 7300000, 7250000, 7300000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        TempDir dir;
        writePanelHome(dir.path, {{"Last_Frequency", "7000000"},
                                  {"AutoHide", "False"},
                                  {"SweepStep", c.step},
                                  {"SweepTime", "1"}});
        const fs::path conf = settingsFile(dir.path);
        const fs::path trace = dir.path / "trace";
        Program orvane(ORVANE_BINARY, panelOnX11(dir.path, trace, xserver.display()));
        ASSERT_TRUE(orvane.waitForTrace(trace, 2)) << orvane.output();
        run(xdotool + "search --sync --onlyvisible --class orvane windowfocus --sync key space");
        ASSERT_TRUE(orvane.waitForTrace(trace, kBeforeSweep)) << orvane.output();
        run(xdotool + "key Tab Tab Tab space");
        ASSERT_TRUE(orvane.waitForTrace(trace, kBeforeSweep + 8 * kLoad)) << orvane.output();
        run(xdotool + "key space");
        ASSERT_EQ(orvane.stop(SIGTERM), 0) << orvane.output();

        const std::vector<long long> outputs = outputsOf(readTrace(trace));
        ASSERT_GT(outputs.size(), c.firstOutputs.size());
        EXPECT_EQ(std::vector(outputs.begin() + 1,
                              outputs.begin() + 1 + static_cast<long>(c.firstOutputs.size())),
                  c.firstOutputs);
        for (std::size_t i = 1; i < outputs.size(); ++i) {
            EXPECT_GE(outputs[i], 7000000) << "output " << i;
            EXPECT_LE(outputs[i], 7300000) << "output " << i;
        }
        const std::string said = std::string("Setting SweepStep holds \"") + c.step + "\"";
        EXPECT_EQ(orvane.output().find(said) != std::string::npos, c.named) << orvane.output();
        SettingsStore saved(conf, [](const std::string&) {});
        const double last = saved.readDouble("Last_Frequency", -1);
        EXPECT_GE(last, 7000000);
        EXPECT_LE(last, 7300000);
    }
}

} // namespace
} // namespace orvane::test

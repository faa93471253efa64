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
constexpr std::size_t kBeforeSweep = 2 + 1 + 122 + 124;
constexpr std::size_t kLoad = 124;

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
        write40mBand(dir.path);
        {
            SettingsStore settings(dir.path / "config" / "Orvane" / "Orvane.conf",
                                   [](const std::string&) {});
            settings.write("Last_Frequency", "7000000");
            settings.write("AutoHide", "False");
            settings.write("SweepStep", "1");
            settings.write("SweepTime", "1");
        }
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

} // namespace
} // namespace orvane::test

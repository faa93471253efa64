// SPDX-License-Identifier: GPL-3.0-or-later
// The real orvane binary in an X server of the test's own whose keyboard repeats fast, its Up
// key held down with real key events: the panel steps at its own pace, not at the desktop's.

#include "Program.h"
#include "tests/support/TempDir.h"

#include <cmath>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <thread>

namespace orvane::test {
namespace {

namespace fs = std::filesystem;

// Start-up's strobe, then PWR: the supply on, the zero word, the load of the saved frequency.
constexpr std::size_t kSwitchedOn = kStrobe + kPowerOn + kLoad;
// The panel's own repeat while UP is held: a step every 150 ms. The X server repeats every 40 ms.
constexpr long long kPanelRepeatMicros = 150'000;

// With the desktop's auto-repeat on, Up held steps once at the press and then once a panel tick,
// as the UP key held with the mouse does; the window system's repeats are not steps. Released,
// the steps end: CLR then loads the last step again.
TEST(HeldKey, UpHeldStepsAtThePanelsPaceWhateverTheDesktopsRepeat)
{
    for (const char* tool : {"Xvfb", "xdotool", "xset"})
        if (!onPath(tool))
            GTEST_SKIP() << tool << " is not installed (Debian packages xvfb, xdotool, "
                         << "x11-xserver-utils)";
    const XServer xserver(9);
    ASSERT_TRUE(xserver.ready()) << xserver.output();
    const std::string x = "DISPLAY=" + xserver.display() + " ";
    // The desktop's repeat on. (Xvfb keeps its own delay and rate, 660 ms and 25 a second,
    // whatever "xset r rate" asks.)
    run(x + "xset r on");
    ASSERT_NE(run(x + "xset q").find("auto repeat:  on"), std::string::npos) << run(x + "xset q");

    TempDir dir;
    writePanelHome(dir.path, {{"Last_Frequency", "7040000"}, {"AutoHide", "False"}});
    const fs::path trace = dir.path / "trace";
    Program orvane(ORVANE_BINARY, panelOnX11(dir.path, trace, xserver.display()));
    ASSERT_TRUE(orvane.waitForTrace(trace, 2)) << orvane.output();
    // PWR has the keyboard focus when the window opens.
    run(x + "xdotool search --sync --onlyvisible --class orvane windowfocus --sync key space");
    ASSERT_TRUE(orvane.waitForTrace(trace, kSwitchedOn)) << orvane.output();

    // Held long enough for the desktop to repeat many times over (after its 660 ms, 25 a
    // second); the panel takes twelve steps, 1.65 s.
    constexpr std::size_t kSteps = 12;
    run(x + "xdotool keydown Up");
    const bool stepped = orvane.waitForTrace(trace, kSwitchedOn + kSteps * kLoad);
    run(x + "xdotool keyup Up");
    ASSERT_TRUE(stepped) << orvane.output();
    // CLR, then PWR (which has the focus): the card is switched off last.
    run(x + "xdotool key Escape space");
    const auto switchedOff = [&] {
        const std::vector<TraceLine> now = readTrace(trace);
        return !now.empty() && now.back().port == 890 && now.back().value == 1;
    };
    for (int wait = 0; wait < 3000 && !switchedOff(); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(switchedOff()) << orvane.output();
    // Up to PWR's switch-off; the shutdown's own words follow it.
    const std::vector<TraceLine> lines = readTrace(trace);
    ASSERT_EQ(orvane.stop(SIGTERM), 0) << orvane.output();

    // Each step is one whole load, a panel tick after the one before (a timer never fires early);
    // the desktop's repeats would come every 40 ms.
    for (std::size_t step = 1; step < kSteps; ++step) {
        const long long gap = lines[kSwitchedOn + step * kLoad].micros -
                              lines[kSwitchedOn + (step - 1) * kLoad].micros;
        EXPECT_GE(gap, kPanelRepeatMicros - 10'000) << "step " << step;
    }
    // Every load after the power-on one is a 10 Hz step, but the last, CLR's, which loads the last
    // step (the VFO register) again; then the power-off.
    const std::size_t loadLines = lines.size() - kSwitchedOn - 1;
    ASSERT_EQ(loadLines % kLoad, 0u) << "whole loads";
    const std::size_t loads = loadLines / kLoad;
    ASSERT_GE(loads, kSteps + 1);
    const auto wordAfter = [&](std::size_t load) {
        const auto end = lines.begin() + static_cast<long>(kSwitchedOn + load * kLoad);
        return tuningWordAfter(std::vector(lines.begin(), end));
    };
    const auto wordFor = [](double hz) {
        return static_cast<std::uint32_t>(std::floor(4294967296.0 * hz / 100e6));
    };
    for (std::size_t load = 1; load < loads; ++load)
        EXPECT_EQ(wordAfter(load), wordFor(7040000 + 10.0 * static_cast<double>(load)))
            << "step " << load;
    EXPECT_EQ(wordAfter(loads), wordAfter(loads - 1)) << "CLR reloads the last step";
}

} // namespace
} // namespace orvane::test

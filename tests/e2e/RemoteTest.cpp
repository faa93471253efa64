// SPDX-License-Identifier: GPL-3.0-or-later
// Hamlib's own rigctl against the real orvane binary, with keys pressed in an X server of the
// test's own: the panel switched on from the keyboard, then the client sets and reads the
// frequency; a client's frequency waiting while digits are typed; a range error ended by a
// client's frequency. The port trace shows each load reaching the (simulated) chip.

#include "Program.h"
#include "tests/support/TempDir.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <thread>
#include <unistd.h>

namespace orvane::test {
namespace {

namespace fs = std::filesystem;

class HamlibClient : public testing::Test {
protected:
    static int& displaysUsed()
    {
        static int used = 0;
        return used;
    }
    void SetUp() override
    {
        for (const char* tool : {"rigctl", "Xvfb", "xdotool"})
            if (!onPath(tool))
                GTEST_SKIP() << tool << " is not installed";
        xserver.emplace("/usr/bin/Xvfb", std::map<std::string, std::string>{},
                        std::vector<std::string>{":" + std::to_string(display), "-screen", "0",
                                                 "1024x768x24", "-nolisten", "tcp"});
        const fs::path socket = "/tmp/.X11-unix/X" + std::to_string(display);
        for (int i = 0; i < 500 && !fs::exists(socket); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_TRUE(fs::exists(socket)) << xserver->output();

        writePanelHome(dir.path, {{"Last_Frequency", "7000000"},
                                  {"AutoHide", "False"},
                                  {"Remote_Enabled", "True"},
                                  {"Remote_Port", std::to_string(port)}});
        std::map<std::string, std::string> environment = orvaneEnvironment(dir.path, trace);
        environment["DISPLAY"] = ":" + std::to_string(display);
        environment["QT_QPA_PLATFORM"] = "xcb";
        orvane.emplace(ORVANE_BINARY, environment);
        ASSERT_TRUE(orvane->waitForTrace(trace, kStrobe)) << orvane->output();
        // PWR has the keyboard focus when the window opens: Space presses it.
        keys("space");
        ASSERT_TRUE(orvane->waitForTrace(trace, kStrobe + kPowerOn + kLoad)) << orvane->output();
        EXPECT_EQ(tuningWordAfter(readTrace(trace)), 300647710u) << "7,000,000 Hz after power-on";
    }
    void TearDown() override
    {
        if (orvane) {
            EXPECT_EQ(orvane->stop(SIGTERM), 0) << orvane->output();
        }
    }

    // Keys pressed in the panel's window, delivered before xdotool returns.
    void keys(const std::string& names)
    {
        run("DISPLAY=:" + std::to_string(display) +
            " xdotool search --sync --onlyvisible --class orvane windowfocus --sync key " + names);
    }
    std::string rigctl(const std::string& commands)
    {
        return run("rigctl -m 2 -r 127.0.0.1:" + std::to_string(port) + " " + commands + " 2>&1");
    }
    std::size_t traced(std::size_t lines) { return orvane->traceLinesFrom(trace, lines); }

    TempDir dir;
    // A display of its own for each test: the last one's may not be gone yet.
    const int display = 100 + (::getpid() % 160) * 5 + displaysUsed()++ % 5;
    const int port = freeTcpPort();
    const fs::path trace = dir.path / "trace";
    std::optional<Program> xserver;
    std::optional<Program> orvane;
};

TEST_F(HamlibClient, SetsAndReadsTheFrequencyOfTheRealProgram)
{
    rigctl("F 7040000");
    EXPECT_EQ(rigctl("f"), "7040000\n");
    EXPECT_EQ(traced(kStrobe + kPowerOn + 2 * kLoad), kStrobe + kPowerOn + 2 * kLoad);
    EXPECT_EQ(tuningWordAfter(readTrace(trace)), 302365697u) << "7,040,000 Hz reached the chip";
}

// Doppler tracking sets the frequency every second; the person typing 7150000 comes first.
TEST_F(HamlibClient, WaitsWhileDigitsAreTyped)
{
    keys("7 1");
    EXPECT_EQ(exchange(port, "F 7100000\nf\nq\n"), "RPRT -9\n7000000\nRPRT 0\n");
    keys("5 0");
    EXPECT_EQ(exchange(port, "F 7100000\nq\n"), "RPRT -9\nRPRT 0\n");
    keys("0 0 0 Return");
    // Nothing was sent while typing: the next load is the typed frequency.
    EXPECT_EQ(traced(kStrobe + kPowerOn + 2 * kLoad), kStrobe + kPowerOn + 2 * kLoad);
    EXPECT_EQ(tuningWordAfter(readTrace(trace)), 307090161u) << "7,150,000 Hz, as typed";
    // The entry is ENTERed: the client's sets apply again.
    EXPECT_EQ(exchange(port, "F 7100000\nq\n"), "RPRT 0\nRPRT 0\n");
    EXPECT_EQ(traced(kStrobe + kPowerOn + 3 * kLoad), kStrobe + kPowerOn + 3 * kLoad);
}

// A refused entry blinks its limit; a client's good frequency ends the error and is read back.
TEST_F(HamlibClient, AClientsFrequencyEndsARangeError)
{
    keys("8 0 0 0 0 0 0 Return");
    EXPECT_EQ(exchange(port, "f\nF 7100000\nf\nq\n"), "7000000\nRPRT 0\n7100000\nRPRT 0\n");
    EXPECT_EQ(traced(kStrobe + kPowerOn + 2 * kLoad), kStrobe + kPowerOn + 2 * kLoad);
    EXPECT_EQ(tuningWordAfter(readTrace(trace)), 304942678u) << "7,100,000 Hz";
    // CLR has no error left to clear: it sends the client's frequency again.
    keys("Escape");
    EXPECT_EQ(traced(kStrobe + kPowerOn + 3 * kLoad), kStrobe + kPowerOn + 3 * kLoad);
    EXPECT_EQ(tuningWordAfter(readTrace(trace)), 304942678u);
}

} // namespace
} // namespace orvane::test

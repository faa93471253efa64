// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program and Trellin over each emulated device (scripts/emulate): an FT232R under the
// real libftdi1, a Raspberry Pi's gpiochip0 under the real libgpiod, and ppdev's /dev/parport0;
// what reaches the card is decoded from the device's lines by the emulation's one decoder.

#include "Program.h"
#include "synth/TuningWord.h"
#include "tests/support/TempDir.h"

#include <csignal>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace orvane::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

struct Event {
    long long micros;
    std::string text;
};

std::vector<Event> readEvents(const fs::path& log)
{
    std::vector<Event> events;
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        Event event;
        if (fields >> event.micros && std::getline(fields >> std::ws, event.text))
            events.push_back(event);
    }
    return events;
}

// The tuning word of `hertz` as the program computes it with its default 100 MHz clock.
std::uint32_t wordOf(std::int32_t hertz)
{
    return static_cast<std::uint32_t>(tuningWord(calcVfoFreq(hertz, 0, 0), 1, 100.0f));
}

std::string load(std::int32_t hertz)
{
    return "load tuning=" + std::to_string(wordOf(hertz)) + " control=0";
}

// The frequency in the 40 m band whose word a load carried; none for any other event.
std::optional<std::int32_t> frequencyOf(const std::string& event)
{
    const std::string prefix = "load tuning=";
    if (event.rfind(prefix, 0) != 0)
        return std::nullopt;
    const auto word = static_cast<std::uint32_t>(std::stoul(event.substr(prefix.size())));
    std::int32_t low = 7000000;
    std::int32_t high = 7300000;
    while (low < high) {
        const std::int32_t middle = low + (high - low) / 2;
        if (wordOf(middle) < word)
            low = middle + 1;
        else
            high = middle;
    }
    return load(low) == event ? std::optional(low) : std::nullopt;
}

// The id of the process whose environment holds `entry`: the program, which scripts/emulate
// replaced itself with.
int processWith(const std::string& entry)
{
    for (const auto& process : fs::directory_iterator("/proc")) {
        std::ifstream in(process.path() / "environ");
        const std::string environ{std::istreambuf_iterator<char>(in), {}};
        if (environ.find(entry + '\0') != std::string::npos)
            return std::atoi(process.path().filename().c_str());
    }
    return -1;
}

std::vector<std::string> texts(const std::vector<Event>& events)
{
    std::vector<std::string> all;
    for (const Event& event : events)
        all.push_back(event.text);
    return all;
}

class Wire : public testing::Test {
protected:
    void SetUp() override
    {
        writePanelHome(dir.path, {{"App_Number", "1"},
                                  {"Last_Frequency", "7000000"},
                                  {"AutoHide", "False"},
                                  {"Remote_Enabled", "True"},
                                  {"Remote_Port", std::to_string(remotePort)},
                                  {"SweepStep", "1"},   // 1 Hz
                                  {"SweepTime", "1"}}); // every millisecond
    }

    std::map<std::string, std::string> environment(const std::string& display = {}) const
    {
        std::map<std::string, std::string> variables{
            {"ORVANE_DEVICES_DIR", ORVANE_DEVICES_DIR},
            {"ORVANE_PORTIO", kind()},
            {"XDG_CONFIG_HOME", (dir.path / "config").string()},
            {"XDG_DATA_HOME", (dir.path / "data").string()},
            {"XDG_RUNTIME_DIR", dir.path.string()},
            {"PATH", std::getenv("PATH")},
            {"QT_QPA_PLATFORM", display.empty() ? "offscreen" : "xcb"}};
        if (!display.empty())
            variables["DISPLAY"] = display;
        return variables;
    }

    // The kind of device: ftdi, gpio, ppdev, i2c or mpsse.
    virtual std::string kind() const = 0;
    // The chip on the emulated card.
    virtual std::string chip() const { return "AD9850"; }

    // `binary` with its arguments under scripts/emulate.
    std::vector<std::string> emulated(const std::string& fault, const std::string& binary,
                                      std::vector<std::string> arguments = {}) const
    {
        std::vector<std::string> command{kind(), "--chip", chip(), "--log", log.string()};
        if (!fault.empty())
            command.insert(command.end(), {"--fault", fault});
        if (!cardWiring.empty())
            command.insert(command.end(), {"--pins", cardWiring});
        command.push_back("--");
        command.push_back(binary);
        command.insert(command.end(), arguments.begin(), arguments.end());
        return command;
    }

    // Waits until the card has told `enough` (a test of all it told so far) or the program is
    // long past any reasonable delay.
    template <class Enough> bool waitForCard(Enough enough)
    {
        for (int i = 0; i < 3000; ++i) {
            if (enough(readEvents(log)))
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }
    bool waitForEvent(const std::string& text)
    {
        return waitForCard([&](const std::vector<Event>& events) {
            return std::any_of(events.begin(), events.end(),
                               [&](const Event& e) { return e.text == text; });
        });
    }
    std::string remote(const std::string& command) const
    {
        return test::exchange(remotePort, command + "\nq\n");
    }

    TempDir dir;
    fs::path log = dir.path / "card.log";
    int remotePort = freeTcpPort();
    // How the emulated card is really wired, in the pin-map text; empty: as the README shows.
    std::string cardWiring;
};

class OverDevice : public Wire, public testing::WithParamInterface<std::string> {
protected:
    std::string kind() const override { return GetParam(); }
};

const auto kKinds = testing::Values("ftdi", "gpio", "ppdev");

// The libraries in the process for each kind: the real one the program's code calls, and the
// emulation under it.
struct Libraries {
    const char* real;
    const char* emulation;
    const char* notLoaded;
};
const std::map<std::string, Libraries> kLibraries{
    {"ftdi", {"/libftdi1.so", "/ftdi-libusb/libusb-1.0.so.0", "/x86_64-linux-gnu/libusb-1.0.so"}},
    {"gpio", {"/libgpiod.so", "/liborvane_emulated_gpio.so", nullptr}},
    {"ppdev", {nullptr, "/liborvane_emulated_ppdev.so", nullptr}}};

TEST_P(OverDevice, PowerATypedFrequencyASweepAndShutdownReachTheCardWordForWord)
{
    for (const char* tool : {"Xvfb", "xdotool"})
        if (!onPath(tool))
            GTEST_SKIP() << tool << " is not installed";
    const std::string display = ":" + std::to_string(900 + ::getpid() % 90);
    Program xserver("/usr/bin/Xvfb", {},
                    {display, "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
    const fs::path socket = "/tmp/.X11-unix/X" + display.substr(1);
    for (int i = 0; i < 500 && !fs::exists(socket); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(fs::exists(socket)) << xserver.output();

    Program orvane(SCRIPTS_EMULATE, environment(display),
                   emulated("", ORVANE_BINARY, {"--port-io", kind()}));
    // Start-up's first write takes charge of the card's supply.
    ASSERT_TRUE(waitForCard([](const auto& events) { return !events.empty(); })) << orvane.output();
    {
        const Libraries& libraries = kLibraries.at(kind());
        std::ifstream in("/proc/" +
                         std::to_string(processWith("XDG_RUNTIME_DIR=" + dir.path.string())) +
                         "/maps");
        const std::string maps{std::istreambuf_iterator<char>(in), {}};
        if (libraries.real) {
            EXPECT_THAT(maps, HasSubstr(libraries.real));
        }
        EXPECT_THAT(maps, HasSubstr(std::string(ORVANE_DEVICES_DIR) + libraries.emulation));
        if (libraries.notLoaded) {
            EXPECT_THAT(maps, testing::Not(HasSubstr(libraries.notLoaded)));
        }
    }

    // PWR has the keyboard focus when the window opens: Space presses it.
    const std::string xdotool = "DISPLAY=" + display + " xdotool ";
    run(xdotool + "search --sync --onlyvisible --class orvane windowfocus --sync key space");
    ASSERT_TRUE(waitForEvent(load(7000000))) << orvane.output();
    EXPECT_THAT(remote("F 7040000"), testing::StartsWith("RPRT 0\n"));
    ASSERT_TRUE(waitForEvent(load(7040000))) << orvane.output();
    // SWP is three tabs on from PWR. Two seconds of the 1 ms sweep are 2000 loads.
    const auto loadsIn = [](const std::vector<std::string>& events) {
        std::vector<std::string> loads;
        std::copy_if(events.begin(), events.end(), std::back_inserter(loads),
                     [](const std::string& e) { return e.rfind("load", 0) == 0; });
        return loads;
    };
    run(xdotool + "key Tab Tab Tab space");
    ASSERT_TRUE(waitForCard([&](const std::vector<Event>& events) {
        return loadsIn(texts(events)).size() >= 2003;
    })) << orvane.output();
    EXPECT_EQ(orvane.stop(SIGTERM), 0) << orvane.output();

    const std::vector<Event> events = readEvents(log);
    const std::vector<std::string> told = texts(events);
    const std::vector<std::string> loads = loadsIn(told);
    ASSERT_GE(loads.size(), 2003u);
    if (kind() == "ftdi") {
        // The adapter holds each state 4 µs: PWR's zero word takes its update 121 states after
        // the state that switched the card on.
        const auto on = std::find_if(events.begin(), events.end(),
                                     [](const Event& e) { return e.text == "power on"; });
        ASSERT_NE(on, events.end());
        EXPECT_NEAR(std::next(on, 2)->micros - on->micros, 121 * 4, 1) << std::next(on, 2)->text;
    }
    EXPECT_EQ(std::vector(loads.begin(), loads.begin() + 4),
              (std::vector<std::string>{"load tuning=0 control=0", load(7000000), load(7040000),
                                        load(7000000)}))
        << "PWR (zero word, then the display), the typed frequency, the sweep's start";
    // Every step of the sweep is the word of 1 Hz more than the one before.
    std::optional<std::int32_t> previous;
    for (std::size_t i = 4; i < loads.size(); ++i) {
        const auto hertz = frequencyOf(loads[i]);
        ASSERT_TRUE(hertz) << "load " << i << ": " << loads[i];
        if (previous) {
            EXPECT_EQ(*hertz, *previous + 1) << "load " << i << ": " << loads[i];
        }
        previous = hertz;
    }
    // Nothing on the wire came sooner than the chip allows, the card was on for every load, the
    // filters were on band 1 for them, and it is switched off last.
    const auto on = std::find(told.begin(), told.end(), "power on");
    EXPECT_LT(on, std::find(told.begin(), told.end(), loads.front()));
    EXPECT_EQ(std::count(on, told.end(), "power off"), 1) << "once, at the end";
    EXPECT_EQ(told.back(), "power off");
    for (const std::string& event : told) {
        EXPECT_TRUE(event.rfind("load", 0) == 0 || event.rfind("output", 0) == 0 ||
                    event.rfind("power", 0) == 0 || event == "band 0" || event == "band 1")
            << event;
    }
}

// An AD9833 or AD9834 on the card's three lines, on each device.
struct FrameChipCase {
    const char* kind;
    const char* chip;
    double clockHz; // its standard master clock
};

class FrameChipOverDevice : public Wire, public testing::WithParamInterface<FrameChipCase> {
protected:
    std::string kind() const override { return GetParam().kind; }
    std::string chip() const override { return GetParam().chip; }
};

// The whole hertz an output line is nearest to, when it is within half a step of the chip's
// 28-bit word of it (and the half millihertz the log rounds to); none for any other event or a
// frequency further off.
std::optional<std::int32_t> hertzWithinHalfAStep(const std::string& event, double clockHz)
{
    const std::string prefix = "output ";
    if (event.rfind(prefix, 0) != 0)
        return std::nullopt;
    const double made = std::stod(event.substr(prefix.size()));
    const double nearest = std::round(made);
    if (std::abs(made - nearest) > clockHz / 268435456.0 / 2 + 0.0005)
        return std::nullopt;
    return static_cast<std::int32_t>(nearest);
}

TEST_P(FrameChipOverDevice, PowerATypedFrequencyAStationsSetASweepAndShutdown)
{
    for (const char* tool : {"Xvfb", "xdotool"})
        if (!onPath(tool))
            GTEST_SKIP() << tool << " is not installed";
    const FrameChipCase& c = GetParam();
    {
        SettingsStore settings(dir.path / "config" / "Orvane" / "Orvane.conf",
                               [](const std::string&) {});
        settings.write("DDS_Chip", c.chip);
        settings.write("Clock_Freq", std::to_string(static_cast<int>(c.clockHz / 1e6)));
    }
    const std::string display = ":" + std::to_string(900 + ::getpid() % 90);
    Program xserver("/usr/bin/Xvfb", {},
                    {display, "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
    const fs::path socket = "/tmp/.X11-unix/X" + display.substr(1);
    for (int i = 0; i < 500 && !fs::exists(socket); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(fs::exists(socket)) << xserver.output();

    Program orvane(SCRIPTS_EMULATE, environment(display),
                   emulated("", ORVANE_BINARY, {"--port-io", kind()}));
    ASSERT_TRUE(waitForCard([](const auto& events) { return !events.empty(); })) << orvane.output();
    const auto outputs = [&](const std::vector<Event>& events) {
        std::vector<std::int32_t> hertz;
        for (const Event& event : events) {
            if (event.text.rfind("output ", 0) == 0)
                hertz.push_back(hertzWithinHalfAStep(event.text, c.clockHz).value_or(-1));
        }
        return hertz;
    };
    const auto waitForOutput = [&](std::int32_t hertz) {
        return waitForCard([&](const std::vector<Event>& events) {
            const auto made = outputs(events);
            return std::find(made.begin(), made.end(), hertz) != made.end();
        });
    };

    // PWR, then 7,040,000 typed and entered, then a station program's set.
    const std::string xdotool = "DISPLAY=" + display + " xdotool ";
    run(xdotool + "search --sync --onlyvisible --class orvane windowfocus --sync key space");
    ASSERT_TRUE(waitForOutput(7000000)) << orvane.output();
    run(xdotool + "key 7 0 4 0 0 0 0 Return");
    ASSERT_TRUE(waitForOutput(7040000)) << orvane.output();
    EXPECT_THAT(remote("F 7050000"), testing::StartsWith("RPRT 0\n"));
    ASSERT_TRUE(waitForOutput(7050000)) << orvane.output();
    // Two seconds of the 1 ms sweep from the band's start.
    run(xdotool + "key Tab Tab Tab space");
    ASSERT_TRUE(waitForCard([&](const std::vector<Event>& events) {
        return outputs(events).size() >= 2004;
    })) << orvane.output();
    EXPECT_EQ(orvane.stop(SIGTERM), 0) << orvane.output();

    const std::vector<std::string> told = texts(readEvents(log));
    const std::vector<std::int32_t> made = outputs(readEvents(log));
    ASSERT_GE(made.size(), 2004u);
    EXPECT_EQ(std::vector(made.begin(), made.begin() + 5),
              (std::vector<std::int32_t>{0, 7000000, 7040000, 7050000, 7000000}))
        << "PWR (out of reset at 0 Hz, then the display), typed, set, the sweep's start";
    for (std::size_t i = 5; i < made.size(); ++i)
        ASSERT_EQ(made[i], made[i - 1] + 1) << "output " << i;
    // Power-on reset first, asleep and switched off last, and nothing too fast for the chip.
    const auto on = std::find(told.begin(), told.end(), "power on");
    const auto reset = std::find(on, told.end(), "frame 2100");
    const auto running = std::find(on, told.end(), "run");
    const auto firstOutput = std::find_if(
        on, told.end(), [](const std::string& event) { return event.rfind("output ", 0) == 0; });
    EXPECT_LT(on, reset);
    EXPECT_LT(reset, running);
    EXPECT_LT(running, firstOutput);
    EXPECT_EQ(std::vector(told.end() - 3, told.end()),
              (std::vector<std::string>{"frame 21C0", "sleep", "power off"}));
    for (const std::string& event : told) {
        EXPECT_TRUE(event.rfind("frame ", 0) == 0 || event.rfind("output ", 0) == 0 ||
                    event.rfind("power", 0) == 0 || event == "band 0" || event == "band 1" ||
                    event == "reset" || event == "run" || event == "sleep")
            << event;
    }
}

INSTANTIATE_TEST_SUITE_P(Wire, FrameChipOverDevice,
                         testing::Values(FrameChipCase{"ftdi", "AD9833", 25e6},
                                         FrameChipCase{"gpio", "AD9833", 25e6},
                                         FrameChipCase{"ppdev", "AD9833", 25e6},
                                         FrameChipCase{"ppdev", "AD9834", 75e6}),
                         [](const testing::TestParamInfo<FrameChipCase>& info) {
                             return std::string(info.param.kind) + "_" + info.param.chip;
                         });

// A parallel port leaves the card on at boot: Trellin puts an AD9833 to sleep on its serial
// lines before it switches the supply off, for a module powered from elsewhere.
class TrellinOnParport : public Wire {
protected:
    std::string kind() const override { return "ppdev"; }
    std::string chip() const override { return "AD9833"; }
};

TEST_F(TrellinOnParport, PutsAnAd9833ToSleepBeforeSwitchingTheCardOff)
{
    auto variables = environment();
    variables["ORVANE_DDS_CHIP"] = "AD9833";
    Program trellin(SCRIPTS_EMULATE, variables, emulated("", TRELLIN_BINARY));
    EXPECT_EQ(trellin.wait(), 0) << trellin.output();
    EXPECT_EQ(texts(readEvents(log)),
              (std::vector<std::string>{"power on", "band 0", "frame 21C0", "sleep", "power off"}));
}

class Unplugged : public OverDevice {};

TEST_P(Unplugged, TheDeviceGoneKeepsThePanelsStateAndTheNextLoadAfterItIsBackReachesTheCard)
{
    Program orvane(SCRIPTS_EMULATE, environment(),
                   emulated("unplug", ORVANE_BINARY, {"--port-io", kind()}));
    ASSERT_THAT(remote("\\set_powerstat 1"), testing::StartsWith("RPRT 0\n")) << orvane.output();
    ASSERT_TRUE(waitForEvent(load(7000000))) << orvane.output();
    // Tuned on, one hertz at a time, until the device has gone and is back.
    const auto seen = [&](const char* text) {
        const auto events = texts(readEvents(log));
        return std::find(events.begin(), events.end(), text) != events.end();
    };
    // While it is gone a load is no success: an input/output error, not "done".
    std::int32_t sent = 7039999;
    bool refusedWhileGone = false;
    while (!seen("fault plugged in again")) {
        ASSERT_LT(++sent, 7041000) << "the device never came back: " << orvane.output();
        const std::string answer = remote("F " + std::to_string(sent));
        if (seen("fault unplugged") && answer.rfind("RPRT -6\n", 0) == 0)
            refusedWhileGone = true;
        else
            EXPECT_THAT(answer, testing::StartsWith("RPRT 0\n"));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(refusedWhileGone);
    EXPECT_THAT(remote("F 7050000"), testing::StartsWith("RPRT 0\n"));
    ASSERT_TRUE(waitForEvent(load(7050000))) << orvane.output();
    EXPECT_EQ(orvane.stop(SIGTERM), 0) << orvane.output();
    const std::map<std::string, std::string> lost{
        {"ftdi", "Lost USB adapter FT232R USB UART OV232R01"},
        {"gpio", "Lost GPIO chip gpiochip0"},
        {"ppdev", "Lost /dev/parport0"}};
    const auto timesSaid = [output = orvane.output()](const std::string& text) {
        std::size_t times = 0;
        for (auto at = output.find(text); at != std::string::npos; at = output.find(text, at + 1))
            ++times;
        return times;
    };
    EXPECT_EQ(timesSaid(lost.at(kind())), 1u) << orvane.output();
    EXPECT_EQ(timesSaid("is back; loads reach the card again."), 1u) << orvane.output();

    const std::vector<std::string> told = texts(readEvents(log));
    const auto gone = std::find(told.begin(), told.end(), "fault unplugged");
    const auto back = std::find(told.begin(), told.end(), "fault plugged in again");
    ASSERT_LT(gone, back);
    EXPECT_EQ(*std::next(gone), "power off") << "the card's supply falls with the device";
    // Back: the power the panel holds first, then the frequency it holds, and nothing between.
    const auto on = std::find(back, told.end(), "power on");
    const auto isLoad = [](const std::string& event) { return event.rfind("load", 0) == 0; };
    const auto firstLoad = std::find_if(back, told.end(), isLoad);
    EXPECT_LT(on, firstLoad);
    ASSERT_NE(firstLoad, told.end());
    EXPECT_EQ(*firstLoad, load(sent)) << "the frequency whose load found the adapter back";
    const auto nextLoad = std::find_if(std::next(firstLoad), told.end(), isLoad);
    ASSERT_NE(nextLoad, told.end());
    EXPECT_EQ(*nextLoad, load(7050000));
    EXPECT_EQ(std::distance(firstLoad, nextLoad), 2) << "nothing between but what the first made";
    EXPECT_EQ(told.back(), "power off");
    for (const std::string& event : told)
        EXPECT_EQ(event.rfind("timing", 0), std::string::npos) << event;
}

struct FaultCase {
    const char* kind;
    const char* fault;
    const char* told;   // by the emulation
    const char* notice; // by the program
};

class DeviceFault : public Wire, public testing::WithParamInterface<FaultCase> {
protected:
    std::string kind() const override { return GetParam().kind; }
};

TEST_P(DeviceFault, IsSaidAndNothingReachesTheCardWhileTheSimulatorStaysOut)
{
    const FaultCase& c = GetParam();
    Program orvane(SCRIPTS_EMULATE, environment(),
                   emulated(c.fault, ORVANE_BINARY, {"--port-io", kind()}));
    // Nothing reached the card, so nothing is claimed: the panel stays off, and station
    // software hears an input/output error.
    ASSERT_THAT(remote("\\set_powerstat 1"), testing::StartsWith("RPRT -6\n")) << orvane.output();
    ASSERT_TRUE(waitForEvent(c.told)) << orvane.output();
    EXPECT_THAT(remote("F 7040000"), testing::StartsWith("RPRT -6\n"));
    EXPECT_THAT(remote("\\get_powerstat"), testing::StartsWith("0\n"));
    EXPECT_EQ(orvane.stop(SIGTERM), 0) << orvane.output();
    EXPECT_EQ(texts(readEvents(log)), std::vector<std::string>{c.told});
    EXPECT_THAT(orvane.output(), HasSubstr(c.notice));
    EXPECT_THAT(orvane.output(), testing::Not(HasSubstr("simulat")));

    // Trellin says so on stderr and fails.
    Program trellin(SCRIPTS_EMULATE, environment(), emulated(c.fault, TRELLIN_BINARY));
    EXPECT_EQ(trellin.wait(), 1) << trellin.output();
    EXPECT_THAT(trellin.standardError(), HasSubstr(c.notice));
}

INSTANTIATE_TEST_SUITE_P(
    Wire, DeviceFault,
    testing::Values(
        FaultCase{"ftdi", "nodevice", "fault no adapter on the bus", "No USB adapter found"},
        FaultCase{"ftdi", "busy", "fault adapter busy: another program holds its interface",
                  "is in use by another driver or program"},
        FaultCase{"ftdi", "nopermission", "fault no permission on the adapter's device node",
                  "No permission to open USB adapter"},
        FaultCase{"gpio", "nodevice", "fault no GPIO chip", "No GPIO chip gpiochip0 found"},
        FaultCase{"gpio", "busy", "fault GPIO lines busy: another consumer holds them",
                  "GPIO chip gpiochip0 is in use by another driver or program"},
        FaultCase{"gpio", "nopermission", "fault no permission on /dev/gpiochip0",
                  "No permission to open GPIO chip gpiochip0"},
        FaultCase{"ppdev", "nodevice", "fault no parallel port", "No parallel port at 0x378"},
        FaultCase{"ppdev", "busy", "fault parallel port busy: another driver holds it",
                  "Cannot use /dev/parport0 (Device or resource busy)"},
        FaultCase{"ppdev", "nopermission", "fault no permission on /dev/parport0",
                  "Cannot use /dev/parport0 (Permission denied)"}),
    [](const testing::TestParamInfo<FaultCase>& info) {
        return std::string(info.param.kind) + "_" + info.param.fault;
    });

TEST_P(OverDevice, TrellinSwitchesTheCardOff)
{
    Program trellin(SCRIPTS_EMULATE, environment(), emulated("", TRELLIN_BINARY));
    EXPECT_EQ(trellin.wait(), 0) << trellin.output();
    EXPECT_EQ(trellin.output(), "");
    EXPECT_EQ(texts(readEvents(log)), std::vector<std::string>{"power off"});
}

INSTANTIATE_TEST_SUITE_P(Wire, OverDevice, kKinds);

// An Si5351A on an I2C bus: Trellin switches its output off, and says so when nothing answers.
class OverI2cBus : public Wire, public testing::WithParamInterface<std::string> {
protected:
    std::string kind() const override { return GetParam(); }
    std::string chip() const override { return "Si5351A"; }
};

TEST_P(OverI2cBus, TrellinSwitchesTheOutputOffOrSaysItMayStillBeOn)
{
    Program trellin(SCRIPTS_EMULATE, environment(), emulated("", TRELLIN_BINARY));
    EXPECT_EQ(trellin.wait(), 0) << trellin.output();
    EXPECT_EQ(trellin.output(), "");
    EXPECT_EQ(texts(readEvents(log)), std::vector<std::string>{});

    Program refused(SCRIPTS_EMULATE, environment(), emulated("nack", TRELLIN_BINARY));
    EXPECT_EQ(refused.wait(), 1) << refused.output();
    EXPECT_THAT(refused.standardError(), HasSubstr("Nothing answers at I2C address 0x60"));
    EXPECT_THAT(refused.standardError(), HasSubstr("the Si5351A's output may still be on"));
    EXPECT_THAT(texts(readEvents(log)), testing::Contains("fault no acknowledge at 0x60"));
}

INSTANTIATE_TEST_SUITE_P(Wire, OverI2cBus, testing::Values("i2c", "mpsse"));

// A pin map without a line every load needs is refused by name and the default wiring used, so
// the card on that wiring is tuned; one without a power line is taken with a warning, and
// Trellin, which has nothing else to do, fails.
class PinMapOnGpio : public Wire {
protected:
    std::string kind() const override { return "gpio"; }
};

TEST_F(PinMapOnGpio, AMapWithoutALoadLineIsRefusedByName)
{
    auto variables = environment();
    variables["ORVANE_PORT_PINS"] = "data=-";
    Program orvane(SCRIPTS_EMULATE, variables, emulated("", ORVANE_BINARY, {"--port-io", kind()}));
    ASSERT_THAT(remote("\\set_powerstat 1"), testing::StartsWith("RPRT 0\n")) << orvane.output();
    ASSERT_TRUE(waitForEvent(load(7000000))) << orvane.output();
    EXPECT_EQ(orvane.stop(SIGTERM), 0) << orvane.output();
    EXPECT_THAT(orvane.output(), HasSubstr("The pin map \"data=-\" cannot be used (no pin for "
                                           "data, which every load needs); using the default"));
}

TEST_F(PinMapOnGpio, WithoutAPowerLineTrellinFailsAndSaysWhy)
{
    auto variables = environment();
    variables["ORVANE_PORT_PINS"] = "power=-";
    Program trellin(SCRIPTS_EMULATE, variables, emulated("", TRELLIN_BINARY));
    EXPECT_EQ(trellin.wait(), 1) << trellin.output();
    EXPECT_THAT(trellin.standardError(), HasSubstr("wires no power line"));
    EXPECT_EQ(texts(readEvents(log)), std::vector<std::string>{}) << "nothing switched";
}

// A card built without a power line runs on its own supply. PWR starts and stops the panel's
// loads, switching off sets the card's output to 0 Hz, and nobody hears that its supply was
// switched: station software reads standby, not off, and a request to switch the supply off is a
// function this rig does not have (Hamlib's "not available", nothing changed).
class WithoutPowerLine : public OverDevice {
protected:
    void SetUp() override
    {
        OverDevice::SetUp();
        cardWiring = "power=-";
    }
};

TEST_P(WithoutPowerLine, PwrRunsThePanelAndNoOneHearsTheSupplySwitched)
{
    auto variables = environment();
    variables["ORVANE_PORT_PINS"] = "power=-";
    Program orvane(SCRIPTS_EMULATE, variables, emulated("", ORVANE_BINARY, {"--port-io", kind()}));
    // Each exchange ends with the quit's "RPRT 0".
    EXPECT_EQ(remote("\\get_powerstat"), "2\nRPRT 0\n") << orvane.output();
    EXPECT_EQ(remote("\\set_powerstat 1 \\get_powerstat"), "RPRT 0\n1\nRPRT 0\n");
    ASSERT_TRUE(waitForEvent(load(7000000))) << orvane.output();
    EXPECT_EQ(remote("\\set_powerstat 0 \\get_powerstat"), "RPRT -11\n1\nRPRT 0\n");
    EXPECT_EQ(remote("F 7040000"), "RPRT 0\nRPRT 0\n");
    ASSERT_TRUE(waitForEvent(load(7040000))) << orvane.output();
    EXPECT_EQ(remote("\\set_powerstat 2 \\get_powerstat"), "RPRT 0\n2\nRPRT 0\n");
    // Hamlib's own client says why: its rig has no such function.
    if (onPath("rigctl")) {
        EXPECT_THAT(
            run("rigctl -m 2 -r 127.0.0.1:" + std::to_string(remotePort) + " set_powerstat 0 2>&1"),
            HasSubstr("Feature not available"));
        EXPECT_EQ(remote("\\get_powerstat"), "2\nRPRT 0\n");
    }
    EXPECT_EQ(orvane.stop(SIGTERM), 0) << orvane.output();
    EXPECT_THAT(orvane.output(), HasSubstr("wires no power line"));
    EXPECT_THAT(orvane.output(), HasSubstr("Switched off: the card's output is at 0 Hz, but its "
                                           "supply stays on, as no power line is wired."));

    const std::vector<std::string> told = texts(readEvents(log));
    std::vector<std::string> loads;
    std::copy_if(told.begin(), told.end(), std::back_inserter(loads),
                 [](const std::string& e) { return e.rfind("load", 0) == 0; });
    const std::string silence = "load tuning=0 control=0";
    EXPECT_EQ(loads,
              (std::vector<std::string>{silence, load(7000000), load(7040000), silence, silence}))
        << "PWR's zero word and load, the typed frequency, switching off and the end of the run";
    EXPECT_EQ(std::count(told.begin(), told.end(), "power on"), 1) << "its own, from the start";
    EXPECT_EQ(std::count(told.begin(), told.end(), "power off"), 0);
}

INSTANTIATE_TEST_SUITE_P(Wire, WithoutPowerLine, testing::Values("ftdi", "gpio"));

// The emulation's wiring is checked before anything runs: a line it does not know would leave
// the card wired as built without a word.
TEST(EmulatedWiring, AnUnknownLineIsRefusedNamingTheKnownOnes)
{
    Program emulate(SCRIPTS_EMULATE, {{"PATH", std::getenv("PATH")}},
                    {"gpio", "--pins", "wclk=2,fqud=1", "--", "/bin/true"});
    EXPECT_EQ(emulate.wait(), 2);
    EXPECT_THAT(emulate.standardError(), HasSubstr("\"wclk\", which is no line of the card"));
    EXPECT_THAT(emulate.standardError(),
                HasSubstr("data, clock, update, reset, power, band1, band2, band3, band4"));
}
INSTANTIATE_TEST_SUITE_P(Wire, Unplugged, kKinds);

} // namespace
} // namespace orvane::test

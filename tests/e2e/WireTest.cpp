// The whole program and Trellin over an emulated FT232R (scripts/emulate): the real libftdi1 in
// the process, the stand-in libusb under it, and what reaches the card decoded from the adapter's
// pins by the emulation's one decoder of the card's lines.

#include "Program.h"
#include "bands/BandFiles.h"
#include "settings/SettingsStore.h"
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

class OverFtdi : public testing::Test {
protected:
    void SetUp() override
    {
        BandConfig band;
        band.bandNumber = 1;
        band.bandName = padBandName("40m");
        band.startFreq = 7000000;
        band.endFreq = 7300000;
        ASSERT_EQ(writeBandFile(bandFilePath(dir.path / "data" / "Orvane", 1), band), "");
        SettingsStore settings(dir.path / "config" / "Orvane" / "Orvane.conf",
                               [](const std::string&) {});
        settings.write("App_Number", "1");
        settings.write("Last_Frequency", "7000000");
        settings.write("AutoHide", "False");
        settings.write("Remote_Enabled", "True");
        settings.write("Remote_Port", std::to_string(remotePort));
        settings.write("SweepStep", "1"); // 1 Hz
        settings.write("SweepTime", "1"); // every millisecond
    }

    std::map<std::string, std::string> environment(const std::string& display = {}) const
    {
        std::map<std::string, std::string> variables{
            {"ORVANE_DEVICES_DIR", ORVANE_DEVICES_DIR},
            {"ORVANE_PORTIO", "ftdi"},
            {"XDG_CONFIG_HOME", (dir.path / "config").string()},
            {"XDG_DATA_HOME", (dir.path / "data").string()},
            {"XDG_RUNTIME_DIR", dir.path.string()},
            {"PATH", std::getenv("PATH")},
            {"QT_QPA_PLATFORM", display.empty() ? "offscreen" : "xcb"}};
        if (!display.empty())
            variables["DISPLAY"] = display;
        return variables;
    }

    // `binary` with its arguments under scripts/emulate ftdi.
    std::vector<std::string> emulated(const std::string& fault, const std::string& binary,
                                      std::vector<std::string> arguments = {}) const
    {
        std::vector<std::string> command{"ftdi", "--log", log.string()};
        if (!fault.empty())
            command.insert(command.end(), {"--fault", fault});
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
};

TEST_F(OverFtdi, PowerATypedFrequencyASweepAndShutdownReachTheCardWordForWord)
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
                   emulated("", ORVANE_BINARY, {"--port-io", "ftdi"}));
    ASSERT_TRUE(waitForEvent("power off")) << orvane.output();
    // The real libftdi1 talks to the stand-in libusb, and no other libusb is in the process.
    {
        std::ifstream in("/proc/" +
                         std::to_string(processWith("XDG_RUNTIME_DIR=" + dir.path.string())) +
                         "/maps");
        const std::string maps{std::istreambuf_iterator<char>(in), {}};
        EXPECT_THAT(maps, HasSubstr("/libftdi1.so"));
        EXPECT_THAT(maps,
                    HasSubstr(std::string(ORVANE_DEVICES_DIR) + "/ftdi-libusb/libusb-1.0.so.0"));
        EXPECT_THAT(maps, testing::Not(HasSubstr("/x86_64-linux-gnu/libusb-1.0.so")));
    }

    // PWR has the keyboard focus when the window opens: Space presses it.
    const std::string xdotool = "DISPLAY=" + display + " xdotool ";
    run(xdotool + "search --sync --onlyvisible --class orvane windowfocus --sync key space");
    ASSERT_TRUE(waitForEvent(load(7000000))) << orvane.output();
    EXPECT_THAT(remote("F 7040000"), testing::StartsWith("RPRT 0\n"));
    ASSERT_TRUE(waitForEvent(load(7040000))) << orvane.output();
    // SWP is three tabs on from PWR. Two seconds of the 1 ms sweep are 2000 loads.
    run(xdotool + "key Tab Tab Tab space");
    ASSERT_TRUE(waitForCard([](const std::vector<Event>& events) {
        return std::count_if(events.begin(), events.end(),
                             [](const Event& e) { return e.text.rfind("load", 0) == 0; }) >= 2003;
    })) << orvane.output();
    EXPECT_EQ(orvane.stop(SIGTERM), 0) << orvane.output();

    const std::vector<std::string> told = texts(readEvents(log));
    ASSERT_GE(told.size(), 2008u);
    EXPECT_EQ(
        std::vector(told.begin(), told.begin() + 7),
        (std::vector<std::string>{"power off", "power on", "band 1", "load tuning=0 control=0",
                                  load(7000000), load(7040000), load(7000000)}))
        << "start-up, PWR (zero word, then the display), the typed frequency, the sweep's start";
    EXPECT_EQ(told.back(), "power off") << "the card is switched off last";
    // Every step of the sweep is the word of 1 Hz more than the one before, and nothing on the
    // wire came sooner than the chip allows.
    std::optional<std::int32_t> previous = 7000000;
    for (std::size_t i = 7; i + 1 < told.size(); ++i) {
        const auto hertz = frequencyOf(told[i]);
        ASSERT_TRUE(hertz && previous) << "event " << i << ": " << told[i];
        EXPECT_EQ(*hertz, i == 7 ? *hertz : *previous + 1) << "event " << i << ": " << told[i];
        previous = hertz;
    }
}

TEST_F(OverFtdi, AnUnpluggedAdapterKeepsThePanelsStateAndTheNextLoadAfterItIsBackReachesTheCard)
{
    Program orvane(SCRIPTS_EMULATE, environment(),
                   emulated("unplug", ORVANE_BINARY, {"--port-io", "ftdi"}));
    ASSERT_THAT(remote("\\set_powerstat 1"), testing::StartsWith("RPRT 0\n")) << orvane.output();
    ASSERT_TRUE(waitForEvent(load(7000000))) << orvane.output();
    // Tuned on, one hertz at a time, until the adapter has gone (at its 8th write) and is back.
    const auto seen = [&](const char* text) {
        const auto events = texts(readEvents(log));
        return std::find(events.begin(), events.end(), text) != events.end();
    };
    std::int32_t sent = 7039999;
    while (!seen("fault adapter plugged in again")) {
        ASSERT_LT(++sent, 7041000) << "the adapter never came back: " << orvane.output();
        EXPECT_THAT(remote("F " + std::to_string(sent)), testing::StartsWith("RPRT 0\n"));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_THAT(remote("F 7050000"), testing::StartsWith("RPRT 0\n"));
    ASSERT_TRUE(waitForEvent(load(7050000))) << orvane.output();
    EXPECT_EQ(orvane.stop(SIGTERM), 0) << orvane.output();
    EXPECT_THAT(orvane.output(), HasSubstr("Lost USB adapter FT232R USB UART OV232R01"));
    EXPECT_THAT(orvane.output(), HasSubstr("is back; loads reach the card again."));

    const std::vector<std::string> told = texts(readEvents(log));
    const auto gone = std::find(told.begin(), told.end(), "fault adapter unplugged");
    const auto back = std::find(told.begin(), told.end(), "fault adapter plugged in again");
    ASSERT_LT(gone, back);
    EXPECT_EQ(*std::next(gone), "power off") << "the card's supply falls with the adapter";
    // Back: the power the panel holds first, then the frequency it holds, and nothing between.
    const auto on = std::find(back, told.end(), "power on");
    const auto firstLoad = std::find_if(
        back, told.end(), [](const std::string& event) { return event.rfind("load", 0) == 0; });
    EXPECT_LT(on, firstLoad);
    ASSERT_NE(firstLoad, told.end());
    EXPECT_EQ(*firstLoad, load(sent)) << "the frequency whose load found the adapter back";
    ASSERT_NE(std::next(firstLoad), told.end());
    EXPECT_EQ(*std::next(firstLoad), load(7050000));
    EXPECT_EQ(told.back(), "power off");
    for (const std::string& event : told)
        EXPECT_EQ(event.rfind("timing", 0), std::string::npos) << event;
}

struct FaultCase {
    const char* fault;
    const char* told;   // by the emulation
    const char* notice; // by the program
};

class FtdiFault : public OverFtdi, public testing::WithParamInterface<FaultCase> {};

TEST_P(FtdiFault, IsSaidOnceAndNothingReachesTheCardWhileTheSimulatorStaysOut)
{
    const FaultCase& c = GetParam();
    Program orvane(SCRIPTS_EMULATE, environment(),
                   emulated(c.fault, ORVANE_BINARY, {"--port-io", "ftdi"}));
    ASSERT_THAT(remote("\\set_powerstat 1"), testing::StartsWith("RPRT 0\n")) << orvane.output();
    ASSERT_TRUE(waitForEvent(c.told)) << orvane.output();
    EXPECT_THAT(remote("F 7040000"), testing::StartsWith("RPRT 0\n"));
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
    Wire, FtdiFault,
    testing::Values(FaultCase{"nodevice", "fault no adapter on the bus", "No USB adapter found"},
                    FaultCase{"busy", "fault adapter busy: another program holds its interface",
                              "is in use by another driver or program"},
                    FaultCase{"nopermission", "fault no permission on the adapter's device node",
                              "No permission to open USB adapter"}),
    [](const testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.fault); });

TEST_F(OverFtdi, TrellinSwitchesTheCardOffThroughTheAdapter)
{
    Program trellin(SCRIPTS_EMULATE, environment(), emulated("", TRELLIN_BINARY));
    EXPECT_EQ(trellin.wait(), 0) << trellin.output();
    EXPECT_EQ(trellin.output(), "");
    EXPECT_EQ(texts(readEvents(log)), std::vector<std::string>{"power off"});
}

} // namespace
} // namespace orvane::test

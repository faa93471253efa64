// SPDX-License-Identifier: GPL-3.0-or-later
// The real orvane binary as station software meets it: Hamlib's own Python binding and WSJT-X's
// opening lines switching it on with its first frequency and tuning it into another band, each
// counted in loads on the port trace; and every command of the manual's table sent to Orvane
// and to Hamlib's rigctld with its dummy rig, the answers compared line by line.

#include "Program.h"
#include "bands/BandFiles.h"
#include "settings/SettingsStore.h"
#include "tests/support/TempDir.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>

namespace orvane::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPython = "/usr/bin/python3";

BandConfig band(int number, const char* name, std::int32_t start, std::int32_t end)
{
    BandConfig b;
    b.bandNumber = static_cast<std::int16_t>(number);
    b.bandName = padBandName(name);
    b.startFreq = start;
    b.endFreq = end;
    return b;
}

// Orvane with 40 m in slot 1 (the active band, saved at 7,040,000 Hz) and 20 m in slot 3,
// remote control on, switched off as every start leaves it.
class StationSoftware : public testing::Test {
protected:
    void SetUp() override
    {
        writePanelHome(dir.path, {{"Last_Frequency", "7040000"},
                                  {"App_Number", "1"},
                                  {"AutoHide", "False"},
                                  {"Remote_Enabled", "True"},
                                  {"Remote_Port", std::to_string(port)}});
        ASSERT_EQ(writeBandFile(bandFilePath(dir.path / "data" / "Orvane", 3),
                                band(3, "20m", 14000000, 14350000)),
                  "");
    }

    // Waits for the start-up strobe's `traced` writes: the program is up, and serves once its
    // window is.
    void start(std::size_t traced = 2)
    {
        orvane.emplace(ORVANE_BINARY, orvaneEnvironment(dir.path, trace));
        ASSERT_TRUE(orvane->waitForTrace(trace, traced)) << orvane->output();
    }
    void setting(const std::string& key, const std::string& value)
    {
        SettingsStore(settingsFile(dir.path), [](const std::string&) {}).write(key, value);
    }
    // PWR from the client's side, and the power-on load half a second later.
    void switchOn()
    {
        EXPECT_EQ(exchange(port, "\\set_powerstat 1\nq\n"), "RPRT 0\nRPRT 0\n");
        ASSERT_TRUE(orvane->waitForTrace(trace, kStrobe + kPowerOn + kLoad)) << orvane->output();
    }
    void TearDown() override
    {
        if (orvane) {
            EXPECT_EQ(orvane->stop(SIGTERM), 0) << orvane->output();
        }
    }

    TempDir dir;
    const int port = freeTcpPort();
    const fs::path trace = dir.path / "trace";
    std::optional<Program> orvane;
};

bool hasPythonHamlib()
{
    return std::system((std::string(kPython) + " -c 'import Hamlib' >/dev/null 2>&1").c_str()) == 0;
}

std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// One connection of the Python client: its output lines, one a step.
std::vector<std::string> client(int port, const std::string& steps)
{
    return splitLines(run(std::string(kPython) + " " + TESTS_E2E_DIR +
                          "/hamlib-client.py 127.0.0.1:" + std::to_string(port) + " " + steps));
}

using Lines = std::vector<std::string>;

TEST_F(StationSoftware, OpenPollAndTuneWithHamlibsPythonBinding)
{
    if (!hasPythonHamlib())
        GTEST_SKIP() << "Hamlib's Python binding is not installed (Debian package python3-hamlib)";
    start();

    // Switched off: the saved frequency; the first set switches the panel on and is the
    // power-on load.
    EXPECT_EQ(client(port, "f F=7074000 f m v t"),
              (Lines{"open - 0", "f 7040000 0", "F 7074000 0", "f 7074000 0", "m USB/3000 0",
                     "v VFOA 0", "t - -11"}));
    EXPECT_EQ(orvane->traceLinesFrom(trace, kStrobe + kPowerOn + kLoad),
              kStrobe + kPowerOn + kLoad);
    EXPECT_EQ(tuningWordAfter(readTrace(trace)), 303825986u) << "7,074,000 Hz at the chip";
    // Power on from the client is a click on PWR: on already, nothing.
    EXPECT_EQ(client(port, "P=1 F=7040000"), (Lines{"open - 0", "P 1 0", "F 7040000 0"}));
    // A dial frequency in another stored band: that band, and one load.
    EXPECT_EQ(client(port, "F=14074000 f"), (Lines{"open - 0", "F 14074000 0", "f 14074000 0"}));
    EXPECT_EQ(orvane->traceLinesFrom(trace, kStrobe + kPowerOn + 3 * kLoad),
              kStrobe + kPowerOn + 3 * kLoad);
    EXPECT_EQ(tuningWordAfter(readTrace(trace)), 604473697u) << "14,074,000 Hz at the chip";
    // Outside every band: refused, nothing changes.
    EXPECT_EQ(client(port, "F=21074000 f"), (Lines{"open - 0", "F 21074000 -1", "f 14074000 0"}));
    EXPECT_EQ(exchange(port, "\\get_powerstat q\n"), "1\nRPRT 0\n");
    EXPECT_EQ(readTrace(trace).size(), kStrobe + kPowerOn + 3 * kLoad);
}

// WSJT-X and JS8Call open the rig with these lines and then test it with a set 55 Hz up: with
// the panel off, the set switches it on, the card hears the all-zero word and then the
// frequency asked for once, never the saved one.
TEST_F(StationSoftware, WsjtxOpensWithThePanelOff)
{
    start();
    const std::vector<std::string> answer = splitLines(
        exchange(port, "\\chk_vfo\n\\dump_state\nv\nf\ns\nm\nF 7040055\nf\n\\get_powerstat\nq\n"));
    ASSERT_GE(answer.size(), 11u);
    EXPECT_EQ(std::vector(answer.end() - 11, answer.end()),
              (Lines{"done", "VFOA", "7040000", "0", "VFOA", "USB", "3000", "RPRT 0", "7040055",
                     "1", "RPRT 0"}));
    ASSERT_TRUE(orvane->waitForTrace(trace, kStrobe + kPowerOn)) << orvane->output();
    const auto writes = readTrace(trace);
    EXPECT_EQ(tuningWordAfter(std::vector(writes.begin(), writes.begin() + kStrobe + kPowerOn)), 0u)
        << "the all-zero word first";
    EXPECT_EQ(orvane->traceLinesFrom(trace, kStrobe + kPowerOn + kLoad),
              kStrobe + kPowerOn + kLoad);
    EXPECT_EQ(tuningWordAfter(readTrace(trace)), 302368059u) << "7,040,055 Hz, the one load";
    // Into another band from the raw lines too: one load.
    EXPECT_EQ(exchange(port, "F 14074000\nf\nq\n"), "RPRT 0\n14074000\nRPRT 0\n");
    EXPECT_EQ(orvane->traceLinesFrom(trace, kStrobe + kPowerOn + 2 * kLoad),
              kStrobe + kPowerOn + 2 * kLoad);
    EXPECT_EQ(tuningWordAfter(readTrace(trace)), 604473697u);
}

// A program that dies of a fault, with the card switched on by station software, still leaves it
// switched off: the last two writes are those of every shutdown.
TEST_F(StationSoftware, AFatalFaultStillSwitchesTheCardOff)
{
    start();
    switchOn();
    ASSERT_EQ(orvane->stop(SIGSEGV), -1);
    EXPECT_EQ(orvane->terminatingSignal(), SIGSEGV) << orvane->output();
    const auto writes = portWrites(readTrace(trace));
    ASSERT_GE(writes.size(), 2u);
    EXPECT_EQ(std::vector(writes.end() - 2, writes.end()),
              (std::vector<std::pair<int, int>>{{890, 1}, {888, 0}}));
    orvane.reset();
}

// Hand-edited settings the card cannot work with: each is named once in the log and its default
// used, so station software's frequency reaches the card on LPT1 as the word for 7,050,000 Hz
// on the 100 MHz clock at X1, never as a zero word, a word for another frequency or writes to
// another device's ports.
TEST_F(StationSoftware, UnusableSettingsAreNamedAndTheLoadIsStillRight)
{
    struct Case {
        const char* key;
        const char* value;
    };
    const Case cases[] = {
        {"Multiplier", "0"},  {"Multiplier", "3"},   {"Clock_Freq", "3.4e38"},
        {"BaseAddress", "0"}, {"BaseAddress", "-1"}, {"BaseAddress", "4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.value);
        fs::remove(trace);
        setting("Custom Freq Flag", "True");
        setting("BaseAddress", "888");
        setting("Multiplier", "1");
        setting("Clock_Freq", "100");
        setting(c.key, c.value);
        start();
        switchOn();
        EXPECT_EQ(exchange(port, "F 7050000\nf\nq\n"), "RPRT 0\n7050000\nRPRT 0\n");
        ASSERT_TRUE(orvane->waitForTrace(trace, kStrobe + kPowerOn + 2 * kLoad));
        const auto traced = readTrace(trace);
        EXPECT_EQ(tuningWordAfter(traced), 302795194u);
        EXPECT_TRUE(std::ranges::all_of(traced, [](const TraceLine& l) {
            return l.port == 888 || l.port == 890;
        })) << "LPT1's data and control registers only";
        EXPECT_EQ(orvane->stop(SIGTERM), 0);
        const std::string said = "Setting " + std::string(c.key) + " holds \"" + c.value + "\"";
        const std::string output = orvane->output();
        const auto first = output.find(said);
        EXPECT_NE(first, std::string::npos) << output;
        EXPECT_EQ(output.find(said, first + 1), std::string::npos) << "said once\n" << output;
        orvane.reset();
    }
}

// Hamlib's own command-line client sees the same: a frequency before PWR, one VFO, no split.
TEST_F(StationSoftware, HamlibsRigctlReadsTheSavedFrequencyBeforePwr)
{
    if (!onPath("rigctl"))
        GTEST_SKIP() << "Hamlib's rigctl is not installed (Debian package libhamlib-utils)";
    start();
    const std::string rigctl = "rigctl -m 2 -r 127.0.0.1:" + std::to_string(port);
    EXPECT_EQ(run("(" + rigctl + " f v s m 2>/dev/null)"), "7040000\nVFOA\n0\nVFOA\nUSB\n3000\n");
}

// How an answer is compared with rigctld's.
enum class Compare {
    Lines,     // line by line; values the dummy rig has and we do not (its frequency, its modes
               // and VFOs) compared by their form
    DumpState, // the same framing; our keys are some of rigctld's, in its order
    DumpCaps,  // the same framing; our caps lines are some of rigctld's
    RigInfo,   // the same lines, each by its keys
};

struct TableCommand {
    const char* line;
    Compare compare;
};

// The manual's table of commands, as each is sent.
const TableCommand kTable[] = {
    {"f", Compare::Lines},
    {"\\get_freq", Compare::Lines},
    {"+f", Compare::Lines},
    {";f", Compare::Lines},
    {"|f", Compare::Lines},
    {"F 7040000", Compare::Lines},
    {"+F 7040000", Compare::Lines},
    {";F 7040000", Compare::Lines},
    {"\\set_freq 7050000.000000", Compare::Lines},
    {"fmv", Compare::Lines},
    {"f m v", Compare::Lines},
    {"+f +m +v", Compare::Lines},
    {";fmv", Compare::Lines},
    {"|f|m|v", Compare::Lines},
    {"m", Compare::Lines},
    {"+m", Compare::Lines},
    {"M USB 3000 m", Compare::Lines},
    {"+M PKTUSB 2400", Compare::Lines},
    {"v", Compare::Lines},
    {"+v", Compare::Lines},
    {"V VFOA", Compare::Lines},
    {"+V VFOA", Compare::Lines},
    {"V ?", Compare::Lines},
    {"+V ?", Compare::Lines},
    {";V ?", Compare::Lines},
    {"s", Compare::Lines},
    {"+s", Compare::Lines},
    {"\\get_split_vfo", Compare::Lines},
    {"S 0 VFOA", Compare::Lines},
    {"t", Compare::Lines},
    {"+t", Compare::Lines},
    {"\\get_ptt", Compare::Lines},
    {"T 1", Compare::Lines},
    {"+\\set_ptt 0", Compare::Lines},
    {"\\chk_vfo", Compare::Lines},
    {"+\\chk_vfo", Compare::Lines},
    {"\\get_powerstat", Compare::Lines},
    {"+\\get_powerstat", Compare::Lines},
    {"\\set_powerstat 1", Compare::Lines},
    {"\\get_vfo_info VFOA", Compare::Lines},
    {"+\\get_vfo_info VFOA", Compare::Lines},
    {";\\get_vfo_info VFOA", Compare::Lines},
    {"\\get_lock_mode", Compare::Lines},
    {"+\\get_lock_mode", Compare::Lines},
    {"\\get_rig_info", Compare::RigInfo},
    {"+\\get_rig_info", Compare::RigInfo},
    {"\\dump_state", Compare::DumpState},
    {"+\\dump_state", Compare::DumpState},
    // As NET rigctl clients open: the state of protocol 1 with its key=value lines.
    {"\\chk_vfo \\dump_state", Compare::DumpState},
    {"\\chk_vfo +\\dump_state", Compare::DumpState},
    {"\\dump_caps", Compare::DumpCaps},
    {"+\\dump_caps", Compare::DumpCaps},
    {"q", Compare::Lines},
    {"Q", Compare::Lines},
    // Not commands: passed over without an answer, the commands beside them answered.
    {"\\bogus f", Compare::Lines},
    {"@f", Compare::Lines},
    {"f #m", Compare::Lines},
    {"\x01\x7f", Compare::Lines},
};

// A line with the values that belong to the rig reduced to their form. Reports keep their code.
std::string form(const std::string& line)
{
    if (line.starts_with("RPRT "))
        return line;
    static const std::regex number("-?[0-9]+(\\.[0-9]+)?");
    static const std::regex mode("\\b(AM|CW|USB|LSB|RTTY|FM|WFM|CWR|RTTYR|PKTLSB|PKTUSB|PKTFM)\\b");
    static const std::regex vfo(
        "\\b(VFOA|VFOB|VFOC|SubA|SubB|MainA|MainB|Sub|Main|MEM|currVFO)\\b");
    static const std::regex vfoList("(<vfo> )+");
    std::string out = std::regex_replace(line, number, "<n>");
    out = std::regex_replace(out, mode, "<mode>");
    out = std::regex_replace(out, vfo, "<vfo>");
    return std::regex_replace(out, vfoList, "<vfo> ");
}

// Where each line's text up to `separator` is a key: the keys in order.
std::vector<std::string> keys(const std::vector<std::string>& lines, char separator)
{
    std::vector<std::string> out;
    for (const std::string& line : lines)
        if (const auto at = line.find(separator);
            at != std::string::npos && !line.starts_with('\t'))
            out.push_back(line.substr(0, at));
    return out;
}

bool inOrderWithin(const std::vector<std::string>& ours, const std::vector<std::string>& theirs)
{
    auto it = theirs.begin();
    for (const std::string& key : ours) {
        it = std::find(it, theirs.end(), key);
        if (it == theirs.end())
            return false;
    }
    return true;
}

void compareAnswers(const TableCommand& command, const std::string& ours, const std::string& theirs)
{
    const std::vector<std::string> a = splitLines(ours);
    const std::vector<std::string> b = splitLines(theirs);
    ASSERT_FALSE(b.empty() && command.compare != Compare::Lines) << "rigctld said nothing";
    switch (command.compare) {
    case Compare::Lines: {
        ASSERT_EQ(a.size(), b.size()) << "ours:\n" << ours << "rigctld's:\n" << theirs;
        for (std::size_t i = 0; i < a.size(); ++i)
            EXPECT_EQ(form(a[i]), form(b[i])) << "line " << i + 1 << ": " << a[i] << " | " << b[i];
        return;
    }
    case Compare::DumpState: {
        // The lines up to the protocol's, which is 1, are the same.
        const auto protocol = std::find(b.begin(), b.end(), "1");
        ASSERT_NE(protocol, b.end());
        const auto head = static_cast<std::size_t>(protocol - b.begin()) + 1;
        ASSERT_GE(a.size(), head + 2);
        EXPECT_EQ(std::vector(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(head)),
                  std::vector(b.begin(), protocol + 1));
        // Both end with the key=value lines and "done", or both at the masks; then the quit.
        EXPECT_EQ(a[a.size() - 2] == "done", b[b.size() - 2] == "done");
        EXPECT_EQ(a.back(), b.back());
        EXPECT_TRUE(inOrderWithin(keys(a, '='), keys(b, '='))) << ours;
        return;
    }
    case Compare::DumpCaps: {
        ASSERT_GE(a.size(), 3u);
        EXPECT_EQ(a.front().substr(0, a.front().find(':')),
                  b.front().substr(0, b.front().find(':')));
        EXPECT_EQ(std::vector(a.end() - 3, a.end()), std::vector(b.end() - 3, b.end()));
        // "RX ranges #1 for <the rig's name>" is the same key whatever the name.
        const auto capsKeys = [](const std::vector<std::string>& lines) {
            std::vector<std::string> out = keys(lines, ':');
            for (std::string& key : out)
                key = key.substr(0, key.find(" for "));
            return out;
        };
        const std::vector<std::string> theirKeys = capsKeys(b);
        for (const std::string& key : capsKeys(a))
            EXPECT_NE(std::find(theirKeys.begin(), theirKeys.end(), key), theirKeys.end()) << key;
        return;
    }
    case Compare::RigInfo: {
        // Keys of each line; rigctld's dummy has a second VFO line of the same keys.
        const auto lineKeys = [](const std::vector<std::string>& lines) {
            static const std::regex value("=[^ ]*");
            std::vector<std::string> out;
            for (const std::string& line : lines)
                if (const std::string k = std::regex_replace(line, value, "=");
                    out.empty() || out.back() != k)
                    out.push_back(k);
            return out;
        };
        EXPECT_EQ(lineKeys(a), lineKeys(b)) << "ours:\n" << ours << "rigctld's:\n" << theirs;
        return;
    }
    }
}

TEST_F(StationSoftware, AnswersEveryTableCommandAsRigctldDoes)
{
    if (!onPath("rigctld"))
        GTEST_SKIP() << "Hamlib's rigctld is not installed (Debian package libhamlib-utils): "
                        "nothing to compare with";
    start();
    switchOn();
    for (const TableCommand& command : kTable) {
        SCOPED_TRACE(command.line);
        // A fresh rigctld for each command: it keeps some of a command's framing for the next.
        const int referencePort = freeTcpPort();
        Program rigctld("/usr/bin/rigctld", {},
                        {"-m", "1", "-T", "127.0.0.1", "-t", std::to_string(referencePort)});
        // Each connection ends with a quit, whose "RPRT 0" ends both answers.
        const std::string line = std::string(command.line) + "\nq\n";
        const std::string theirs = exchange(referencePort, line);
        rigctld.stop(SIGTERM);
        compareAnswers(command, exchange(port, line), theirs);
    }
}

// Power from the client is PWR; with "Station software may switch the card on" off, a
// frequency while off is refused as "not powered on". The frequency read is what PWR will load,
// never 0.
TEST_F(StationSoftware, ACalibratedCardMakesTheHertzTheClientSetsAndTheClientReadsThemBack)
{
    // A 125 MHz oscillator 47.3 ppm fast, measured and stored; the simulated card has it.
    setting("Clock_Freq", "125");
    setting("Custom Freq Flag", "True");
    setting("Reference_Measured_Hz", "125005912.500");
    auto environment = orvaneEnvironment(dir.path, trace);
    const fs::path log = dir.path / "card.txt";
    environment["ORVANE_SIM_REFERENCE_HZ"] = "125005912.5";
    environment["ORVANE_SIM_LOG"] = log.string();
    orvane.emplace(ORVANE_BINARY, environment);
    ASSERT_TRUE(orvane->waitForTrace(trace, kStrobe)) << orvane->output();
    switchOn();
    EXPECT_EQ(exchange(port, "F 7074000 f q\n"), "RPRT 0\n7074000\nRPRT 0\n");
    ASSERT_TRUE(orvane->waitForTrace(trace, kStrobe + kPowerOn + 2 * kLoad)) << orvane->output();

    std::vector<double> made;
    for (const std::string& line : splitLines(run("cat " + log.string()))) {
        std::istringstream fields(line);
        long long micros = 0;
        std::string word;
        double hertz = 0;
        fields >> micros >> word >> hertz;
        made.push_back(hertz);
    }
    ASSERT_EQ(made.size(), 3u) << "the zero word, the power-on load and the client's";
    EXPECT_NEAR(made[1], 7040000, 0.03);
    EXPECT_NEAR(made[2], 7074000, 0.03);
}

TEST_F(StationSoftware, PowerFromTheClientIsPwr)
{
    setting("Remote_SwitchOn", "False");
    start();
    EXPECT_EQ(exchange(port, "\\get_powerstat f F 7050000 q\n"), "0\n7040000\nRPRT -20\nRPRT 0\n");
    switchOn();
    EXPECT_EQ(exchange(port, "\\get_powerstat F 7050000 f q\n"), "1\nRPRT 0\n7050000\nRPRT 0\n");
    EXPECT_EQ(exchange(port, "\\set_powerstat 0 \\get_powerstat f q\n"),
              "RPRT 0\n0\n7000000\nRPRT 0\n");
    // Start-up strobe, power on, the all-zero word, the power-on load, 7,050,000 Hz, power off.
    ASSERT_TRUE(orvane->waitForTrace(trace, kStrobe + kPowerOn + kLoad + kLoad + 1));
    EXPECT_EQ(readTrace(trace).size(), 2u + 1 + 122 + 124 + 124 + 1);
    EXPECT_EQ(readTrace(trace).back().port, 890);
    EXPECT_EQ(readTrace(trace).back().value, 1) << "the card's supply off, as PWR does it";
}

} // namespace
} // namespace orvane::test

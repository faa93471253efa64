// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/remote/RigctlProtocol.h"

#include "tests/remote/FakeRig.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>

// libhamlib-dev: the error codes are checked against the library's own header.
#if __has_include(<hamlib/rig.h>)
#include <hamlib/rig.h>
#endif

namespace orvane::rigctl {
namespace {

using test::FakeRig;

std::string reply(FakeRig& rig, std::string_view line)
{
    ModeMemory mode;
    Conversation conversation;
    return answerLine(line, rig, mode, conversation).text;
}

// Everything a session answers to `bytes`, and whether it closed.
Session::Output feed(Session& session, std::string_view bytes)
{
    session.append(bytes);
    Session::Output all;
    while (const auto out = session.answerNext()) {
        all.text += out->text;
        all.close = all.close || out->close;
    }
    return all;
}

// Every "RPRT n" in an answer carries 0 or a negative code: clients treat a positive one as data.
void expectNoPositiveReport(const std::string& text)
{
    static const std::regex report("RPRT (-?[0-9]+)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), report);
         it != std::sregex_iterator(); ++it)
        EXPECT_LE(std::stoi((*it)[1]), 0) << text;
}

struct Exchange {
    const char* line;
    const char* answer;
};

class Answers : public testing::TestWithParam<Exchange> {};

TEST_P(Answers, AsHamlibClientsExpect)
{
    FakeRig rig;
    const std::string text = reply(rig, GetParam().line);
    EXPECT_EQ(text, GetParam().answer);
    expectNoPositiveReport(text);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, Answers,
    testing::Values(
        // The frequency, in the short and long forms.
        Exchange{"f", "7100000\n"}, Exchange{"\\get_freq", "7100000\n"},
        Exchange{"f\r", "7100000\n"}, Exchange{"  f  ", "7100000\n"},
        // Extended answers, with each separator clients use.
        Exchange{"+f", "get_freq:\nFrequency: 7100000\nRPRT 0\n"},
        Exchange{"+\\get_freq", "get_freq:\nFrequency: 7100000\nRPRT 0\n"},
        Exchange{";\\get_freq", "get_freq:;Frequency: 7100000;RPRT 0\n"},
        Exchange{"|f", "get_freq:|Frequency: 7100000|RPRT 0\n"},
        Exchange{",f", "get_freq:,Frequency: 7100000,RPRT 0\n"},
        Exchange{"+F 7040000", "set_freq: 7040000\nRPRT 0\n"},
        Exchange{";F 8000000", "set_freq: 8000000;RPRT -1\n"},
        // Several commands on a line: each answered in turn, each in its own form.
        Exchange{"fmv", "7100000\nUSB\n3000\nVFOA\n"},
        Exchange{"f m v", "7100000\nUSB\n3000\nVFOA\n"},
        Exchange{"+f +m +v", "get_freq:\nFrequency: 7100000\nRPRT 0\nget_mode:\nMode: USB\n"
                             "Passband: 3000\nRPRT 0\nget_vfo:\nVFO: VFOA\nRPRT 0\n"},
        Exchange{";fmv", "get_freq:;Frequency: 7100000;RPRT 0\nUSB\n3000\nVFOA\n"},
        Exchange{"+fmv", "get_freq:\nFrequency: 7100000\nRPRT 0\nUSB\n3000\nVFOA\n"},
        Exchange{";f;m", "get_freq:;Frequency: 7100000;RPRT 0\nget_mode:;Mode: USB;Passband: "
                         "3000;RPRT 0\n"},
        Exchange{"F 7040000 f", "RPRT 0\n7040000\n"},
        // Mode: remembered as a client set it; the VFO itself has none.
        Exchange{"m", "USB\n3000\n"}, Exchange{"\\get_mode", "USB\n3000\n"},
        Exchange{"+m", "get_mode:\nMode: USB\nPassband: 3000\nRPRT 0\n"},
        Exchange{"M CW 500 m", "RPRT 0\nCW\n500\n"}, Exchange{"M LSB 0 m", "RPRT 0\nLSB\n3000\n"},
        Exchange{"M PKTUSB -1 m", "RPRT 0\nPKTUSB\n3000\n"},
        Exchange{"+M CW 0", "set_mode: CW 0\nRPRT 0\n"},
        Exchange{"M XYZ 0 m", "RPRT -1\nUSB\n3000\n"}, Exchange{"M CW -2", "RPRT -1\n"},
        Exchange{"M CW wide", "RPRT -1\n"}, Exchange{"M", "RPRT -1\n"},
        Exchange{"M CW", "RPRT -1\n"},
        // One VFO, no split.
        Exchange{"v", "VFOA\n"}, Exchange{"\\get_vfo", "VFOA\n"},
        Exchange{"+v", "get_vfo:\nVFO: VFOA\nRPRT 0\n"}, Exchange{"V VFOA", "RPRT 0\n"},
        Exchange{"\\set_vfo currVFO", "RPRT 0\n"}, Exchange{"+V VFOA", "set_vfo: VFOA\nRPRT 0\n"},
        Exchange{"V VFOB", "RPRT -1\n"}, Exchange{"V", "RPRT -1\n"},
        Exchange{"V ?", "VFOA \nRPRT 0\n"}, Exchange{";V ?", "set_vfo: ?;VFOA \nRPRT 0\n"},
        Exchange{"+V ?", "set_vfo: ?\nVFOA \nRPRT 0\n"}, Exchange{"s", "0\nVFOA\n"},
        Exchange{"\\get_split_vfo", "0\nVFOA\n"},
        Exchange{"+s", "get_split_vfo:\nSplit: 0\nTX VFO: VFOA\nRPRT 0\n"},
        Exchange{"S 0 VFOA", "RPRT 0\n"}, Exchange{"S 1 VFOB", "RPRT -1\n"},
        Exchange{"+\\get_vfo_info VFOA",
                 "get_vfo_info: VFOA\nFreq: 7100000\nMode: USB\nWidth: 3000\nSplit: 0\nSatMode: "
                 "0\nRPRT 0\n"},
        Exchange{"\\get_vfo_info VFOA", "7100000\nUSB\n3000\n0\n0\n"},
        Exchange{"\\get_vfo_info VFOB", "RPRT -1\n"}, Exchange{"\\get_vfo_info", "RPRT -1\n"},
        Exchange{"\\get_lock_mode", "0\nRPRT 0\n"},
        Exchange{"+\\get_lock_mode", "get_lock_mode:\nLocked: 0\nRPRT 0\n"},
        // No PTT: as rigctld answers for a rig whose PTT type is None, whatever was set.
        Exchange{"t", "RPRT -11\n"}, Exchange{"\\get_ptt", "RPRT -11\n"},
        Exchange{"+t", "get_ptt:\nRPRT -11\n"}, Exchange{"T 1 t", "RPRT -1\nRPRT -11\n"},
        Exchange{"\\set_ptt 0", "RPRT -1\n"}, Exchange{"+T 1", "set_ptt: 1\nRPRT -1\n"},
        Exchange{"\\chk_vfo", "0\n"}, Exchange{"+\\chk_vfo", "ChkVFO: 0\n"},
        Exchange{"\\get_powerstat", "1\n"},
        Exchange{"+\\get_powerstat", "get_powerstat:\nPower Status: 1\nRPRT 0\n"},
        // rigctld's commands for what this synthesizer lacks: "not available", their arguments
        // taken as rigctld takes them.
        Exchange{"\\set_level AF 0.5", "RPRT -11\n"},
        Exchange{"l STRENGTH f", "RPRT -11\n7100000\n"}, Exchange{"+j", "get_rit:\nRPRT -11\n"},
        Exchange{"\\get_clock", "RPRT -11\n"},
        // Blank lines, control characters and anything that is no command of rigctld's are
        // passed over without an answer, as rigctld passes over them.
        Exchange{"", ""}, Exchange{" \t ", ""}, Exchange{"\r", ""}, Exchange{"\\", ""},
        Exchange{"+", ""}, Exchange{"\\bogus", ""}, Exchange{"\\GET_FREQ", ""},
        Exchange{"\\get_freqx", ""}, Exchange{"\x01\x7f", ""}, Exchange{"#f", ""},
        Exchange{"f # f", "7100000\n"}, Exchange{"\\bogus f", "7100000\n"},
        // Any punctuation that is no command asks for the extended form, as in rigctld.
        Exchange{"@f", "get_freq:@Frequency: 7100000@RPRT 0\n"},
        Exchange{"F\x01\xff", "RPRT -1\n"}));

// set_freq: typed and ENTERed, or refused with nothing changed.
struct Tuning {
    const char* line;
    const char* answer;
    std::int32_t loadedAfter;
    std::vector<std::int32_t> asked;
};

class SetFrequency : public testing::TestWithParam<Tuning> {};

TEST_P(SetFrequency, TakesOnlyWhatTheKeypadWould)
{
    FakeRig rig;
    EXPECT_EQ(reply(rig, GetParam().line), GetParam().answer);
    EXPECT_EQ(rig.loadedHz, GetParam().loadedAfter);
    EXPECT_EQ(rig.asked, GetParam().asked);
}

INSTANTIATE_TEST_SUITE_P(
    Values, SetFrequency,
    testing::Values(
        Tuning{"F 7040000", "RPRT 0\n", 7040000, {7040000}},
        Tuning{"\\set_freq 7040000", "RPRT 0\n", 7040000, {7040000}},
        Tuning{"F 7040000.000000", "RPRT 0\n", 7040000, {7040000}},
        // Floating-point clients: the nearest hertz, not the one below.
        Tuning{"F 7039999.9999", "RPRT 0\n", 7040000, {7040000}},
        Tuning{"F 7040000.4", "RPRT 0\n", 7040000, {7040000}},
        Tuning{"F 7.04e6", "RPRT 0\n", 7040000, {7040000}},
        Tuning{"F 7040000\r", "RPRT 0\n", 7040000, {7040000}},
        // Both band limits are inside the band.
        Tuning{"F 7000000", "RPRT 0\n", 7000000, {7000000}},
        Tuning{"F 7300000", "RPRT 0\n", 7300000, {7300000}},
        Tuning{"F 6999999", "RPRT -1\n", 7100000, {6999999}},
        Tuning{"F 7300001", "RPRT -1\n", 7100000, {7300001}},
        Tuning{"F 0", "RPRT -1\n", 7100000, {0}},
        Tuning{"F 999999999", "RPRT -1\n", 7100000, {999999999}},
        // Beyond the keypad's nine digits: the panel is asked for the first frequency too high,
        // whatever was sent, and refuses it with a word on its status line.
        Tuning{"F 1000000000", "RPRT -1\n", 7100000, {1000000000}},
        Tuning{"F 999999999.6", "RPRT -1\n", 7100000, {1000000000}},
        Tuning{"F 1e300", "RPRT -1\n", 7100000, {1000000000}},
        // Not a frequency at all: refused before the panel sees it.
        Tuning{"F -7040000", "RPRT -1\n", 7100000, {}}, Tuning{"F nan", "RPRT -1\n", 7100000, {}},
        Tuning{"F inf", "RPRT -1\n", 7100000, {}}, Tuning{"F 0x6b6c00", "RPRT -1\n", 7100000, {}},
        Tuning{"F 7040000Hz", "RPRT -1\n", 7100000, {}}, Tuning{"F abc", "RPRT -1\n", 7100000, {}},
        Tuning{"F", "RPRT -1\n", 7100000, {}},
        // No VFO mode: a VFO name is no frequency.
        Tuning{"F VFOA", "RPRT -1\n", 7100000, {}}));

// Switched off, or in standby, scanning, sweeping, a memory mode or an entry being typed, the
// panel refuses a frequency: a switched-off card is "not powered on" (Hamlib's RIG_EPOWER), a
// busy panel "rejected". Reading the frequency still works.
TEST(BusyPanel, TheRefusalIsThePanelsAnswer)
{
    struct State {
        const char* name;
        bool switchedOn;
        bool busy;
        const char* code;
    };
    for (const State& state :
         {State{"switched off", false, false, "-20"}, State{"busy", true, true, "-9"},
          State{"off and busy", false, true, "-20"}}) {
        SCOPED_TRACE(state.name);
        FakeRig rig;
        rig.switchedOn = state.switchedOn;
        rig.busy = state.busy;
        EXPECT_EQ(reply(rig, "F 7040000"), "RPRT " + std::string(state.code) + "\n");
        EXPECT_EQ(reply(rig, "+F 7040000"),
                  "set_freq: 7040000\nRPRT " + std::string(state.code) + "\n");
        EXPECT_EQ(rig.loadedHz, 7100000);
        EXPECT_EQ(reply(rig, "f"), "7100000\n");
        // A malformed request stays malformed whatever the panel is doing, and never reaches it.
        EXPECT_EQ(reply(rig, "F abc"), "RPRT -1\n");
        EXPECT_EQ(rig.asked, (std::vector<std::int32_t>{7040000, 7040000}));
    }
}

TEST(PowerStatus, ReportsAndSwitchesPwr)
{
    FakeRig rig;
    rig.switchedOn = false;
    EXPECT_EQ(reply(rig, "\\get_powerstat"), "0\n");
    EXPECT_EQ(reply(rig, "\\set_powerstat 1 \\get_powerstat"), "RPRT 0\n1\n");
    EXPECT_EQ(rig.pwrClicks, 1);
    // Already on: no second click, which would switch it off.
    EXPECT_EQ(reply(rig, "+\\set_powerstat 1"), "set_powerstat: 1\nRPRT 0\n");
    EXPECT_EQ(rig.pwrClicks, 1);
    EXPECT_EQ(reply(rig, "\\set_powerstat 0"), "RPRT 0\n");
    EXPECT_FALSE(rig.switchedOn);
    for (const char* line : {"\\set_powerstat 2", "\\set_powerstat on", "\\set_powerstat"})
        EXPECT_EQ(reply(rig, line), "RPRT -1\n") << line;
    EXPECT_EQ(rig.pwrClicks, 2);
}

// Without a power line PWR only starts and stops the panel: switched off, the card is in Hamlib's
// standby (powered, not operating), never reported off, and switching its supply off is a
// function it does not have, refused without a click.
TEST(PowerStatus, WithoutAPowerLineOffIsStandbyAndTheSupplyIsNeverSwitched)
{
    struct Step {
        const char* line;
        const char* answer;
        bool on;
    };
    FakeRig rig;
    rig.powerLineWired = false;
    rig.switchedOn = false;
    for (const Step& step :
         {Step{"\\get_powerstat", "2\n", false}, Step{"\\set_powerstat 0", "RPRT -11\n", false},
          Step{"\\set_powerstat 1 \\get_powerstat", "RPRT 0\n1\n", true},
          Step{"+\\set_powerstat 0", "set_powerstat: 0\nRPRT -11\n", true},
          Step{"\\set_powerstat 2 +\\get_powerstat",
               "RPRT 0\nget_powerstat:\nPower Status: 2\nRPRT 0\n", false},
          Step{"\\set_powerstat 2", "RPRT 0\n", false},
          Step{"\\set_powerstat 4", "RPRT -1\n", false}}) {
        EXPECT_EQ(reply(rig, step.line), step.answer) << step.line;
        EXPECT_EQ(rig.switchedOn, step.on) << step.line;
    }
    EXPECT_EQ(rig.pwrClicks, 2) << "on, then off as standby";
}

// A card the port cannot reach is neither switched on nor loaded, and no client is told it was:
// Hamlib's input/output error, and the panel's state read back as it is.
TEST(UnreachableCard, SwitchingAndLoadingAreInputOutputErrors)
{
    FakeRig rig;
    rig.switchedOn = false;
    rig.cardReachable = false;
    EXPECT_EQ(reply(rig, "\\set_powerstat 1 \\get_powerstat"), "RPRT -6\n0\n");
    rig.switchedOn = true;
    EXPECT_EQ(reply(rig, "F 7040000 f"), "RPRT -6\n7100000\n");
    EXPECT_EQ(reply(rig, "F 9999999"), "RPRT -1\n") << "outside the band stays a wrong argument";
}

// The codes and power states on the wire are Hamlib's own, as the installed library defines
// them.
#if __has_include(<hamlib/rig.h>)
TEST(Status, CodesAreHamlibs)
{
    EXPECT_EQ(static_cast<int>(Status::InvalidArgument), -RIG_EINVAL);
    EXPECT_EQ(static_cast<int>(Status::Rejected), -RIG_ERJCTED);
    EXPECT_EQ(static_cast<int>(Status::NotAvailable), -RIG_ENAVAIL);
    EXPECT_EQ(static_cast<int>(Status::PowerOff), -RIG_EPOWER);
    EXPECT_EQ(static_cast<int>(Status::IoError), -RIG_EIO);
    EXPECT_EQ(static_cast<int>(PowerStat::Off), RIG_POWER_OFF);
    EXPECT_EQ(static_cast<int>(PowerStat::On), RIG_POWER_ON);
    EXPECT_EQ(static_cast<int>(PowerStat::Standby), RIG_POWER_STANDBY);
}
#endif

TEST(RigInfo, CarriesTheFrequencyModeAndTheirChecksum)
{
    FakeRig rig;
    // The CRC is zlib's CRC-32 of the lines before it, worked out with Python's zlib.crc32.
    EXPECT_EQ(reply(rig, "M CW 500 \\get_rig_info"),
              "RPRT 0\nVFO=VFOA Freq=7100000 Mode=CW Width=500 RX=1 TX=1\nSplit=0 SatMode=0\n"
              "Rig=Orvane\nApp=Hamlib\nVersion=20210506 1.0.0\nCRC=0x765cedcc\n\n");
}

TEST(Quit, AnswersThenCloses)
{
    FakeRig rig;
    for (const char* line : {"q", "Q", "+q"}) {
        ModeMemory mode;
        Conversation conversation;
        const LineAnswer r = answerLine(line, rig, mode, conversation);
        EXPECT_EQ(r.text, "RPRT 0\n") << line;
        EXPECT_TRUE(r.close) << line;
    }
    ModeMemory mode;
    Conversation conversation;
    EXPECT_FALSE(answerLine("f", rig, mode, conversation).close);
    // Nothing after the quit on its line runs.
    EXPECT_EQ(answerLine("f q F 7040000", rig, mode, conversation).text, "7100000\nRPRT 0\n");
    EXPECT_TRUE(rig.asked.empty());
}

// Reads the state the way Hamlib's NET rigctl backend does for protocol 1, line by line, and
// fails on anything it would not accept or on anything left over.
class DumpStateReader {
public:
    explicit DumpStateReader(const std::string& text) : m_in(text) {}

    std::string line()
    {
        std::string l;
        if (!std::getline(m_in, l))
            ADD_FAILURE() << "the state ends early";
        return l;
    }
    bool atEnd() { return m_in.peek() == std::char_traits<char>::eof(); }

    struct Range {
        double start, end;
        unsigned long long modes;
        int low, high;
        unsigned vfo, ant;
    };
    std::vector<Range> ranges()
    {
        std::vector<Range> list;
        for (;;) {
            Range r{};
            const std::string l = line();
            EXPECT_EQ(std::sscanf(l.c_str(), "%lf%lf%llx%d%d%x%x", &r.start, &r.end, &r.modes,
                                  &r.low, &r.high, &r.vfo, &r.ant),
                      7)
                << l;
            if (r.start == 0 && r.end == 0)
                return list;
            list.push_back(r);
        }
    }
    std::vector<std::pair<unsigned long long, long>> pairs()
    {
        std::vector<std::pair<unsigned long long, long>> list;
        for (;;) {
            unsigned long long modes = 0;
            long value = 0;
            const std::string l = line();
            EXPECT_EQ(std::sscanf(l.c_str(), "%llx%ld", &modes, &value), 2) << l;
            if (modes == 0 && value == 0)
                return list;
            list.emplace_back(modes, value);
        }
    }

private:
    std::istringstream m_in;
};

TEST(DumpState, IsProtocolOneWithOneVfoAndNoPttOrSplit)
{
    FakeRig rig;
    const std::string text = reply(rig, "\\chk_vfo \\dump_state");
    DumpStateReader in(text);
    EXPECT_EQ(in.line(), "0"); // \chk_vfo: no VFO mode
    EXPECT_EQ(in.line(), "1"); // protocol 1: key=value lines up to "done" follow the masks
    in.line();                 // rig model
    in.line();                 // ITU region

    const auto receive = in.ranges();
    ASSERT_EQ(receive.size(), 1u);
    EXPECT_EQ(receive[0].start, 0);
    EXPECT_EQ(receive[0].end, 999999999);
    EXPECT_EQ(receive[0].modes, 0x1dbfu); // the modes "M" takes, USB (0x4) among them
    EXPECT_EQ(receive[0].vfo, 0x1u);      // VFO A alone
    EXPECT_TRUE(in.ranges().empty());     // no transmitter

    const auto steps = in.pairs();
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.front().second, 1);
    EXPECT_EQ(steps.back().second, 1000000);
    const auto filters = in.pairs();
    ASSERT_EQ(filters.size(), 1u);
    EXPECT_EQ(filters[0].second, 3000); // the normal passband "M <mode> 0" sets

    for (const char* what :
         {"max RIT", "max XIT", "max IF shift", "announces", "preamp", "attenuator"})
        EXPECT_EQ(in.line(), "0") << what;
    for (const char* what :
         {"get_func", "set_func", "get_level", "set_level", "get_parm", "set_parm"})
        EXPECT_EQ(std::stoull(in.line(), nullptr, 0), 0u) << what;

    std::map<std::string, std::string> keys;
    for (std::string l = in.line(); l != "done" && !in.atEnd(); l = in.line()) {
        const auto equals = l.find('=');
        ASSERT_NE(equals, std::string::npos) << l;
        keys[l.substr(0, equals)] = l.substr(equals + 1);
    }
    EXPECT_TRUE(in.atEnd()) << "nothing may follow done";
    // What keeps a client from switching to a VFO B or keying a transmitter.
    EXPECT_EQ(keys["has_set_vfo"], "0");
    EXPECT_EQ(keys["targetable_vfo"], "0x0");
    EXPECT_EQ(keys["ptt_type"], "0x0");
    EXPECT_EQ(keys["has_get_freq"], "1");
    EXPECT_EQ(keys["has_set_freq"], "1");
}

// Every mode mask of the state says the modes a client may set with "M", as \dump_caps lists them,
// in Hamlib's bits (RIG_MODE_* in hamlib/rig.h).
TEST(DumpState, EveryModeMaskIsTheModesAClientMaySet)
{
    const std::map<std::string, unsigned long long> hamlibBits = {
        {"AM", 1ull << 0},     {"CW", 1ull << 1},       {"USB", 1ull << 2},
        {"LSB", 1ull << 3},    {"RTTY", 1ull << 4},     {"FM", 1ull << 5},
        {"WFM", 1ull << 6},    {"CWR", 1ull << 7},      {"RTTYR", 1ull << 8},
        {"AMS", 1ull << 9},    {"PKTLSB", 1ull << 10},  {"PKTUSB", 1ull << 11},
        {"PKTFM", 1ull << 12}, {"ECSSUSB", 1ull << 13}, {"ECSSLSB", 1ull << 14}};
    FakeRig rig;
    const std::string caps = reply(rig, "\\dump_caps");
    const auto listAt = caps.find("Mode list: ");
    ASSERT_NE(listAt, std::string::npos);
    std::istringstream list(caps.substr(listAt + 11, caps.find('\n', listAt) - listAt - 11));
    unsigned long long listed = 0;
    for (std::string mode; list >> mode;) {
        ASSERT_TRUE(hamlibBits.contains(mode)) << mode;
        listed |= hamlibBits.at(mode);
        EXPECT_EQ(reply(rig, "M " + mode + " 0"), "RPRT 0\n") << mode;
    }
    ASSERT_NE(listed, 0u);

    DumpStateReader in(reply(rig, "\\dump_state"));
    for (int header = 0; header < 3; ++header)
        in.line();
    const auto receive = in.ranges();
    ASSERT_EQ(receive.size(), 1u);
    EXPECT_EQ(receive[0].modes, listed);
    in.ranges();
    for (const auto& [modes, step] : in.pairs())
        EXPECT_EQ(modes, listed) << "tuning step " << step;
    for (const auto& [modes, width] : in.pairs())
        EXPECT_EQ(modes, listed) << "filter " << width;
}

TEST(DumpState, ExtendedWrapsTheSameState)
{
    FakeRig rig;
    const std::string plain = reply(rig, "\\chk_vfo \\dump_state");
    EXPECT_EQ(reply(rig, "\\chk_vfo +\\dump_state"),
              "0\ndump_state:\n" + plain.substr(2) + "RPRT 0\n");
}

// A client that did not ask \chk_vfo first gets the state without the key=value lines, as
// rigctld gives it: a client of before protocol 1 reads no further than the masks.
TEST(DumpState, WithoutChkVfoEndsAtTheMasks)
{
    FakeRig rig;
    const std::string text = reply(rig, "\\dump_state");
    EXPECT_EQ(text.find('='), std::string::npos) << text;
    EXPECT_TRUE(text.ends_with("0x0\n0x0\n")) << text;
    EXPECT_EQ(reply(rig, "\\chk_vfo \\dump_state").substr(2, text.size()), text);
}

// What \dump_caps says, byte for byte, as people and programs have read it: the text lives in
// dump_caps.txt beside this file.
TEST(DumpCaps, IsTheCapsDumpAsItStands)
{
    std::ifstream file(TESTS_REMOTE_DIR "/dump_caps.txt", std::ios::binary);
    ASSERT_TRUE(file) << "dump_caps.txt";
    const std::string caps{std::istreambuf_iterator<char>(file), {}};
    FakeRig rig;
    EXPECT_EQ(reply(rig, "\\dump_caps"), caps + "RPRT 0\n");
    EXPECT_EQ(reply(rig, "+\\dump_caps"), "dump_caps:\n" + caps + "RPRT 0\n");
}

// The words of `line` after its label, which ends at its colon (the tuning steps and filters
// put a tab after the colon's padding).
std::set<std::string> listedWords(const std::string& line)
{
    const auto colon = line.find(':');
    const auto tab = line.find('\t', colon);
    std::istringstream words(line.substr(tab == std::string::npos ? colon + 1 : tab + 1));
    return {std::istream_iterator<std::string>(words), {}};
}

// Every line of the caps that lists modes or VFOs lists what the server takes: each mode named
// is one "M" sets, each of Hamlib's modes that "M" sets is named, and each VFO list is the list
// "V ?" gives, each VFO in it one "V" takes.
TEST(DumpCaps, ListsTheModesAndVfosTheServerTakes)
{
    FakeRig rig;
    std::set<std::string> taken;
    for (const char* mode :
         {"AM",    "CW",      "USB",    "LSB",    "RTTY",  "FM",      "WFM",     "CWR",
          "RTTYR", "AMS",     "PKTLSB", "PKTUSB", "PKTFM", "ECSSUSB", "ECSSLSB", "FAX",
          "SAM",   "SAL",     "SAH",    "DSB",    "FMN",   "PKTAM",   "P25",     "D-STAR",
          "DPMR",  "NXDN-VN", "NXDN-N", "DCR",    "AMN",   "PSK",     "PSKR",    "DD",
          "C4FM",  "PKTFMN",  "SPEC",   "CWN",    "IQ",    "ISBUSB",  "ISBLSB"})
        if (reply(rig, "M " + std::string(mode) + " 0") == "RPRT 0\n")
            taken.insert(mode);
    ASSERT_FALSE(taken.empty());
    const std::string vfoList = reply(rig, "V ?");
    const std::set<std::string> vfos = listedWords(": " + vfoList.substr(0, vfoList.find('\n')));
    ASSERT_FALSE(vfos.empty());
    for (const std::string& vfo : vfos)
        EXPECT_EQ(reply(rig, "V " + vfo), "RPRT 0\n") << vfo;

    std::istringstream caps(reply(rig, "\\dump_caps"));
    int modeLines = 0;
    int vfoLines = 0;
    bool underSteps = false;
    for (std::string line; std::getline(caps, line);) {
        const bool modes =
            line.find("Mode list:") != std::string::npos || (underSteps && line.starts_with("\t"));
        if (line == "Tuning steps:" || line == "Filters:")
            underSteps = true;
        else if (!line.starts_with("\t"))
            underSteps = false;
        if (modes) {
            ++modeLines;
            const std::set<std::string> named = listedWords(line);
            for (const std::string& mode : named)
                EXPECT_EQ(reply(rig, "M " + mode + " 0"), "RPRT 0\n") << line;
            EXPECT_TRUE(std::ranges::includes(named, taken)) << line;
        } else if (line.find("VFO list:") != std::string::npos) {
            ++vfoLines;
            EXPECT_EQ(listedWords(line), vfos) << line;
        }
    }
    // The summary's lists and the receive range's, and the modes of the tuning step and the filter.
    EXPECT_EQ(modeLines, 4);
    EXPECT_EQ(vfoLines, 2);
}

// Pipelined input: a client may send many lines at once, or a line in pieces.
TEST(Session, AnswersPipelinedLinesInOrder)
{
    FakeRig rig;
    ModeMemory mode;
    Session session(rig, mode);
    const Session::Output out = feed(session, "f\nF 7040000\nf\n\nF 9000000\n+f\nm\n");
    EXPECT_EQ(out.text, "7100000\nRPRT 0\n7040000\nRPRT -1\nget_freq:\nFrequency: 7040000\nRPRT "
                        "0\nUSB\n3000\n");
    EXPECT_FALSE(out.close);
}

TEST(Session, JoinsALineThatArrivesInPieces)
{
    const std::string stream = "\\chk_vfo\r\nF 7040000\r\nf\r\n\\get_powerstat\r\n";
    FakeRig whole;
    ModeMemory mode;
    Session wholeSession(whole, mode);
    const std::string expected = feed(wholeSession, stream).text;
    FakeRig rig;
    Session session(rig, mode);
    std::string text;
    for (char c : stream)
        text += feed(session, std::string_view(&c, 1)).text;
    EXPECT_EQ(text, expected);
    EXPECT_EQ(text, "0\nRPRT 0\n7040000\n1\n");
    EXPECT_EQ(feed(session, "F 70").text, "");
    EXPECT_EQ(feed(session, "50000").text, "");
    EXPECT_EQ(feed(session, "\n").text, "RPRT 0\n");
    EXPECT_EQ(rig.loadedHz, 7050000);
}

// A NUL byte or another control character is no command: it is passed over, and the
// commands beside it are answered.
TEST(Session, PassesOverControlCharacters)
{
    FakeRig rig;
    ModeMemory mode;
    Session session(rig, mode);
    const std::string bytes("\0\nf\0m\n\x1b\x07\n", 9);
    EXPECT_EQ(feed(session, bytes).text, "7100000\nUSB\n3000\n");
}

// The mode a client set is the one every client reads back, as from a radio.
TEST(Session, ClientsShareTheModeTheySet)
{
    FakeRig rig;
    ModeMemory mode;
    Session first(rig, mode);
    Session second(rig, mode);
    EXPECT_EQ(feed(first, "M PKTUSB 2400\n").text, "RPRT 0\n");
    EXPECT_EQ(feed(second, "m\n").text, "PKTUSB\n2400\n");
}

TEST(Session, StopsAtQuit)
{
    FakeRig rig;
    ModeMemory mode;
    Session session(rig, mode);
    const Session::Output out = feed(session, "f\nq\nF 7040000\n");
    EXPECT_EQ(out.text, "7100000\nRPRT 0\n");
    EXPECT_TRUE(out.close);
    EXPECT_TRUE(rig.asked.empty());
}

TEST(Session, TakesALineOfOneKibibyte)
{
    FakeRig rig;
    ModeMemory mode;
    Session session(rig, mode);
    std::string line = "f" + std::string(LineBuffer::kMaxLine - 1, ' ');
    ASSERT_EQ(line.size(), LineBuffer::kMaxLine);
    const Session::Output out = feed(session, line + "\n");
    EXPECT_EQ(out.text, "7100000\n");
    EXPECT_FALSE(out.close);
}

TEST(Session, DropsALineLongerThanOneKibibyte)
{
    const std::string tooLong(LineBuffer::kMaxLine + 1, 'x');
    {
        SCOPED_TRACE("complete line; what came before it is answered");
        FakeRig rig;
        ModeMemory mode;
        Session session(rig, mode);
        const Session::Output out = feed(session, "f\n" + tooLong + "\nf\n");
        EXPECT_EQ(out.text, "7100000\n");
        EXPECT_TRUE(out.close);
    }
    {
        SCOPED_TRACE("no newline in sight: dropped without waiting for one");
        FakeRig rig;
        ModeMemory mode;
        Session session(rig, mode);
        EXPECT_FALSE(feed(session, tooLong.substr(0, 1000)).close);
        EXPECT_TRUE(feed(session, tooLong.substr(1000)).close);
    }
}

} // namespace
} // namespace orvane::rigctl

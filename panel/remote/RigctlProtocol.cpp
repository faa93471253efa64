// SPDX-License-Identifier: GPL-3.0-or-later
#include "RigctlProtocol.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <span>
#include <vector>

namespace orvane::rigctl {

namespace {

enum class Verb {
    GetFreq,
    SetFreq,
    GetMode,
    SetMode,
    GetVfo,
    SetVfo,
    GetSplitVfo,
    SetSplitVfo,
    GetPtt,
    SetPtt,
    GetPowerstat,
    SetPowerstat,
    GetVfoInfo,
    GetRigInfo,
    GetLockMode,
    ChkVfo,
    DumpState,
    DumpCaps,
    Quit,
    Unserved, // a command of rigctld's that this synthesizer has nothing for
};

struct CommandInfo {
    Verb verb;
    unsigned char shortName; // 0: long form only
    std::string_view longName;
    std::size_t args;
};

// Every command rigctld knows, with the number of arguments it reads, so that a line of several
// commands splits where rigctld splits it even when it holds one we do not serve.
constexpr std::array kCommands{
    CommandInfo{Verb::SetFreq, 'F', "set_freq", 1},
    CommandInfo{Verb::GetFreq, 'f', "get_freq", 0},
    CommandInfo{Verb::SetMode, 'M', "set_mode", 2},
    CommandInfo{Verb::GetMode, 'm', "get_mode", 0},
    CommandInfo{Verb::SetVfo, 'V', "set_vfo", 1},
    CommandInfo{Verb::GetVfo, 'v', "get_vfo", 0},
    CommandInfo{Verb::Unserved, 'J', "set_rit", 1},
    CommandInfo{Verb::Unserved, 'j', "get_rit", 0},
    CommandInfo{Verb::Unserved, 'Z', "set_xit", 1},
    CommandInfo{Verb::Unserved, 'z', "get_xit", 0},
    CommandInfo{Verb::SetPtt, 'T', "set_ptt", 1},
    CommandInfo{Verb::GetPtt, 't', "get_ptt", 0},
    CommandInfo{Verb::SetSplitVfo, 'S', "set_split_vfo", 2},
    CommandInfo{Verb::GetSplitVfo, 's', "get_split_vfo", 0},
    CommandInfo{Verb::Unserved, 'I', "set_split_freq", 1},
    CommandInfo{Verb::Unserved, 'i', "get_split_freq", 0},
    CommandInfo{Verb::Unserved, 'X', "set_split_mode", 2},
    CommandInfo{Verb::Unserved, 'x', "get_split_mode", 0},
    CommandInfo{Verb::Unserved, 'Y', "set_ant", 1},
    CommandInfo{Verb::Unserved, 'y', "get_ant", 0},
    CommandInfo{Verb::Unserved, 'b', "send_morse", 1},
    CommandInfo{Verb::Unserved, 0x8b, "get_dcd", 0},
    CommandInfo{Verb::Unserved, 'R', "set_rptr_shift", 1},
    CommandInfo{Verb::Unserved, 'r', "get_rptr_shift", 0},
    CommandInfo{Verb::Unserved, 'O', "set_rptr_offs", 1},
    CommandInfo{Verb::Unserved, 'o', "get_rptr_offs", 0},
    CommandInfo{Verb::Unserved, 'C', "set_ctcss_tone", 1},
    CommandInfo{Verb::Unserved, 'c', "get_ctcss_tone", 0},
    CommandInfo{Verb::Unserved, 'D', "set_dcs_code", 1},
    CommandInfo{Verb::Unserved, 'd', "get_dcs_code", 0},
    CommandInfo{Verb::Unserved, 0x90, "set_ctcss_sql", 1},
    CommandInfo{Verb::Unserved, 0x91, "get_ctcss_sql", 0},
    CommandInfo{Verb::Unserved, 0x92, "set_dcs_sql", 1},
    CommandInfo{Verb::Unserved, 0x93, "get_dcs_sql", 0},
    CommandInfo{Verb::Unserved, 'N', "set_ts", 1},
    CommandInfo{Verb::Unserved, 'n', "get_ts", 0},
    CommandInfo{Verb::Unserved, 'U', "set_func", 2},
    CommandInfo{Verb::Unserved, 'u', "get_func", 1},
    CommandInfo{Verb::Unserved, 'L', "set_level", 2},
    CommandInfo{Verb::Unserved, 'l', "get_level", 1},
    CommandInfo{Verb::Unserved, 'P', "set_parm", 2},
    CommandInfo{Verb::Unserved, 'p', "get_parm", 1},
    CommandInfo{Verb::Unserved, 'B', "set_bank", 1},
    CommandInfo{Verb::Unserved, 'E', "set_mem", 1},
    CommandInfo{Verb::Unserved, 'e', "get_mem", 0},
    CommandInfo{Verb::Unserved, 'G', "vfo_op", 1},
    CommandInfo{Verb::Unserved, 'g', "scan", 2},
    CommandInfo{Verb::Unserved, 'H', "set_channel", 1},
    CommandInfo{Verb::Unserved, 'h', "get_channel", 1},
    CommandInfo{Verb::Unserved, 'A', "set_trn", 1},
    CommandInfo{Verb::Unserved, 'a', "get_trn", 0},
    CommandInfo{Verb::Unserved, '*', "reset", 1},
    CommandInfo{Verb::SetPowerstat, 0x87, "set_powerstat", 1},
    CommandInfo{Verb::GetPowerstat, 0x88, "get_powerstat", 0},
    CommandInfo{Verb::Unserved, 0x89, "send_dtmf", 1},
    CommandInfo{Verb::Unserved, 0x8a, "recv_dtmf", 0},
    CommandInfo{Verb::Unserved, '_', "get_info", 0},
    CommandInfo{Verb::GetRigInfo, 0xf5, "get_rig_info", 0},
    CommandInfo{Verb::GetVfoInfo, 0xf3, "get_vfo_info", 1},
    CommandInfo{Verb::DumpState, 0, "dump_state", 0},
    CommandInfo{Verb::DumpCaps, '1', "dump_caps", 0},
    CommandInfo{Verb::Unserved, '2', "power2mW", 3},
    CommandInfo{Verb::Unserved, '4', "mW2power", 3},
    CommandInfo{Verb::Unserved, 0, "set_clock", 1},
    CommandInfo{Verb::Unserved, 0, "get_clock", 0},
    CommandInfo{Verb::ChkVfo, 0, "chk_vfo", 0},
    CommandInfo{Verb::Unserved, 0, "set_vfo_opt", 1},
    CommandInfo{Verb::Unserved, 0, "set_lock_mode", 1},
    CommandInfo{Verb::GetLockMode, 0, "get_lock_mode", 0},
    CommandInfo{Verb::Quit, 'q', "", 0},
    CommandInfo{Verb::Quit, 'Q', "", 0},
};

// A punctuation character before a command asks for the extended answer and ends each part
// of it, '+' with a newline ("+", ";", "|" and "," are the ones clients use; rigctld takes any
// that is not a command). '#' makes the rest of the line a comment.
constexpr char kComment = '#';

// The names Hamlib gives the one VFO this synthesizer has, and the VFOs it lists ("V ?" and the
// caps).
constexpr std::array<std::string_view, 5> kOurVfoNames{"VFOA", "currVFO", "VFO", "Main", "MainA"};
constexpr std::string_view kVfoName = "VFOA";
constexpr std::array kListedVfos{kVfoName};

// The modes a client may set, by Hamlib's names and bits (RIG_MODE_* in hamlib/rig.h). The
// oscillator makes a carrier whatever the mode; the receiver behind it demodulates.
struct HamlibMode {
    std::string_view name;
    std::uint64_t bit;
};
constexpr std::array<HamlibMode, 11> kModes{{{"AM", 1u << 0},
                                             {"CW", 1u << 1},
                                             {"USB", 1u << 2},
                                             {"LSB", 1u << 3},
                                             {"RTTY", 1u << 4},
                                             {"FM", 1u << 5},
                                             {"CWR", 1u << 7},
                                             {"RTTYR", 1u << 8},
                                             {"PKTLSB", 1u << 10},
                                             {"PKTUSB", 1u << 11},
                                             {"PKTFM", 1u << 12}}};
// What the state dump says the panel takes: exactly the modes above.
constexpr std::uint64_t kModeMask = [] {
    std::uint64_t mask = 0;
    for (const HamlibMode& mode : kModes)
        mask |= mode.bit;
    return mask;
}();
// Hamlib's passband values: 0 the mode's normal width, -1 the width unchanged.
constexpr long kNormalPassband = 3000;
constexpr long kPassbandUnchanged = -1;

// The state a NET rigctl client reads on connecting, in the layout of rigctld protocol 1:
// protocol, rig model, ITU region; the receive ranges (start, end, modes, low and high power,
// VFOs, antennas), the transmit ranges, the tuning steps and the filters, each list closed by a
// line of zeros; the largest RIT, XIT and IF shift; announcements; preamplifiers; attenuators;
// the get/set function, level and parameter masks; then, for a client that asked \chk_vfo
// first (as rigctld has it, so that older clients never see them), key=value lines up to
// "done". %M stands for the mask of the modes a client may set. One receive range from 0 to
// 999,999,999 Hz on VFO A alone, no transmitter and no PTT,
// the panel's tuning steps, nothing else to control. has_set_vfo=0 with targetable_vfo=0 tells the
// client there is no other VFO to switch to, so it does not try VFO B.
constexpr std::string_view kDumpState = "1\n"
                                        "2\n"
                                        "1\n"
                                        "0.000000 999999999.000000 %M -1 -1 0x1 0x0\n"
                                        "0 0 0 0 0 0 0\n"
                                        "0 0 0 0 0 0 0\n"
                                        "%M 1\n"
                                        "%M 10\n"
                                        "%M 100\n"
                                        "%M 1000\n"
                                        "%M 10000\n"
                                        "%M 100000\n"
                                        "%M 1000000\n"
                                        "0 0\n"
                                        "%M 3000\n"
                                        "0 0\n"
                                        "0\n"
                                        "0\n"
                                        "0\n"
                                        "0\n"
                                        "0\n"
                                        "0\n"
                                        "0x0\n"
                                        "0x0\n"
                                        "0x0\n"
                                        "0x0\n"
                                        "0x0\n"
                                        "0x0\n";
constexpr std::string_view kDumpStateKeys = "vfo_ops=0x0\n"
                                            "ptt_type=0x0\n"
                                            "targetable_vfo=0x0\n"
                                            "has_set_vfo=0\n"
                                            "has_get_vfo=1\n"
                                            "has_set_freq=1\n"
                                            "has_get_freq=1\n"
                                            "has_set_conf=0\n"
                                            "has_get_conf=0\n"
                                            "has_power2mW=0\n"
                                            "has_mW2power=0\n"
                                            "timeout=0\n"
                                            "rig_model=2\n"
                                            "done\n";

// What \dump_caps tells a person or a program looking for what this rig can do, in the lines
// and layout of rigctld's caps dump; dumpCaps() puts the lists of modes and VFOs between these.
constexpr std::string_view kCapsHead = "Caps dump for model: 2\n"
                                       "Model name:\tOrvane\n"
                                       "Mfg name:\tHome-built\n"
                                       "Backend version:\t1.0\n"
                                       "Backend copyright:\tGPL\n"
                                       "Backend status:\tStable\n"
                                       "Rig type:\tOther \n"
                                       "PTT type:\tNone\n"
                                       "DCD type:\tNone\n"
                                       "Port type:\tNetwork link\n"
                                       "Write delay: 0mS, timeout 0mS, 0 retry\n"
                                       "Post Write delay: 0mS\n"
                                       "Has targetable VFO: N\n"
                                       "Has async data support: N\n"
                                       "Announce: 0x0\n"
                                       "Max RIT: -0.0kHz/+0.0kHz\n"
                                       "Max XIT: -0.0kHz/+0.0kHz\n"
                                       "Max IF-SHIFT: -0.0kHz/+0.0kHz\n"
                                       "Preamp: None\n"
                                       "Attenuator: None\n"
                                       "Get functions: \n"
                                       "Set functions: \n"
                                       "Get level: \n"
                                       "Set level: \n"
                                       "Get parameters: \n"
                                       "Set parameters: \n";
constexpr std::string_view kCapsRanges = "VFO Ops: \n"
                                         "Scan Ops: \n"
                                         "Number of banks:\t0\n"
                                         "Memory name desc size:\t0\n"
                                         "Memories: None\n"
                                         "TX ranges #1 for Orvane:\n"
                                         "RX ranges #1 for Orvane:\n"
                                         "\t0 Hz - 999999999 Hz\n";
constexpr std::string_view kCapsAbilities = "Can set Frequency:\tY\n"
                                            "Can get Frequency:\tY\n"
                                            "Can set Mode:\tY\n"
                                            "Can get Mode:\tY\n"
                                            "Can set VFO:\tN\n"
                                            "Can get VFO:\tY\n"
                                            "Can set PTT:\tN\n"
                                            "Can get PTT:\tN\n"
                                            "Can set Split VFO:\tY\n"
                                            "Can get Split VFO:\tY\n"
                                            "Can set Power Stat:\tY\n"
                                            "Can get Power Stat:\tY\n"
                                            "Can get Info:\tY\n"
                                            "\n"
                                            "Overall backend warnings: 0   \n";

// Names as rigctld lists them, each followed by a space.
std::string nameList(std::span<const std::string_view> names)
{
    std::string text;
    for (const std::string_view name : names)
        (text += name) += ' ';
    return text;
}

// The state dump with the panel's mode mask in its places.
std::string dumpState()
{
    char mask[24];
    std::snprintf(mask, sizeof mask, "%#llx", static_cast<unsigned long long>(kModeMask));
    std::string text(kDumpState);
    for (std::size_t at = text.find("%M"); at != std::string::npos; at = text.find("%M", at))
        text.replace(at, 2, mask);
    return text;
}

std::string dumpCaps()
{
    std::array<std::string_view, kModes.size()> names;
    std::ranges::transform(kModes, names.begin(), &HamlibMode::name);
    const std::string modes = nameList(names) + '\n';
    const std::string vfos = nameList(kListedVfos) + '\n';
    return std::string(kCapsHead) + "Mode list: " + modes + "VFO list: " + vfos +
           std::string(kCapsRanges) + "\t\tVFO list: " + vfos + "\t\tMode list: " + modes +
           "\t\tAntenna list: \nTuning steps:\n\t1.0 Hz:   \t" + modes +
           "Filters:\n\t3.0000 kHz:   \t" + modes + std::string(kCapsAbilities);
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

// Reads a line the way rigctld reads its input: a command, then as many words as it takes.
class Cursor {
public:
    explicit Cursor(std::string_view line) : m_rest(line) {}

    void skipBlanks()
    {
        while (!m_rest.empty() && isBlank(m_rest.front()))
            m_rest.remove_prefix(1);
    }
    bool atEnd() const { return m_rest.empty(); }
    char peek() const { return m_rest.front(); }
    char take()
    {
        const char c = m_rest.front();
        m_rest.remove_prefix(1);
        return c;
    }
    // The next word after any blanks; empty at the end of the line.
    std::string_view word()
    {
        skipBlanks();
        const auto end = std::find_if(m_rest.begin(), m_rest.end(), isBlank);
        const std::string_view w = m_rest.substr(0, static_cast<std::size_t>(end - m_rest.begin()));
        m_rest.remove_prefix(w.size());
        return w;
    }

private:
    std::string_view m_rest;
};

const CommandInfo* findShort(unsigned char name)
{
    if (name == 0)
        return nullptr;
    const auto it = std::ranges::find(kCommands, name, &CommandInfo::shortName);
    return it == kCommands.end() ? nullptr : &*it;
}

bool isExtendedMark(char c)
{
    return std::ispunct(static_cast<unsigned char>(c)) && c != '\\' && c != kComment &&
           !findShort(static_cast<unsigned char>(c));
}

const CommandInfo* findLong(std::string_view name)
{
    if (name.empty())
        return nullptr;
    const auto it = std::ranges::find(kCommands, name, &CommandInfo::longName);
    return it == kCommands.end() ? nullptr : &*it;
}

bool isOurVfo(std::string_view name)
{
    return std::ranges::find(kOurVfoNames, name) != kOurVfoNames.end();
}

// A frequency as clients write it ("7040000", "7040000.000000", "7.04e6"), to the nearest
// hertz: programs that compute frequencies in floating point send 7039999.9999 for 7040000.
std::optional<std::int32_t> parseHz(std::string_view text)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    const double hz = std::nearbyint(value);
    if (hz < 0)
        return std::nullopt;
    // Too high for the panel, and the panel says so: any such frequency as the first one too high.
    return static_cast<std::int32_t>(std::min<double>(hz, kHighestTunableHz + 1.0));
}

std::optional<long> parseWhole(std::string_view text)
{
    long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Hamlib's CRC-32 over the rig information, so that a client can tell whether it changed.
std::uint32_t crc32(std::string_view text)
{
    std::uint32_t crc = 0xffffffffu;
    for (const char c : text) {
        crc ^= static_cast<unsigned char>(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

using Values = std::vector<std::pair<std::string_view, std::string>>;

struct Outcome {
    Status status = Status::Ok;
    Values values;       // labelled as in extended answers
    std::string block;   // text that goes out as it is, after the values
    bool report = false; // the plain answer ends with "RPRT 0" too, as rigctld's does
};

// The outcome of a set, or of a command that failed.
Outcome done(Status status)
{
    return {status, {}, {}, false};
}

Outcome reading(Values values, bool report = false)
{
    return {Status::Ok, std::move(values), {}, report};
}

Outcome listing(std::string block, bool report)
{
    return {Status::Ok, {}, std::move(block), report};
}

Outcome setFrequency(std::string_view text, RemoteRig& rig)
{
    const auto hz = parseHz(text);
    if (!hz)
        return done(Status::InvalidArgument);
    // Switched off, busy or typed on: the panel decides, as it does for its own keys, and tells
    // its user what a client asked for and why it was refused.
    switch (rig.tune(*hz)) {
    case RemoteRig::TuneResult::Accepted: return done(Status::Ok);
    case RemoteRig::TuneResult::OutOfBand: return done(Status::InvalidArgument);
    case RemoteRig::TuneResult::Busy: return done(Status::Rejected);
    case RemoteRig::TuneResult::SwitchedOff: return done(Status::PowerOff);
    case RemoteRig::TuneResult::NotSent: return done(Status::IoError);
    }
    return done(Status::Rejected);
}

Outcome setMode(std::string_view name, std::string_view passbandText, ModeMemory& memory)
{
    const auto passband = parseWhole(passbandText);
    if (std::ranges::find(kModes, name, &HamlibMode::name) == kModes.end() || !passband ||
        *passband < kPassbandUnchanged)
        return done(Status::InvalidArgument);
    memory.mode = std::string(name);
    if (*passband != kPassbandUnchanged)
        memory.passband = *passband == 0 ? kNormalPassband : *passband;
    return done(Status::Ok);
}

std::string wireText(PowerStat status)
{
    return std::to_string(static_cast<int>(status));
}

PowerStat powerStatus(const RemoteRig& rig)
{
    if (rig.isSwitchedOn())
        return PowerStat::On;
    // Without a power line the card is still powered, its output at 0 Hz: standby, not off.
    return rig.switchesSupply() ? PowerStat::Off : PowerStat::Standby;
}

Outcome setPower(std::string_view text, RemoteRig& rig)
{
    const std::string on = wireText(PowerStat::On);
    const PowerStat off = rig.switchesSupply() ? PowerStat::Off : PowerStat::Standby;
    if (text == on || text == wireText(off))
        return done(rig.switchOn(text == on) ? Status::Ok : Status::IoError);
    // Without a power line the supply cannot be switched off: a function this rig, wired so,
    // does not have (as it has no PTT line). Switching the panel off is standby then.
    if (text == wireText(PowerStat::Off))
        return done(Status::NotAvailable);
    return done(Status::InvalidArgument);
}

std::string rigInfo(RemoteRig& rig, const ModeMemory& mode)
{
    std::string text = "VFO=" + std::string(kVfoName) +
                       " Freq=" + std::to_string(rig.frequencyHz()) + " Mode=" + mode.mode +
                       " Width=" + std::to_string(mode.passband) +
                       " RX=1 TX=1\n"
                       "Split=0 SatMode=0\n"
                       "Rig=Orvane\n"
                       "App=Hamlib\n"
                       "Version=20210506 1.0.0\n";
    char crc[24];
    std::snprintf(crc, sizeof crc, "CRC=0x%08x\n", crc32(text));
    return text + crc + "\n";
}

Outcome run(Verb verb, const std::vector<std::string_view>& args, RemoteRig& rig, ModeMemory& mode,
            const Conversation& conversation)
{
    const auto our = [](std::string_view vfo) {
        return isOurVfo(vfo) ? Status::Ok : Status::InvalidArgument;
    };
    switch (verb) {
    case Verb::GetFreq: return reading({{"Frequency", std::to_string(rig.frequencyHz())}});
    case Verb::SetFreq: return setFrequency(args[0], rig);
    case Verb::GetMode:
        return reading({{"Mode", mode.mode}, {"Passband", std::to_string(mode.passband)}});
    case Verb::SetMode: return setMode(args[0], args[1], mode);
    case Verb::GetVfo: return reading({{"VFO", std::string(kVfoName)}});
    case Verb::SetVfo:
        if (args[0] == "?")
            return listing(nameList(kListedVfos) + '\n', true);
        return done(our(args[0]));
    case Verb::GetSplitVfo: return reading({{"Split", "0"}, {"TX VFO", std::string(kVfoName)}});
    // Split off on our one VFO is what this rig is; there is nothing to split to.
    case Verb::SetSplitVfo: return done(args[0] == "0" ? our(args[1]) : Status::InvalidArgument);
    // No PTT line: rigctld answers so for a rig whose PTT type is None.
    case Verb::GetPtt: return done(Status::NotAvailable);
    case Verb::SetPtt: return done(Status::InvalidArgument);
    case Verb::GetPowerstat: return reading({{"Power Status", wireText(powerStatus(rig))}});
    case Verb::SetPowerstat: return setPower(args[0], rig);
    case Verb::GetVfoInfo:
        if (!isOurVfo(args[0]))
            return done(Status::InvalidArgument);
        return reading({{"Freq", std::to_string(rig.frequencyHz())},
                        {"Mode", mode.mode},
                        {"Width", std::to_string(mode.passband)},
                        {"Split", "0"},
                        {"SatMode", "0"}});
    case Verb::GetRigInfo: return listing(rigInfo(rig, mode), false);
    case Verb::GetLockMode: return reading({{"Locked", "0"}}, true);
    case Verb::DumpState:
        return listing(dumpState() + std::string(conversation.vfoChecked ? kDumpStateKeys : ""),
                       false);
    case Verb::DumpCaps: return listing(dumpCaps(), true);
    case Verb::ChkVfo:
    case Verb::Quit:
    case Verb::Unserved: break;
    }
    return done(Status::NotAvailable);
}

std::string rprt(Status status)
{
    return "RPRT " + std::to_string(static_cast<int>(status)) + "\n";
}

std::string frame(const CommandInfo& info, char mark, const std::vector<std::string_view>& args,
                  const Outcome& outcome)
{
    if (!mark) {
        if (outcome.status != Status::Ok)
            return rprt(outcome.status);
        std::string text;
        for (const auto& [label, value] : outcome.values)
            text += value + "\n";
        text += outcome.block;
        if (outcome.report || text.empty())
            text += rprt(Status::Ok);
        return text;
    }
    // Extended: the command and its arguments echoed as a header, then "Label: value" parts,
    // then the report.
    const char end = mark == '+' ? '\n' : mark;
    std::string text(info.longName);
    text += ':';
    for (const std::string_view arg : args)
        (text += ' ') += arg;
    text += end;
    if (outcome.status == Status::Ok) {
        for (const auto& [label, value] : outcome.values)
            ((text += label) += ": ") += value + end;
        text += outcome.block;
    }
    return text + rprt(outcome.status);
}

std::string respond(const CommandInfo& info, char mark, const std::vector<std::string_view>& args,
                    RemoteRig& rig, ModeMemory& mode, Conversation& conversation)
{
    switch (info.verb) {
    case Verb::Quit: return rprt(Status::Ok);
    // No VFO mode: clients then send commands without a VFO name.
    case Verb::ChkVfo: conversation.vfoChecked = true; return mark ? "ChkVFO: 0\n" : "0\n";
    default: break;
    }
    // rigctld would wait for the next line to bring a missing argument; a client that sends
    // half a command is told at once.
    if (args.size() < info.args)
        return frame(info, mark, args, done(Status::InvalidArgument));
    return frame(info, mark, args, run(info.verb, args, rig, mode, conversation));
}

} // namespace

LineAnswer answerLine(std::string_view line, RemoteRig& rig, ModeMemory& mode,
                      Conversation& conversation)
{
    LineAnswer out;
    Cursor in(line);
    for (;;) {
        in.skipBlanks();
        if (in.atEnd())
            return out;
        if (in.peek() == kComment)
            return out;
        char mark = 0;
        if (isExtendedMark(in.peek()))
            mark = in.take();
        if (in.atEnd())
            return out;
        const CommandInfo* info = nullptr;
        if (in.peek() == '\\') {
            in.take();
            info = findLong(in.word());
        } else {
            info = findShort(static_cast<unsigned char>(in.take()));
        }
        // Not a command (a control character, a letter or name rigctld does not know): passed
        // over without an answer, as rigctld passes over it.
        if (!info)
            continue;
        std::vector<std::string_view> args;
        for (std::size_t i = 0; i < info->args; ++i)
            if (const std::string_view arg = in.word(); !arg.empty())
                args.push_back(arg);
        out.text += respond(*info, mark, args, rig, mode, conversation);
        if (info->verb == Verb::Quit) {
            out.close = true;
            return out;
        }
    }
}

void LineBuffer::append(std::string_view bytes)
{
    if (m_start > 0) {
        m_data.erase(0, m_start);
        m_start = 0;
    }
    m_data.append(bytes);
}

LineBuffer::Status LineBuffer::next(std::string& line)
{
    const std::size_t end = m_data.find('\n', m_start);
    const std::size_t length = (end == std::string::npos ? m_data.size() : end) - m_start;
    if (length > kMaxLine)
        return Status::TooLong;
    if (end == std::string::npos)
        return Status::NeedMore;
    line.assign(m_data, m_start, length);
    m_start = end + 1;
    return Status::Line;
}

std::optional<Session::Output> Session::answerNext()
{
    if (m_closed)
        return std::nullopt;
    switch (m_buffer.next(m_line)) {
    case LineBuffer::Status::NeedMore: return std::nullopt;
    case LineBuffer::Status::TooLong: m_closed = true; return Output{{}, true, true};
    case LineBuffer::Status::Line: break;
    }
    LineAnswer answer = answerLine(m_line, m_rig, m_mode, m_conversation);
    m_closed = answer.close;
    return answer;
}

} // namespace orvane::rigctl

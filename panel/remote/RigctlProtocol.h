// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RemoteRig.h"

#include <optional>
#include <string>
#include <string_view>

// The text protocol of Hamlib's rigctld (as Hamlib 4.5.4 speaks it), as far as a single-VFO
// synthesizer without a transmitter can honour it: what Hamlib's NET rigctl backend (rig model
// 2) and the station programs built on it send. A line may hold several commands ("fmv",
// "+f +m +v"); each is answered in turn, framed as rigctld frames it. No toolkit here: the
// server only moves bytes.
namespace orvane::rigctl {

// Hamlib's error numbers (enum rig_errcode_e in hamlib/rig.h), negated as they go on the wire.
enum class Status : int {
    Ok = 0,
    InvalidArgument = -1, // RIG_EINVAL
    IoError = -6,         // RIG_EIO: the card could not be reached
    Rejected = -9,        // RIG_ERJCTED
    NotAvailable = -11,   // RIG_ENAVAIL
    PowerOff = -20,       // RIG_EPOWER: the rig is not powered on
};

// Hamlib's power states (powerstat_t in hamlib/rig.h), as get_powerstat and set_powerstat carry
// them.
enum class PowerStat : int {
    Off = 0,     // RIG_POWER_OFF
    On = 1,      // RIG_POWER_ON
    Standby = 2, // RIG_POWER_STANDBY: powered, not operating
};

// What a client set with "M" and reads back with "m": a VFO has no mode, but station programs
// set one and check that it took. One for all clients, as a radio has one.
struct ModeMemory {
    std::string mode = "USB";
    long passband = 3000;
};

// What a conversation with one client has established so far.
struct Conversation {
    // The client asked \chk_vfo, as NET rigctl clients do first: it reads the protocol 1 state.
    bool vfoChecked = false;
};

// Answers every command on `line` (without its newline), in order.
struct LineAnswer {
    std::string text;
    bool close = false;       // the client said quit: send `text`, then close
    bool lineTooLong = false; // closing because the client sent a line longer than allowed
};
LineAnswer answerLine(std::string_view line, RemoteRig& rig, ModeMemory& mode,
                      Conversation& conversation);

// Splits what a client sends into lines and refuses a line longer than kMaxLine bytes.
class LineBuffer {
public:
    static constexpr std::size_t kMaxLine = 1024;
    enum class Status { Line, NeedMore, TooLong };

    void append(std::string_view bytes);
    // The next complete line (without its newline) into `line`.
    Status next(std::string& line);
    // Part of a line has come, its end not yet.
    bool holdsPartialLine() const { return m_start < m_data.size(); }

private:
    std::string m_data;
    std::size_t m_start = 0;
};

// One client's conversation: bytes in, answers out, one line at a time, in order.
class Session {
public:
    Session(RemoteRig& rig, ModeMemory& mode) : m_rig(rig), m_mode(mode) {}

    // Closes also after a line that is too long.
    using Output = LineAnswer;
    void append(std::string_view bytes) { m_buffer.append(bytes); }
    // The answer to the next complete line; nothing when no complete line is waiting. After an
    // answer that closes, there is no more.
    std::optional<Output> answerNext();
    bool holdsPartialLine() const { return m_buffer.holdsPartialLine(); }

private:
    RemoteRig& m_rig;
    ModeMemory& m_mode;
    Conversation m_conversation;
    LineBuffer m_buffer;
    std::string m_line;
    bool m_closed = false;
};

} // namespace orvane::rigctl

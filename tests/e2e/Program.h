// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Runs one of our real programs as a child process with its own environment, its output
// collected, and its port trace read back.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace orvane::test {

struct TraceLine {
    long long micros;
    int port;
    int value;
};

std::vector<TraceLine> readTrace(const std::filesystem::path& file);
// The (port, value) pairs of a trace.
std::vector<std::pair<int, int>> portWrites(const std::vector<TraceLine>& trace);

// The daughtercard's tuning word after the writes of a trace (the card on LPT1).
std::uint32_t tuningWordAfter(const std::vector<TraceLine>& trace);

// Whether `program` is found on PATH.
bool onPath(const char* program);
// Runs a shell command; what it printed on stdout and stderr.
std::string run(const std::string& command);
// A loopback TCP port nobody listens on just now.
int freeTcpPort();
// Connects to a server on loopback `port` (waiting up to five seconds for it to listen), sends
// `bytes` and returns everything the server sent back before it closed the connection: end
// `bytes` with a quit ("q\n") for it to close.
std::string exchange(int port, const std::string& bytes);

// The environment of an orvane run on the simulated card: its settings, band files and runtime
// files under `home`, the port's writes traced into `trace`, offscreen.
std::map<std::string, std::string> orvaneEnvironment(const std::filesystem::path& home,
                                                     const std::filesystem::path& trace);

class Program {
public:
    Program(const std::string& binary, const std::map<std::string, std::string>& environment,
            const std::vector<std::string>& arguments = {});
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Waits until the trace holds at least `lines` lines or the program ends; false on timeout.
    bool waitForTrace(const std::filesystem::path& trace, std::size_t lines,
                      std::chrono::seconds timeout = std::chrono::seconds(60));
    // The lines of the trace once it holds at least `lines` (0 when it never does): a count of
    // the writes that shows any beyond those expected.
    std::size_t traceLinesFrom(const std::filesystem::path& trace, std::size_t lines);
    // Sends `signal` and waits for the exit; the exit code, or -1 when it did not exit normally.
    int stop(int signal, std::chrono::seconds timeout = std::chrono::seconds(60));
    // Waits for the program to end by itself.
    int wait(std::chrono::seconds timeout = std::chrono::seconds(60));
    int pid() const { return m_pid; }
    // The signal that ended it, or 0 when it exited.
    int terminatingSignal() const;
    // What it printed so far: on stdout, on stderr, and both (stdout first).
    std::string standardOutput() const;
    std::string standardError() const;
    std::string output() const;

private:
    int m_pid = -1;
    std::filesystem::path m_outputFile;
    std::filesystem::path m_errorFile;
    int m_status = -1;
    bool m_running = false;
};

// An X server of the test's own (Xvfb) on a display number of its own, up once constructed.
class XServer {
public:
    // `offset` keeps two servers of the same test process apart.
    explicit XServer(int offset = 0);
    bool ready() const;
    // ":<number>", as DISPLAY takes it.
    const std::string& display() const { return m_display; }
    std::string output() const { return m_xvfb.output(); }

private:
    std::string m_display;
    Program m_xvfb;
};

// Writes in the trace of the simulated card's port: the start-up strobe; the supply switched on
// with the all-zero word; one load.
inline constexpr std::size_t kStrobe = 2;
inline constexpr std::size_t kPowerOn = 1 + 122;
inline constexpr std::size_t kLoad = 124;

// The settings file of a run whose XDG_CONFIG_HOME is `home`/config.
std::filesystem::path settingsFile(const std::filesystem::path& home);
// Prepares `home` as orvaneEnvironment and panelOnX11 use it: the band file of slot 1 in its data
// folder (40 m, 7,000,000 to 7,300,000 Hz) and `settings` (key, text) in its settings file.
void writePanelHome(const std::filesystem::path& home,
                    const std::vector<std::pair<std::string, std::string>>& settings);

// The environment of the real orvane on the simulated card with its port traced to `trace`, its
// settings, data and runtime folders under `home`, on the X server at `display`.
std::map<std::string, std::string> panelOnX11(const std::filesystem::path& home,
                                              const std::filesystem::path& trace,
                                              const std::string& display);

} // namespace orvane::test

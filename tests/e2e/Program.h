// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Runs one of our real programs as a child process with its own environment, its output
// collected, and its port trace read back.

#include <chrono>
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
    // Sends `signal` and waits for the exit; the exit code, or -1 when it did not exit normally.
    int stop(int signal, std::chrono::seconds timeout = std::chrono::seconds(60));
    // Waits for the program to end by itself.
    int wait(std::chrono::seconds timeout = std::chrono::seconds(60));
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

} // namespace orvane::test

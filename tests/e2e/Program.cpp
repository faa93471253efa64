// SPDX-License-Identifier: GPL-3.0-or-later
#include "Program.h"

#include "bands/BandFiles.h"
#include "settings/SettingsStore.h"
#include "synth/portio/SimulatedCard.h"

#include <arpa/inet.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <netinet/in.h>
#include <poll.h>
#include <sstream>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// The parent's environment, copied into each child before the given variables are applied.
extern char** environ;

namespace orvane::test {

namespace fs = std::filesystem;

// Reads whitespace-separated triples of time, port and value, stopping at the first token that
// does not parse; a missing or empty file yields an empty vector.
std::vector<TraceLine> readTrace(const fs::path& file)
{
    std::vector<TraceLine> lines;
    std::ifstream in(file);
    for (TraceLine line; in >> line.micros >> line.port >> line.value;)
        lines.push_back(line);
    return lines;
}

// Drops the time of each line so that tests can compare writes without timing.
std::vector<std::pair<int, int>> portWrites(const std::vector<TraceLine>& trace)
{
    std::vector<std::pair<int, int>> writes;
    for (const TraceLine& line : trace)
        writes.emplace_back(line.port, line.value);
    return writes;
}

std::uint32_t tuningWordAfter(const std::vector<TraceLine>& trace)
{
    // A fresh simulated card for each call, so the result depends only on the writes replayed from
    // this trace.
    SimPortIo card;
    for (const TraceLine& line : trace)
        card.out32(static_cast<std::uint16_t>(line.port), static_cast<std::uint8_t>(line.value));
    return card.card(888).tuningWord();
}

bool onPath(const char* program)
{
    // `command -v` runs in the shell; only exit status 0 counts as found.
    return std::system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0;
}

std::string run(const std::string& command)
{
    std::string output;
    // Appending `2>&1` merges stderr into the same pipe, so the result holds both streams
    // interleaved.
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    char buffer[256];
    // `fgets` reads at most 255 characters per chunk, and appending the chunks rebuilds long lines
    // whole.
    while (std::fgets(buffer, sizeof buffer, pipe))
        output += buffer;
    ::pclose(pipe);
    return output;
}

namespace {

sockaddr_in loopback(int port)
{
    // Address and port are set in network byte order, as `bind` and `connect` expect.
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    return address;
}

} // namespace

int freeTcpPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 lets the kernel pick an unused port, which `getsockname` then reads back before the
    // socket is closed.
    sockaddr_in address = loopback(0);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

std::string exchange(int port, const std::string& bytes)
{
    const sockaddr_in address = loopback(port);
    int fd = -1;
    // A server just started may not listen yet: it is polled for, as a client would retry.
    for (int attempt = 0; attempt < 250 && fd < 0; ++attempt) {
        // Each attempt makes a new socket and closes it on failure; 250 attempts, 20 ms apart,
        // give the five seconds the header promises.
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            ::close(fd);
            fd = -1;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    if (fd < 0)
        return "<cannot connect>";
    ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    std::string answer;
    char buffer[4096];
    // `poll` waits up to 5000 ms for each chunk, so reading ends when the server closes (recv
    // returns 0), on an error, or after five silent seconds.
    pollfd wait = {fd, POLLIN, 0};
    while (::poll(&wait, 1, 5000) > 0) {
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0)
            break;
        answer.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return answer;
}

Program::Program(const std::string& binary, const std::map<std::string, std::string>& environment,
                 const std::vector<std::string>& arguments)
{
    const auto temporaryFile = [](fs::path& path) {
        // `mkstemp` replaces the XXXXXX in place, so `pattern` holds the created name that is
        // stored in `path`.
        std::string pattern = (fs::temp_directory_path() / "orvane-output-XXXXXX").string();
        const int fd = ::mkstemp(pattern.data());
        path = pattern;
        return fd;
    };
    // Stdout and stderr go to separate files, so they can be read at any time, even after the
    // child has ended.
    const int outputFd = temporaryFile(m_outputFile);
    const int errorFd = temporaryFile(m_errorFile);

    std::vector<std::string> variables;
    // Inherited variables are kept unless `environment` names them; for example, PATH passes
    // through while XDG_CONFIG_HOME is replaced by the given value.
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (!environment.contains(entry.substr(0, entry.find('='))))
            variables.push_back(entry);
    }
    for (const auto& [name, value] : environment)
        variables.push_back(name + "=" + value);
    // `envp` points into the strings of `variables`, which stay alive until `execve` in the child.
    std::vector<char*> envp;
    for (std::string& v : variables)
        envp.push_back(v.data());
    envp.push_back(nullptr);

    std::vector<char*> argv = {const_cast<char*>(binary.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    // The child sends its stdout and stderr to the temporary files; if `execve` fails it exits
    // with 127, which `wait` returns as the exit code.
    m_pid = ::fork();
    if (m_pid == 0) {
        ::dup2(outputFd, 1);
        ::dup2(errorFd, 2);
        ::execve(binary.c_str(), argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(outputFd);
    ::close(errorFd);
    // When `fork` fails, `m_pid` is -1 and the program counts as not running.
    m_running = m_pid > 0;
}

Program::~Program()
{
    // A child still running is killed and reaped so it outlives no test; the output files are then
    // removed, so output is gone after destruction.
    if (m_running) {
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
    }
    fs::remove(m_outputFile);
    fs::remove(m_errorFile);
}

bool Program::waitForTrace(const fs::path& trace, std::size_t lines, std::chrono::seconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        if (readTrace(trace).size() >= lines)
            return true;
        // `WNOHANG` polls without blocking; once the child has ended its status stays in
        // `m_status`, and the trace is read once more because the last writes may have landed just
        // before the exit.
        if (::waitpid(m_pid, &m_status, WNOHANG) == m_pid) {
            m_running = false;
            return readTrace(trace).size() >= lines;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

std::map<std::string, std::string> orvaneEnvironment(const fs::path& home, const fs::path& trace)
{
    return {{"ORVANE_PORTIO", "sim"},
            {"ORVANE_PORT_TRACE", trace.string()},
            {"XDG_CONFIG_HOME", (home / "config").string()},
            {"XDG_DATA_HOME", (home / "data").string()},
            {"XDG_RUNTIME_DIR", home.string()},
            {"QT_QPA_PLATFORM", "offscreen"}};
}

std::size_t Program::traceLinesFrom(const fs::path& trace, std::size_t lines)
{
    // Returns the actual count, which can exceed `lines` when extra writes arrived.
    return waitForTrace(trace, lines) ? readTrace(trace).size() : 0;
}

int Program::wait(std::chrono::seconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // Polls every 20 ms; a child already reaped by `waitForTrace` skips the loop and reuses the
    // stored status.
    while (m_running && std::chrono::steady_clock::now() < deadline) {
        if (::waitpid(m_pid, &m_status, WNOHANG) == m_pid)
            m_running = false;
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (m_running)
        return -1;
    // -1 covers both a timeout and an end by signal; `terminatingSignal` tells the two apart.
    return WIFEXITED(m_status) ? WEXITSTATUS(m_status) : -1;
}

int Program::terminatingSignal() const
{
    // Also 0 while the child is still running.
    return !m_running && WIFSIGNALED(m_status) ? WTERMSIG(m_status) : 0;
}

int Program::stop(int signal, std::chrono::seconds timeout)
{
    // A signal is sent only to a running child; one that has already ended just reports its stored
    // status.
    if (m_running)
        ::kill(m_pid, signal);
    return wait(timeout);
}

namespace {
std::string readWhole(const fs::path& file)
{
    // A missing file reads as an empty string.
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
} // namespace

std::string Program::standardOutput() const
{
    return readWhole(m_outputFile);
}

std::string Program::standardError() const
{
    return readWhole(m_errorFile);
}

std::string Program::output() const
{
    return standardOutput() + standardError();
}

namespace {
int displayNumber(int offset)
{
    // Spreads displays over 100 to 899 by process id; for example, pid 12345 with offset 0 gives
    // 100 + 345 = 445.
    return 100 + (::getpid() + offset) % 800;
}
} // namespace

XServer::XServer(int offset)
    : m_display(":" + std::to_string(displayNumber(offset))),
      m_xvfb("/usr/bin/Xvfb", {}, {m_display, "-screen", "0", "1024x768x24", "-nolisten", "tcp"})
{
    const fs::path socket = "/tmp/.X11-unix/X" + m_display.substr(1);
    // Waits up to 500 × 10 ms for the display's socket, without failing; `ready` reports whether
    // it appeared.
    for (int i = 0; i < 500 && !fs::exists(socket); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

bool XServer::ready() const
{
    return fs::exists("/tmp/.X11-unix/X" + m_display.substr(1));
}

fs::path settingsFile(const fs::path& home)
{
    return home / "config" / "Orvane" / "Orvane.conf";
}

void writePanelHome(const fs::path& home,
                    const std::vector<std::pair<std::string, std::string>>& settings)
{
    BandConfig band;
    band.bandNumber = 1;
    band.bandName = padBandName("40m");
    band.startFreq = 7000000;
    band.endFreq = 7300000;
    const std::string error = writeBandFile(bandFilePath(home / "data" / "Orvane", 1), band);
    if (!error.empty())
        throw std::runtime_error(error);
    std::string told;
    // The callback keeps the last text the store reports, so that a failed save can be thrown
    // below.
    SettingsStore store(settingsFile(home), [&](const std::string& text) { told = text; });
    {
        // The inner scope ends the batch before `told` is checked, so anything reported when the
        // batch closes is caught.
        const SettingsStore::Batch oneSave(store);
        for (const auto& [key, text] : settings)
            store.write(key, text);
    }
    if (!told.empty())
        throw std::runtime_error(told);
}

std::map<std::string, std::string> panelOnX11(const fs::path& home, const fs::path& trace,
                                              const std::string& display)
{
    // Same as `orvaneEnvironment`, but on the X server at `display` through the xcb platform
    // instead of offscreen.
    return {{"ORVANE_PORTIO", "sim"},
            {"ORVANE_PORT_TRACE", trace.string()},
            {"XDG_CONFIG_HOME", (home / "config").string()},
            {"XDG_DATA_HOME", (home / "data").string()},
            {"XDG_RUNTIME_DIR", home.string()},
            {"DISPLAY", display},
            {"QT_QPA_PLATFORM", "xcb"}};
}

} // namespace orvane::test

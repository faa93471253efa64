// SPDX-License-Identifier: GPL-3.0-or-later
#include "TraceFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace orvane {

namespace {
// Keeps the run's time origin and buffers the port trace. TraceFile collects appended text and
// writes it at flush() or once 64 KiB are waiting. TraceTee passes each write to its backend and
// traces it only when the backend says it went out. It also registers the file's descriptor so a
// crash can still write lines.
const auto kProgramStart = std::chrono::steady_clock::now();
} // namespace

std::chrono::steady_clock::time_point programStart()
{
    return kProgramStart;
}

long long microsSinceProgramStart()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() -
                                                                 kProgramStart)
        .count();
}

namespace {
constexpr std::size_t kFlushThreshold = 64 * 1024;
}

TraceFile::TraceFile(const std::string& path, Mode mode, const PortNotice& notice)
    : m_path(path), m_notice(notice)
{
    // O_NONBLOCK so that a FIFO nobody reads yet fails at once (ENXIO) instead of holding the
    // program before its first write; once open, writes may wait for a slow reader as usual.
    const int how = mode == Mode::Append ? O_APPEND : O_TRUNC;
    // Replace truncates an existing file; Append adds to it.
    m_fd = ::open(path.c_str(), O_WRONLY | how | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
    if (m_fd < 0) {
        if (notice)
            notice("Cannot write the port trace " + path + ": " + std::strerror(errno));
        return;
    }
    ::fcntl(m_fd, F_SETFL, ::fcntl(m_fd, F_GETFL) & ~O_NONBLOCK);
}

TraceFile::~TraceFile()
{
    flush();
    if (m_fd >= 0)
        ::close(m_fd);
}

void TraceFile::append(const std::string& text)
{
    if (m_fd < 0)
        return;
    m_pending += text;
    if (m_pending.size() >= kFlushThreshold)
        flush();
}

void TraceFile::flush()
{
    std::size_t done = 0;
    // A short write continues from where it stopped until all pending text is out.
    while (m_fd >= 0 && done < m_pending.size()) {
        const ssize_t n = ::write(m_fd, m_pending.data() + done, m_pending.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        // A zero-byte write is reported as ENOSPC. The notice is given once per run, and the rest
        // of the text is dropped.
        if (n <= 0) {
            if (!m_failed && m_notice)
                m_notice("Cannot write the port trace " + m_path + ": " +
                         std::strerror(n < 0 ? errno : ENOSPC));
            m_failed = true;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    // Cleared even after a failure, so a broken file does not let the backlog grow.
    m_pending.clear();
}

TraceTee::TraceTee(std::unique_ptr<PortIo> inner, const std::string& path, TraceFile::Mode mode,
                   const PortNotice& notice)
    : m_inner(std::move(inner)), m_file(path, mode, notice)
{
}

TraceTee::~TraceTee()
{
    // The sink goes before m_file, whose destructor closes the descriptor the crash handler would
    // write to.
    crash::removeSink(m_crashSink);
    flush();
}

void TraceTee::traceCrashes(crash::Sink::Write write, long long startNs)
{
    if (m_file.isOpen())
        m_crashSink = crash::addSink({write, m_file.descriptor(), 0, startNs});
}

void TraceTee::out32(std::uint16_t port, std::uint8_t value)
{
    // The backend goes first so that wentOut() describes this write.
    m_inner->out32(port, value);
    if (m_file.isOpen() && m_inner->wentOut())
        trace(port, value);
}

void TraceTee::flush()
{
    m_inner->flush();
    m_file.flush();
}

} // namespace orvane

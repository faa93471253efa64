// SPDX-License-Identifier: GPL-3.0-or-later
#include "TracePortIo.h"

#include <chrono>

namespace orvane {

namespace {
// The same line as trace() makes, from inside a signal handler.
void traceCrashWrite(const crash::Sink& sink, std::uint16_t port, std::uint8_t value)
{
    char line[64];
    std::size_t n = crash::formatDecimal(
        line, static_cast<unsigned long long>((crash::monotonicNs() - sink.startNs) / 1000));
    line[n++] = ' ';
    n += crash::formatDecimal(line + n, port);
    line[n++] = ' ';
    n += crash::formatDecimal(line + n, value);
    line[n++] = '\n';
    crash::writeAll(sink.fd, line, n);
}

} // namespace

TracePortIo::TracePortIo(std::unique_ptr<PortIo> inner, const std::string& path,
                         const PortNotice& notice)
    : TraceTee(std::move(inner), path, TraceFile::Mode::Append, notice)
{
    // steady_clock is the monotonic clock the handler reads.
    traceCrashes(traceCrashWrite, std::chrono::duration_cast<std::chrono::nanoseconds>(
                                      programStart().time_since_epoch())
                                      .count());
}

void TracePortIo::trace(std::uint16_t port, std::uint8_t value)
{
    file().append(std::to_string(microsSinceProgramStart()) + ' ' + std::to_string(port) + ' ' +
                  std::to_string(value) + '\n');
}

} // namespace orvane

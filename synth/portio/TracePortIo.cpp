// SPDX-License-Identifier: GPL-3.0-or-later
#include "TracePortIo.h"

#include <chrono>

namespace orvane {

namespace {
// Taken while the program's static objects are built, which is as close to "program start" as
// the trace needs.
const auto kProgramStart = std::chrono::steady_clock::now();
} // namespace

TracePortIo::TracePortIo(std::unique_ptr<PortIo> inner, const std::string& path,
                         const PortNotice& notice)
    : TraceTee(std::move(inner), path, TraceFile::Mode::Append, notice)
{
}

void TracePortIo::trace(std::uint16_t port, std::uint8_t value)
{
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(
                            std::chrono::steady_clock::now() - kProgramStart)
                            .count();
    file().append(std::to_string(micros) + ' ' + std::to_string(port) + ' ' +
                  std::to_string(value) + '\n');
}

} // namespace orvane

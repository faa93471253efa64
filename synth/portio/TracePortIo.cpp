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
    : m_inner(std::move(inner)), m_file(path, TraceFile::Mode::Append, notice)
{
}

TracePortIo::~TracePortIo()
{
    flush();
}

void TracePortIo::out32(std::uint16_t port, std::uint8_t value)
{
    m_inner->out32(port, value);
    // The trace tells what reached a port; a dropped write has been reported by the backend.
    if (!m_file.isOpen() || !m_inner->wentOut())
        return;
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(
                            std::chrono::steady_clock::now() - kProgramStart)
                            .count();
    m_file.append(std::to_string(micros) + ' ' + std::to_string(port) + ' ' +
                  std::to_string(value) + '\n');
}

void TracePortIo::flush()
{
    m_inner->flush();
    m_file.flush();
}

} // namespace orvane

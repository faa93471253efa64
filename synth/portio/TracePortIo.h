#pragma once

#include "TraceFile.h"

#include <memory>
#include <string>

namespace orvane {

// A tee in front of the active backend: every write is passed on and, when it went out, appended
// to a trace file as "<microseconds since program start> <port> <value>". Lines reach the file at
// flush(), at the end of every event.
class TracePortIo final : public PortIo {
public:
    TracePortIo(std::unique_ptr<PortIo> inner, const std::string& path, const PortNotice& notice);
    ~TracePortIo() override;
    TracePortIo(const TracePortIo&) = delete;
    TracePortIo& operator=(const TracePortIo&) = delete;

    void out32(std::uint16_t port, std::uint8_t value) override;
    void flush() override;
    bool wentOut() const override { return m_inner->wentOut(); }

private:
    std::unique_ptr<PortIo> m_inner;
    TraceFile m_file;
};

} // namespace orvane

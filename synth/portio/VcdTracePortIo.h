// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TraceFile.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace orvane {

// A tee that writes the card's lines as a Value Change Dump, for a logic-analyser viewer: serial
// data, W_CLK, FQ_UD, the four band lines and the supply, with the time of each write that went
// out in nanoseconds since the trace began. Writes closer together than the clock can tell apart
// are put 1 ns apart, so every state of a pulse stays visible. The file is started anew, as a
// dump has one header. Orvane drives one port at a time; the lines follow whichever port base is
// written.
class VcdTracePortIo final : public TraceTee {
public:
    VcdTracePortIo(std::unique_ptr<PortIo> inner, const std::string& path,
                   const PortNotice& notice);

private:
    void trace(std::uint16_t port, std::uint8_t value) override;
    // The lines as one mask: the data latch's low seven bits and the supply as bit 7.
    void record(std::uint8_t lines);

    std::chrono::steady_clock::time_point m_start;
    long long m_lastNs = 0;
    std::uint8_t m_lines = 0;
};

} // namespace orvane

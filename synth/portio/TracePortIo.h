// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TraceFile.h"

namespace orvane {

// The text trace: one line per write that went out, "<microseconds since program start> <port>
// <value>", appended to the file.
class TracePortIo final : public TraceTee {
public:
    TracePortIo(std::unique_ptr<PortIo> inner, const std::string& path, const PortNotice& notice);

private:
    void trace(std::uint16_t port, std::uint8_t value) override;
};

} // namespace orvane

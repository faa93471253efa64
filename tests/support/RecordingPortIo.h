// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "synth/portio/PortIo.h"

#include <vector>

namespace orvane {

// Remembers every write in order; the tests' view of the port.
class RecordingPortIo final : public PortIo {
public:
    void out32(std::uint16_t port, std::uint8_t value) override { writes.push_back({port, value}); }
    std::vector<PortWrite> writes;
};

} // namespace orvane

#pragma once

#include "PortIo.h"

#include <memory>
#include <string>

namespace orvane {

// The backend choice both programs make the same way, from ORVANE_PORTIO (auto, ppdev, direct,
// sim; auto when unset) and ORVANE_PORT_TRACE (a file that receives a trace of every write).
struct PortIoOptions {
    std::string mode = "auto";
    std::string tracePath;
    // In auto mode, writes to a port the kernel does not offer go to the simulated card. Trellin
    // turns this off: it exists to switch real cards off, and a simulated one would only hide
    // that none was reached.
    bool simulatorFallback = true;
    static PortIoOptions fromEnvironment();
};

std::unique_ptr<PortIo> openPortIo(const PortIoOptions& options, const PortNotice& notice);

} // namespace orvane

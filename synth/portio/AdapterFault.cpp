// SPDX-License-Identifier: GPL-3.0-or-later
#include "AdapterFault.h"

namespace orvane {

std::string adapterFaultText(const std::string& device, const AdapterStatus& status,
                             const AdapterAdvice& advice)
{
    std::string text;
    switch (status.fault) {
    case AdapterFault::None: return {};
    case AdapterFault::NoDevice: text = "No " + device + " found. Is it plugged in?"; break;
    case AdapterFault::Busy:
        text = device + " is in use by another driver or program; " + advice.freeIt +
               " and try again.";
        break;
    case AdapterFault::NoPermission:
        text = "No permission to open " + device + ". Install the udev rule " + advice.udevRule +
               ", add your user to group plugdev, and log in again.";
        break;
    case AdapterFault::Lost:
        text = "Lost " + device +
               " (unplugged?). The panel keeps its state; the next load after plugging it in "
               "again reaches the card.";
        break;
    case AdapterFault::Failed: text = "Cannot use " + device + "."; break;
    }
    if (!status.detail.empty())
        text += " (" + status.detail + ")";
    return text;
}

} // namespace orvane

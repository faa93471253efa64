// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace orvane {

// Why a USB adapter or GPIO chip could not be used, as far as the user can do something about it.
enum class AdapterFault {
    None,
    NoDevice,     // nothing by that name is attached
    Busy,         // another driver or program holds it (the serial driver, another consumer)
    NoPermission, // the device node is not ours to open
    Lost,         // it was there and stopped answering: unplugged, or its driver went away
    Failed,       // anything else the library reported
};

// What the library said along with the fault.
struct AdapterStatus {
    AdapterFault fault = AdapterFault::None;
    std::string detail;
    bool ok() const { return fault == AdapterFault::None; }
};

// What fixes a fault on one kind of device: the rule file that grants access, and how to free a
// device another holds ("unload the serial driver ftdi_sio").
struct AdapterAdvice {
    std::string udevRule;
    std::string freeIt;
};

// The sentence the user reads for a fault on `device` ("USB adapter FT232R A10K3XYZ"), with what
// fixes it.
std::string adapterFaultText(const std::string& device, const AdapterStatus& status,
                             const AdapterAdvice& advice);

} // namespace orvane

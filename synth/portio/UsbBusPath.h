// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

struct libusb_device;

namespace orvane {

// A USB device's bus and port numbers, e.g. "1-1.2": it stays with the socket, whatever is
// plugged into it.
std::string usbBusPath(libusb_device* device);

} // namespace orvane

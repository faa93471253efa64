// SPDX-License-Identifier: GPL-3.0-or-later
#include "UsbBusPath.h"

#include <array>
#include <cstdint>
#include <libusb.h>

namespace orvane {

std::string usbBusPath(libusb_device* device)
{
    std::array<std::uint8_t, 8> ports{};
    const int count = libusb_get_port_numbers(device, ports.data(), static_cast<int>(ports.size()));
    std::string path = std::to_string(libusb_get_bus_number(device));
    for (int i = 0; i < count; ++i) {
        path += i == 0 ? '-' : '.';
        path += std::to_string(ports[static_cast<std::size_t>(i)]);
    }
    return path;
}

} // namespace orvane

// SPDX-License-Identifier: GPL-3.0-or-later
// The real USB bit-bang seam over libftdi. The tests run it, with the real libftdi1, against
// emulated FT232R/FT232H adapters (tests/devices, scripts/emulate); the backend's logic above it
// is also tested with a recorder.

#include "UsbBitBang.h"
#include "UsbBusPath.h"

#include <array>
#include <cstdio>
#include <ftdi.h>
#include <libusb.h>
#include <string>
#include <unistd.h>

namespace orvane {

namespace {

// In asynchronous bit-bang mode the FT232R and FT232H clock a state out at 16 times the baud rate
// of their divisor (both datasheets, and FTDI's AN232R-01), and libftdi multiplies the rate it is
// given by 4 once bit-bang mode is on: a state rate is given to libftdi divided by 64. 250 000
// states/s become 3906 baud, 15 624 at the chip, whose divisor 192 gives 15 625 baud exactly on
// both chips.
constexpr int kStatesPerBaudGiven = 16 * 4;

// libusb_open fails the same way for a missing permission and anything else; the device node
// tells them apart.
AdapterFault openFault(libusb_device* device)
{
    char node[32];
    std::snprintf(node, sizeof node, "/dev/bus/usb/%03u/%03u", libusb_get_bus_number(device),
                  libusb_get_device_address(device));
    return ::access(node, R_OK | W_OK) != 0 ? AdapterFault::NoPermission : AdapterFault::Failed;
}

class LibFtdiBitBang final : public UsbBitBang {
public:
    LibFtdiBitBang() : m_ftdi(ftdi_new()) {}
    ~LibFtdiBitBang() override
    {
        close();
        ftdi_list_free(&m_found);
        if (m_ftdi)
            ftdi_free(m_ftdi);
    }
    LibFtdiBitBang(const LibFtdiBitBang&) = delete;
    LibFtdiBitBang& operator=(const LibFtdiBitBang&) = delete;

    std::vector<UsbAdapter> list() override
    {
        // Kept for the open that follows; an open device holds a reference of its own.
        ftdi_list_free(&m_found);
        if (!m_ftdi || ftdi_usb_find_all(m_ftdi, &m_found, 0, 0) < 0)
            return {};
        std::vector<UsbAdapter> found;
        for (ftdi_device_list* d = m_found; d; d = d->next) {
            libusb_device* device = d->dev;
            UsbAdapter adapter;
            adapter.busPath = usbBusPath(device);
            std::array<char, 128> description{};
            std::array<char, 64> serial{};
            if (ftdi_usb_get_strings(m_ftdi, device, nullptr, 0, description.data(),
                                     static_cast<int>(description.size()), serial.data(),
                                     static_cast<int>(serial.size())) == 0) {
                adapter.description = description.data();
                adapter.serial = serial.data();
            } else {
                adapter.fault = openFault(device);
            }
            found.push_back(adapter);
        }
        return found;
    }

    AdapterStatus open(const UsbAdapter& adapter, std::uint8_t outputs, std::uint8_t levels,
                       int statesPerSecond) override
    {
        close();
        AdapterStatus status{AdapterFault::NoDevice, {}};
        for (ftdi_device_list* d = m_found; d; d = d->next) {
            if (usbBusPath(d->dev) == adapter.busPath) {
                status = openDevice(d->dev, outputs, levels, statesPerSecond);
                break;
            }
        }
        // A later open looks at the bus afresh: the adapter may have moved in the meantime.
        ftdi_list_free(&m_found);
        return status;
    }

    AdapterStatus write(const std::vector<std::uint8_t>& states) override
    {
        // libftdi sends up to its write chunk size (4096 bytes) in one bulk transfer; a load is
        // 124 bytes.
        const int size = static_cast<int>(states.size());
        if (ftdi_write_data(m_ftdi, states.data(), size) != size)
            return {AdapterFault::Lost, ftdi_get_error_string(m_ftdi)};
        return {};
    }

    void close() override
    {
        // The pins keep their last levels when the adapter is let go: the card stays as the
        // program left it (switched off at shutdown), instead of seeing the UART's idle levels.
        if (m_opened)
            ftdi_usb_close(m_ftdi);
        m_opened = false;
    }

private:
    AdapterStatus openDevice(libusb_device* device, std::uint8_t outputs, std::uint8_t levels,
                             int statesPerSecond)
    {
        switch (ftdi_usb_open_dev(m_ftdi, device)) {
        case 0: break;
        case -4: return {openFault(device), ftdi_get_error_string(m_ftdi)};
        case -5:
        case -6: return {AdapterFault::Busy, ftdi_get_error_string(m_ftdi)};
        default: return {AdapterFault::Failed, ftdi_get_error_string(m_ftdi)};
        }
        m_opened = true;
        unsigned char first = levels;
        if (ftdi_set_bitmode(m_ftdi, outputs, BITMODE_BITBANG) < 0 ||
            ftdi_set_baudrate(m_ftdi, statesPerSecond / kStatesPerBaudGiven) < 0 ||
            ftdi_write_data(m_ftdi, &first, 1) != 1) {
            AdapterStatus status{AdapterFault::Failed, ftdi_get_error_string(m_ftdi)};
            close();
            return status;
        }
        return {};
    }

    ftdi_context* m_ftdi;
    ftdi_device_list* m_found = nullptr; // the devices of the last list()
    bool m_opened = false;
};

} // namespace

std::unique_ptr<UsbBitBang> libFtdiBitBang()
{
    return std::make_unique<LibFtdiBitBang>();
}

} // namespace orvane

// SPDX-License-Identifier: GPL-3.0-or-later
// libusb-1.0 as the real libftdi1 uses it, over emulated FT232R/FT232H adapters instead of the
// USB bus. Built as libusb-1.0.so.0 in a folder of its own: scripts/emulate puts that folder
// first on LD_LIBRARY_PATH, and the program, the real libftdi1 and everything else in the process
// load it in place of the system's.
//
// The adapters are ORVANE_EMULATE_ADAPTERS, "ft232r:SERIAL,ft232h:SERIAL..." (one FT232R by
// default), on bus 1 in sockets 1-1, 1-2, ...; the card hangs on the first. The faults of
// ORVANE_EMULATE_FAULT: nodevice (no adapter on the bus), busy (another program holds its
// interface), nopermission (its device node is not ours), unplug (it goes away at its 8th bulk
// write after being opened, and comes back half a second later).
//
// With ORVANE_EMULATE_CHIP=Si5351A the first adapter (an FT232H unless the list says otherwise)
// carries an Si5351A module on its I2C lines instead of the card: SCL on AD0, SDA on AD1 and AD2
// tied together; nack and buslow are its faults too.

#include "BusScans.h"
#include "FtdiChip.h"
#include "tests/devices/card/Emulation.h"
#include "tests/devices/si5351/I2cTarget.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <libusb.h>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace orvane::devices {
namespace {

constexpr int kUnplugAtWrite = 8;

// What the USB bus holds at a socket: the adapter, its strings, and the chip while powered.
struct Socket {
    const FtdiModel* model = nullptr;
    std::string serial;
    int port = 0;
    int generation = 0; // counts the times it was plugged in; stale handles see a new one
    std::unique_ptr<FtdiChip> chip;
    bool claimed = false;
};

// The card on the first adapter, and the bus.
struct Bus {
    Bus()
        : faults("fault no adapter on the bus"), card(toTheLog(), {}, referenceAsked(), chipAsked())
    {
        const char* listed = std::getenv("ORVANE_EMULATE_ADAPTERS");
        const char* chip = std::getenv("ORVANE_EMULATE_CHIP");
        if (chip && std::string(chip) == "Si5351A")
            module = std::make_unique<Si5351Device>();
        std::string text = listed && *listed ? listed
                           : module          ? "ft232h:OV232H01"
                                             : "ft232r:OV232R01";
        int port = 1;
        for (std::size_t start = 0; start <= text.size();) {
            const std::size_t end = std::min(text.find(',', start), text.size());
            const std::string entry = text.substr(start, end - start);
            const std::size_t colon = entry.find(':');
            const std::string kind = entry.substr(0, colon);
            const std::string serial = colon == std::string::npos ? "" : entry.substr(colon + 1);
            Socket& socket = sockets.emplace_back();
            socket.model = kind == "ft232h" ? &kFt232h : &kFt232r;
            socket.serial = serial;
            socket.port = port++;
            start = end + 1;
        }
        for (Socket& socket : sockets)
            plugIn(socket);
        faults.pluggedIn = [this] { plugIn(sockets.front()); };
    }

    void plugIn(Socket& socket)
    {
        ++socket.generation;
        socket.claimed = false;
        // Only the first adapter has the card; the others drive nothing anyone decodes.
        socket.chip =
            std::make_unique<FtdiChip>(*socket.model, &socket == &sockets.front() ? card : spare,
                                       wiring(kAsBuilt, kHighestUsbPin));
        if (module && &socket == &sockets.front()) {
            // Plugged in again, the module starts from its power-up registers.
            module->powerUp();
            i2c = std::make_unique<I2cTarget>(*module);
            socket.chip->attachI2c(i2c.get());
        }
    }

    // Only the first adapter is ever unplugged.
    bool present(const Socket& socket)
    {
        return &socket == &sockets.front() ? faults.present() : !faults.asked(Fault::NoDevice);
    }

    // The card as its builder wired it following the README: D0 data, D1 W_CLK, D2 FQ_UD, D3
    // power, D4..D7 band lines 1..4; RESET tied low on the card. Stated here on its own, so that
    // a changed default in the program shows up as a miswired card.
    static constexpr PinMap kAsBuilt{{0, 1, 2, PinMap::kNotWired, 3, 4, 5, 6, 7}};

    std::mutex lock;
    DeviceFaults faults;
    CardDecoder card;
    CardDecoder spare{[](Picoseconds, const std::string&) {}};
    std::unique_ptr<Si5351Device> module;
    std::unique_ptr<I2cTarget> i2c;
    std::vector<Socket> sockets;
    int scans = 0;
};

Bus& bus()
{
    static Bus* instance = new Bus; // lives as long as the process: libusb has no last call
    return *instance;
}

} // namespace
} // namespace orvane::devices

using orvane::devices::bus;
using orvane::devices::Fault;
using orvane::devices::now;
using orvane::devices::record;
using orvane::devices::Socket;

struct libusb_context {
    int users = 0;
};

struct libusb_device {
    Socket* socket;
    int generation;
    int references;
};

struct libusb_device_handle {
    libusb_device* device;
};

namespace {

bool stale(const libusb_device* device)
{
    return !bus().present(*device->socket) || device->generation != device->socket->generation;
}

std::string stringOf(const Socket& socket, std::uint8_t index)
{
    switch (index) {
    case 1: return "FTDI";
    case 2: return socket.model->product;
    case 3: return socket.serial;
    default: return {};
    }
}

} // namespace

extern "C" {

int libusb_init(libusb_context** context)
{
    static libusb_context shared;
    ++shared.users;
    if (context)
        *context = &shared;
    bus();
    return 0;
}

void libusb_exit(libusb_context* context)
{
    if (context)
        --context->users;
}

ssize_t libusb_get_device_list(libusb_context*, libusb_device*** list)
{
    auto& b = bus();
    const std::lock_guard<std::mutex> hold(b.lock);
    ++b.scans;
    std::vector<libusb_device*> found;
    for (Socket& socket : b.sockets) {
        if (b.present(socket))
            found.push_back(new libusb_device{&socket, socket.generation, 1});
    }
    *list = static_cast<libusb_device**>(std::calloc(found.size() + 1, sizeof(libusb_device*)));
    std::copy(found.begin(), found.end(), *list);
    return static_cast<ssize_t>(found.size());
}

int orvane_emulated_bus_scans()
{
    auto& b = bus();
    const std::lock_guard<std::mutex> hold(b.lock);
    return b.scans;
}

libusb_device* libusb_ref_device(libusb_device* device)
{
    ++device->references;
    return device;
}

void libusb_unref_device(libusb_device* device)
{
    if (device && --device->references == 0)
        delete device;
}

void libusb_free_device_list(libusb_device** list, int unrefDevices)
{
    if (!list)
        return;
    for (libusb_device** d = list; unrefDevices && *d; ++d)
        libusb_unref_device(*d);
    std::free(list);
}

int libusb_get_device_descriptor(libusb_device* device, libusb_device_descriptor* descriptor)
{
    std::memset(descriptor, 0, sizeof *descriptor);
    descriptor->bLength = LIBUSB_DT_DEVICE_SIZE;
    descriptor->bDescriptorType = LIBUSB_DT_DEVICE;
    descriptor->bcdUSB = device->socket->model->maxPacket == 512 ? 0x0200 : 0x0110;
    descriptor->bMaxPacketSize0 = 8;
    descriptor->idVendor = 0x0403;
    descriptor->idProduct = device->socket->model->productId;
    descriptor->bcdDevice = device->socket->model->bcdDevice;
    descriptor->iManufacturer = 1;
    descriptor->iProduct = 2;
    descriptor->iSerialNumber = device->socket->serial.empty() ? 0 : 3;
    descriptor->bNumConfigurations = 1;
    return 0;
}

int libusb_get_config_descriptor(libusb_device* device, std::uint8_t index,
                                 libusb_config_descriptor** config)
{
    if (index != 0)
        return LIBUSB_ERROR_NOT_FOUND;
    // One block the caller frees with one call: the configuration, its interface, its setting
    // and the two bulk endpoints.
    struct Block {
        libusb_config_descriptor config;
        libusb_interface interface;
        libusb_interface_descriptor setting;
        libusb_endpoint_descriptor endpoints[2];
    };
    auto* block = static_cast<Block*>(std::calloc(1, sizeof(Block)));
    const auto packet = static_cast<std::uint16_t>(device->socket->model->maxPacket);
    block->endpoints[0] = {LIBUSB_DT_ENDPOINT_SIZE,
                           LIBUSB_DT_ENDPOINT,
                           0x81,
                           LIBUSB_TRANSFER_TYPE_BULK,
                           packet,
                           0,
                           0,
                           0,
                           nullptr,
                           0};
    block->endpoints[1] = {LIBUSB_DT_ENDPOINT_SIZE,
                           LIBUSB_DT_ENDPOINT,
                           0x02,
                           LIBUSB_TRANSFER_TYPE_BULK,
                           packet,
                           0,
                           0,
                           0,
                           nullptr,
                           0};
    block->setting.bLength = LIBUSB_DT_INTERFACE_SIZE;
    block->setting.bDescriptorType = LIBUSB_DT_INTERFACE;
    block->setting.bNumEndpoints = 2;
    block->setting.bInterfaceClass = LIBUSB_CLASS_VENDOR_SPEC;
    block->setting.iInterface = 2;
    block->setting.endpoint = block->endpoints;
    block->interface.altsetting = &block->setting;
    block->interface.num_altsetting = 1;
    block->config.bLength = LIBUSB_DT_CONFIG_SIZE;
    block->config.bDescriptorType = LIBUSB_DT_CONFIG;
    block->config.bNumInterfaces = 1;
    block->config.bConfigurationValue = 1;
    block->config.bmAttributes = 0x80;
    block->config.MaxPower = 45;
    block->config.interface = &block->interface;
    *config = &block->config;
    return 0;
}

void libusb_free_config_descriptor(libusb_config_descriptor* config)
{
    std::free(config);
}

std::uint8_t libusb_get_bus_number(libusb_device*)
{
    return 1;
}

std::uint8_t libusb_get_device_address(libusb_device* device)
{
    // A device gets a new address each time it is plugged in.
    return static_cast<std::uint8_t>(1 + device->socket->port + 10 * device->generation);
}

int libusb_get_port_numbers(libusb_device* device, std::uint8_t* ports, int length)
{
    if (length < 1)
        return LIBUSB_ERROR_OVERFLOW;
    ports[0] = static_cast<std::uint8_t>(device->socket->port);
    return 1;
}

int libusb_open(libusb_device* device, libusb_device_handle** handle)
{
    auto& b = bus();
    const std::lock_guard<std::mutex> hold(b.lock);
    if (stale(device))
        return LIBUSB_ERROR_NO_DEVICE;
    if (b.faults.asked(Fault::NoPermission)) {
        b.faults.tellOnce("fault no permission on the adapter's device node");
        return LIBUSB_ERROR_ACCESS;
    }
    libusb_ref_device(device);
    *handle = new libusb_device_handle{device};
    return 0;
}

void libusb_close(libusb_device_handle* handle)
{
    if (!handle)
        return;
    libusb_unref_device(handle->device);
    delete handle;
}

int libusb_get_configuration(libusb_device_handle* handle, int* config)
{
    if (stale(handle->device))
        return LIBUSB_ERROR_NO_DEVICE;
    *config = 1;
    return 0;
}

int libusb_set_configuration(libusb_device_handle* handle, int config)
{
    if (stale(handle->device))
        return LIBUSB_ERROR_NO_DEVICE;
    return config == 1 || config == -1 ? 0 : LIBUSB_ERROR_NOT_FOUND;
}

int libusb_claim_interface(libusb_device_handle* handle, int interface)
{
    auto& b = bus();
    const std::lock_guard<std::mutex> hold(b.lock);
    if (stale(handle->device))
        return LIBUSB_ERROR_NO_DEVICE;
    if (interface != 0)
        return LIBUSB_ERROR_NOT_FOUND;
    if (b.faults.asked(Fault::Busy)) {
        b.faults.tellOnce("fault adapter busy: another program holds its interface");
        return LIBUSB_ERROR_BUSY;
    }
    handle->device->socket->claimed = true;
    b.faults.recount();
    return 0;
}

int libusb_release_interface(libusb_device_handle* handle, int)
{
    if (stale(handle->device))
        return LIBUSB_ERROR_NO_DEVICE;
    handle->device->socket->claimed = false;
    return 0;
}

int libusb_detach_kernel_driver(libusb_device_handle* handle, int)
{
    // No serial driver is bound to an emulated adapter.
    return stale(handle->device) ? LIBUSB_ERROR_NO_DEVICE : LIBUSB_ERROR_NOT_FOUND;
}

int libusb_set_auto_detach_kernel_driver(libusb_device_handle*, int)
{
    return 0;
}

int libusb_get_string_descriptor_ascii(libusb_device_handle* handle, std::uint8_t index,
                                       unsigned char* data, int length)
{
    if (stale(handle->device))
        return LIBUSB_ERROR_NO_DEVICE;
    const std::string text = stringOf(*handle->device->socket, index);
    if (text.empty())
        return LIBUSB_ERROR_INVALID_PARAM;
    const int size = std::min(length - 1, static_cast<int>(text.size()));
    std::memcpy(data, text.data(), static_cast<std::size_t>(size));
    data[size] = 0;
    return size;
}

int libusb_control_transfer(libusb_device_handle* handle, std::uint8_t requestType,
                            std::uint8_t request, std::uint16_t value, std::uint16_t index,
                            unsigned char* data, std::uint16_t length, unsigned int)
{
    auto& b = bus();
    const std::lock_guard<std::mutex> hold(b.lock);
    if (stale(handle->device))
        return LIBUSB_ERROR_NO_DEVICE;
    return handle->device->socket->chip->control(requestType, request, value, index, data, length);
}

int libusb_bulk_transfer(libusb_device_handle* handle, unsigned char endpoint, unsigned char* data,
                         int length, int* transferred, unsigned int)
{
    auto& b = bus();
    const std::lock_guard<std::mutex> hold(b.lock);
    if (transferred)
        *transferred = 0;
    Socket& socket = *handle->device->socket;
    if (stale(handle->device))
        return LIBUSB_ERROR_NO_DEVICE;
    if ((endpoint & LIBUSB_ENDPOINT_IN) == 0 && &socket == &b.sockets.front() &&
        b.faults.unplugsAt(orvane::devices::kUnplugAtWrite)) {
        socket.chip->unplug(b.faults.unpluggedAt());
        return LIBUSB_ERROR_NO_DEVICE;
    }
    const int done = (endpoint & LIBUSB_ENDPOINT_IN) ? socket.chip->bulkIn(data, length)
                                                     : socket.chip->bulkOut(data, length);
    if (done < 0)
        return done;
    if (transferred)
        *transferred = done;
    return 0;
}

// Asynchronous transfers complete at once and are reported by the next event handling.
libusb_transfer* libusb_alloc_transfer(int isoPackets)
{
    const std::size_t size =
        sizeof(libusb_transfer) +
        sizeof(libusb_iso_packet_descriptor) * static_cast<std::size_t>(std::max(isoPackets, 0));
    return static_cast<libusb_transfer*>(std::calloc(1, size));
}

void libusb_free_transfer(libusb_transfer* transfer)
{
    if (transfer && (transfer->flags & LIBUSB_TRANSFER_FREE_BUFFER))
        std::free(transfer->buffer);
    std::free(transfer);
}

namespace {
std::vector<libusb_transfer*>& completed()
{
    static std::vector<libusb_transfer*> list;
    return list;
}
} // namespace

int libusb_submit_transfer(libusb_transfer* transfer)
{
    int done = 0;
    const int result = libusb_bulk_transfer(transfer->dev_handle, transfer->endpoint,
                                            transfer->buffer, transfer->length, &done, 0);
    transfer->actual_length = done;
    transfer->status = result == 0                        ? LIBUSB_TRANSFER_COMPLETED
                       : result == LIBUSB_ERROR_NO_DEVICE ? LIBUSB_TRANSFER_NO_DEVICE
                                                          : LIBUSB_TRANSFER_ERROR;
    completed().push_back(transfer);
    return 0;
}

int libusb_cancel_transfer(libusb_transfer*)
{
    return LIBUSB_ERROR_NOT_FOUND; // already complete
}

int libusb_handle_events_timeout_completed(libusb_context*, timeval*, int*)
{
    std::vector<libusb_transfer*> done;
    done.swap(completed());
    for (libusb_transfer* transfer : done) {
        if (transfer->callback)
            transfer->callback(transfer);
    }
    return 0;
}

int libusb_handle_events_timeout(libusb_context* context, timeval* timeout)
{
    return libusb_handle_events_timeout_completed(context, timeout, nullptr);
}

const char* libusb_error_name(int error)
{
    switch (error) {
    case LIBUSB_ERROR_ACCESS: return "LIBUSB_ERROR_ACCESS";
    case LIBUSB_ERROR_NO_DEVICE: return "LIBUSB_ERROR_NO_DEVICE";
    case LIBUSB_ERROR_BUSY: return "LIBUSB_ERROR_BUSY";
    case LIBUSB_ERROR_TIMEOUT: return "LIBUSB_ERROR_TIMEOUT";
    default: return "LIBUSB_ERROR_OTHER";
    }
}

const char* libusb_strerror(int error)
{
    return libusb_error_name(error);
}

} // extern "C"

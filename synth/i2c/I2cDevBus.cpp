// SPDX-License-Identifier: GPL-3.0-or-later
#include "I2cDevBus.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <linux/i2c-dev.h>
#include <linux/i2c.h>
#include <sys/ioctl.h>
#include <unistd.h>
#include <vector>

namespace orvane {

namespace {

// Formats an address as 0x and two uppercase hex digits; for example, 96 gives 0x60.
std::string hex(std::uint8_t address)
{
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", address);
    return text;
}

} // namespace

I2cDevBus::I2cDevBus(std::string node, I2cNotice notice)
    : m_node(std::move(node)), m_notice(std::move(notice))
{
}

I2cDevBus::~I2cDevBus()
{
    close();
}

void I2cDevBus::close()
{
    // Resetting m_fd to -1 lets close() run again, from fail() and then the destructor, without
    // closing a descriptor twice.
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

I2cResult I2cDevBus::fail(I2cResult result, const std::string& text)
{
    // Only Gone closes the node, so the next write reopens it. Nack and BusFault keep the
    // descriptor for the next attempt.
    if (result == I2cResult::Gone)
        close();
    // A fault is said only when it differs from the last one said. Because a success resets m_told
    // to Sent, the same fault after a success is said again.
    if (m_told != result && m_notice)
        m_notice(text);
    m_told = result;
    return result;
}

I2cResult I2cDevBus::write(std::uint8_t address, std::uint8_t firstRegister,
                           std::span<const std::uint8_t> bytes)
{
    // Opened lazily, at the first write and again after any Gone, since fail() closed it then.
    if (m_fd < 0) {
        m_fd = ::open(m_node.c_str(), O_RDWR | O_CLOEXEC);
        if (m_fd < 0) {
            // errno is copied at once, before building the message strings can change it.
            const int error = errno;
            if (error == ENOENT || error == ENODEV || error == ENXIO)
                return fail(I2cResult::Gone,
                            "There is no I2C bus " + m_node +
                                ": switch the I2C interface on (on a Raspberry Pi: raspi-config, "
                                "Interface Options, I2C) or name the bus the chip is on.");
            if (error == EACCES || error == EPERM)
                return fail(I2cResult::Gone, "No permission to use the I2C bus " + m_node +
                                                 ": add your user to the group that owns it "
                                                 "(i2c on a Raspberry Pi) and log in again.");
            return fail(I2cResult::Gone,
                        "The I2C bus " + m_node + " cannot be opened: " + std::strerror(error));
        }
    }
    // The register pointer leads the bytes in one buffer sent as one message. For example,
    // register 16 with bytes {a, b} goes out as {16, a, b}.
    std::vector<std::uint8_t> transfer;
    transfer.reserve(bytes.size() + 1);
    transfer.push_back(firstRegister);
    transfer.insert(transfer.end(), bytes.begin(), bytes.end());
    i2c_msg message{};
    message.addr = address;
    message.flags = 0;
    message.len = static_cast<__u16>(transfer.size());
    message.buf = transfer.data();
    // One message in one I2C_RDWR call, so the kernel runs the whole block as a single transfer.
    i2c_rdwr_ioctl_data data{&message, 1};
    if (::ioctl(m_fd, I2C_RDWR, &data) >= 0) {
        // A success clears the remembered fault, so the next failure is reported.
        m_told = I2cResult::Sent;
        return I2cResult::Sent;
    }
    switch (const int error = errno) {
    // Both are taken as no acknowledge from the address. The descriptor stays open.
    case ENXIO:
    case EREMOTEIO:
        return fail(I2cResult::Nack, "Nothing answers at I2C address " + hex(address) + " on " +
                                         m_node +
                                         ": check the synthesizer's supply and its SDA, SCL and "
                                         "ground wires. Nothing was sent.");
    // The node or descriptor no longer works: Gone closes it, and the next write reopens it.
    case ENODEV:
    case EBADF:
    case ENOENT:
        return fail(I2cResult::Gone,
                    "The I2C bus " + m_node +
                        " went away. Nothing was sent; the next change is sent once "
                        "the bus is back.");
    // Any other error is reported as a stuck bus, with the system's text for it.
    default:
        return fail(I2cResult::BusFault,
                    "The I2C bus " + m_node + " is stuck (" + std::strerror(error) +
                        "): a line held low, a missing pull-up or a short on SDA or SCL. "
                        "Nothing was sent.");
    }
}

} // namespace orvane

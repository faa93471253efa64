// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "I2cBus.h"

#include <string>

namespace orvane {

// An I2C bus of the Linux kernel through its i2c-dev node (a Raspberry Pi's /dev/i2c-1 on pins 3
// and 5): each block is one I2C_RDWR transfer, so no other program's transfer can come between
// the register pointer and the bytes. The node is opened at the first write, and again at the
// first write after it failed or went away. The bus speed is the kernel's (the device tree's).
class I2cDevBus final : public I2cBus {
public:
    I2cDevBus(std::string node, I2cNotice notice);
    ~I2cDevBus() override;
    I2cDevBus(const I2cDevBus&) = delete;
    I2cDevBus& operator=(const I2cDevBus&) = delete;

    I2cResult write(std::uint8_t address, std::uint8_t firstRegister,
                    std::span<const std::uint8_t> bytes) override;

private:
    I2cResult fail(I2cResult result, const std::string& text);
    void close();

    std::string m_node;
    I2cNotice m_notice;
    int m_fd = -1;
    I2cResult m_told = I2cResult::Sent; // the last fault said; said again only after a success
};

} // namespace orvane

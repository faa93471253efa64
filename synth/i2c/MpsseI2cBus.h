// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "I2cBus.h"

#include <cstdint>
#include <string>
#include <vector>

struct ftdi_context;

namespace orvane {

// An I2C bus on an FT232H in MPSSE mode through libftdi1: SCL on AD0, SDA on AD1 and AD2 tied
// together (AD1 drives, AD2 reads), with pull-ups to 3.3 V. The pins only ever pull low (the
// FT232H's drive-zero mode), the clock is three-phase so that data changes while SCL is low,
// and a whole block (START, the address, the register pointer, the bytes, STOP) goes out as one
// USB transfer; the acknowledge bits come back in one read. The adapter is opened at the first
// write, and again at the first write after it failed or went away.
class MpsseI2cBus final : public I2cBus {
public:
    // `device`: a serial number or bus path; empty takes the first FT232H. `kiloHertz`: 100 or
    // 400.
    MpsseI2cBus(std::string device, int kiloHertz, I2cNotice notice);
    ~MpsseI2cBus() override;
    MpsseI2cBus(const MpsseI2cBus&) = delete;
    MpsseI2cBus& operator=(const MpsseI2cBus&) = delete;

    I2cResult write(std::uint8_t address, std::uint8_t firstRegister,
                    std::span<const std::uint8_t> bytes) override;

    // The MPSSE commands of one write, and how many bytes they read back: the lines' levels
    // before START, then one acknowledge bit per byte.
    static std::vector<std::uint8_t> commandsFor(std::uint8_t address, std::uint8_t firstRegister,
                                                 std::span<const std::uint8_t> bytes,
                                                 int kiloHertz);

private:
    I2cResult open();
    void close();
    I2cResult fail(I2cResult result, const std::string& text);

    std::string m_device;
    int m_kiloHertz;
    I2cNotice m_notice;
    ftdi_context* m_ftdi = nullptr;
    bool m_open = false;
    I2cResult m_told = I2cResult::Sent;
};

} // namespace orvane

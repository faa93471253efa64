// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AdapterPortIo.h"
#include "GpioLines.h"

#include <memory>
#include <vector>

namespace orvane {

// The card on the lines of a Linux GPIO chip (a Raspberry Pi's header, or any board's). The
// wired lines are requested as outputs at the first write and every write sets them all at once,
// so a pulse's edges land together; each state lasts as long as one set takes.
class GpioPortIo final : public AdapterPortIo {
public:
    // `chip` as gpiod looks it up: "gpiochip0", "0", "/dev/gpiochip0" or a label.
    GpioPortIo(std::unique_ptr<GpioLines> gpio, std::string chip, const PinMap& pins,
               PortNotice notice);
    ~GpioPortIo() override;
    GpioPortIo(const GpioPortIo&) = delete;
    GpioPortIo& operator=(const GpioPortIo&) = delete;

private:
    AdapterStatus open(std::uint64_t levels) override;
    AdapterStatus put(std::uint64_t levels) override;
    void close() override;
    std::string deviceName() const override { return "GPIO chip " + m_chip; }
    AdapterAdvice advice() const override
    {
        return {"60-orvane-gpio.rules",
                "gpioinfo " + m_chip + " names the consumer of each line; stop that program"};
    }
    // The level of each requested line, in m_values (reused, so a write allocates nothing).
    const std::vector<int>& lineLevels(std::uint64_t levels);

    std::unique_ptr<GpioLines> m_gpio;
    std::string m_chip;
    std::vector<unsigned> m_offsets;
    std::vector<int> m_values;
};

} // namespace orvane

// SPDX-License-Identifier: GPL-3.0-or-later
#include "GpioPortIo.h"

namespace orvane {

GpioPortIo::GpioPortIo(std::unique_ptr<GpioLines> gpio, std::string chip, const PinMap& pins,
                       PortNotice notice)
    : AdapterPortIo(pins, std::move(notice)), m_gpio(std::move(gpio)), m_chip(std::move(chip))
{
    for (int pin : pins.pins) {
        if (pin != PinMap::kNotWired)
            m_offsets.push_back(static_cast<unsigned>(pin));
    }
}

GpioPortIo::~GpioPortIo()
{
    close();
}

const std::vector<int>& GpioPortIo::lineLevels(std::uint64_t levels)
{
    m_values.resize(m_offsets.size());
    for (std::size_t i = 0; i < m_offsets.size(); ++i)
        m_values[i] = static_cast<int>((levels >> m_offsets[i]) & 1);
    return m_values;
}

AdapterStatus GpioPortIo::open(std::uint64_t levels)
{
    return m_gpio->open(m_chip, m_offsets, lineLevels(levels));
}

AdapterStatus GpioPortIo::put(std::uint64_t levels)
{
    return m_gpio->set(lineLevels(levels));
}

void GpioPortIo::close()
{
    if (isOpen())
        m_gpio->close();
}

} // namespace orvane

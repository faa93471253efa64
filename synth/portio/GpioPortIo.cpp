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

std::vector<int> GpioPortIo::lineLevels(std::uint64_t levels) const
{
    std::vector<int> values;
    values.reserve(m_offsets.size());
    for (unsigned offset : m_offsets)
        values.push_back(static_cast<int>((levels >> offset) & 1));
    return values;
}

AdapterStatus GpioPortIo::open(std::uint64_t levels)
{
    const AdapterStatus status = m_gpio->open(m_chip, m_offsets, lineLevels(levels));
    m_open = status.ok();
    return status;
}

AdapterStatus GpioPortIo::put(std::uint64_t levels)
{
    return m_gpio->set(lineLevels(levels));
}

void GpioPortIo::close()
{
    if (m_open)
        m_gpio->close();
    m_open = false;
}

} // namespace orvane

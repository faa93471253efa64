// SPDX-License-Identifier: GPL-3.0-or-later
#include "Si5351Link.h"

namespace orvane::si5351 {

I2cResult Si5351Link::send(const std::vector<RegisterWrite>& writes)
{
    for (const RegisterWrite& write : writes) {
        const I2cResult result = m_bus.write(m_settings.address, write.first, write.bytes);
        if (result != I2cResult::Sent) {
            m_plan.reset();
            return result;
        }
        if (write.first == kPllReset)
            ++m_pllResets;
    }
    return I2cResult::Sent;
}

std::optional<I2cResult> Si5351Link::tune(std::int64_t milliHz, std::int64_t crystalMilliHz)
{
    const std::optional<Divider> kept =
        m_plan ? std::optional<Divider>(m_plan->divider) : std::nullopt;
    const auto plan = planFor(milliHz, crystalMilliHz, kept);
    if (!plan)
        return std::nullopt;
    const auto writes = m_plan ? stepWrites(*m_plan, *plan) : startWrites(*plan, m_settings, m_on);
    const I2cResult result = send(writes);
    if (result == I2cResult::Sent)
        m_plan = plan;
    return result;
}

I2cResult Si5351Link::setOutput(bool on)
{
    m_on = on;
    if (on && !m_plan)
        return I2cResult::Sent;
    return send(on ? outputOnWrites(m_settings) : outputOffWrites());
}

void Si5351Link::setSettings(const Settings& settings)
{
    if (settings == m_settings)
        return;
    m_settings = settings;
    m_plan.reset();
}

} // namespace orvane::si5351

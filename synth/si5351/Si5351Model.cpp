// SPDX-License-Identifier: GPL-3.0-or-later
#include "Si5351Model.h"

#include <cstdio>

namespace orvane::si5351 {

Si5351Model::Si5351Model(std::int64_t crystalMilliHz, Tell tell)
    : m_crystal(crystalMilliHz), m_tell(std::move(tell))
{
    powerUp();
}

void Si5351Model::powerUp()
{
    m_registers.fill(0);
    m_registers[kOutputEnable] = 0xff;
    for (int clock = 0; clock < kOutputCount; ++clock)
        m_registers[static_cast<std::size_t>(kClock0Control + clock)] = kClockPowerDown;
    m_registers[kCrystalLoad] = crystalLoad(LoadCapacitance::Pf10);
    m_output.reset();
}

std::optional<std::int64_t> Si5351Model::outputNow() const
{
    const auto out = clock0Frequency(m_registers, m_crystal);
    if (!out)
        return std::nullopt;
    return out->milliHertz();
}

void Si5351Model::write(std::span<const std::uint8_t> transfer)
{
    if (transfer.empty())
        return;
    std::uint8_t pointer = transfer[0];
    bool reset = false;
    for (const std::uint8_t byte : transfer.subspan(1)) {
        m_registers[pointer] = byte;
        // The reset bits clear themselves.
        if (pointer == kPllReset && (byte & kResetPllA)) {
            reset = true;
            m_registers[pointer] = 0;
        }
        pointer = static_cast<std::uint8_t>(pointer + 1);
    }
    const auto output = outputNow();
    if (output != m_output && m_tell)
        m_tell(output ? "output " + milliHertzText(*output) + " Hz" : "output off");
    m_output = output;
    if (reset) {
        ++m_pllResets;
        if (m_tell)
            m_tell("pll reset A");
    }
}

std::string milliHertzText(std::int64_t milliHz)
{
    char text[32];
    std::snprintf(text, sizeof text, "%lld.%03lld", static_cast<long long>(milliHz / 1000),
                  static_cast<long long>(milliHz % 1000));
    return text;
}

} // namespace orvane::si5351

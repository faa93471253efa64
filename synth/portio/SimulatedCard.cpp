// SPDX-License-Identifier: GPL-3.0-or-later
#include "SimulatedCard.h"

#include "TraceFile.h"

#include <cmath>
#include <cstdlib>

namespace orvane {

namespace {
constexpr std::uint8_t kSerialData = 0x01;
constexpr std::uint8_t kWordClock = 0x02;
constexpr std::uint8_t kFrequencyUpdate = 0x04;
constexpr std::uint64_t kWordMask = (std::uint64_t{1} << 40) - 1;
} // namespace

void SimulatedCard::writeData(std::uint8_t value)
{
    const std::uint8_t rising = static_cast<std::uint8_t>(value & ~m_data);
    m_data = value;
    if (!m_powered)
        return;
    if (rising & kWordClock) {
        m_shift =
            (m_shift >> 1) | (std::uint64_t{static_cast<std::uint64_t>(value & kSerialData)} << 39);
        ++m_shifted;
    }
    if (rising & kFrequencyUpdate) {
        m_word = m_shift & kWordMask;
        ++m_updates;
        if (m_shifted == 40)
            ++m_loads;
        m_shifted = 0;
    }
}

void SimulatedCard::writeControl(std::uint8_t value)
{
    const bool powered = (value & kControlCardOff) == 0;
    if (powered && !m_powered) {
        // Power-on reset: the chip starts with an empty register and a zero word.
        m_shift = 0;
        m_word = 0;
        m_shifted = 0;
    }
    m_powered = powered;
}

double SimulatedCard::outputMHz(double crystalMHz) const
{
    return simulatedOutputHz(*this, crystalMHz * 1e6) / 1e6;
}

SimCardSetup SimCardSetup::fromEnvironment(const PortNotice& notice)
{
    SimCardSetup setup;
    if (const char* log = std::getenv("ORVANE_SIM_LOG"))
        setup.logPath = log;
    const char* reference = std::getenv("ORVANE_SIM_REFERENCE_HZ");
    if (!reference || !*reference)
        return setup;
    char* end = nullptr;
    const double hertz = std::strtod(reference, &end);
    if (*end == '\0' && std::isfinite(hertz) && hertz > 0)
        setup.referenceHz = hertz;
    else if (notice)
        notice("ORVANE_SIM_REFERENCE_HZ=" + std::string(reference) +
               " is no frequency in hertz; the simulated card has its standard crystal.");
    return setup;
}

double simulatedOutputHz(const SimulatedCard& card, std::optional<double> referenceHz)
{
    return card.powered() ? outputHzFor(card.word(), referenceHz) : 0.0;
}

SimPortIo::SimPortIo(SimCardSetup setup, const PortNotice& notice) : m_setup(std::move(setup))
{
    if (!m_setup.logPath.empty())
        m_log = std::make_unique<TraceFile>(m_setup.logPath, TraceFile::Mode::Append, notice);
}

SimPortIo::~SimPortIo() = default;

void SimPortIo::out32(std::uint16_t port, std::uint8_t value)
{
    SimulatedCard& target = card(portBaseOf(port));
    switch (portRegisterOf(port)) {
    case PortRegister::Data: {
        const int loads = target.loads();
        target.writeData(value);
        if (m_log && target.loads() != loads) {
            m_log->append(std::to_string(microsSinceProgramStart()) + " output " +
                          outputText(simulatedOutputHz(target, m_setup.referenceHz)) + " Hz\n");
            m_log->flush();
        }
        break;
    }
    case PortRegister::Control: target.writeControl(value); break;
    case PortRegister::Status:
    case PortRegister::Unused: break;
    }
}

} // namespace orvane

// SPDX-License-Identifier: GPL-3.0-or-later
#include "SimulatedCard.h"

#include "TraceFile.h"

#include <cmath>
#include <cstdlib>

namespace orvane {

namespace {
// Models a card behind a simulated port. SimPortIo::out32 routes each write by register to a
// SimulatedCard kept per port base. The card's writeData decodes the data lines in one of two
// ways: as the 40-bit shift register of an AD9850/AD9851, or as 16-bit frames handed to
// Ad983xRegisters. Its writeControl follows the supply bit, and power-on and fitChip both clear
// what the chip has shifted. simulatedOutputHz turns the taken word or the registers into hertz,
// which out32 logs when a write completes a load.
constexpr std::uint8_t kSerialData = 0x01;
constexpr std::uint8_t kWordClock = 0x02;
constexpr std::uint8_t kFrequencyUpdate = 0x04;
constexpr std::uint64_t kWordMask = (std::uint64_t{1} << 40) - 1;
} // namespace

void SimulatedCard::fitChip(ChipKind chip)
{
    // Fitting the chip the card already has keeps its state; only a different chip clears the
    // shift state and registers, and power and chipState are kept.
    if (chip == m_chip)
        return;
    m_chip = chip;
    m_shift = 0;
    m_word = 0;
    m_shifted = 0;
    m_registers.powerUp();
    m_frameBits = 0;
}

void SimulatedCard::shiftFrames(std::uint8_t value, std::uint8_t rising, std::uint8_t falling)
{
    // Both FSYNC edges restart the bit count, so a frame is counted only from a fall of FSYNC to
    // 16 SCLK falls.
    if (falling & kFrequencyUpdate)
        m_frameBits = 0; // FSYNC falls: a frame begins
    if (rising & kFrequencyUpdate)
        m_frameBits = 0; // a frame cut short is dropped
    // A bit is taken only on a falling SCLK with FSYNC low. frameWrites gives 16 such falls in 32
    // bytes, so the 16th completes the frame before the last byte raises FSYNC.
    if ((value & kFrequencyUpdate) || !(falling & kWordClock))
        return;
    // MSB first: each bit enters at bit 0 and moves up, so the first bit sent ends at bit 15.
    m_frame = static_cast<std::uint16_t>((m_frame << 1) | (value & kSerialData));
    if (++m_frameBits < 16)
        return;
    m_frameBits = 0;
    const Ad983xRegisters::Change change = m_registers.take(m_frame);
    if (change.state) {
        m_chipState = *change.state;
        ++m_stateChanges;
    }
    if (change.output)
        ++m_loads;
}

void SimulatedCard::writeData(std::uint8_t value)
{
    // Edges are found against the previous byte. The latch is updated even while unpowered, so
    // band lines and the first edges after power-on follow the last byte.
    const std::uint8_t rising = static_cast<std::uint8_t>(value & ~m_data);
    const std::uint8_t falling = static_cast<std::uint8_t>(m_data & ~value);
    m_data = value;
    if (!m_powered)
        return;
    if (takesFrames(m_chip)) {
        shiftFrames(value, rising, falling);
        return;
    }
    if (rising & kWordClock) {
        // W0 is sent first: each bit enters at bit 39 and moves down, so after 40 rising clocks W0
        // sits at bit 0.
        m_shift =
            (m_shift >> 1) | (std::uint64_t{static_cast<std::uint64_t>(value & kSerialData)} << 39);
        ++m_shifted;
    }
    if (rising & kFrequencyUpdate) {
        m_word = m_shift & kWordMask;
        ++m_updates;
        // Every FQ_UD takes the register, but only one after exactly 40 clocks counts as a load;
        // 39 or 41 do not.
        if (m_shifted == 40)
            ++m_loads;
        m_shifted = 0;
    }
}

void SimulatedCard::writeControl(std::uint8_t value)
{
    const bool powered = (value & kControlCardOff) == 0;
    // Only the off-to-on step resets; a repeated powered write keeps the chip's state. The reset
    // state is not counted in stateChanges.
    if (powered && !m_powered) {
        // Power-on reset: the chip starts with an empty register and a zero word.
        m_shift = 0;
        m_word = 0;
        m_shifted = 0;
        m_registers.powerUp();
        m_frameBits = 0;
        m_chipState = "reset";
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
    // An unset or empty variable leaves referenceHz empty, so the standard crystals apply.
    if (!reference || !*reference)
        return setup;
    char* end = nullptr;
    const double hertz = std::strtod(reference, &end);
    // The whole text must parse: "1e8" is taken, "100 MHz" stops at the space and is refused.
    if (*end == '\0' && std::isfinite(hertz) && hertz > 0)
        setup.referenceHz = hertz;
    else if (notice)
        notice("ORVANE_SIM_REFERENCE_HZ=" + std::string(reference) +
               " is no frequency in hertz; the simulated card has its standard crystal.");
    return setup;
}

double simulatedOutputHz(const SimulatedCard& card, std::optional<double> referenceHz)
{
    if (!card.powered())
        return 0.0;
    if (takesFrames(card.chip()))
        return card.registers().outputHz(masterClockHz(card.chip(), referenceHz));
    return outputHzFor(card.word(), referenceHz);
}

SimPortIo::SimPortIo(SimCardSetup setup, const PortNotice& notice) : m_setup(std::move(setup))
{
    if (!m_setup.logPath.empty())
        m_log = std::make_unique<TraceFile>(m_setup.logPath, TraceFile::Mode::Append, notice);
}

SimPortIo::~SimPortIo() = default;

SimulatedCard& SimPortIo::card(std::uint16_t base)
{
    // The card is fitted only when created; a fresh card is already an AD9850, so fitChip returns
    // at once in that case.
    const auto [at, created] = m_cards.try_emplace(base);
    if (created)
        at->second.fitChip(m_chip);
    return at->second;
}

void SimPortIo::fitChip(ChipKind chip)
{
    m_chip = chip;
    for (auto& [base, card] : m_cards)
        card.fitChip(chip);
}

void SimPortIo::out32(std::uint16_t port, std::uint8_t value)
{
    // The card is created before the switch, so even a status write makes one at that base.
    SimulatedCard& target = card(portBaseOf(port));
    switch (portRegisterOf(port)) {
    case PortRegister::Data: {
        // Counters are read before and after the write, so a log line appears only when this byte
        // changed the state or finished a load, state first.
        const int loads = target.loads();
        const int states = target.stateChanges();
        target.writeData(value);
        if (m_log && target.stateChanges() != states) {
            m_log->append(std::to_string(microsSinceProgramStart()) + " " + target.chipState() +
                          "\n");
            m_log->flush();
        }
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

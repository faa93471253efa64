// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Ad983xRegisters.h"
#include "CardOutput.h"
#include "PortIo.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace orvane {

// A model of the daughtercard as the port sees it: the DDS chip's serial interface on D0..D2,
// the band-filter lines on D3..D6 and the supply switch on pin 1 (control bit 0, inverted by the
// port, so 1 = supply off). The chip decodes what it receives the way the silicon does. An
// AD9850/AD9851: a rising W_CLK edge shifts D0 into the 40-bit input register (W0 first), a
// rising FQ_UD edge takes the register as the new frequency word. An AD9833/AD9834: while FQ_UD
// (FSYNC) is low, each falling W_CLK (SCLK) edge shifts D0 into a 16-bit frame, MSB first, and
// every 16th bit hands the frame to its registers. An unpowered chip sees nothing and forgets
// its word.
class SimulatedCard {
public:
    void writeData(std::uint8_t value);
    void writeControl(std::uint8_t value);
    // The chip the card carries (an AD9850 until told); another chip starts unpowered-fresh.
    void fitChip(ChipKind chip);
    ChipKind chip() const { return m_chip; }

    bool powered() const { return m_powered; }
    std::uint8_t dataLatch() const { return m_data; }
    // The band number 0..15 on D3..D6, as the band-pass filter switch reads it.
    int bandLines() const { return (m_data >> 3) & 0x0f; }
    // The 40-bit word the chip took at its last FQ_UD edge; bit n is the chip's Wn.
    std::uint64_t word() const { return m_word; }
    std::uint32_t tuningWord() const { return static_cast<std::uint32_t>(m_word); }
    // W32: the AD9851's 6x reference-clock multiplier.
    bool sixTimesMultiplier() const { return (m_word >> 32) & 1; }
    // FQ_UD edges the powered chip has seen.
    int updates() const { return m_updates; }
    // Those of them that took a whole new word: 40 bits shifted since the update before. On an
    // AD9833/AD9834: the frames after which it runs at a new word.
    int loads() const { return m_loads; }
    // An AD9833/AD9834's registers, its state ("reset", "sleep", "run") and how often that
    // changed.
    const Ad983xRegisters& registers() const { return m_registers; }
    const std::string& chipState() const { return m_chipState; }
    int stateChanges() const { return m_stateChanges; }
    // The synthesised frequency for a crystal of `crystalMHz`, the 6x multiplier applied when
    // the word asks for it.
    double outputMHz(double crystalMHz) const;

private:
    void shiftFrames(std::uint8_t value, std::uint8_t rising, std::uint8_t falling);

    ChipKind m_chip = ChipKind::AD9850;
    std::uint8_t m_data = 0;
    bool m_powered = false;
    std::uint64_t m_shift = 0;
    std::uint64_t m_word = 0;
    int m_updates = 0;
    int m_shifted = 0;
    int m_loads = 0;
    Ad983xRegisters m_registers;
    std::uint16_t m_frame = 0;
    int m_frameBits = 0;
    std::string m_chipState = "reset";
    int m_stateChanges = 0;
};

// The oscillator a simulated card really has, in hertz, and where it tells what it makes.
struct SimCardSetup {
    // None: the standard crystals, 100 MHz, or 30 MHz when the word turns the 6x on.
    std::optional<double> referenceHz;
    // A file that gets "<µs> output <hertz.mmm> Hz" for every word the card takes; none, no log.
    std::string logPath;
    // ORVANE_SIM_REFERENCE_HZ and ORVANE_SIM_LOG; a reference that is no positive number is said
    // and the standard crystals are used.
    static SimCardSetup fromEnvironment(const PortNotice& notice);
};

// What the card makes from the oscillator `referenceHz` (none: the standard crystals), 0 while it
// is unpowered.
double simulatedOutputHz(const SimulatedCard& card, std::optional<double> referenceHz);

class TraceFile;

// The simulated backend: a card on every port base that receives writes.
class SimPortIo final : public PortIo {
public:
    explicit SimPortIo(SimCardSetup setup = {}, const PortNotice& notice = {});
    ~SimPortIo() override;
    void out32(std::uint16_t port, std::uint8_t value) override;
    bool simulated() const override { return true; }
    void fitChip(ChipKind chip) override;
    // The card at `base`, created on first use with the chip last fitted.
    SimulatedCard& card(std::uint16_t base);

private:
    SimCardSetup m_setup;
    ChipKind m_chip = ChipKind::AD9850;
    std::unique_ptr<TraceFile> m_log;
    std::map<std::uint16_t, SimulatedCard> m_cards;
};

} // namespace orvane

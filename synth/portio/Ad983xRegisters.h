// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

// The registers of an AD9833 or AD9834 as its 16-bit frames set them, and what the chip makes
// from them: the control register, FREQ0/FREQ1 (28 bits, in 14-bit halves) and PHASE0/PHASE1.
// A simulated card and the emulated one both decode their lines into frames and hand them here.
class Ad983xRegisters {
public:
    // What one frame changed that a log should tell.
    struct Change {
        // "reset", "sleep" or "run", when a control word changed it (the first one after
        // power-up always says it).
        std::optional<std::string> state;
        // The chip runs, and a frequency word was completed or it began to run with this frame.
        bool output = false;
    };

    Change take(std::uint16_t frame);
    // The supply came on: the registers hold no known value, the chip is taken to be in reset
    // (the datasheets ask for RESET at power-up before anything else).
    void powerUp();

    std::uint16_t control() const { return m_control; }
    std::uint32_t frequencyWord(int which) const { return m_freq[which]; }
    bool running() const;
    // f = word x fMCLK / 2^28 for the selected FREQ register; 0 while it does not run.
    double outputHz(double masterClockHz) const;

private:
    std::string stateName() const;
    int selected() const;

    std::uint16_t m_control = kPowerUpControl;
    std::array<std::uint32_t, 2> m_freq{};
    std::array<std::uint16_t, 2> m_phase{};
    // B28: which half the next FREQ write fills, per register.
    std::array<bool, 2> m_highHalfNext{};
    std::array<std::uint32_t, 2> m_pendingLow{};
    bool m_stateTold = false; // since power-up

    static constexpr std::uint16_t kPowerUpControl = 1u << 8; // RESET
};

} // namespace orvane

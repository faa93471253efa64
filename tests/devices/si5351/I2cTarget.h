// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Si5351Device.h"

#include <cstdint>
#include <vector>

namespace orvane::devices {

// The Si5351A module's side of an I2C bus seen at the bit level: given the levels of SCL and SDA
// as they change, it finds START and STOP, samples a bit at every rising SCL edge, pulls SDA low
// in the ninth clock to acknowledge its address and each byte after it, and hands each write
// transfer to the module at the STOP (or a repeated START). It checks the bus timing against
// the fast-mode (400 kHz) limits the module's datasheet gives, and logs "timing <what> <by how
// much>" for any that is too short. ORVANE_EMULATE_FAULT=nack: it never acknowledges;
// buslow: SDA is held low by something on the bus.
class I2cTarget {
public:
    explicit I2cTarget(Si5351Device& module);

    // The lines as the master leaves them at `at` (true: released or driven high); the bus's
    // levels are these ANDed with what the target and a stuck line pull low.
    void set(Picoseconds at, bool scl, bool sda);
    // SDA as anyone on the bus reads it now.
    bool sda() const { return m_masterSda && !m_pullsSda && !m_stuckLow; }
    bool scl() const { return m_scl; }

private:
    void started(Picoseconds at);
    void stopped();
    void clockRose();
    void clockFell();
    void tooShort(const char* what, Picoseconds took, Picoseconds least);

    Si5351Device& m_module;
    bool m_nack;
    bool m_stuckLow;
    bool m_toldNack = false;
    bool m_scl = true;
    bool m_masterSda = true;
    bool m_pullsSda = false;
    bool m_inTransfer = false;
    bool m_addressed = false; // the address byte was ours and a write
    std::uint8_t m_address = 0;
    int m_bit = 0; // 0..8 within the byte; 8 is the acknowledge
    std::uint8_t m_shift = 0;
    std::vector<std::uint8_t> m_bytes;
    // When each line last changed, and when the last STOP was.
    Picoseconds m_sclChanged = 0;
    Picoseconds m_sdaChanged = 0;
    Picoseconds m_stoppedAt = -1;
    Picoseconds m_startedAt = -1;
};

} // namespace orvane::devices

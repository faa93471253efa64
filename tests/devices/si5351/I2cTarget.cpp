// SPDX-License-Identifier: GPL-3.0-or-later
#include "I2cTarget.h"

#include <cstdio>

namespace orvane::devices {

namespace {
// Fast-mode limits, in picoseconds.
constexpr Picoseconds kClockLow = 1'300'000;
constexpr Picoseconds kClockHigh = 600'000;
constexpr Picoseconds kStartHold = 600'000;  // SDA falls, then SCL may fall
constexpr Picoseconds kStartSetup = 600'000; // SCL high before a repeated START
constexpr Picoseconds kStopSetup = 600'000;  // SCL high before SDA rises for STOP
constexpr Picoseconds kBusFree = 1'300'000;  // between a STOP and the next START
constexpr Picoseconds kDataSetup = 100'000;  // SDA settled before SCL rises
} // namespace

I2cTarget::I2cTarget(Si5351Device& module)
    : m_module(module), m_nack(faultAsked() == Fault::Nack),
      m_stuckLow(faultAsked() == Fault::BusHeldLow)
{
    if (m_stuckLow)
        record(now(), "fault SDA held low");
}

void I2cTarget::tooShort(const char* what, Picoseconds took, Picoseconds least)
{
    char text[96];
    std::snprintf(text, sizeof text, "timing %s %.3f us short of %.3f us", what,
                  static_cast<double>(least - took) / 1e6, static_cast<double>(least) / 1e6);
    record(now(), text);
}

void I2cTarget::set(Picoseconds at, bool scl, bool masterSda)
{
    const bool sdaBefore = sda();
    const bool sclBefore = m_scl;
    m_masterSda = masterSda;
    const bool sdaNow = sda();
    if (sdaNow != sdaBefore) {
        // SDA moving while SCL is high is a START (falling) or a STOP (rising).
        if (m_scl && sclBefore == scl) {
            if (!sdaNow) {
                if (m_stoppedAt >= 0 && at - m_stoppedAt < kBusFree)
                    tooShort("bus free", at - m_stoppedAt, kBusFree);
                else if (m_inTransfer && at - m_sclChanged < kStartSetup)
                    tooShort("repeated start setup", at - m_sclChanged, kStartSetup);
                started(at);
            } else {
                if (at - m_sclChanged < kStopSetup)
                    tooShort("stop setup", at - m_sclChanged, kStopSetup);
                m_stoppedAt = at;
                stopped();
            }
        }
        m_sdaChanged = at;
    }
    if (scl != sclBefore) {
        const Picoseconds held = at - m_sclChanged;
        m_scl = scl;
        if (scl) {
            if (m_inTransfer && held < kClockLow)
                tooShort("SCL low", held, kClockLow);
            if (m_inTransfer && at - m_sdaChanged < kDataSetup)
                tooShort("data setup", at - m_sdaChanged, kDataSetup);
            clockRose();
        } else {
            if (m_startedAt >= 0) {
                if (at - m_startedAt < kStartHold)
                    tooShort("start hold", at - m_startedAt, kStartHold);
                m_startedAt = -1;
            } else if (m_inTransfer && held < kClockHigh) {
                tooShort("SCL high", held, kClockHigh);
            }
            clockFell();
        }
        m_sclChanged = at;
    }
}

void I2cTarget::started(Picoseconds at)
{
    if (m_inTransfer)
        stopped(); // a repeated START ends the transfer before it
    m_inTransfer = true;
    m_addressed = false;
    m_bit = 0;
    m_shift = 0;
    m_bytes.clear();
    m_startedAt = at;
    m_pullsSda = false;
}

void I2cTarget::stopped()
{
    if (m_addressed && !m_bytes.empty())
        m_module.write(m_address, m_bytes);
    m_inTransfer = false;
    m_addressed = false;
    m_pullsSda = false;
    m_bytes.clear();
}

void I2cTarget::clockRose()
{
    if (!m_inTransfer || m_bit >= 8)
        return;
    m_shift = static_cast<std::uint8_t>((m_shift << 1) | (sda() ? 1 : 0));
    ++m_bit;
}

void I2cTarget::clockFell()
{
    if (!m_inTransfer || m_bit < 8)
        return;
    if (m_pullsSda) {
        // The ninth clock is over: let SDA go for the next byte.
        m_pullsSda = false;
        m_bit = 0;
        m_shift = 0;
        return;
    }
    // Eight bits in: acknowledge in the ninth clock if the byte is ours.
    if (!m_addressed) {
        m_address = static_cast<std::uint8_t>(m_shift >> 1);
        m_addressed = m_address == Si5351Device::kAddress && (m_shift & 1) == 0 && !m_nack;
        if (m_nack && !m_toldNack) {
            record(now(), "fault no acknowledge at 0x60");
            m_toldNack = true;
        }
        if (!m_addressed) {
            m_inTransfer = false; // not for us: the bus is ignored until the next START
            return;
        }
    } else {
        m_bytes.push_back(m_shift);
    }
    m_pullsSda = true;
}

} // namespace orvane::devices

// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ad983xRegisters.h"

namespace orvane {

namespace {
constexpr std::uint16_t kB28 = 1u << 13;
constexpr std::uint16_t kHlb = 1u << 12;
constexpr std::uint16_t kFselect = 1u << 11;
constexpr std::uint16_t kReset = 1u << 8;
constexpr std::uint16_t kSleep1 = 1u << 7;
constexpr std::uint16_t kSleep12 = 1u << 6;
constexpr std::uint32_t kHalf = (1u << 14) - 1;
constexpr double kTwoPow28 = 268435456.0;
} // namespace

void Ad983xRegisters::powerUp()
{
    m_control = kPowerUpControl;
    m_freq = {};
    m_phase = {};
    m_highHalfNext = {};
    m_pendingLow = {};
    m_stateTold = false;
}

bool Ad983xRegisters::running() const
{
    return (m_control & (kReset | kSleep1 | kSleep12)) == 0;
}

int Ad983xRegisters::selected() const
{
    return (m_control & kFselect) ? 1 : 0;
}

double Ad983xRegisters::outputHz(double masterClockHz) const
{
    if (!running())
        return 0.0;
    return static_cast<double>(m_freq[selected()]) * masterClockHz / kTwoPow28;
}

std::string Ad983xRegisters::stateName() const
{
    if (m_control & (kSleep1 | kSleep12))
        return "sleep";
    return (m_control & kReset) ? "reset" : "run";
}

Ad983xRegisters::Change Ad983xRegisters::take(std::uint16_t frame)
{
    Change change;
    const std::string before = stateName();
    const bool wasRunning = running();
    switch (frame >> 14) {
    case 0: {
        // A control write with B28 changed starts the two-write sequence anew.
        if ((frame ^ m_control) & kB28)
            m_highHalfNext = {};
        m_control = frame & 0x3fff;
        change.output = running() && !wasRunning;
        // The first control word after power-up says the state, whatever the chip woke in.
        if (const std::string after = stateName(); after != before || !m_stateTold)
            change.state = after;
        m_stateTold = true;
        break;
    }
    case 1:
    case 2: {
        const int which = (frame >> 14) - 1;
        const std::uint32_t half = frame & kHalf;
        std::uint32_t& word = m_freq[which];
        bool complete = true;
        if (m_control & kB28) {
            // Two consecutive writes: the 14 LSBs, then the 14 MSBs, which take effect together.
            if (!m_highHalfNext[which]) {
                m_pendingLow[which] = half;
                complete = false;
            } else {
                word = (half << 14) | m_pendingLow[which];
            }
            m_highHalfNext[which] = !m_highHalfNext[which];
        } else if (m_control & kHlb) {
            word = (half << 14) | (word & kHalf);
        } else {
            word = (word & ~kHalf) | half;
        }
        change.output = complete && running() && which == selected();
        break;
    }
    case 3: m_phase[(frame >> 13) & 1] = frame & 0x0fff; break;
    }
    return change;
}

} // namespace orvane

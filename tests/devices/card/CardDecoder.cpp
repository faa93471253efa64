// SPDX-License-Identifier: GPL-3.0-or-later
#include "CardDecoder.h"

#include "synth/portio/CardOutput.h"

#include <algorithm>
#include <cstdio>

namespace orvane::devices {

namespace {

constexpr std::array kBandLines{CardLine::Band1, CardLine::Band2, CardLine::Band3, CardLine::Band4};

bool high(CardLevels levels, CardLine line)
{
    return (levels & levelOf(line)) != 0;
}

std::string nanoseconds(Picoseconds time)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f ns", static_cast<double>(time) / 1000.0);
    return text;
}

} // namespace

CardLevels cardLevelsFromPins(const PinMap& wiring, std::uint64_t pins)
{
    CardLevels levels = wiring[CardLine::Power] == PinMap::kNotWired ? levelOf(CardLine::Power) : 0;
    for (std::size_t line = 0; line < kCardLines; ++line) {
        const int pin = wiring.pins[line];
        if (pin != PinMap::kNotWired && ((pins >> pin) & 1))
            levels |= levelOf(static_cast<CardLine>(line));
    }
    return levels;
}

CardLevels cardLevelsFromPort(std::uint8_t data, std::uint8_t control)
{
    // The port's own wiring: pins 2..8 carry D0..D6, pin 1 is control bit 0 inverted.
    static constexpr PinMap kParallelPort{{0, 1, 2, PinMap::kNotWired, 7, 3, 4, 5, 6}};
    const std::uint64_t power = (control & 1) ? 0 : 0x80;
    return cardLevelsFromPins(kParallelPort, (data & 0x7f) | power);
}

CardDecoder::CardDecoder(Tell tell, ChipTiming timing, std::optional<double> referenceHz)
    : m_tell(std::move(tell)), m_timing(timing), m_referenceHz(referenceHz)
{
    m_changed.fill(kNever);
}

void CardDecoder::checkAtLeast(Picoseconds at, Picoseconds since, Picoseconds minimum,
                               const char* what)
{
    if (since == kNever || at - since >= minimum)
        return;
    m_tell(at, std::string("timing ") + what + " " + nanoseconds(at - since) + ", " +
                   nanoseconds(minimum - (at - since)) + " short of " + nanoseconds(minimum));
}

void CardDecoder::set(Picoseconds at, CardLevels levels, CardLevels driven)
{
    levels &= driven;
    const bool powerDriven = (driven & levelOf(CardLine::Power)) != 0;
    const bool takenCharge = powerDriven && !m_powerDriven;
    m_powerDriven = powerDriven;
    // Two sources of one card (a write being played out, an unplugging) may overlap by a hair.
    at = std::max(at, m_last);
    m_last = at;
    const CardLevels changed = levels ^ m_levels;
    m_levels = levels;
    const bool powered = high(levels, CardLine::Power);
    if (takenCharge && !(changed & levelOf(CardLine::Power)))
        m_tell(at, powered ? "power on" : "power off");
    if (!changed)
        return;
    if (changed & levelOf(CardLine::Power)) {
        m_tell(at, powered ? "power on" : "power off");
        // The chip starts empty; the filter switch shows its band again at the next update.
        m_shift = 0;
        m_bits = 0;
        m_band = -1;
        m_clockRose = kNever;
    }
    const auto edge = [&](CardLine line) { return (changed & levelOf(line)) != 0; };
    if (edge(CardLine::Data)) {
        if (powered)
            checkAtLeast(at, m_clockRose, m_timing.dataHold, "data hold after W_CLK");
        // Data moving with W_CLK's rising edge has no set-up time at all.
        m_changed[static_cast<std::size_t>(CardLine::Data)] = at;
    }
    if (powered) {
        if (edge(CardLine::WordClock)) {
            if (high(levels, CardLine::WordClock)) {
                checkAtLeast(at, m_changed[static_cast<std::size_t>(CardLine::WordClock)],
                             m_timing.clockLow, "W_CLK low");
                risingClock(at);
            } else {
                checkAtLeast(at, m_changed[static_cast<std::size_t>(CardLine::WordClock)],
                             m_timing.clockHigh, "W_CLK high");
            }
        }
        if (edge(CardLine::FrequencyUpdate)) {
            if (high(levels, CardLine::FrequencyUpdate)) {
                checkAtLeast(at, m_changed[static_cast<std::size_t>(CardLine::FrequencyUpdate)],
                             m_timing.updateLow, "FQ_UD low");
                checkAtLeast(at, m_clockRose, m_timing.updateAfterClock,
                             "FQ_UD after W_CLK rising");
                risingUpdate(at);
            } else {
                checkAtLeast(at, m_changed[static_cast<std::size_t>(CardLine::FrequencyUpdate)],
                             m_timing.updateHigh, "FQ_UD high");
            }
        }
    }
    for (std::size_t line = 0; line < kCardLines; ++line) {
        if (changed & (1u << line))
            m_changed[line] = at;
    }
}

void CardDecoder::risingClock(Picoseconds at)
{
    checkAtLeast(at, m_changed[static_cast<std::size_t>(CardLine::Data)], m_timing.dataSetup,
                 "data set-up before W_CLK");
    m_clockRose = at;
    // W0 comes first; bits past the 40th have nowhere to go.
    if (m_bits < 40 && high(m_levels, CardLine::Data))
        m_shift |= std::uint64_t{1} << m_bits;
    ++m_bits;
}

void CardDecoder::risingUpdate(Picoseconds at)
{
    int band = 0;
    for (std::size_t i = 0; i < kBandLines.size(); ++i) {
        if (high(m_levels, kBandLines[i]))
            band |= 1 << i;
    }
    if (band != m_band)
        m_tell(at, "band " + std::to_string(band));
    m_band = band;
    // An update with nothing shifted since the last one takes the same word again.
    if (m_bits == 40) {
        m_tell(at, "load tuning=" + std::to_string(static_cast<std::uint32_t>(m_shift)) +
                       " control=" + std::to_string(static_cast<unsigned>(m_shift >> 32)));
        m_tell(at, "output " + outputText(outputHzFor(m_shift, m_referenceHz)) + " Hz");
    } else if (m_bits != 0) {
        m_tell(at, "fault update after " + std::to_string(m_bits) + " bits, not 40");
    }
    m_shift = 0;
    m_bits = 0;
}

} // namespace orvane::devices

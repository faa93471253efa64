// SPDX-License-Identifier: GPL-3.0-or-later
#include "PortLink.h"

#include "synth/portio/CrashSwitchOff.h"
#include "synth/portio/SerialFrame.h"
#include "synth/si5351/Si5351Link.h"

namespace orvane {

namespace {
// The control register follows the data register at base + 2.
constexpr int kControlOffset = 2;
constexpr int kWordClock = 2;
constexpr int kFrequencyUpdate = 4;
// Clear W_CLK and FQ_UD (and D7) for the low half of a pulse; 0x78 also clears D0.
constexpr int kPulseLowMask = 0x79;
constexpr int kBandLinesMask = 0x78;
} // namespace

bool PortLink::addressable() const
{
    // A base off its boundary would put every write into another register than meant.
    return isPortBase(m_config.portBase);
}

bool PortLink::out(int offset, int value)
{
    claim();
    if (!addressable() || m_closed)
        return m_wentOut = false;
    // A simulated card carries the chip the configuration drives, from the first write on.
    if (const ChipKind chip = chipOf(m_config); chip != m_fittedChip) {
        m_io.fitChip(chip);
        m_fittedChip = chip;
    }
    // Where a crash must switch the card off: the port it was last written on.
    crash::noteCardPort(static_cast<std::uint16_t>(m_config.portBase));
    m_io.out32(static_cast<std::uint16_t>(m_config.portBase + offset),
               static_cast<std::uint8_t>(value));
    return m_wentOut = m_io.wentOut();
}

bool PortLink::onSi5351(const std::function<bool(si5351::Si5351Link&)>& send)
{
    claim();
    si5351::Si5351Link* chip = m_closed ? nullptr : m_io.si5351();
    return m_wentOut = chip && send(*chip);
}

bool PortLink::tuneSi5351(std::int64_t milliHz, std::int64_t crystalMilliHz)
{
    return onSi5351([&](si5351::Si5351Link& chip) {
        if (chip.tune(milliHz, crystalMilliHz) != I2cResult::Sent)
            return false;
        return chip.outputOn() || chip.setOutput(true) == I2cResult::Sent;
    });
}

bool PortLink::switchSi5351(bool on)
{
    return onSi5351(
        [on](si5351::Si5351Link& chip) { return chip.setOutput(on) == I2cResult::Sent; });
}

void PortLink::close()
{
    m_closed = true;
    crash::forgetCardPort();
}

void PortLink::writeData(int value)
{
    m_lastData = value;
    out(0, value);
}

bool PortLink::writeControl(int value)
{
    return out(kControlOffset, value);
}

void PortLink::clockBit()
{
    writeData(m_bandCode | m_dataBit | kWordClock);
    writeData((m_bandCode & kPulseLowMask) | m_dataBit);
}

void PortLink::strobeUpdate()
{
    writeData(m_dataBit | m_bandCode | kFrequencyUpdate);
    writeData((m_dataBit | m_bandCode) & kPulseLowMask);
}

void PortLink::strobeUpdateBand()
{
    writeData(m_bandCode | kFrequencyUpdate);
    writeData(m_bandCode & kBandLinesMask);
}

void PortLink::shiftWord(const LoadCells& cells)
{
    // W0 (the last cell) goes first.
    for (int k = 39; k >= 0; --k) {
        m_dataBit = cells[static_cast<std::size_t>(k)] == '1' ? 1 : 0;
        writeData(m_bandCode | m_dataBit);
        clockBit();
    }
    strobeUpdate();
}

void PortLink::loadZeroWord()
{
    for (int k = 0; k < 40; ++k) {
        writeData(0);
        clockBit();
    }
    strobeUpdate();
}

void PortLink::shiftFrame(std::uint16_t frame)
{
    const int idle = frameIdle(m_bandCode, m_dataBit);
    if (m_lastData != idle)
        writeData(idle);
    for (std::uint8_t value : frameWrites(frame, m_bandCode))
        writeData(value);
    m_dataBit = frame & 1;
}

} // namespace orvane

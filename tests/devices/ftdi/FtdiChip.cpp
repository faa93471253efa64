// SPDX-License-Identifier: GPL-3.0-or-later
#include "FtdiChip.h"

#include "tests/devices/card/Emulation.h"

#include <algorithm>
#include <cstdio>
#include <libusb.h>
#include <thread>

namespace orvane::devices {

namespace {

// Full speed: at most 19 bulk packets of 64 bytes in a 1 ms frame; high speed: 13 of 512 bytes in
// a 125 µs microframe.
constexpr Picoseconds kFullSpeedPacket = 1000000000 / 19;
constexpr Picoseconds kHighSpeedPacket = 125000000 / 13;

// The vendor requests of the FTDI serial engine.
enum Request : std::uint8_t {
    Reset = 0x00,
    ModemControl = 0x01,
    FlowControl = 0x02,
    SetBaudRate = 0x03,
    SetData = 0x04,
    PollModemStatus = 0x05,
    SetEventChar = 0x06,
    SetErrorChar = 0x07,
    SetLatencyTimer = 0x09,
    GetLatencyTimer = 0x0a,
    SetBitMode = 0x0b,
    ReadPins = 0x0c,
    ReadEeprom = 0x90,
};

// What the UART drives on the bit-bang pins: TXD idling high, RTS# and DTR# at their inactive
// high level; the rest are inputs.
constexpr std::uint8_t kUartOutputs = 0x01 | 0x04 | 0x10;

// The eighths of the fractional divisor, indexed by the three bits libftdi sends.
constexpr double kEighths[8] = {0.0, 0.5, 0.25, 0.125, 0.375, 0.625, 0.75, 0.875};

} // namespace

const FtdiModel kFt232r{"FT232R", 0x6001,           0x0600, "FT232R USB UART", 128, 256,
                        64,       kFullSpeedPacket, false};
const FtdiModel kFt232h{"FT232H", 0x6014,           0x0900, "Single RS232-HS", 1024, 1024,
                        512,      kHighSpeedPacket, true};

double baudFromDivisor(const FtdiModel& model, std::uint16_t value, std::uint16_t index)
{
    // An FT232H carries the divisor's high bits in the index's high byte (its low byte names the
    // interface); an FT232R in the index itself.
    const std::uint32_t high = model.highSpeedClock ? (index >> 8) : index;
    const std::uint32_t divisor = value | (high << 16);
    const double clock = (model.highSpeedClock && (divisor & 0x20000)) ? 12e6 : 3e6;
    const std::uint32_t whole = divisor & 0x3fff;
    const double fraction = kEighths[(divisor >> 14) & 7];
    if (whole == 0 && fraction == 0.0)
        return clock;
    if (whole == 1 && fraction == 0.0)
        return clock * 2.0 / 3.0;
    return clock / (whole + fraction);
}

FtdiChip::FtdiChip(const FtdiModel& model, CardDecoder& card, const PinMap& wiring)
    : m_model(model), m_card(card), m_wiring(wiring)
{
    drive(now());
}

std::uint8_t FtdiChip::pins() const
{
    if (m_mode == static_cast<std::uint8_t>(Mode::Uart))
        return kUartOutputs;
    return m_latch & m_outputs;
}

Picoseconds FtdiChip::tick() const
{
    return static_cast<Picoseconds>(1e12 / statesPerSecond());
}

void FtdiChip::drive(Picoseconds at)
{
    m_card.set(at, cardLevelsFromPins(m_wiring, pins()), cardLevelsFromPins(m_wiring, driven()));
}

std::uint8_t FtdiChip::driven() const
{
    return m_mode == static_cast<std::uint8_t>(Mode::Uart) ? kUartOutputs : m_outputs;
}

int FtdiChip::control(std::uint8_t requestType, std::uint8_t request, std::uint16_t value,
                      std::uint16_t index, unsigned char* data, std::uint16_t length)
{
    const bool in = (requestType & LIBUSB_ENDPOINT_IN) != 0;
    const auto answer = [&](std::initializer_list<unsigned char> bytes) {
        const int size = std::min<int>(length, static_cast<int>(bytes.size()));
        std::copy_n(bytes.begin(), size, data);
        return size;
    };
    switch (request) {
    case Reset:
        // 0 resets the serial engine, 1 and 2 purge the receive and transmit buffers. States
        // already handed to the pins are not called back.
        if (value == 0 || value == 1)
            m_readBack = 0;
        return 0;
    case SetBaudRate: m_baud = baudFromDivisor(m_model, value, index); return 0;
    case SetLatencyTimer:
        if ((value & 0xff) == 0)
            return LIBUSB_ERROR_PIPE;
        m_latency = value & 0xff;
        return 0;
    case GetLatencyTimer: return in ? answer({static_cast<unsigned char>(m_latency)}) : 0;
    case SetBitMode: {
        const Picoseconds at = std::max(now(), m_wireFree);
        m_outputs = value & 0xff;
        m_mode = static_cast<std::uint8_t>(value >> 8);
        drive(at);
        return 0;
    }
    case ReadPins: return in ? answer({pins()}) : 0;
    case PollModemStatus: return in ? answer({0x01, 0x60}) : 0;
    case ReadEeprom: return in ? answer({0xff, 0xff}) : 0;
    case ModemControl:
    case FlowControl:
    case SetData:
    case SetEventChar:
    case SetErrorChar: return 0;
    default:
        std::fprintf(stderr, "emulate: %s has no vendor request 0x%02x\n", m_model.name, request);
        return LIBUSB_ERROR_PIPE;
    }
}

int FtdiChip::bulkOut(const unsigned char* data, int length)
{
    const bool bitBang = m_mode == static_cast<std::uint8_t>(Mode::AsyncBitBang) ||
                         m_mode == static_cast<std::uint8_t>(Mode::SyncBitBang);
    if (!bitBang) {
        // The UART sends them on TXD as serial characters: no W_CLK moves, nothing for the card.
        return length;
    }
    const Picoseconds start = now();
    Picoseconds arrival = start;
    for (int offset = 0; offset < length; offset += m_model.maxPacket) {
        const int size = std::min(m_model.maxPacket, length - offset);
        arrival += m_model.packetTime;
        // A packet waits until the buffer has room for it.
        const int over = static_cast<int>(m_buffered.size()) + size - m_model.fifoBytes;
        if (over > 0)
            arrival = std::max(arrival, m_buffered[static_cast<std::size_t>(over - 1)]);
        while (!m_buffered.empty() && m_buffered.front() <= arrival)
            m_buffered.pop_front();
        for (int i = 0; i < size; ++i) {
            if (m_mode == static_cast<std::uint8_t>(Mode::SyncBitBang)) {
                // Each state is read back into the receive buffer; full, it holds the pins.
                if (m_readBack >= m_model.readBackBytes)
                    return LIBUSB_ERROR_TIMEOUT;
                ++m_readBack;
            }
            const Picoseconds at = std::max(arrival, m_wireFree);
            m_latch = data[offset + i];
            drive(at);
            m_wireFree = at + tick();
            m_buffered.push_back(at);
        }
    }
    // The transfer is done when its last packet is in the buffer.
    const Picoseconds wait = arrival - now();
    if (wait > 0)
        std::this_thread::sleep_for(std::chrono::nanoseconds(wait / 1000));
    return length;
}

int FtdiChip::bulkIn(unsigned char* data, int length)
{
    if (length < 2)
        return 0;
    data[0] = 0x01;
    data[1] = 0x60;
    const int size = std::min(length - 2, m_readBack);
    std::fill_n(data + 2, size, pins());
    m_readBack -= size;
    return size + 2;
}

void FtdiChip::unplug(Picoseconds at)
{
    m_card.set(at, 0, 0);
}

} // namespace orvane::devices

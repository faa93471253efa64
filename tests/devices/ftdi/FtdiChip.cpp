// SPDX-License-Identifier: GPL-3.0-or-later
#include "FtdiChip.h"

#include "tests/devices/card/Emulation.h"
#include "tests/devices/si5351/I2cTarget.h"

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
    if (m_mode == static_cast<std::uint8_t>(Mode::Mpsse)) {
        m_commands.insert(m_commands.end(), data, data + length);
        runMpsse(std::max(now() + m_model.packetTime, m_mpsseDone));
        return length;
    }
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
    if (m_mode == static_cast<std::uint8_t>(Mode::Mpsse)) {
        // What the commands read comes back once they have run.
        if (!m_mpsseIn.empty()) {
            const Picoseconds wait = m_mpsseDone - now();
            if (wait > 0)
                std::this_thread::sleep_for(std::chrono::nanoseconds(wait / 1000));
        }
        const int size = std::min(length - 2, static_cast<int>(m_mpsseIn.size()));
        std::copy_n(m_mpsseIn.begin(), size, data + 2);
        m_mpsseIn.erase(m_mpsseIn.begin(), m_mpsseIn.begin() + size);
        return size + 2;
    }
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

namespace orvane::devices {

namespace {
// The MPSSE commands the I2C master uses (FTDI AN_108).
enum Mpsse : std::uint8_t {
    SetLowByte = 0x80,
    ReadLowByte = 0x81,
    SetHighByte = 0x82,
    ReadHighByte = 0x83,
    LoopbackOn = 0x84,
    LoopbackOff = 0x85,
    SetDivisor = 0x86,
    SendImmediate = 0x87,
    DivideBy5Off = 0x8a,
    DivideBy5On = 0x8b,
    ThreePhaseOn = 0x8c,
    ThreePhaseOff = 0x8d,
    AdaptiveOn = 0x96,
    AdaptiveOff = 0x97,
    DriveZero = 0x9e,
    BadCommand = 0xfa,
};
// The fields of a shift command's opcode used here.
constexpr std::uint8_t kShiftBits = 0x02;
constexpr std::uint8_t kShiftWrite = 0x10;
constexpr std::uint8_t kShiftRead = 0x20;
constexpr std::uint8_t kShiftLsbFirst = 0x08;
constexpr std::uint8_t kScl = 0x01;
constexpr std::uint8_t kSdaOut = 0x02;
constexpr std::uint8_t kSdaIn = 0x04;

bool isShift(std::uint8_t op)
{
    return (op & 0xc0) == 0 && (op & (kShiftWrite | kShiftRead)) != 0;
}
} // namespace

Picoseconds FtdiChip::halfClock() const
{
    // The clock runs at base / ((1 + divisor) * 2): half a period is (1 + divisor) / base.
    const double base = m_divideBy5 ? 12e6 : 60e6;
    return static_cast<Picoseconds>((1.0 + m_clockDivisor) / base * 1e12);
}

std::size_t FtdiChip::mpsseCommandSize() const
{
    if (m_commands.empty())
        return 0;
    const std::uint8_t op = m_commands[0];
    std::size_t size = 1;
    if (isShift(op)) {
        if (op & kShiftBits)
            size = (op & kShiftWrite) ? 3 : 2;
        else if (m_commands.size() >= 3)
            size = 3 + ((op & kShiftWrite) ? (m_commands[1] | (m_commands[2] << 8)) + 1u : 0u);
        else
            return 0;
    } else if (op == SetLowByte || op == SetHighByte || op == SetDivisor || op == DriveZero) {
        size = 3;
    }
    return m_commands.size() >= size ? size : 0;
}

std::uint8_t FtdiChip::readLowByte() const
{
    // Outputs read back their own level; AD2 reads SDA as the bus has it.
    std::uint8_t pins = static_cast<std::uint8_t>((m_lowValue & m_lowDirection) | ~m_lowDirection);
    if (m_i2c) {
        pins = static_cast<std::uint8_t>(pins & ~(kScl | kSdaIn));
        pins |= (m_i2c->scl() ? kScl : 0) | (m_i2c->sda() ? kSdaIn : 0);
    }
    return pins;
}

void FtdiChip::driveLowByte(Picoseconds at)
{
    if (!m_i2c)
        return;
    // A pin is low only where it is an output at 0; an output at 1 is released with drive-zero
    // on, and high either way on a bus with pull-ups.
    const auto level = [&](std::uint8_t pin) {
        return !(m_lowDirection & pin) || (m_lowValue & pin);
    };
    m_i2c->set(at, level(kScl), level(kSdaOut));
}

bool FtdiChip::clockBit(Picoseconds& at, std::optional<bool> out)
{
    const Picoseconds half = halfClock();
    if (out)
        m_lowValue =
            static_cast<std::uint8_t>(*out ? (m_lowValue | kSdaOut) : (m_lowValue & ~kSdaOut));
    driveLowByte(at);
    if (m_threePhase)
        at += half; // data held a half period before the clock rises
    m_lowValue |= kScl;
    driveLowByte(at);
    const bool in = (readLowByte() & kSdaIn) != 0;
    at += half;
    m_lowValue = static_cast<std::uint8_t>(m_lowValue & ~kScl);
    driveLowByte(at);
    at += half;
    return in;
}

void FtdiChip::runMpsse(Picoseconds start)
{
    Picoseconds at = start;
    for (std::size_t size; (size = mpsseCommandSize()) != 0;) {
        const std::uint8_t* c = m_commands.data();
        const std::uint8_t op = c[0];
        if (isShift(op)) {
            const bool bits = op & kShiftBits;
            const int count = bits ? c[1] + 1 : (c[1] | (c[2] << 8)) + 1;
            const int bitCount = bits ? count : 8 * count;
            const std::uint8_t* out = (op & kShiftWrite) ? c + (bits ? 2 : 3) : nullptr;
            std::uint8_t in = 0;
            for (int i = 0; i < bitCount; ++i) {
                const int byte = i / 8;
                const int bit = (op & kShiftLsbFirst) ? i % 8 : 7 - i % 8;
                std::optional<bool> level;
                if (out)
                    level = ((out[byte] >> bit) & 1) != 0;
                const bool read = clockBit(at, level);
                in = static_cast<std::uint8_t>((op & kShiftLsbFirst) ? (in >> 1) | (read ? 0x80 : 0)
                                                                     : (in << 1) | (read ? 1 : 0));
                if ((op & kShiftRead) && (i % 8 == 7 || i == bitCount - 1)) {
                    m_mpsseIn.push_back(in);
                    in = 0;
                }
            }
        } else {
            switch (op) {
            case SetLowByte:
                // A pin-setting command is taken to hold the pins for half a clock period before
                // the next command runs: the repeats a master makes to stretch START and STOP
                // count as the clock setting says.
                m_lowValue = c[1];
                m_lowDirection = c[2];
                driveLowByte(at);
                at += halfClock();
                break;
            case SetHighByte: at += halfClock(); break;
            case ReadLowByte: m_mpsseIn.push_back(readLowByte()); break;
            case ReadHighByte: m_mpsseIn.push_back(0xff); break;
            case SetDivisor: m_clockDivisor = static_cast<std::uint16_t>(c[1] | (c[2] << 8)); break;
            case DivideBy5Off: m_divideBy5 = false; break;
            case DivideBy5On: m_divideBy5 = true; break;
            case ThreePhaseOn: m_threePhase = true; break;
            case ThreePhaseOff: m_threePhase = false; break;
            case DriveZero: // open drain: on a bus with pull-ups the levels are the same
            case LoopbackOn:
            case LoopbackOff:
            case SendImmediate:
            case AdaptiveOn:
            case AdaptiveOff: break;
            default:
                // The MPSSE answers a command it does not know with 0xFA and the command.
                m_mpsseIn.push_back(BadCommand);
                m_mpsseIn.push_back(op);
                break;
            }
        }
        m_commands.erase(m_commands.begin(),
                         m_commands.begin() + static_cast<std::ptrdiff_t>(size));
    }
    m_mpsseDone = at;
    m_wireFree = at;
}

} // namespace orvane::devices

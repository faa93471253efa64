// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/devices/card/CardDecoder.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace orvane::devices {

class I2cTarget;

// The two adapters the program supports, as their datasheets describe them.
struct FtdiModel {
    const char* name;        // "FT232R"
    std::uint16_t productId; // 0x6001, 0x6014
    std::uint16_t bcdDevice; // what libftdi tells the chip type by
    const char* product;     // the product string of a module as sold
    int fifoBytes;           // the transmit buffer: bytes from USB waiting for the pins
    int readBackBytes;       // the receive buffer, which synchronous bit-bang fills
    int maxPacket;           // bulk packet size: full speed 64, high speed 512
    Picoseconds packetTime;  // one bulk packet's time on a bus the adapter has to itself
    bool highSpeedClock;     // a 12 MHz baud clock besides the 3 MHz one (divisor bit 17)
};

extern const FtdiModel kFt232r;
extern const FtdiModel kFt232h;

// The baud rate an FT232R/FT232H divisor gives (value and index of SET_BAUDRATE): 3 MHz (12 MHz
// with bit 17 on an FT232H) divided by an integer and an eighths fraction, 0 and 1 standing for 3
// and 2 MBaud.
double baudFromDivisor(const FtdiModel& model, std::uint16_t value, std::uint16_t index);

// One FT232R or FT232H and the card on its pins: the vendor requests libftdi sends, and in
// asynchronous bit-bang mode every byte of a bulk write played out as a state of the eight pins,
// one each tick of the bit-bang clock, which the datasheets (and AN232R-01) put at 16 times the
// baud rate of the divisor. Bytes reach the chip a bulk packet at a time and wait in its transmit
// buffer; a write blocks while the buffer is full, as the chip NAKs the packets.
class FtdiChip {
public:
    FtdiChip(const FtdiModel& model, CardDecoder& card, const PinMap& wiring);

    // A control transfer: the bytes answered (IN) or taken (OUT), or a libusb error.
    int control(std::uint8_t requestType, std::uint8_t request, std::uint16_t value,
                std::uint16_t index, unsigned char* data, std::uint16_t length);
    // A bulk write: plays the bytes out and returns when the last one is in the buffer.
    int bulkOut(const unsigned char* data, int length);
    // A bulk read: the two modem status bytes, then what synchronous bit-bang read back.
    int bulkIn(unsigned char* data, int length);
    // The chip lost its supply: every pin floats, and the card sees its pull-downs.
    void unplug(Picoseconds at);
    // An I2C device on AD0 (SCL) and AD1 tied to AD2 (SDA), which the MPSSE drives.
    void attachI2c(I2cTarget* target) { m_i2c = target; }

    const FtdiModel& model() const { return m_model; }
    double statesPerSecond() const { return 16.0 * m_baud; }
    // When the last state written so far ends on the wire.
    Picoseconds wireFree() const { return m_wireFree; }

private:
    enum class Mode : std::uint8_t {
        Uart = 0x00,
        AsyncBitBang = 0x01,
        Mpsse = 0x02,
        SyncBitBang = 0x04
    };
    // The MPSSE's commands, as many as have arrived whole; the rest waits for the next write.
    void runMpsse(Picoseconds start);
    // How many bytes the command at the front needs, 0 while not all of them are here.
    std::size_t mpsseCommandSize() const;
    // ADBUS0..7 as the MPSSE leaves them, and the I2C lines they make.
    void driveLowByte(Picoseconds at);
    std::uint8_t readLowByte() const;
    Picoseconds halfClock() const;
    // One bit of a shift command: out on AD1 (when writing), SCL high, SDA read from AD2.
    bool clockBit(Picoseconds& at, std::optional<bool> out);
    void drive(Picoseconds at);
    // The levels of the eight pins, and which of them the chip drives (inputs float).
    std::uint8_t pins() const;
    std::uint8_t driven() const;
    Picoseconds tick() const;

    const FtdiModel& m_model;
    CardDecoder& m_card;
    PinMap m_wiring;
    std::uint8_t m_mode = 0;
    std::uint8_t m_outputs = 0;
    std::uint8_t m_latch = 0;
    double m_baud = 9600;
    int m_latency = 16;
    int m_readBack = 0;
    Picoseconds m_wireFree = 0;
    // When each byte still in the transmit buffer leaves it for the pins.
    std::deque<Picoseconds> m_buffered;

    I2cTarget* m_i2c = nullptr;
    std::vector<std::uint8_t> m_commands;
    std::deque<std::uint8_t> m_mpsseIn; // read back, waiting for a bulk read
    Picoseconds m_mpsseDone = 0;        // when the commands sent so far have run
    std::uint8_t m_lowValue = 0;
    std::uint8_t m_lowDirection = 0;
    bool m_divideBy5 = true;
    bool m_threePhase = false;
    std::uint16_t m_clockDivisor = 0;
};

} // namespace orvane::devices

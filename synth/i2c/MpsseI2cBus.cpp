// SPDX-License-Identifier: GPL-3.0-or-later
#include "MpsseI2cBus.h"

#include "synth/portio/UsbBusPath.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <ftdi.h>
#include <thread>

namespace orvane {

namespace {

// The USB vendor and product IDs that ftdi_usb_find_all searches for.
constexpr int kVendor = 0x0403;
constexpr int kFt232h = 0x6014;

// MPSSE commands (FTDI AN_108).
constexpr std::uint8_t kSetLowByte = 0x80;
constexpr std::uint8_t kReadLowByte = 0x81;
constexpr std::uint8_t kLoopbackOff = 0x85;
constexpr std::uint8_t kSetDivisor = 0x86;
constexpr std::uint8_t kSendImmediate = 0x87;
constexpr std::uint8_t kDivideBy5Off = 0x8a;
constexpr std::uint8_t kThreePhaseOn = 0x8c;
constexpr std::uint8_t kAdaptiveOff = 0x97;
constexpr std::uint8_t kDriveZero = 0x9e;
constexpr std::uint8_t kBytesOutFalling = 0x11; // MSB first, out on SCL's falling edge
constexpr std::uint8_t kBitsInRising = 0x22;    // MSB first, in on SCL's rising edge

// Low-byte pins: bit 0 drives SCL, bit 1 drives SDA, and bit 2 reads SDA back. The read-back needs
// AD1 and AD2 tied together, as the stuck-bus message says. Only SCL and SDA are outputs.
constexpr std::uint8_t kScl = 0x01;
constexpr std::uint8_t kSda = 0x02;
constexpr std::uint8_t kSdaIn = 0x04;
constexpr std::uint8_t kOutputs = kScl | kSda;

// 60 MHz / ((1 + divisor) * 2) is the MPSSE clock; three-phase clocking takes one and a half of
// its periods a bit, so SCL runs at 60 MHz / ((1 + divisor) * 3).
std::uint16_t divisorFor(int kiloHertz)
{
    // At 400 kHz, 60000 / 1200 - 1 = 49, so SCL is 60 MHz / (50 x 3) = 400 kHz. At 100 kHz the
    // divisor is 199, giving 60 MHz / 600. Only 100 and 400 reach here, because the constructor
    // clamps.
    return static_cast<std::uint16_t>(60'000 / (3 * kiloHertz) - 1);
}

// START and STOP steps are held by repeating them: each holds the lines for half an MPSSE clock
// period, and the bus's set-up and hold times (0.6 µs in fast mode, 4.7 µs in standard mode)
// need this many.
int repeatsFor(int kiloHertz)
{
    // At 400 kHz the half period is 50 / 60 = 0.83 us; 1.3 / 0.83 truncates to 1, plus 1 gives 2
    // repeats. At 100 kHz it is 3.33 us; 4.7 / 3.33 gives 1, so also 2. The added 1 rounds the
    // hold up.
    const double halfPeriodUs = (1.0 + divisorFor(kiloHertz)) / 60.0;
    const double holdUs = kiloHertz > 100 ? 1.3 : 4.7;
    return static_cast<int>(holdUs / halfPeriodUs) + 1;
}

// Each repeat is one low-byte set: the levels, then the direction mask keeping SCL and SDA as
// outputs.
void lines(std::vector<std::uint8_t>& commands, std::uint8_t levels, int times = 1)
{
    for (int i = 0; i < times; ++i)
        commands.insert(commands.end(), {kSetLowByte, levels, kOutputs});
}

} // namespace

std::vector<std::uint8_t> MpsseI2cBus::commandsFor(std::uint8_t address, std::uint8_t firstRegister,
                                                   std::span<const std::uint8_t> bytes,
                                                   int kiloHertz)
{
    const int hold = repeatsFor(kiloHertz);
    std::vector<std::uint8_t> c;
    // Both lines released, held for the bus-free time, and read back: a line held low is a
    // stuck bus, not a device that did not answer.
    lines(c, kScl | kSda, hold);
    // Its byte comes back first in the answer. write() requires SCL and the SDA read-back to be
    // high in it.
    c.push_back(kReadLowByte);
    // START: SDA falls while SCL is high, then SCL falls.
    lines(c, kScl, hold);
    lines(c, 0);
    // The 7-bit address shifted up with the write bit 0; for example, 0x60 becomes 0xC0.
    std::vector<std::uint8_t> frame{static_cast<std::uint8_t>(address << 1), firstRegister};
    frame.insert(frame.end(), bytes.begin(), bytes.end());
    for (const std::uint8_t byte : frame) {
        // The length field 0, 0 means one byte, so each byte is clocked out by its own command,
        // followed by its acknowledge read.
        c.insert(c.end(), {kBytesOutFalling, 0, 0, byte});
        // SDA released for the device's acknowledge, read in the ninth clock.
        lines(c, kSda);
        // One bit clocked in per byte sent. write() reads it from bit 0 of its answer byte, where
        // 1 means SDA stayed high and nothing acknowledged.
        c.insert(c.end(), {kBitsInRising, 0});
    }
    // STOP: SDA low, SCL rises, then SDA rises.
    lines(c, 0);
    lines(c, kScl, hold);
    lines(c, kScl | kSda, hold);
    // Asks the adapter to return what it has read at once, instead of holding it for the latency
    // timer.
    c.push_back(kSendImmediate);
    return c;
}

// Any speed but 100 runs at 400 kHz.
MpsseI2cBus::MpsseI2cBus(std::string device, int kiloHertz, I2cNotice notice)
    : m_device(std::move(device)), m_kiloHertz(kiloHertz == 100 ? 100 : 400),
      m_notice(std::move(notice))
{
}

MpsseI2cBus::~MpsseI2cBus()
{
    close();
    // Freed only after close(), which still uses the context.
    if (m_ftdi)
        ftdi_free(m_ftdi);
}

void MpsseI2cBus::close()
{
    // m_open guards the close, so fail() and the destructor may both call it.
    if (m_open)
        ftdi_usb_close(m_ftdi);
    m_open = false;
}

I2cResult MpsseI2cBus::fail(I2cResult result, const std::string& text)
{
    // Gone closes the adapter, so the next write runs open() again. Nack and BusFault keep it
    // open.
    if (result == I2cResult::Gone)
        close();
    if (m_told != result && m_notice)
        m_notice(text);
    m_told = result;
    return result;
}

I2cResult MpsseI2cBus::open()
{
    // The context is created once and kept across reopenings. Only the USB device is closed on
    // failure.
    if (!m_ftdi && !(m_ftdi = ftdi_new()))
        return fail(I2cResult::Gone, "The USB library could not be started.");
    std::string name = "FT232H";
    if (!m_device.empty())
        name.append(" ").append(m_device);
    ftdi_device_list* found = nullptr;
    // Zero means none found and a negative value means an error. The list is freed in both cases.
    if (ftdi_usb_find_all(m_ftdi, &found, kVendor, kFt232h) <= 0) {
        ftdi_list_free(&found);
        return fail(I2cResult::Gone, "No FT232H USB adapter is attached for the I2C bus: plug "
                                     "it in. Nothing was sent.");
    }
    int opened = -1;
    // Stops at the first device that opens. With no device named, any FT232H qualifies; otherwise
    // its serial string or USB bus path must equal the name.
    for (ftdi_device_list* d = found; d && opened != 0; d = d->next) {
        std::array<char, 64> serial{};
        const std::string path = usbBusPath(d->dev);
        ftdi_usb_get_strings(m_ftdi, d->dev, nullptr, 0, nullptr, 0, serial.data(),
                             static_cast<int>(serial.size()));
        if (m_device.empty() || m_device == serial.data() || m_device == path)
            opened = ftdi_usb_open_dev(m_ftdi, d->dev);
    }
    ftdi_list_free(&found);
    // opened holds the last attempt's result, or -1 if nothing matched. The three messages below
    // cover the specific results, and everything else is reported as not attached.
    if (opened == -5 || opened == -6)
        return fail(I2cResult::Gone, "The " + name +
                                         " is held by another program or by the serial driver "
                                         "ftdi_sio: close that program or unload the driver.");
    if (opened == -4)
        return fail(I2cResult::Gone, "No permission to use the " + name +
                                         ": install the udev rule 60-orvane-usb.rules.");
    if (opened != 0)
        return fail(I2cResult::Gone, "The " + name + " is not attached. Nothing was sent.");
    // Set before setup, so a failed setup's Gone closes the device it opened.
    m_open = true;
    const std::uint16_t divisor = divisorFor(m_kiloHertz);
    // Turns off divide-by-5 so the base is 60 MHz, turns off adaptive clocking, and turns on
    // three-phase clocking. It turns off loopback and makes the outputs and the read-back pin
    // drive only zeros. It sets the divisor low byte first and starts with both lines high.
    std::vector<std::uint8_t> setup{kDivideBy5Off,
                                    kAdaptiveOff,
                                    kThreePhaseOn,
                                    kLoopbackOff,
                                    kDriveZero,
                                    kOutputs | kSdaIn,
                                    0,
                                    kSetDivisor,
                                    static_cast<std::uint8_t>(divisor),
                                    static_cast<std::uint8_t>(divisor >> 8),
                                    kSetLowByte,
                                    kScl | kSda,
                                    kOutputs};
    // Resets the USB device and sets a 1 ms latency timer. It leaves and re-enters MPSSE mode and
    // clears both buffers before the setup commands. Any failure is Gone.
    if (ftdi_usb_reset(m_ftdi) < 0 || ftdi_set_latency_timer(m_ftdi, 1) < 0 ||
        ftdi_set_bitmode(m_ftdi, 0, BITMODE_RESET) < 0 ||
        ftdi_set_bitmode(m_ftdi, 0, BITMODE_MPSSE) < 0 || ftdi_tcioflush(m_ftdi) < 0 ||
        ftdi_write_data(m_ftdi, setup.data(), static_cast<int>(setup.size())) !=
            static_cast<int>(setup.size()))
        return fail(I2cResult::Gone, "The " + name + " could not be set up for I2C: " +
                                         ftdi_get_error_string(m_ftdi));
    return I2cResult::Sent;
}

I2cResult MpsseI2cBus::write(std::uint8_t address, std::uint8_t firstRegister,
                             std::span<const std::uint8_t> bytes)
{
    if (!m_open) {
        if (const I2cResult opened = open(); opened != I2cResult::Sent)
            return opened;
    }
    // The whole transfer, from idle check to STOP, goes out in one USB write.
    const auto commands = commandsFor(address, firstRegister, bytes, m_kiloHertz);
    const int size = static_cast<int>(commands.size());
    if (ftdi_write_data(m_ftdi, commands.data(), size) != size)
        return fail(I2cResult::Gone, "The FT232H went away (" +
                                         std::string(ftdi_get_error_string(m_ftdi)) +
                                         "). Nothing was sent; the next change is sent once the "
                                         "adapter is back.");
    // The lines' levels, then an acknowledge bit for the address, the pointer and each byte.
    const std::size_t expected = 1 + 2 + bytes.size();
    // One byte for the idle read, then one per acknowledge. For example, two data bytes give 1 + 2
    // + 2 = 5.
    std::vector<std::uint8_t> answer(expected);
    std::size_t got = 0;
    // Up to 1000 reads, with a 100 us sleep after each empty one, so silence is given up on after
    // at least about 0.1 s.
    for (int tries = 0; got < expected && tries < 1000; ++tries) {
        const int read =
            ftdi_read_data(m_ftdi, answer.data() + got, static_cast<int>(expected - got));
        if (read < 0)
            return fail(I2cResult::Gone, "The FT232H went away (" +
                                             std::string(ftdi_get_error_string(m_ftdi)) +
                                             "). Nothing was sent.");
        got += static_cast<std::size_t>(read);
        if (read == 0)
            std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    if (got < expected)
        return fail(I2cResult::BusFault, "The FT232H did not answer on the I2C bus in time.");
    // If SCL reads high, SDA must be the line held low; otherwise SCL is.
    if ((answer[0] & (kScl | kSdaIn)) != (kScl | kSdaIn))
        return fail(I2cResult::BusFault,
                    "The I2C bus on the FT232H is stuck: " +
                        std::string((answer[0] & kScl) ? "SDA" : "SCL") +
                        " is held low (a short, a missing pull-up, or AD1 and AD2 not tied "
                        "together). Nothing was sent.");
    // Any acknowledge bit at 1 means the device did not pull SDA low, whether for the address, the
    // pointer or a data byte. Each case is reported as nothing answering at the address.
    for (std::size_t i = 1; i < expected; ++i) {
        if (answer[i] & 1) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "0x%02X", address);
            return fail(I2cResult::Nack, "Nothing answers at I2C address " + std::string(hex) +
                                             " on the FT232H: check the synthesizer's supply and "
                                             "its SDA, SCL and ground wires. Nothing was sent.");
        }
    }
    // A success clears the remembered fault, so the next fault is reported.
    m_told = I2cResult::Sent;
    return I2cResult::Sent;
}

} // namespace orvane

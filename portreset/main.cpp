// SPDX-License-Identifier: GPL-3.0-or-later
// Trellin: run once at log-on so that a PC which powers up with pin 1 of its parallel ports high
// does not switch the daughtercard on before Orvane runs. Control value 1 drives pin 1 low on the
// two usual ports (LPT1 at 0x378, LPT2 at 0x278); LPT3 is left alone.
//
// On an I2C bus (an Si5351A) it switches the chip's CLK0 output off instead.
//
// A card left on is what the user must hear about: every port that could not be written is named
// on stderr with the reason (the journal, when systemd starts it), and the exit status says so.

#include "OrvaneVersion.h"
#include "synth/chips/Ad983x.h"
#include "synth/i2c/I2cBusFactory.h"
#include "synth/portio/PortIoFactory.h"
#include "synth/portio/SerialFrame.h"
#include "synth/si5351/Si5351Link.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Exit statuses, also listed in --help and in trellin(1).
constexpr int kAllCardsOff = 0;
constexpr int kPortNotReached = 1;
constexpr int kBadCommandLine = 2;

constexpr std::string_view kUsage = R"(Usage: trellin [--help] [--version]

Drives pin 1 of the parallel ports at 0x378 (LPT1) and 0x278 (LPT2) low, which
switches the supply of an Orvane daughtercard off; with a USB adapter or a GPIO
chip it drives the card's power pin low; on an I2C bus it switches the Si5351A's
output off. Run it once at log-on.

Environment:
  ORVANE_PORTIO      auto (the default) or ppdev: the kernel's /dev/parportN
                     (needs group lp); direct: ioperm/outb (needs root);
                     sim: the simulated card; ftdi: a USB adapter in
                     bit-bang mode; gpio: a GPIO chip (Raspberry Pi);
                     i2c: the Si5351A on /dev/i2c-1; mpsse: the Si5351A
                     on an FT232H's I2C bus
  ORVANE_PORT_DEVICE ftdi, mpsse: the adapter's serial number or bus path
                     (the first adapter found when unset); gpio: the chip
                     (gpiochip0 when unset); i2c: the bus node
  ORVANE_PORT_PINS   the pin map, e.g. power=3 (see orvane(1))
  ORVANE_DDS_CHIP    AD9833 or AD9834: first put the chip to sleep (reset,
                     clock and DAC off) on the card's serial lines, for a
                     module that is powered from elsewhere
  ORVANE_PORT_TRACE  append every write that went out to this file (a
                     Value Change Dump when it ends in .vcd)

Exit status: 0 both writes went out; 1 a port, the trace or this text could
not be written, or the pin map wires no power line (the reason is on stderr);
2 bad command line.
)";

struct UsualPort {
    std::uint16_t base;
    const char* name;
};
constexpr std::array kUsualPorts{UsualPort{0x378, "LPT1"}, UsualPort{0x278, "LPT2"}};

// The data-port bytes that put an AD9833 or AD9834 to sleep, from idle; none for the other chips
// (ORVANE_DDS_CHIP unset), whose supply switch is all there is.
std::vector<std::uint8_t> sleepWrites()
{
    const char* chip = std::getenv("ORVANE_DDS_CHIP");
    if (!chip || (std::string_view(chip) != "AD9833" && std::string_view(chip) != "AD9834"))
        return {};
    std::vector<std::uint8_t> writes{orvane::frameIdle(0, 0)};
    for (std::uint8_t value : orvane::frameWrites(orvane::ad983x::kAsleep, 0))
        writes.push_back(value);
    return writes;
}

// What --help and --version print; a text that did not reach its reader is a failure like any
// other (a full disk, a closed pipe).
int printed(std::string_view text)
{
    std::cout << text << std::flush;
    if (std::cout)
        return kAllCardsOff;
    std::cerr << "trellin: cannot write to standard output.\n";
    return kPortNotReached;
}

} // namespace

int main(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h")
            return printed(kUsage);
        if (argument == "--version")
            return printed("trellin " + std::string(orvane::kVersion) + "\n");
        std::cerr << "trellin: unknown argument '" << argument << "'\n"
                  << "Try 'trellin --help'.\n";
        return kBadCommandLine;
    }

    auto options = orvane::PortIoOptions::fromEnvironment();
    options.simulatorFallback = false;
    // Anything said is a failure: a port not reached, a trace that could not be written, or a pin
    // map without a power line, with which nothing here can switch the card off.
    bool toldOfAFault = false;
    const auto tell = [&](const std::string& text) {
        std::cerr << "trellin: " << text << '\n';
        toldOfAFault = true;
    };

    if (orvane::isI2cMode(options.mode)) {
        const auto bus = orvane::openI2cBus(options, tell);
        orvane::si5351::Si5351Link chip(*bus, {});
        if (chip.setOutput(false) != orvane::I2cResult::Sent) {
            std::cerr << "trellin: the Si5351A's output may still be on.\n";
            return kPortNotReached;
        }
        return toldOfAFault ? kPortNotReached : kAllCardsOff;
    }

    const auto port = orvane::openPortIo(options, tell);

    // On a USB adapter or a GPIO chip both writes reach the one card hung there, so a failure is
    // that card's, said once and by what it hangs on.
    const bool oneCard = orvane::isAdapterMode(options.mode);
    int status = kAllCardsOff;
    const std::vector<std::uint8_t> sleep = sleepWrites();
    for (const UsualPort& usual : kUsualPorts) {
        for (std::uint8_t value : sleep)
            port->out32(usual.base, value);
        port->out32(usual.base + 2, orvane::kControlCardOff);
        // A USB adapter sends at flush(); only then is it known whether the write went out.
        port->flush();
        if (port->wentOut())
            continue;
        status = kPortNotReached;
        if (oneCard) {
            std::cerr << "trellin: the card on the "
                      << (options.mode == "ftdi" ? "USB adapter" : "GPIO chip")
                      << " may still be on.\n";
            break;
        }
        char base[8];
        std::snprintf(base, sizeof base, "0x%X", usual.base);
        std::cerr << "trellin: a card on " << usual.name << " (" << base << ") may still be on.\n";
    }
    return toldOfAFault ? kPortNotReached : status;
}

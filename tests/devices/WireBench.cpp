// SPDX-License-Identifier: GPL-3.0-or-later
// Wire time per load: the program's own backend (ORVANE_PORTIO) loads `count` frequencies one
// event after another, each flushed as the event loop does, as fast as the device takes them.
// Run under scripts/emulate, the card's log then spaces the loads by what one load costs on that
// wire: for a USB adapter, its bit-bang clock with the buffer full; for ppdev and GPIO, the
// ioctls of this process. With ORVANE_PORTIO=i2c or mpsse the loads are 1 Hz steps of an
// Si5351A on that I2C bus, each one transfer. tests/devices/wire-bench runs it over each device
// and sums up.
//   wire_bench [count]

#include "synth/DoTheMath.h"
#include "synth/i2c/I2cBusFactory.h"
#include "synth/portio/PortIoFactory.h"
#include "synth/si5351/Si5351Link.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    using namespace orvane;
    const int count = argc > 1 ? std::atoi(argv[1]) : 500;
    const auto say = [](const std::string& text) {
        std::fprintf(stderr, "wire_bench: %s\n", text.c_str());
    };
    const PortIoOptions options = PortIoOptions::fromEnvironment();
    if (isI2cMode(options.mode)) {
        const auto bus = openI2cBus(options, say);
        si5351::Si5351Link chip(*bus, {});
        for (int i = 0; i < count; ++i)
            chip.tune((7000000 + i) * std::int64_t{1000}, 25'000'000'000);
        return chip.setOutput(false) == I2cResult::Sent ? 0 : 1;
    }
    const auto port = openPortIo(options, say);
    const SynthConfig config;
    PortLink link(*port, config);
    link.setBand(1);
    link.writeControl(0);
    port->flush();
    for (int i = 0; i < count; ++i) {
        updateVfo(7000000 + i, 0, 0, config, link);
        port->flush();
    }
    link.writeControl(1);
    port->flush();
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Wire time per load: the program's own backend (ORVANE_PORTIO) loads `count` frequencies one
// event after another, each flushed as the event loop does, as fast as the device takes them.
// Run under scripts/emulate, the card's log then spaces the loads by what one load costs on that
// wire: for a USB adapter, its bit-bang clock with the buffer full; for ppdev and GPIO, the
// ioctls of this process. tests/devices/wire-bench runs it over each device and sums up.
//   wire_bench [count]

#include "synth/DoTheMath.h"
#include "synth/portio/PortIoFactory.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    using namespace orvane;
    const int count = argc > 1 ? std::atoi(argv[1]) : 500;
    const auto port = openPortIo(PortIoOptions::fromEnvironment(), [](const std::string& text) {
        std::fprintf(stderr, "wire_bench: %s\n", text.c_str());
    });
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

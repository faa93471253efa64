// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>

namespace orvane::crash {

// Whatever kills the program (a fault, an abort), the card must not be left switched on. On a
// fatal signal the two writes that switch it off (control bit 0 set, then the data latch cleared,
// as at every shutdown) go out with nothing but system calls on every way to the port that can
// take them inside a signal handler: a claimed parallel port (ppdev), direct port I/O and the
// port traces, which are all a simulated card has. Then the process dies of the signal as it
// would have. A USB adapter (libusb) or GPIO lines (libgpiod) cannot be driven from a handler
// without risking a deadlock; they keep their last state.

// The port base the card hangs on, noted with every write; forgotten after the run's last word.
void noteCardPort(std::uint16_t base);
void forgetCardPort();

// One way to the port, as a signal handler may use it: `write` makes only async-signal-safe
// calls and reads nothing but the sink itself.
struct Sink {
    using Write = void (*)(const Sink& sink, std::uint16_t port, std::uint8_t value);
    Write write = nullptr;
    int fd = -1;
    std::uint16_t base = 0; // the port a parallel-port sink serves
    long long startNs = 0;  // a trace's time origin, on the monotonic clock
};

// Registers a sink; the handle for removeSink(), or -1 when every place is taken.
int addSink(const Sink& sink);
void removeSink(int handle);

// Installs the handler for SIGSEGV, SIGBUS, SIGABRT, SIGFPE and SIGILL.
void switchCardOffOnFatalSignals();

// For the sinks' write functions: async-signal-safe pieces.
long long monotonicNs();
// Writes `value` in decimal at `out` (room for 20 digits); the number of characters.
std::size_t formatDecimal(char* out, unsigned long long value);
void writeAll(int fd, const char* text, std::size_t size);

} // namespace orvane::crash

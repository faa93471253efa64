// SPDX-License-Identifier: GPL-3.0-or-later
#include "CrashSwitchOff.h"

#include "PortIo.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <mutex>
#include <unistd.h>

namespace orvane::crash {

namespace {

constexpr int kNoPort = -1;
std::atomic<int> g_cardBase{kNoPort};

struct Slot {
    std::atomic<bool> used{false};
    Sink sink;
};
// A handful: the backend in use (or one just replaced) and the trace.
std::array<Slot, 8> g_slots;
std::mutex g_slotsChanging; // never taken by the handler

void onFatalSignal(int signal)
{
    const int base = g_cardBase.load();
    if (base != kNoPort) {
        const PortWrite off[] = {
            {static_cast<std::uint16_t>(base + 2), kControlCardOff},
            {static_cast<std::uint16_t>(base), 0},
        };
        for (const PortWrite& write : off)
            for (const Slot& slot : g_slots)
                if (slot.used.load(std::memory_order_acquire))
                    slot.sink.write(slot.sink, write.port, write.value);
    }
    // The handler was reset to the default as it was entered: the process now ends of the
    // signal, with the exit status and core dump it would have had.
    ::raise(signal);
}

} // namespace

void noteCardPort(std::uint16_t base)
{
    // The control register at base + 2 must be addressable too.
    g_cardBase.store(base <= 0xfffd ? base : kNoPort, std::memory_order_relaxed);
}

void forgetCardPort()
{
    g_cardBase.store(kNoPort);
}

int addSink(const Sink& sink)
{
    const std::lock_guard lock(g_slotsChanging);
    for (std::size_t i = 0; i < g_slots.size(); ++i) {
        if (g_slots[i].used.load())
            continue;
        g_slots[i].sink = sink;
        g_slots[i].used.store(true, std::memory_order_release);
        return static_cast<int>(i);
    }
    return -1;
}

void removeSink(int handle)
{
    if (handle < 0 || handle >= static_cast<int>(g_slots.size()))
        return;
    const std::lock_guard lock(g_slotsChanging);
    g_slots[static_cast<std::size_t>(handle)].used.store(false);
}

void switchCardOffOnFatalSignals()
{
    struct sigaction action = {};
    action.sa_handler = onFatalSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND | SA_NODEFER;
    for (int signal : {SIGSEGV, SIGBUS, SIGABRT, SIGFPE, SIGILL})
        ::sigaction(signal, &action, nullptr);
}

long long monotonicNs()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

std::size_t formatDecimal(char* out, unsigned long long value)
{
    char reversed[20];
    std::size_t n = 0;
    do {
        reversed[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    for (std::size_t i = 0; i < n; ++i)
        out[i] = reversed[n - 1 - i];
    return n;
}

void writeAll(int fd, const char* text, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, text, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        text += n;
        size -= static_cast<std::size_t>(n);
    }
}

} // namespace orvane::crash

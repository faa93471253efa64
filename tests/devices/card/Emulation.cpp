// SPDX-License-Identifier: GPL-3.0-or-later
#include "Emulation.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <mutex>
#include <unistd.h>

namespace orvane::devices {

namespace {

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

Picoseconds monotonic()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return (Picoseconds{now.tv_sec} * 1000000000 + now.tv_nsec) * 1000;
}

Picoseconds epoch()
{
    static const Picoseconds start = [] {
        const std::string text = environment("ORVANE_EMULATE_EPOCH_NS");
        return text.empty() ? monotonic() : std::atoll(text.c_str()) * Picoseconds{1000};
    }();
    return start;
}

} // namespace

Fault faultAsked()
{
    const std::string kind = environment("ORVANE_EMULATE_FAULT");
    if (kind == "nodevice")
        return Fault::NoDevice;
    if (kind == "busy")
        return Fault::Busy;
    if (kind == "nopermission")
        return Fault::NoPermission;
    if (kind == "unplug")
        return Fault::Unplug;
    if (kind == "nack")
        return Fault::Nack;
    if (kind == "buslow")
        return Fault::BusHeldLow;
    return Fault::None;
}

PinMap wiring(const PinMap& asBuilt, int highestPin)
{
    const std::string text = environment("ORVANE_EMULATE_PINS");
    if (text.empty())
        return asBuilt;
    if (const auto map = parsePinMap(text, asBuilt, highestPin))
        return *map;
    std::fprintf(stderr, "emulate: ORVANE_EMULATE_PINS=%s is no pin map; the card is wired %s\n",
                 text.c_str(), pinMapText(asBuilt).c_str());
    return asBuilt;
}

ChipKind chipAsked()
{
    const std::string name = environment("ORVANE_EMULATE_CHIP");
    for (const auto& [chip, text] :
         {std::pair{ChipKind::AD9851, "AD9851"}, std::pair{ChipKind::AD9833, "AD9833"},
          std::pair{ChipKind::AD9834, "AD9834"}}) {
        if (name == text)
            return chip;
    }
    return ChipKind::AD9850;
}

std::optional<double> referenceAsked()
{
    const std::string text = environment("ORVANE_EMULATE_REFERENCE_HZ");
    char* end = nullptr;
    const double hertz = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !std::isfinite(hertz) || !(hertz > 0))
        return std::nullopt;
    return hertz;
}

CardDecoder::Tell toTheLog()
{
    return [](Picoseconds at, const std::string& event) { record(at, event); };
}

DeviceFaults::DeviceFaults(const std::string& absent) : m_fault(faultAsked())
{
    if (m_fault == Fault::NoDevice)
        record(now(), absent);
}

bool DeviceFaults::present()
{
    constexpr Picoseconds kAway = Picoseconds{500} * 1000000000;
    if (m_unpluggedAt >= 0 && now() - m_unpluggedAt >= kAway) {
        m_unpluggedAt = -1;
        record(now(), "fault plugged in again");
        if (pluggedIn)
            pluggedIn();
    }
    return m_fault != Fault::NoDevice && m_unpluggedAt < 0;
}

bool DeviceFaults::unplugsAt(int nth)
{
    if (m_fault != Fault::Unplug || ++m_writes != nth)
        return false;
    m_fault = Fault::None; // once a run
    m_unpluggedAt = now();
    record(m_unpluggedAt, "fault unplugged");
    return true;
}

void DeviceFaults::tellOnce(const std::string& event)
{
    if (m_told.insert(event).second)
        record(now(), event);
}

Picoseconds now()
{
    // The epoch first: without ORVANE_EMULATE_EPOCH_NS it is taken at this first call, and a
    // clock read before it would put the first event before the epoch, where an unplugged
    // device would never be seen to come back.
    const Picoseconds start = epoch();
    return monotonic() - start;
}

void record(Picoseconds at, const std::string& event)
{
    static std::mutex lock;
    const std::lock_guard<std::mutex> hold(lock);
    static const int fd = [] {
        const std::string path = environment("ORVANE_EMULATE_LOG");
        return path.empty() ? 2
                            : ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    }();
    const std::string line = std::to_string(at / 1000000) + " " + event + "\n";
    if (fd >= 0 && ::write(fd, line.data(), line.size()) < 0)
        std::perror("emulate: log");
}

} // namespace orvane::devices

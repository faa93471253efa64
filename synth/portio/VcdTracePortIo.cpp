// SPDX-License-Identifier: GPL-3.0-or-later
#include "VcdTracePortIo.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <string_view>

namespace orvane {

namespace {

struct VcdLine {
    char id;
    std::string_view name;
};
// Bit n of the line mask, in the order of the data latch, then the supply.
constexpr std::array<VcdLine, 8> kLines{{{'!', "DATA"},
                                         {'"', "W_CLK"},
                                         {'#', "FQ_UD"},
                                         {'$', "BAND1"},
                                         {'%', "BAND2"},
                                         {'&', "BAND3"},
                                         {'\'', "BAND4"},
                                         {'(', "POWER"}}};
constexpr std::uint8_t kPowerLine = 0x80;

std::string header()
{
    char date[64] = "";
    const std::time_t now = std::time(nullptr);
    std::strftime(date, sizeof date, "%Y-%m-%d %H:%M:%S %z", std::localtime(&now));
    std::string text = "$date " + std::string(date) + " $end\n";
    text += "$version Orvane port trace $end\n$timescale 1ns $end\n$scope module card $end\n";
    for (const VcdLine& line : kLines)
        text += "$var wire 1 " + std::string(1, line.id) + ' ' + std::string(line.name) + " $end\n";
    text += "$upscope $end\n$enddefinitions $end\n#0\n";
    // The card is off and every line low until the first write says otherwise.
    for (const VcdLine& line : kLines)
        text += std::string("0") + line.id + '\n';
    return text;
}

// A write as a time and the levels it sets, from inside a signal handler. Every line the
// register drives is given, changed or not, since the handler cannot know the lines before it.
void vcdCrashWrite(const crash::Sink& sink, std::uint16_t port, std::uint8_t value)
{
    char text[64] = "#";
    std::size_t n = 1;
    n += crash::formatDecimal(text + n,
                              static_cast<unsigned long long>(crash::monotonicNs() - sink.startNs));
    text[n++] = '\n';
    const auto level = [&](bool high, char id) {
        text[n++] = high ? '1' : '0';
        text[n++] = id;
        text[n++] = '\n';
    };
    switch (portRegisterOf(port)) {
    case PortRegister::Data:
        for (std::size_t bit = 0; bit < 7; ++bit)
            level((value >> bit) & 1, kLines[bit].id);
        break;
    case PortRegister::Control: level((value & kControlCardOff) == 0, kLines[7].id); break;
    case PortRegister::Status:
    case PortRegister::Unused: return;
    }
    crash::writeAll(sink.fd, text, n);
}

} // namespace

VcdTracePortIo::VcdTracePortIo(std::unique_ptr<PortIo> inner, const std::string& path,
                               const PortNotice& notice)
    : TraceTee(std::move(inner), path, TraceFile::Mode::Replace, notice),
      m_start(std::chrono::steady_clock::now())
{
    file().append(header());
    traceCrashes(
        vcdCrashWrite,
        std::chrono::duration_cast<std::chrono::nanoseconds>(m_start.time_since_epoch()).count());
}

void VcdTracePortIo::trace(std::uint16_t port, std::uint8_t value)
{
    switch (portRegisterOf(port)) {
    case PortRegister::Data:
        record(static_cast<std::uint8_t>((m_lines & kPowerLine) | (value & kCardDataLines)));
        break;
    case PortRegister::Control:
        // Control bit 0 drives the supply pin inverted: 1 switches the card off.
        record(static_cast<std::uint8_t>((m_lines & kCardDataLines) |
                                         ((value & kControlCardOff) ? 0 : kPowerLine)));
        break;
    case PortRegister::Status:
    case PortRegister::Unused: break;
    }
}

void VcdTracePortIo::record(std::uint8_t lines)
{
    const long long now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                              std::chrono::steady_clock::now() - m_start)
                              .count();
    m_lastNs = std::max(now, m_lastNs + 1);
    std::string text = '#' + std::to_string(m_lastNs) + '\n';
    for (std::size_t bit = 0; bit < kLines.size(); ++bit) {
        const bool level = (lines >> bit) & 1;
        if (level != static_cast<bool>((m_lines >> bit) & 1))
            text += std::string(level ? "1" : "0") + kLines[bit].id + '\n';
    }
    m_lines = lines;
    file().append(text);
}

} // namespace orvane

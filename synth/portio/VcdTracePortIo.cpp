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

} // namespace

VcdTracePortIo::VcdTracePortIo(std::unique_ptr<PortIo> inner, const std::string& path,
                               const PortNotice& notice)
    : TraceTee(std::move(inner), path, TraceFile::Mode::Replace, notice),
      m_start(std::chrono::steady_clock::now())
{
    file().append(header());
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

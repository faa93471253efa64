// SPDX-License-Identifier: GPL-3.0-or-later
#include "FreqCalFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace orvane {

namespace {

constexpr std::size_t kFields = 8;

std::vector<std::string_view> fieldsOf(std::string_view line)
{
    std::vector<std::string_view> fields;
    std::size_t at = 0;
    while (true) {
        at = line.find_first_not_of(" \t\r", at);
        if (at == std::string_view::npos)
            return fields;
        const std::size_t end = std::min(line.find_first_of(" \t\r", at), line.size());
        fields.push_back(line.substr(at, end - at));
        at = end;
    }
}

template <typename T> std::optional<T> number(std::string_view text)
{
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(value))
            return std::nullopt;
    return value;
}

// hhmmss or hh:mm:ss (hhmm from older versions).
bool isUtc(std::string_view text)
{
    const auto digits = [](std::string_view part) {
        return !part.empty() &&
               std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (text.size() == 8 && text[2] == ':' && text[5] == ':')
        return digits(text.substr(0, 2)) && digits(text.substr(3, 2)) && digits(text.substr(6));
    return (text.size() == 4 || text.size() == 6) && digits(text);
}

struct Measurement {
    int kHz = 0;
    bool calibration = false;
    double offsetHz = 0;
};

std::optional<Measurement> measurement(std::string_view line)
{
    const auto f = fieldsOf(line);
    if (f.size() != kFields || !isUtc(f[0]))
        return std::nullopt;
    const auto kHz = number<int>(f[1]);
    const auto cal = number<int>(f[2]);
    const auto expected = number<int>(f[3]);
    const auto audio = number<double>(f[4]);
    if (!kHz || *kHz <= 0 || !cal || (*cal != 0 && *cal != 1) || !expected || !audio)
        return std::nullopt;
    for (std::size_t i = 5; i < kFields; ++i)
        if (!number<double>(f[i]))
            return std::nullopt;
    return Measurement{*kHz, *cal == 1, *audio - *expected};
}

} // namespace

FreqCalReading readFreqCal(std::string_view text)
{
    FreqCalReading reading;
    struct Sum {
        int kHz;
        double offsets = 0;
        int count = 0;
    };
    std::vector<Sum> sums;
    std::size_t lineNumber = 0;
    bool anyLine = false;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        const bool last = end == std::string_view::npos;
        text = last ? std::string_view{} : text.substr(end + 1);
        ++lineNumber;
        if (fieldsOf(line).empty())
            continue;
        anyLine = true;
        const auto m = measurement(line);
        if (!m) {
            reading.error = last ? "The file ends in the middle of a measurement (line " +
                                       std::to_string(lineNumber) + "): it was cut short."
                                 : "Line " + std::to_string(lineNumber) +
                                       " is not a FreqCal measurement (UTC, kHz, CAL, offset, "
                                       "audio frequency, DF, level, S/N): this is not a "
                                       "WSJT-X fmt.all file.";
            return reading;
        }
        if (!m->calibration)
            continue;
        auto it =
            std::find_if(sums.begin(), sums.end(), [&](const Sum& s) { return s.kHz == m->kHz; });
        if (it == sums.end())
            it = sums.insert(sums.end(), Sum{m->kHz});
        it->offsets += m->offsetHz;
        ++it->count;
    }
    if (!anyLine) {
        reading.error = "The file is empty.";
        return reading;
    }
    if (sums.size() < 2) {
        reading.error = "The file holds " + std::to_string(sums.size()) + " station" +
                        (sums.size() == 1 ? "" : "s") +
                        " marked for calibration; a slope needs at least two.";
        return reading;
    }
    for (const Sum& s : sums)
        reading.stations.push_back({s.kHz / 1000.0, s.offsets / s.count, s.count});
    return reading;
}

std::vector<double> FreqCalReading::dialsMHz() const
{
    std::vector<double> dials;
    for (const FreqCalStation& station : stations)
        dials.push_back(station.dialMHz);
    return dials;
}

std::vector<double> FreqCalReading::offsetsHz() const
{
    std::vector<double> offsets;
    for (const FreqCalStation& station : stations)
        offsets.push_back(station.offsetHz);
    return offsets;
}

} // namespace orvane

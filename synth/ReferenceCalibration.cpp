// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReferenceCalibration.h"

#include <cmath>
#include <cstdio>

namespace orvane {

namespace {
constexpr int kPllFactor = 6;
} // namespace

int referenceFactor(const SynthConfig& config)
{
    return config.controlPrefix == kPrefixX6 ? kPllFactor : 1;
}

double nominalReferenceHz(const SynthConfig& config)
{
    return static_cast<double>(config.refClockMHz) * 1e6 / referenceFactor(config);
}

double tuningClockMHz(const SynthConfig& config)
{
    if (!config.measuredReferenceMilliHz)
        return static_cast<double>(config.refClockMHz);
    return static_cast<double>(*config.measuredReferenceMilliHz) * referenceFactor(config) / 1e9;
}

double referenceErrorPpm(double measuredHz, double nominalHz)
{
    return (measuredHz - nominalHz) / nominalHz * 1e6;
}

bool plausibleReference(double measuredHz, double nominalHz)
{
    return std::isfinite(measuredHz) && measuredHz > 0 && nominalHz > 0 &&
           std::abs(referenceErrorPpm(measuredHz, nominalHz)) <= kMostReferenceErrorPpm;
}

std::optional<std::int64_t> parseMilliHertz(std::string_view text)
{
    // Whole hertz up to a few GHz fit many times over; more digits than that are not a clock.
    constexpr std::size_t kMostWholeDigits = 12;
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    const auto digitsOnly = [](std::string_view part) {
        for (char c : part)
            if (c < '0' || c > '9')
                return false;
        return true;
    };
    if (whole.empty() || whole.size() > kMostWholeDigits || !digitsOnly(whole) ||
        fraction.size() > 3 || !digitsOnly(fraction) ||
        (point != std::string_view::npos && fraction.empty()))
        return std::nullopt;
    std::int64_t milli = 0;
    for (char c : whole)
        milli = milli * 10 + (c - '0');
    for (std::size_t i = 0; i < 3; ++i)
        milli = milli * 10 + (i < fraction.size() ? fraction[i] - '0' : 0);
    return milli;
}

std::string formatMilliHertz(std::int64_t milliHz)
{
    char text[32];
    std::snprintf(text, sizeof text, "%lld.%03lld", static_cast<long long>(milliHz / 1000),
                  static_cast<long long>(milliHz % 1000));
    return text;
}

std::int64_t toMilliHertz(double hertz)
{
    return std::llround(hertz * 1000.0);
}

double referenceFromOutput(double outputHz, std::uint32_t tuningWord, int factor)
{
    return outputHz * kTwoPow32 / (static_cast<double>(tuningWord) * factor);
}

double referenceFromSlope(double inUseHz, double slopePpm)
{
    return inUseHz * (1.0 - slopePpm * 1e-6);
}

} // namespace orvane

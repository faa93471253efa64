// SPDX-License-Identifier: GPL-3.0-or-later
#include "Acceleration.h"

#include <array>
#include <cctype>
#include <span>
#include <string>

namespace orvane {

namespace {

// From this speed on (detents a second), a detent is worth `factor` steps.
struct Gear {
    double from;
    int factor;
};

// A slow, careful turn always moves by the step; a spin of the knob covers ground. The gentle
// curve doubles at a brisk turn; the fast one reaches a hundred kilohertz a second on the 1 kHz
// step when the knob is spun.
constexpr std::array kGentle{Gear{15, 2}, Gear{40, 3}, Gear{80, 5}};
constexpr std::array kFast{Gear{10, 2}, Gear{25, 5}, Gear{50, 10}, Gear{90, 25}};

int factorFrom(std::span<const Gear> gears, double detentsPerSecond)
{
    int factor = 1;
    for (const Gear& gear : gears)
        if (detentsPerSecond >= gear.from)
            factor = gear.factor;
    return factor;
}

constexpr std::array<std::string_view, 3> kCurveNames{"off", "gentle", "fast"};

} // namespace

int accelerationFactor(Acceleration acceleration, double detentsPerSecond)
{
    switch (acceleration) {
    case Acceleration::Gentle: return factorFrom(kGentle, detentsPerSecond);
    case Acceleration::Fast: return factorFrom(kFast, detentsPerSecond);
    case Acceleration::Off: break;
    }
    return 1;
}

std::string_view accelerationName(Acceleration acceleration)
{
    return kCurveNames[static_cast<std::size_t>(acceleration)];
}

std::optional<Acceleration> parseAcceleration(std::string_view text)
{
    std::string lower;
    for (const char c : text)
        if (!std::isspace(static_cast<unsigned char>(c)))
            lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (std::size_t i = 0; i < kCurveNames.size(); ++i)
        if (lower == kCurveNames[i])
            return static_cast<Acceleration>(i);
    return std::nullopt;
}

} // namespace orvane

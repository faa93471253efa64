// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

namespace orvane {

// How much faster a knob tunes when it is turned faster.
enum class Acceleration { Off, Gentle, Fast };

// The steps one detent is worth at a turning speed of `detentsPerSecond` (0 for a detent after a
// pause or a change of direction): 1 when the knob is turned slowly or acceleration is off.
int accelerationFactor(Acceleration acceleration, double detentsPerSecond);

// The stored names: "off", "gentle", "fast"; any other text is none of them.
std::string_view accelerationName(Acceleration acceleration);
std::optional<Acceleration> parseAcceleration(std::string_view text);

} // namespace orvane

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SynthConfig.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvane {

// A measured reference further than this from the nominal clock is a misreading, not a crystal.
inline constexpr double kMostReferenceErrorPpm = 1000.0;

// 6 when the AD9851's multiplier is on in the word the chip gets, else 1.
int referenceFactor(const SynthConfig& config);

// The oscillator the nominal clock stands for, in hertz (the AD9851's 6x taken out).
double nominalReferenceHz(const SynthConfig& config);

// The clock the tuning word is worked out for: the measured reference times the 6x when there is
// one, else the nominal clock widened from its single, bit for bit what it has always been.
double tuningClockMHz(const SynthConfig& config);

// The measured reference's error against the nominal one, in parts per million.
double referenceErrorPpm(double measuredHz, double nominalHz);

// Whether `measuredHz` can be the oscillator behind `nominalHz`: a finite number above 0 within
// kMostReferenceErrorPpm of it.
bool plausibleReference(double measuredHz, double nominalHz);

// The stored text form, decimal hertz to the millihertz: "125005912.500". Only digits, at most
// one point and at most three decimals are read; anything else is nullopt.
std::optional<std::int64_t> parseMilliHertz(std::string_view text);
std::string formatMilliHertz(std::int64_t milliHz);
std::int64_t toMilliHertz(double hertz);

// The oscillator that made `outputHz` (as a counter read it, or a station it was zero-beat
// with) from the tuning word that was loaded: exact, whatever clock the word was worked out for.
double referenceFromOutput(double outputHz, std::uint32_t tuningWord, int factor);

// The reference a FreqCal slope says the card has, from the one the words were worked out for
// while measuring. WSJT-X's offset is the audio frequency measured less the one expected, so a
// card running high puts every station low by its error: a slope of B ppm is a reference B ppm
// below the one in use.
double referenceFromSlope(double inUseHz, double slopePpm);

} // namespace orvane

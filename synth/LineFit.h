// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <span>
#include <vector>

namespace orvane {

// The straight line y = intercept + slope x that fits a set of points best in the least-squares
// sense, with the standard errors of both from the scatter about it (none for two points, which
// the line passes through exactly) and what is left of each point.
struct LineFit {
    double intercept = 0;
    double slope = 0;
    double interceptError = 0;
    double slopeError = 0;
    double rms = 0; // the scatter about the line, n - 2 degrees of freedom
    std::vector<double> residuals;
};

// Nullopt for fewer than two points or when every x is the same.
std::optional<LineFit> fitLine(std::span<const double> x, std::span<const double> y);

} // namespace orvane

// SPDX-License-Identifier: GPL-3.0-or-later
#include "LineFit.h"

#include <cmath>

namespace orvane {

std::optional<LineFit> fitLine(std::span<const double> x, std::span<const double> y)
{
    const std::size_t n = x.size();
    if (n < 2 || y.size() != n)
        return std::nullopt;
    // About the means, so that points far from 0 (stations at 20 MHz, offsets of a few hertz)
    // lose no digits to the sums.
    double meanX = 0;
    double meanY = 0;
    for (std::size_t i = 0; i < n; ++i) {
        meanX += x[i];
        meanY += y[i];
    }
    meanX /= n;
    meanY /= n;
    double sxx = 0;
    double sxy = 0;
    for (std::size_t i = 0; i < n; ++i) {
        sxx += (x[i] - meanX) * (x[i] - meanX);
        sxy += (x[i] - meanX) * (y[i] - meanY);
    }
    if (!(sxx > 0))
        return std::nullopt;

    LineFit fit;
    fit.slope = sxy / sxx;
    fit.intercept = meanY - fit.slope * meanX;
    double squares = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double r = y[i] - (fit.intercept + fit.slope * x[i]);
        fit.residuals.push_back(r);
        squares += r * r;
    }
    if (n > 2) {
        fit.rms = std::sqrt(squares / static_cast<double>(n - 2));
        fit.slopeError = fit.rms / std::sqrt(sxx);
        fit.interceptError = fit.rms * std::sqrt(1.0 / n + meanX * meanX / sxx);
    }
    return fit;
}

} // namespace orvane

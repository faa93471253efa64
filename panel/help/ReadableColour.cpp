// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReadableColour.h"

#include <algorithm>
#include <cmath>

namespace orvane {

namespace {

// Relative luminance as WCAG 2 defines it: each sRGB channel is brought to linear light and
// weighted, green most, so black gives 0 and white 1.
double relativeLuminance(const QColor& colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

// Moves each channel a `share` of the way from `from` to `to` in sRGB values, not in linear light;
// 0 gives `from`, 0.5 the midpoint.
QColor mix(const QColor& from, const QColor& to, double share)
{
    const auto channel = [share](double a, double b) { return a + (b - a) * share; };
    return QColor::fromRgbF(static_cast<float>(channel(from.redF(), to.redF())),
                            static_cast<float>(channel(from.greenF(), to.greenF())),
                            static_cast<float>(channel(from.blueF(), to.blueF())));
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    // The lighter over the darker, each plus 0.05: white on black is 1.05 / 0.05 = 21, and any
    // colour on itself is 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor& wanted, const QColor& background, double minimum)
{
    const QColor white(Qt::white);
    const QColor black(Qt::black);
    const QColor away =
        contrastRatio(white, background) > contrastRatio(black, background) ? white : black;
    constexpr int kSteps = 50;
    // Step 0 is `wanted` itself, so a colour that already reads comes back unchanged; each later
    // step mixes 2% more, up to 98%, before pure `away` is the fallback.
    for (int step = 0; step < kSteps; ++step) {
        const QColor candidate = mix(wanted, away, static_cast<double>(step) / kSteps);
        if (contrastRatio(candidate, background) >= minimum)
            return candidate.toRgb();
    }
    return away;
}

} // namespace orvane

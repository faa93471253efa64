// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

namespace orvane {

// WCAG 2 contrast between two colours, 1 (none) to 21 (black on white).
double contrastRatio(const QColor& a, const QColor& b);

// `wanted` where it already reads on `background`; otherwise mixed toward white (on a dark
// background) or black (on a light one) just far enough to reach `minimum`, so the colour keeps
// its hue: blue stays a blue, only lighter or darker.
QColor readableOn(const QColor& wanted, const QColor& background, double minimum = 4.5);

} // namespace orvane

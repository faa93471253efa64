// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

namespace orvane {

// Window layouts are given in twips, 1440 to the inch: 15 to a pixel at 96 pixels per inch.
// Qt's logical pixels carry the screen's scaling from there.
inline constexpr int kTwipsPerPixel = 15;

// To the nearest pixel, halves away from zero. Divides before rounding, so that no stored value,
// however large, can overflow on the way.
constexpr int twipsToPixels(int twips)
{
    constexpr int kHalf = (kTwipsPerPixel + 1) / 2;
    const int rest = twips % kTwipsPerPixel; // carries the sign of twips
    return twips / kTwipsPerPixel + (rest >= kHalf ? 1 : rest <= -kHalf ? -1 : 0);
}

inline QRect twipsRect(int left, int top, int width, int height)
{
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

} // namespace orvane

// SPDX-License-Identifier: GPL-3.0-or-later
#include "OnScreen.h"

#include <algorithm>

namespace orvane {

namespace {

// How much of the title bar must show for the window to count as reachable: enough to grab
// with the mouse.
constexpr int kGripWidth = 64;
constexpr int kGripHeight = 16;

bool grabbable(const QRect& frame, const QRect& screen)
{
    const QRect titleBar(frame.left(), frame.top(), frame.width(),
                         std::min(frame.height(), kGripHeight));
    const QRect seen = titleBar.intersected(screen);
    return seen.width() >= std::min(kGripWidth, frame.width()) &&
           seen.height() == titleBar.height();
}

// Squared distance from a point to a rectangle, 0 inside it; in 64 bits, since a stored
// position can be far off.
long long distanceSquared(const QPoint& p, const QRect& r)
{
    const long long dx = p.x() < r.left()    ? r.left() - p.x()
                         : p.x() > r.right() ? p.x() - r.right()
                                             : 0;
    const long long dy = p.y() < r.top()      ? r.top() - p.y()
                         : p.y() > r.bottom() ? p.y() - r.bottom()
                                              : 0;
    return dx * dx + dy * dy;
}

// The edge that shows `length` pixels starting at `at` inside [low, low + room), or `low`
// when it does not fit.
int clampEdge(int at, int length, int low, int room)
{
    return std::max(low, std::min(at, low + room - length));
}

} // namespace

QPoint placeOnScreen(const QRect& frame, const QList<QRect>& screens)
{
    if (screens.isEmpty() || std::any_of(screens.begin(), screens.end(), [&](const QRect& screen) {
            return grabbable(frame, screen);
        }))
        return frame.topLeft();
    const QPoint centre(frame.left() + frame.width() / 2, frame.top() + frame.height() / 2);
    const QRect nearest =
        *std::min_element(screens.begin(), screens.end(), [&](const QRect& a, const QRect& b) {
            return distanceSquared(centre, a) < distanceSquared(centre, b);
        });
    return {clampEdge(frame.left(), frame.width(), nearest.left(), nearest.width()),
            clampEdge(frame.top(), frame.height(), nearest.top(), nearest.height())};
}

} // namespace orvane

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

namespace orvane {

// Where to put a window whose frame would be `frame` so that a person can see it and grab it:
// where it is when a piece of its top edge (the title bar) lies on one of `screens`; otherwise
// on the screen nearest to it, moved no further than it takes to show it whole (its top left
// corner when it is larger than the screen). With no screen at all, where it is.
QPoint placeOnScreen(const QRect& frame, const QList<QRect>& screens);

} // namespace orvane

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace orvane {

// The mouse button a key was pressed with, as the panel's handlers count them. Other is the
// middle button or any further one.
enum class MouseButton { Left = 1, Right = 2, Other = 4 };

} // namespace orvane

#pragma once

namespace orvane {

// The mouse button a key was pressed with, as the panel's handlers count them.
enum class MouseButton { Left = 1, Right = 2 };

} // namespace orvane

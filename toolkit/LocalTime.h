// SPDX-License-Identifier: LGPL-3.0-or-later
#pragma once

namespace orvane {

// A date and time of day on the computer's local clock, as a clock display shows it.
struct LocalTime {
    int year = 2000;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

} // namespace orvane

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// One station of a FreqCal run: the dial frequency it was measured at and the mean of how far
// its carrier was heard from where it should have been (measured audio frequency less the
// expected one), over the measurements taken there.
struct FreqCalStation {
    double dialMHz = 0;
    double offsetHz = 0;
    int measurements = 0;
};

struct FreqCalReading {
    std::vector<FreqCalStation> stations;
    std::string error; // empty when the file could be used
    bool ok() const { return error.empty(); }
    // The points of the offset-against-frequency line, station by station.
    std::vector<double> dialsMHz() const;
    std::vector<double> offsetsHz() const;
};

// The measurement file WSJT-X's FreqCal mode writes (fmt.all): one measurement a line,
// "UTC kHz CAL offset audio DF level S/N", the stations one after another. Measurements marked
// CAL 0 are left out, as WSJT-X's own fit leaves them out. A file that is empty, ends in the
// middle of a line, holds a line of another kind or fewer than two stations is refused with a
// sentence saying why.
FreqCalReading readFreqCal(std::string_view text);

} // namespace orvane

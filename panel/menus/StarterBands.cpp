// SPDX-License-Identifier: GPL-3.0-or-later
#include "StarterBands.h"

namespace orvane {

// The slot becomes the band number, narrowed to 16 bits, and every other field keeps BandConfig's
// default.
BandConfig starterBandRecord(const StarterBand& band, int slot)
{
    BandConfig record;
    record.bandNumber = static_cast<std::int16_t>(slot);
    record.bandName = padBandName(band.name);
    record.startFreq = band.start;
    record.endFreq = band.end;
    return record;
}

} // namespace orvane

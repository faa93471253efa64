// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes in a band file read into a band, and a band written and read back is the same band.

#include "bands/BandConfig.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const orvane::BandConfig band = orvane::decodeBandRecord({data, size});
    if (band.bandName.size() != orvane::BandConfig::kNameLength)
        std::abort();
    const orvane::BandRecord record = orvane::encodeBandRecord(band);
    if (orvane::decodeBandRecord(record) != band)
        std::abort();
    // The first 120 bytes are the record byte for byte.
    for (std::size_t i = 0; i < std::min(size, record.size()); ++i)
        if (record[i] != data[i])
            std::abort();
    return 0;
}

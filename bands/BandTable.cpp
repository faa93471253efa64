// SPDX-License-Identifier: GPL-3.0-or-later
#include "BandTable.h"

#include "BandFiles.h"
#include "files/SafeSave.h"

namespace orvane {

std::filesystem::path BandTable::bandFilePath(int n) const
{
    return orvane::bandFilePath(m_folder, n);
}

// What saves killed half-way left beside a band file goes before the file is read. The first read
// clears it for every band in one look at the folder, as the panel reads all fifteen at its start;
// a band read again later is looked for again, as another copy of the program may have been
// killed saving it meanwhile.
void BandTable::removeLeftovers(int n)
{
    const auto index = static_cast<std::size_t>(n - 1);
    if (m_read.none()) {
        std::vector<std::filesystem::path> every;
        for (int k = 1; k <= kSlots; ++k)
            every.push_back(bandFilePath(k));
        files::removeLeftoverTemporaries(every);
    } else if (m_read[index]) {
        files::removeLeftoverTemporaries(bandFilePath(n));
    }
    m_read.set(index);
}

std::string BandTable::readBandFile(int n)
{
    std::string error;
    removeLeftovers(n);
    slot(n) = orvane::readBandFile(bandFilePath(n), &error);
    return error;
}

std::string BandTable::writeBandFile(int n) const
{
    return orvane::writeBandFile(bandFilePath(n), slot(n));
}

std::string BandTable::storeCell(int n, int k, std::int32_t hertz)
{
    const auto change = [&](BandConfig& onDisk) {
        // A file gone (or emptied) under us gets the band back rather than a lone cell.
        if (!onDisk.presentAtStart())
            onDisk = slot(n);
        onDisk.memCell(k) = hertz;
    };
    return orvane::updateBandFile(bandFilePath(n), change, slot(n));
}

std::string BandTable::deleteBand(int n)
{
    return replaceSlot(n, BandConfig{});
}

std::string BandTable::replaceSlot(int n, const BandConfig& band)
{
    // The table keeps what the file keeps: a failed write leaves both as they were.
    const BandConfig previous = slot(n);
    slot(n) = band;
    std::string error = writeBandFile(n);
    if (!error.empty())
        slot(n) = previous;
    return error;
}

} // namespace orvane

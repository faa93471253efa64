// SPDX-License-Identifier: GPL-3.0-or-later
#include "BandFiles.h"

#include "files/ReadFile.h"
#include "files/SafeSave.h"

#include <cstdlib>
#include <vector>

namespace orvane {

namespace fs = std::filesystem;

fs::path defaultBandFolder()
{
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return fs::path(data) / "Orvane";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/Orvane";
}

fs::path bandFilePath(const fs::path& folder, int slot)
{
    return folder / ("APP" + std::to_string(slot) + ".dat");
}

namespace {

// A band file holds its record and, from older programs, perhaps more after it, which a save
// keeps; nothing near this size is a band file.
constexpr std::size_t kMaxBandFileSize = 64 * 1024;

std::vector<std::uint8_t> readAll(const fs::path& file, std::string* error)
{
    files::FileRead read = files::readFile(file, kMaxBandFileSize);
    if (read.outcome == files::FileRead::Outcome::Unreadable && error)
        *error = read.error;
    return {read.bytes.begin(), read.bytes.end()};
}

} // namespace

BandConfig readBandFile(const fs::path& file, std::string* error)
{
    return decodeBandRecord(readAll(file, error));
}

std::string writeBandFile(const fs::path& file, const BandConfig& band)
{
    BandConfig saved;
    return updateBandFile(
        file, [&](BandConfig& onDisk) { onDisk = band; }, saved);
}

std::string updateBandFile(const fs::path& file, const std::function<void(BandConfig&)>& change,
                           BandConfig& band)
{
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);

    std::string readError;
    std::vector<std::uint8_t> contents = readAll(file, &readError);
    if (!readError.empty())
        return readError; // never replace a file whose tail we could not keep
    BandConfig record = decodeBandRecord(contents);
    change(record);
    contents.resize(std::max(contents.size(), BandConfig::kRecordSize));
    const BandRecord bytes = encodeBandRecord(record);
    std::copy(bytes.begin(), bytes.end(), contents.begin());

    std::string error = files::saveFile(
        file, std::string_view(reinterpret_cast<const char*>(contents.data()), contents.size()));
    if (error.empty())
        band = record;
    return error;
}

} // namespace orvane

// SPDX-License-Identifier: LGPL-3.0-or-later
#include "segdisplay/styles/StyleLibrary.h"

#include "files/ReadFile.h"
#include "files/SafeSave.h"

namespace glintar::styles {

namespace {

// A style with a background picture takes some kilobytes; a library is a few hundred of them.
constexpr std::size_t kMaxStyleFileSize = 64 << 20;

bool save(const std::filesystem::path& file, const std::vector<std::string>& records)
{
    return orvane::files::saveFile(file, buildStyleFile(records)).empty();
}

std::vector<std::string> recordsOf(const StyleFileContents& contents)
{
    std::vector<std::string> records;
    for (const StoredStyle& style : contents.styles)
        records.push_back(style.bytes);
    return records;
}

} // namespace

bool copyStyleFile(const std::filesystem::path& from, const std::filesystem::path& to)
{
    const orvane::files::FileRead read = orvane::files::readFile(from, kMaxStyleFileSize);
    return read.outcome == orvane::files::FileRead::Outcome::Read &&
           orvane::files::saveFile(to, read.bytes).empty();
}

StyleFileContents salvageStyleFile(std::string_view file)
{
    if (file.substr(0, kHeaderSize) != fileHeader())
        return {FileState::Unrecognised, {}, 0, {}};
    // Records follow each other with nothing between them, so after a damaged one the next
    // cannot be found: the good ones are those in front of it.
    const std::string_view body = file.substr(kHeaderSize);
    RecordScan scan = scanRecords(body);
    const std::size_t damaged = body.size() - scan.bytesRead;
    if (damaged == 0)
        return {FileState::Ok, std::move(scan.styles), 0, {}};
    // Without one good style there is nothing to show: it is no style file then.
    if (scan.styles.empty())
        return {FileState::Unrecognised, {}, 0, {}};
    return {FileState::Damaged, std::move(scan.styles), damaged, {}};
}

StyleFileContents readStyleFile(const std::filesystem::path& file)
{
    orvane::files::FileRead read = orvane::files::readFile(file, kMaxStyleFileSize);
    switch (read.outcome) {
    case orvane::files::FileRead::Outcome::Missing: return {FileState::Missing, {}, 0, {}};
    case orvane::files::FileRead::Outcome::Unreadable:
        return {FileState::Unrecognised, {}, 0, read.error};
    case orvane::files::FileRead::Outcome::Read: break;
    }
    return salvageStyleFile(read.bytes);
}

bool exportStyle(const std::filesystem::path& file, const StyleRecord& style)
{
    return save(file, {encodeRecord(style)});
}

StyleLibrary::StyleLibrary(const std::filesystem::path& folder) : m_path(folder / kFileName)
{
    // What a save killed half-way left beside the library goes when the library is next opened.
    orvane::files::removeLeftoverTemporaries(m_path);
}

bool StyleLibrary::exists() const
{
    std::error_code error;
    return std::filesystem::exists(m_path, error);
}

StyleFileContents StyleLibrary::read() const
{
    return readStyleFile(m_path);
}

WriteResult StyleLibrary::append(std::string_view record)
{
    const StyleFileContents contents = read();
    if (contents.state != FileState::Ok && contents.state != FileState::Missing)
        return WriteResult::Unrecognised;
    std::vector<std::string> records = recordsOf(contents);
    records.emplace_back(record);
    return save(m_path, records) ? WriteResult::Done : WriteResult::Failed;
}

template <class Edit> WriteResult StyleLibrary::rewrite(std::size_t index, Edit edit)
{
    const StyleFileContents contents = read();
    if (contents.state != FileState::Ok)
        return WriteResult::Unrecognised;
    if (index >= contents.styles.size())
        return WriteResult::NoSuchStyle;
    std::vector<std::string> records;
    for (std::size_t i = 0; i < contents.styles.size(); ++i)
        edit(records, i == index, contents.styles[i].bytes);
    return save(m_path, records) ? WriteResult::Done : WriteResult::Failed;
}

WriteResult StyleLibrary::replace(std::size_t index, const StyleRecord& style)
{
    return rewrite(index,
                   [&](std::vector<std::string>& records, bool selected, const std::string& bytes) {
                       records.push_back(selected ? encodeRecord(style) : bytes);
                   });
}

WriteResult StyleLibrary::remove(std::size_t index)
{
    return rewrite(index,
                   [](std::vector<std::string>& records, bool selected, const std::string& bytes) {
                       if (!selected)
                           records.push_back(bytes);
                   });
}

} // namespace glintar::styles

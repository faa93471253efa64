// SPDX-License-Identifier: LGPL-3.0-or-later
#pragma once

// The style library file and the single-style files exported from it, on disk. Every operation
// opens, reads or writes and closes its files before it returns. Every change, an added style
// too, replaces the whole file through the program's one safe save, so a crash, a kill or a full
// disk leaves either the old library or the new one, never a half-written one.

#include "segdisplay/styles/StyleFile.h"

#include <filesystem>

namespace glintar::styles {

enum class FileState {
    Ok,
    Missing,
    Unrecognised, // no style file: wrong header, no readable style, or no file at all
    Damaged,      // good styles, then bytes that are no style (a cut or corrupt record)
};

struct StyleFileContents {
    FileState state = FileState::Missing;
    // Every style when Ok; the good ones in front of the damage when Damaged.
    std::vector<StoredStyle> styles;
    // Damaged: how many bytes at the end of the file hold no readable style.
    std::size_t damagedBytes = 0;
    // Unrecognised because the file could not be read: why.
    std::string error;
};

enum class WriteResult {
    Done,
    Unrecognised, // the existing file is not a style file: it is left as it is
    NoSuchStyle,
    Failed, // the file system refused; the old file is untouched
};

StyleFileContents readStyleFile(const std::filesystem::path& file);
// The same for bytes already read.
StyleFileContents salvageStyleFile(std::string_view file);

// A file holding the header and this one style, replacing whatever the file held.
bool exportStyle(const std::filesystem::path& file, const StyleRecord& style);

// Copies the style file `from` to `to` byte for byte through the checked save; false when `from`
// cannot be read or `to` cannot be written.
bool copyStyleFile(const std::filesystem::path& from, const std::filesystem::path& to);

class StyleLibrary {
public:
    static constexpr const char* kFileName = "Glintar.varnok";

    // The library "Glintar.varnok" in `folder`.
    explicit StyleLibrary(const std::filesystem::path& folder);

    const std::filesystem::path& path() const { return m_path; }
    bool exists() const;
    StyleFileContents read() const;

    // Adds a style at the end, creating the library with its header when it does not exist.
    // Only a library read whole is written: a damaged or unrecognised one is left as it is, so
    // nothing in it is lost before it is mended.
    // `record` is the style's bytes as encodeRecord gives them or as another file held them.
    WriteResult append(std::string_view record);
    // The style at `index` replaced by `style`; the others keep their bytes.
    WriteResult replace(std::size_t index, const StyleRecord& style);
    WriteResult remove(std::size_t index);

private:
    template <class Edit> WriteResult rewrite(std::size_t index, Edit edit);

    std::filesystem::path m_path;
};

} // namespace glintar::styles

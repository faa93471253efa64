// SPDX-License-Identifier: LGPL-3.0-or-later
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace orvane::files {

struct FileRead {
    enum class Outcome {
        Read,      // `bytes` holds the whole file
        Missing,   // nothing at the path (a dangling symbolic link counts as nothing)
        Unreadable // something is there that cannot be read as the file; `error` says why
    };
    Outcome outcome = Outcome::Missing;
    std::string bytes;
    std::string error;
};

// Reads a regular file of at most `maxBytes` bytes. Whatever else the path names (a folder, a
// FIFO, a device, a socket, a symbolic-link loop) or a file larger than the format can hold is
// Unreadable, and the read never blocks on it nor reads more than `maxBytes` + 1 bytes.
FileRead readFile(const std::filesystem::path& file, std::size_t maxBytes);

} // namespace orvane::files

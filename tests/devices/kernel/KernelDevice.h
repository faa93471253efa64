// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A device of the kernel's, emulated inside the process: the C library calls that reach its
// device node, its files under /proc and /sys and the directory that lists it are caught
// (Interpose.cpp, loaded with LD_PRELOAD) and handed to the one device the library was built
// with; every other call goes to the C library untouched.

#include <cstddef>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace orvane::devices {

struct DirectoryEntry {
    std::string name;
    unsigned char type; // DT_CHR, DT_DIR...
};

class KernelDevice {
public:
    virtual ~KernelDevice() = default;
    // Opens a path the device owns: a file descriptor, or minus the errno. Nothing when the path
    // is not the device's.
    virtual std::optional<int> open(const std::string& path) = 0;
    // What the device makes of an ioctl on one of its descriptors (minus the errno on failure);
    // nothing for a descriptor that is not its.
    virtual std::optional<int> ioctl(int fd, unsigned long request, void* argument) = 0;
    virtual void closed(int fd) = 0;
    // What a read of one of its descriptors gives (bytes read, or minus the errno); nothing to
    // read the descriptor as the file it is.
    virtual std::optional<long> read(int /*fd*/, void* /*buffer*/, std::size_t /*size*/)
    {
        return std::nullopt;
    }
    // The status of a path the device owns; nothing for any other.
    virtual std::optional<struct stat> status(const std::string& path) = 0;
    // What the device adds to the listing of `directory`.
    virtual std::vector<DirectoryEntry> entries(const std::string& directory) = 0;
};

// The device of this library.
KernelDevice& emulatedDevice();

// A descriptor of an anonymous file holding `contents`, read from its start: how the device
// answers for a file of /proc or /sys, and the descriptor it hands out for its node.
int memoryFile(const std::string& contents = {});

} // namespace orvane::devices

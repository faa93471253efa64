// SPDX-License-Identifier: LGPL-3.0-or-later
#include "ReadFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvane::files {

namespace {

FileRead unreadable(const std::filesystem::path& file, const std::string& why)
{
    return {FileRead::Outcome::Unreadable, {}, file.string() + " cannot be read: " + why};
}

std::string kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return "it is a folder, not a file";
    if (S_ISFIFO(mode))
        return "it is a pipe, not a file";
    if (S_ISSOCK(mode))
        return "it is a socket, not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "it is a device, not a file";
    return "it is not a regular file";
}

class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

} // namespace

FileRead readFile(const std::filesystem::path& file, std::size_t maxBytes)
{
    // O_NONBLOCK: opening a FIFO with no writer must not wait for one. The type is checked on
    // the opened descriptor, so a file swapped between a check and the open cannot slip by.
    const Descriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) {
        // Nothing there, also when a folder on the way is not one.
        if (errno == ENOENT || errno == ENOTDIR)
            return {};
        const int openError = errno;
        // A socket cannot be opened at all; say what it is rather than the bare error.
        struct stat about {};
        if (::stat(file.c_str(), &about) == 0 && !S_ISREG(about.st_mode))
            return unreadable(file, kindOf(about.st_mode));
        return unreadable(file, std::strerror(openError));
    }
    struct stat about {};
    if (::fstat(fd.get(), &about) != 0)
        return unreadable(file, std::strerror(errno));
    if (!S_ISREG(about.st_mode))
        return unreadable(file, kindOf(about.st_mode));

    // Read to the end rather than trusting the size: the file may grow or shrink meanwhile.
    FileRead result{FileRead::Outcome::Read, {}, {}};
    char chunk[8192];
    for (;;) {
        const ssize_t n = ::read(fd.get(), chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return unreadable(file, std::strerror(errno));
        if (n == 0)
            return result;
        result.bytes.append(chunk, static_cast<std::size_t>(n));
        if (result.bytes.size() > maxBytes)
            return unreadable(file, "it is larger than " + std::to_string(maxBytes) +
                                        " bytes, more than it can hold");
    }
}

} // namespace orvane::files

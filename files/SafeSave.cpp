// SPDX-License-Identifier: LGPL-3.0-or-later
#include "SafeSave.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace orvane::files {

namespace fs = std::filesystem;

namespace {

// Same limit as the kernel's path resolution.
constexpr int kMaxLinkHops = 40;

std::string refusal(const fs::path& file, const std::string& why)
{
    return "Cannot write " + file.string() + ": " + why + ".";
}

std::string errnoText(int error)
{
    return std::strerror(error);
}

// Why another user could have put what is at `entry` there, or empty when only we (or the
// superuser) could: a folder others may write without the sticky bit lets anyone swap its
// entries, and a link or file owned by another user is that user's to point or fill.
std::string plantedBy(const fs::path& entry, const struct stat* about)
{
    const fs::path folder = entry.parent_path().empty() ? fs::path(".") : entry.parent_path();
    struct stat holder {};
    if (::stat(folder.c_str(), &holder) == 0 && (holder.st_mode & S_ISVTX) == 0 &&
        ((holder.st_mode & S_IWOTH) != 0 ||
         ((holder.st_mode & S_IWGRP) != 0 && holder.st_gid != ::getegid())))
        return "its folder " + folder.string() + " can be written by others";
    if (about && about->st_uid != ::geteuid())
        return std::string(S_ISLNK(about->st_mode) ? "it is a link" : "it is a file") +
               " owned by another user";
    return {};
}

// The file a save of `file` really replaces: symbolic links followed to their target, which
// need not exist yet. Empty when the links cannot be followed or another user could have placed
// one of them or the file (`why` says why).
fs::path saveTarget(const fs::path& file, std::string& why)
{
    fs::path target = file;
    for (int hops = 0;; ++hops) {
        struct stat about {};
        const bool exists = ::lstat(target.c_str(), &about) == 0;
        if (!exists && errno != ENOENT) {
            why = errnoText(errno);
            return {};
        }
        why = plantedBy(target, exists ? &about : nullptr);
        if (!why.empty())
            return {};
        if (!exists || !S_ISLNK(about.st_mode))
            return target;
        if (hops == kMaxLinkHops) {
            why = errnoText(ELOOP);
            return {};
        }
        std::error_code error;
        const fs::path link = fs::read_symlink(target, error);
        if (error) {
            why = error.message();
            return {};
        }
        target = link.is_absolute() ? link : target.parent_path() / link;
    }
}

std::string temporaryPrefix(const fs::path& target)
{
    return "." + target.filename().string() + ".save-";
}

// Creates a new, uniquely named file beside `target`. New files get the usual permissions (the
// umask applies); a replaced file's own are set later.
int createTemporary(const fs::path& target, fs::path& temporary)
{
    static std::mt19937 random{std::random_device{}()};
    constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = temporaryPrefix(target);
        for (int i = 0; i < 6; ++i)
            name += kLetters[random() % kLetters.size()];
        temporary = target.parent_path() / name;
        const int fd =
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Makes the rename itself durable. Some file systems cannot flush a folder; the file's contents
// are on disk by then either way, so that is not a failed save.
void flushFolder(const fs::path& folder)
{
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

std::string saveFile(const fs::path& file, std::string_view bytes)
{
    std::string why;
    const fs::path target = saveTarget(file, why);
    if (target.empty())
        return refusal(file, why);

    struct stat existing {};
    const bool replacing = ::stat(target.c_str(), &existing) == 0;
    if (replacing) {
        if (!S_ISREG(existing.st_mode))
            return refusal(file, "it is not a regular file");
        // Checked on the mode bits, not only with access(): the superuser may write anything,
        // but a file its owner made read-only is still not to be replaced.
        if ((existing.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0)
            return refusal(file, "it is read-only");
    }

    fs::path temporary;
    const int fd = createTemporary(target, temporary);
    if (fd < 0)
        return refusal(file, errnoText(errno));

    int error = 0;
    if (!writeAll(fd, bytes))
        error = errno;
    else if (replacing && ::fchmod(fd, existing.st_mode & 07777) != 0)
        error = errno;
    else if (replacing && (existing.st_uid != ::geteuid() || existing.st_gid != ::getegid()) &&
             ::fchown(fd, existing.st_uid, existing.st_gid) != 0)
        error = errno;
    else if (::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        return refusal(file, errnoText(error));
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const int renameError = errno;
        ::unlink(temporary.c_str());
        return refusal(file, errnoText(renameError));
    }
    flushFolder(target.parent_path());
    return {};
}

void removeLeftoverTemporaries(const fs::path& file)
{
    removeLeftoverTemporaries(std::vector{file});
}

void removeLeftoverTemporaries(const std::vector<fs::path>& files)
{
    // The temporaries' prefixes by the folder they are made in, beside each file's target.
    std::map<fs::path, std::vector<std::string>> prefixes;
    for (const fs::path& file : files) {
        std::string why;
        const fs::path target = saveTarget(file, why);
        if (!target.empty())
            prefixes[target.parent_path()].push_back(temporaryPrefix(target));
    }
    for (const auto& [folder, ofFolder] : prefixes) {
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(folder, error)) {
            const std::string name = entry.path().filename().string();
            if (std::ranges::any_of(ofFolder, [&](const std::string& prefix) {
                    return name.size() == prefix.size() + 6 && name.starts_with(prefix);
                }))
                fs::remove(entry.path(), error);
        }
    }
}

} // namespace orvane::files

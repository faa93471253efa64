// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Runs a piece of a test with a tiny, private file system mounted on a folder, so that a full
// disk is a real one. The piece runs in a child process with a mount namespace of its own (and a
// user namespace when not root), so nothing is mounted for anyone else and the mount goes away
// with the child.

#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace orvane::test {

enum class TinyFileSystemRun { Passed, Failed, Unavailable };

// `body` returns an empty text when its checks held, else what went wrong (printed on stderr).
inline TinyFileSystemRun onTinyFileSystem(const std::filesystem::path& folder, int kibibytes,
                                          const std::function<std::string()>& body)
{
    constexpr int kUnavailable = 77;
    const pid_t child = ::fork();
    if (child < 0)
        return TinyFileSystemRun::Unavailable;
    if (child == 0) {
        const uid_t uid = ::geteuid();
        const gid_t gid = ::getegid();
        if (uid == 0) {
            if (::unshare(CLONE_NEWNS) != 0)
                ::_exit(kUnavailable);
        } else {
            if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
                ::_exit(kUnavailable);
            const auto put = [](const char* file, const std::string& text) {
                const int fd = ::open(file, O_WRONLY);
                const bool ok = fd >= 0 && ::write(fd, text.data(), text.size()) ==
                                               static_cast<ssize_t>(text.size());
                if (fd >= 0)
                    ::close(fd);
                return ok;
            };
            if (!put("/proc/self/setgroups", "deny") ||
                !put("/proc/self/uid_map",
                     std::to_string(uid) + " " + std::to_string(uid) + " 1") ||
                !put("/proc/self/gid_map", std::to_string(gid) + " " + std::to_string(gid) + " 1"))
                ::_exit(kUnavailable);
        }
        const std::string size = "size=" + std::to_string(kibibytes) + "k";
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", folder.c_str(), "tmpfs", 0, size.c_str()) != 0)
            ::_exit(kUnavailable);
        const std::string failure = body();
        if (!failure.empty())
            ::write(2, (failure + "\n").data(), failure.size() + 1);
        ::_exit(failure.empty() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == kUnavailable)
        return TinyFileSystemRun::Unavailable;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? TinyFileSystemRun::Passed
                                                         : TinyFileSystemRun::Failed;
}

// Fills the file system holding `folder` to the last byte.
inline void fillUp(const std::filesystem::path& folder)
{
    const int fd = ::open((folder / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const std::string block(4096, 'x');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    const std::string byte(1, 'x');
    while (::write(fd, byte.data(), 1) > 0) {
    }
    ::close(fd);
}

} // namespace orvane::test

// SPDX-License-Identifier: GPL-3.0-or-later
// The C library's entry points that a program, libgpiod or libstdc++ uses to find, open and
// drive a device node, caught for the emulated device. While the device's own code runs, every
// call goes straight to the C library.

#include "KernelDevice.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace orvane::devices {

// Makes an anonymous in-memory file and fills it with `contents`. With empty contents nothing is
// written, which gives the blank descriptor a node hands out. If memfd_create fails, its -1 comes
// back. A failed write or seek is only logged, and the descriptor is still returned.
int memoryFile(const std::string& contents)
{
    const int fd = ::memfd_create("orvane-emulated", MFD_CLOEXEC);
    if (fd >= 0 && !contents.empty()) {
        // The seek back to the start is needed because the write leaves the offset at the end.
        // Without it, reading "254:0\n" would give 0 bytes instead of 6.
        if (::write(fd, contents.data(), contents.size()) < 0 || ::lseek(fd, 0, SEEK_SET) < 0)
            std::perror("emulate: memory file");
    }
    return fd;
}

} // namespace orvane::devices

namespace {

using orvane::devices::DirectoryEntry;
using orvane::devices::emulatedDevice;

// Finds the next definition of `name` after this library in lookup order, which is the C
// library's. Each caller keeps the result in a function-local static, so the lookup runs only
// once.
template <class Function> Function real(const char* name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

// Set while the device's code runs, so that what it calls itself is not caught again.
thread_local bool t_inDevice = false;

// Sets t_inDevice for the guard's lifetime. It cannot be copied, so only one destructor clears the
// flag.
struct InDevice {
    InDevice() { t_inDevice = true; }
    ~InDevice() { t_inDevice = false; }
    InDevice(const InDevice&) = delete;
    InDevice& operator=(const InDevice&) = delete;
};

// Serialises every call into the device and every use of the two listing maps across threads.
// Because the mutex is recursive, a thread that already holds it may take it again.
std::recursive_mutex& lock()
{
    static std::recursive_mutex mutex;
    return mutex;
}

// Listings the device adds names to: by descriptor until fdopendir, then by stream.
struct Listing {
    // The entries the device adds, kept for one stream.
    std::vector<DirectoryEntry> entries;
    // Index of the next added entry for readdir to hand out.
    std::size_t next = 0;
    // Storage that readdir returns a pointer to. It is overwritten on each call, so a returned
    // entry lasts only until the next readdir or closedir on the stream.
    dirent entry{};
};
// Descriptors opened by directoryOpen, mapped to the path they stand for. An entry lives until
// fdopendir turns the descriptor into a stream.
std::map<int, std::string>& listedDescriptors()
{
    static std::map<int, std::string> map;
    return map;
}
std::map<DIR*, Listing>& listings()
{
    static std::map<DIR*, Listing> map;
    return map;
}

// An empty folder stands in for a folder the device adds to that does not exist here.
const char* emptyFolder()
{
    // The folder is made once, on first need, and removed at exit. If mkdtemp fails, "/" is used
    // instead.
    static const std::string path = [] {
        char pattern[] = "/tmp/orvane-emulated-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        std::string folder = made ? made : "/";
        std::atexit([] { ::rmdir(emptyFolder()); });
        return folder;
    }();
    return path.c_str();
}

// Follows the C library's failure convention: the device answers with minus errno, so -ENOENT
// becomes errno ENOENT and a return of -1.
int failWith(int error)
{
    errno = error;
    return -1;
}

// The device's answer to opening `path`, when the path is its.
std::optional<int> deviceOpen(const char* path)
{
    // Only absolute paths are offered to the device, so a relative path to its node goes to the C
    // library. Calls made from inside device code skip this too.
    if (t_inDevice || !path || path[0] != '/')
        return std::nullopt;
    const std::lock_guard<std::recursive_mutex> hold(lock());
    const InDevice inDevice;
    const auto fd = emulatedDevice().open(path);
    // A negative answer is minus errno. A non-negative one is the device's memory-file descriptor.
    if (fd && *fd < 0)
        return failWith(-*fd);
    return fd;
}

// A directory the device adds to: opened for real where it exists, else the empty folder.
std::optional<int> directoryOpen(int dirfd, const char* path, int flags, mode_t mode)
{
    if (t_inDevice || !path || path[0] != '/')
        return std::nullopt;
    std::vector<DirectoryEntry> entries;
    {
        const std::lock_guard<std::recursive_mutex> hold(lock());
        const InDevice inDevice;
        entries = emulatedDevice().entries(path);
    }
    // No added entries means the directory is not the device's, as with /dev while the device is
    // absent. The ordinary open then runs.
    if (entries.empty())
        return std::nullopt;
    static const auto openat = real<int (*)(int, const char*, int, ...)>("openat");
    int fd = openat(dirfd, path, flags, mode);
    // When the real directory is missing, for example /proc/sys/dev/parport on a machine without
    // ports, the empty folder is opened instead. The listing then shows only the device's entries.
    // Other errors pass through.
    if (fd < 0 && errno == ENOENT)
        fd = openat(AT_FDCWD, emptyFolder(), flags, mode);
    if (fd >= 0) {
        const std::lock_guard<std::recursive_mutex> hold(lock());
        // Recorded so that fdopendir can attach the device's entries to the stream made from this
        // descriptor.
        listedDescriptors()[fd] = path;
    }
    return fd;
}

mode_t modeArgument(int flags, va_list arguments)
{
    // The mode is read only when O_CREAT or O_TMPFILE is set, because only then does the caller
    // pass one. It is read as int because mode_t is promoted through the variadic call.
    return (flags & (O_CREAT | O_TMPFILE)) ? static_cast<mode_t>(va_arg(arguments, int)) : 0;
}

std::optional<struct stat> deviceStatus(const char* path)
{
    if (t_inDevice || !path || path[0] != '/')
        return std::nullopt;
    const std::lock_guard<std::recursive_mutex> hold(lock());
    const InDevice inDevice;
    return emulatedDevice().status(path);
}

} // namespace

extern "C" {

int open(const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeArgument(flags, arguments);
    va_end(arguments);
    // Every form of open ends in this library's openat, so device nodes and directories are
    // matched in one place.
    return openat(AT_FDCWD, path, flags, mode);
}

int open64(const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeArgument(flags, arguments);
    va_end(arguments);
    return open(path, flags, mode);
}

int __open_2(const char* path, int flags)
{
    return open(path, flags);
}

int __open64_2(const char* path, int flags)
{
    return open(path, flags);
}

int openat(int dirfd, const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeArgument(flags, arguments);
    va_end(arguments);
    // The device is checked first, then the directories it adds to, and only then the real openat.
    if (const auto fd = deviceOpen(path)) {
        // A node opened not to block does not block, as the kernel's would not.
        if (*fd >= 0 && (flags & O_NONBLOCK))
            ::fcntl(*fd, F_SETFL, ::fcntl(*fd, F_GETFL) | O_NONBLOCK);
        return *fd;
    }
    if (const auto fd = directoryOpen(dirfd, path, flags, mode))
        return *fd;
    static const auto next = real<int (*)(int, const char*, int, ...)>("openat");
    return next(dirfd, path, flags, mode);
}

int openat64(int dirfd, const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeArgument(flags, arguments);
    va_end(arguments);
    return openat(dirfd, path, flags, mode);
}

FILE* fopen(const char* path, const char* mode)
{
    // A negative answer gives nullptr, with errno already set by failWith.
    if (const auto fd = deviceOpen(path))
        return *fd < 0 ? nullptr : ::fdopen(*fd, mode);
    static const auto next = real<FILE* (*)(const char*, const char*)>("fopen");
    return next(path, mode);
}

FILE* fopen64(const char* path, const char* mode)
{
    return fopen(path, mode);
}

DIR* fdopendir(int fd)
{
    static const auto next = real<DIR* (*)(int)>("fdopendir");
    // The real stream is made first, and the device's entries are attached only if the descriptor
    // was recorded. The record is then erased whether or not the stream was made, so a later
    // descriptor with the same number is not mistaken for this one.
    DIR* stream = next(fd);
    const std::lock_guard<std::recursive_mutex> hold(lock());
    const auto listed = listedDescriptors().find(fd);
    if (listed == listedDescriptors().end())
        return stream;
    if (stream) {
        const InDevice inDevice;
        listings()[stream].entries = emulatedDevice().entries(listed->second);
    }
    listedDescriptors().erase(listed);
    return stream;
}

DIR* opendir(const char* path)
{
    if (const auto fd = directoryOpen(AT_FDCWD, path, O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0))
        return *fd < 0 ? nullptr : fdopendir(*fd);
    static const auto next = real<DIR* (*)(const char*)>("opendir");
    return next(path);
}

dirent* readdir(DIR* stream)
{
    static const auto next = real<dirent* (*)(DIR*)>("readdir");
    // The real entries come first. The device's entries follow once the real ones run out, one per
    // call.
    if (dirent* entry = next(stream))
        return entry;
    const std::lock_guard<std::recursive_mutex> hold(lock());
    const auto listing = listings().find(stream);
    // After the last added entry it keeps returning nullptr, which marks the end of the directory.
    if (listing == listings().end() || listing->second.next >= listing->second.entries.size())
        return nullptr;
    Listing& l = listing->second;
    const DirectoryEntry& added = l.entries[l.next++];
    l.entry = dirent{};
    l.entry.d_ino = 1;
    l.entry.d_type = added.type;
    // Names longer than d_name are cut to fit.
    std::snprintf(l.entry.d_name, sizeof l.entry.d_name, "%s", added.name.c_str());
    return &l.entry;
}

dirent64* readdir64(DIR* stream)
{
    // The pointer is reinterpreted, which holds only while both record types have the same size,
    // as checked at compile time.
    static_assert(sizeof(dirent) == sizeof(dirent64));
    return reinterpret_cast<dirent64*>(readdir(stream));
}

int closedir(DIR* stream)
{
    {
        const std::lock_guard<std::recursive_mutex> hold(lock());
        // The listing is dropped before the real closedir, since a new stream may later reuse this
        // DIR* address.
        listings().erase(stream);
    }
    static const auto next = real<int (*)(DIR*)>("closedir");
    return next(stream);
}

int stat(const char* path, struct stat* status)
{
    if (const auto found = deviceStatus(path)) {
        *status = *found;
        return 0;
    }
    static const auto next = real<int (*)(const char*, struct stat*)>("stat");
    return next(path, status);
}

int lstat(const char* path, struct stat* status)
{
    if (const auto found = deviceStatus(path)) {
        *status = *found;
        return 0;
    }
    static const auto next = real<int (*)(const char*, struct stat*)>("lstat");
    return next(path, status);
}

int stat64(const char* path, struct stat64* status)
{
    return stat(path, reinterpret_cast<struct stat*>(status));
}

int lstat64(const char* path, struct stat64* status)
{
    return lstat(path, reinterpret_cast<struct stat*>(status));
}

int access(const char* path, int mode)
{
    // Any path the device gives a status for passes every access mode. Other paths go to the C
    // library.
    if (deviceStatus(path))
        return 0;
    static const auto next = real<int (*)(const char*, int)>("access");
    return next(path, mode);
}

char* realpath(const char* path, char* resolved)
{
    // A device path comes back unchanged. When no buffer is given, it comes back as a strdup copy
    // the caller frees.
    if (deviceStatus(path)) {
        if (!resolved)
            return ::strdup(path);
        std::snprintf(resolved, PATH_MAX, "%s", path);
        return resolved;
    }
    static const auto next = real<char* (*)(const char*, char*)>("realpath");
    return next(path, resolved);
}

int ioctl(int fd, unsigned long request, ...)
{
    va_list arguments;
    va_start(arguments, request);
    // The third argument is always taken as a pointer, the form every device ioctl here uses.
    void* argument = va_arg(arguments, void*);
    va_end(arguments);
    if (!t_inDevice) {
        const std::lock_guard<std::recursive_mutex> hold(lock());
        const InDevice inDevice;
        // No answer means the descriptor is not the device's, so the real ioctl handles it.
        if (const auto result = emulatedDevice().ioctl(fd, request, argument))
            return *result < 0 ? failWith(-*result) : *result;
    }
    static const auto next = real<int (*)(int, unsigned long, ...)>("ioctl");
    return next(fd, request, argument);
}

ssize_t read(int fd, void* buffer, size_t size)
{
    if (!t_inDevice) {
        const std::lock_guard<std::recursive_mutex> hold(lock());
        const InDevice inDevice;
        // The default device hook answers nothing, so a memory file is read as the file it is
        // through the real read.
        if (const auto result = emulatedDevice().read(fd, buffer, size))
            return *result < 0 ? failWith(static_cast<int>(-*result)) : *result;
    }
    static const auto next = real<ssize_t (*)(int, void*, size_t)>("read");
    return next(fd, buffer, size);
}

ssize_t __read_chk(int fd, void* buffer, size_t size, size_t /*bufferSize*/)
{
    return read(fd, buffer, size);
}

int close(int fd)
{
    if (!t_inDevice) {
        const std::lock_guard<std::recursive_mutex> hold(lock());
        const InDevice inDevice;
        // The device is told of every close, including descriptors that are not its. It forgets
        // the number before the real close frees it for reuse.
        emulatedDevice().closed(fd);
    }
    static const auto next = real<int (*)(int)>("close");
    return next(fd);
}

} // extern "C"

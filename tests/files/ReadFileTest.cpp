// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/ReadFile.h"

#include "tests/support/TempDir.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace orvane::files {
namespace {

namespace fs = std::filesystem;
using Outcome = FileRead::Outcome;

struct Case {
    const char* name;
    const char* at; // the path read, in the test's folder
    // Puts something at the path; the folder is the test's own.
    std::function<void(const fs::path& path, const fs::path& folder)> make;
    Outcome outcome;
    const char* expected; // the bytes read, or part of the error when unreadable
};

using test::writeText;

// Everything a file system can hold where a file of ours is expected. None of it may throw,
// block or read without end: it reads as missing or as unreadable, saying why.
const Case kCases[] = {
    {"PlainFile", "file", [](const fs::path& p, const fs::path&) { writeText(p, "hello"); },
     Outcome::Read, "hello"},
    {"EmptyFile", "file", [](const fs::path& p, const fs::path&) { writeText(p, ""); },
     Outcome::Read, ""},
    {"Nothing", "file", [](const fs::path&, const fs::path&) {}, Outcome::Missing, ""},
    {"UnderAFileNotAFolder", "notafolder/file",
     [](const fs::path&, const fs::path& folder) { writeText(folder / "notafolder", "x"); },
     Outcome::Missing, ""},
    {"DanglingLink", "file",
     [](const fs::path& p, const fs::path& folder) { fs::create_symlink(folder / "gone", p); },
     Outcome::Missing, ""},
    {"LinkToAFile", "file",
     [](const fs::path& p, const fs::path& folder) {
         writeText(folder / "real", "hello");
         fs::create_symlink("real", p);
     },
     Outcome::Read, "hello"},
    {"Folder", "file", [](const fs::path& p, const fs::path&) { fs::create_directory(p); },
     Outcome::Unreadable, "folder"},
    {"Fifo", "file", [](const fs::path& p, const fs::path&) { ::mkfifo(p.c_str(), 0600); },
     Outcome::Unreadable, "pipe"},
    {"Socket", "file",
     [](const fs::path& p, const fs::path&) {
         const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         p.string().copy(address.sun_path, sizeof address.sun_path - 1);
         ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
         ::close(fd);
     },
     Outcome::Unreadable, "socket"},
    {"EndlessDevice", "file",
     [](const fs::path& p, const fs::path&) { fs::create_symlink("/dev/zero", p); },
     Outcome::Unreadable, "device"},
    {"LinkLoop", "file",
     [](const fs::path& p, const fs::path& folder) {
         fs::create_symlink(folder / "b", p);
         fs::create_symlink(p, folder / "b");
     },
     Outcome::Unreadable, "symbolic links"},
    {"LargerThanTheFormatHolds", "file",
     [](const fs::path& p, const fs::path&) { writeText(p, std::string(1025, 'x')); },
     Outcome::Unreadable, "larger than 1024 bytes"},
};

class ReadFileTest : public testing::TestWithParam<Case> {};

TEST_P(ReadFileTest, AnythingAtThePathReadsAsAFileMissingOrUnreadable)
{
    test::TempDir dir;
    const fs::path path = dir.path / GetParam().at;
    GetParam().make(path, dir.path);

    const FileRead read = readFile(path, 1024);
    EXPECT_EQ(read.outcome, GetParam().outcome) << read.error;
    if (GetParam().outcome == Outcome::Unreadable) {
        EXPECT_NE(read.error.find(path.string()), std::string::npos) << read.error;
        EXPECT_NE(read.error.find(GetParam().expected), std::string::npos) << read.error;
        EXPECT_TRUE(read.bytes.empty());
    } else {
        EXPECT_TRUE(read.error.empty()) << read.error;
        EXPECT_EQ(read.bytes, GetParam().expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, ReadFileTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST(ReadFile, AFileWithoutReadPermissionIsUnreadable)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser reads any file";
    test::TempDir dir;
    writeText(dir.path / "file", "secret");
    fs::permissions(dir.path / "file", fs::perms::none);
    const FileRead read = readFile(dir.path / "file", 1024);
    EXPECT_EQ(read.outcome, Outcome::Unreadable);
    EXPECT_NE(read.error.find("Permission denied"), std::string::npos) << read.error;
}

} // namespace
} // namespace orvane::files

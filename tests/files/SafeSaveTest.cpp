// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/SafeSave.h"

#include "files/ReadFile.h"
#include "tests/support/TempDir.h"
#include "tests/support/TinyFileSystem.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvane::files {
namespace {

namespace fs = std::filesystem;

std::string textOf(const fs::path& path)
{
    return readFile(path, 1 << 20).bytes;
}

using test::writeText;

int entriesIn(const fs::path& folder)
{
    return static_cast<int>(std::distance(fs::directory_iterator(folder), {}));
}

class SafeSaveTest : public testing::Test {
protected:
    test::TempDir dir;
    fs::path file = dir.path / "APP3.dat";
};

TEST_F(SafeSaveTest, ANewFileGetsTheUsualPermissionsAndNothingIsLeftBeside)
{
    const mode_t previous = ::umask(027);
    const std::string error = saveFile(file, "new");
    ::umask(previous);
    ASSERT_EQ(error, "");
    EXPECT_EQ(textOf(file), "new");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms(0640));
    EXPECT_EQ(entriesIn(dir.path), 1);
}

TEST_F(SafeSaveTest, AReplacedFileKeepsItsOwnPermissions)
{
    writeText(file, "old");
    fs::permissions(file, fs::perms(0604));
    ASSERT_EQ(saveFile(file, "new"), "");
    EXPECT_EQ(textOf(file), "new");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms(0604));
}

TEST_F(SafeSaveTest, ALinkIsWrittenThroughToItsTarget)
{
    fs::create_directory(dir.path / "elsewhere");
    writeText(dir.path / "elsewhere" / "real.dat", "old");
    fs::create_symlink("elsewhere/real.dat", file);

    ASSERT_EQ(saveFile(file, "new"), "");
    EXPECT_TRUE(fs::is_symlink(file));
    EXPECT_EQ(textOf(dir.path / "elsewhere" / "real.dat"), "new");

    // A link to a file that is not there yet creates it.
    fs::create_symlink("elsewhere/later.dat", dir.path / "later");
    ASSERT_EQ(saveFile(dir.path / "later", "made"), "");
    EXPECT_EQ(textOf(dir.path / "elsewhere" / "later.dat"), "made");
}

TEST_F(SafeSaveTest, AReadOnlyFileIsRefusedAndKept)
{
    // Also for the superuser: the owner's choice is what counts.
    writeText(file, "old");
    fs::permissions(file, fs::perms(0444));
    const std::string error = saveFile(file, "new");
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    EXPECT_NE(error.find("read-only"), std::string::npos) << error;
    EXPECT_EQ(textOf(file), "old");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms(0444));
    EXPECT_EQ(entriesIn(dir.path), 1);
}

TEST_F(SafeSaveTest, WhatCannotBeReplacedIsRefused)
{
    fs::create_directory(file);
    EXPECT_NE(saveFile(file, "new"), "");
    EXPECT_TRUE(fs::is_directory(file));

    fs::create_symlink(dir.path / "loop2", dir.path / "loop1");
    fs::create_symlink(dir.path / "loop1", dir.path / "loop2");
    EXPECT_NE(saveFile(dir.path / "loop1", "new").find("symbolic links"), std::string::npos);

    EXPECT_NE(saveFile(dir.path / "no-such-folder" / "file", "new"), "");
}

// Where another user could have placed the file or a link on the way to it, nothing is written
// through, and what is there is left as it was.
TEST_F(SafeSaveTest, WhatAnotherUserCouldHavePlacedIsNotWrittenThrough)
{
    const fs::path shared = dir.path / "shared";
    fs::create_directory(shared);
    fs::create_directory(dir.path / "mine");
    writeText(dir.path / "mine" / "real.dat", "mine");

    // A folder anyone may write: whoever made the link, it may have been swapped since.
    fs::create_symlink(dir.path / "mine" / "real.dat", shared / "APP3.dat");
    fs::permissions(shared, fs::perms(0777));
    std::string error = saveFile(shared / "APP3.dat", "new");
    EXPECT_NE(error.find("its folder " + shared.string() + " can be written by others"),
              std::string::npos)
        << error;
    EXPECT_NE(saveFile(shared / "new.dat", "new"), "");
    EXPECT_FALSE(fs::exists(shared / "new.dat"));
    // With the sticky bit only an entry's owner may replace it: ours are ours.
    fs::permissions(shared, fs::perms(01777));
    EXPECT_EQ(saveFile(shared / "APP3.dat", "new"), "");
    EXPECT_EQ(textOf(dir.path / "mine" / "real.dat"), "new");

    if (::geteuid() != 0)
        return; // only the superuser can give a link or a file to another user
    constexpr uid_t kNobody = 65534;
    ASSERT_EQ(::lchown((shared / "APP3.dat").c_str(), kNobody, static_cast<gid_t>(-1)), 0);
    error = saveFile(shared / "APP3.dat", "planted");
    EXPECT_NE(error.find("it is a link owned by another user"), std::string::npos) << error;
    EXPECT_EQ(textOf(dir.path / "mine" / "real.dat"), "new");

    writeText(file, "theirs");
    ASSERT_EQ(::chown(file.c_str(), kNobody, static_cast<gid_t>(-1)), 0);
    error = saveFile(file, "overwritten");
    EXPECT_NE(error.find("it is a file owned by another user"), std::string::npos) << error;
    EXPECT_EQ(textOf(file), "theirs");
}

TEST_F(SafeSaveTest, AReadOnlyFolderIsRefused)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser writes into any folder";
    writeText(file, "old");
    fs::permissions(dir.path, fs::perms(0555));
    EXPECT_NE(saveFile(file, "new").find("Permission denied"), std::string::npos);
    fs::permissions(dir.path, fs::perms(0755));
    EXPECT_EQ(textOf(file), "old");
}

TEST_F(SafeSaveTest, LeftoverTemporariesOfAKilledSaveAreRemoved)
{
    writeText(file, "old");
    writeText(dir.path / ".APP3.dat.save-abc123", "half");
    writeText(dir.path / ".APP4.dat.save-abc123", "another file's");
    writeText(dir.path / "APP3.dat.save-abc123", "not ours");
    removeLeftoverTemporaries(file);
    EXPECT_FALSE(fs::exists(dir.path / ".APP3.dat.save-abc123"));
    EXPECT_TRUE(fs::exists(dir.path / ".APP4.dat.save-abc123"));
    EXPECT_TRUE(fs::exists(dir.path / "APP3.dat.save-abc123"));
    EXPECT_EQ(textOf(file), "old");
}

TEST_F(SafeSaveTest, AFullDiskKeepsTheOldFileWhole)
{
    const auto run = test::onTinyFileSystem(dir.path, 64, [&]() -> std::string {
        writeText(file, std::string(1000, 'o'));
        test::fillUp(dir.path);
        const std::string error = saveFile(file, std::string(8000, 'n'));
        if (error.find("No space left") == std::string::npos)
            return "the save said: \"" + error + "\"";
        if (textOf(file) != std::string(1000, 'o'))
            return "the old file was not kept";
        if (entriesIn(dir.path) != 2)
            return "a temporary file was left";
        fs::remove(dir.path / "filler");
        if (const std::string again = saveFile(file, std::string(8000, 'n')); !again.empty())
            return "with room again the save said: \"" + again + "\"";
        return textOf(file) == std::string(8000, 'n') ? "" : "the new contents are not there";
    });
    if (run == test::TinyFileSystemRun::Unavailable)
        GTEST_SKIP() << "no private file system can be mounted here";
    EXPECT_EQ(run, test::TinyFileSystemRun::Passed);
}

} // namespace
} // namespace orvane::files

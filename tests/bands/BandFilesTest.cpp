// SPDX-License-Identifier: GPL-3.0-or-later
#include "bands/BandFiles.h"

#include "bands/BandTable.h"
#include "tests/support/TempDir.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/inotify.h>
#include <unistd.h>

namespace orvane {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> fileBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(BandFiles, PathsFollowTheSlotNumber)
{
    EXPECT_EQ(bandFilePath("/d", 1), fs::path("/d/APP1.dat"));
    EXPECT_EQ(bandFilePath("/d", 15), fs::path("/d/APP15.dat"));
}

TEST(BandFiles, WriteCreatesFolderAndFileAndKeepsBytesAfterTheRecord)
{
    test::TempDir dir;
    const fs::path file = dir.path / "Orvane" / "APP2.dat";
    BandConfig band;
    band.bandNumber = 2;
    band.startFreq = 3500000;
    ASSERT_EQ(writeBandFile(file, band), "");
    EXPECT_EQ(fileBytes(file).size(), 120u);

    // A longer file, as another tool might leave it: the tail survives a write.
    std::vector<std::uint8_t> longer = fileBytes(file);
    longer.insert(longer.end(), {0xAA, 0xBB, 0xCC});
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(longer.data()),
               static_cast<std::streamsize>(longer.size()));
    band.endFreq = 3800000;
    ASSERT_EQ(writeBandFile(file, band), "");
    const std::vector<std::uint8_t> after = fileBytes(file);
    ASSERT_EQ(after.size(), 123u);
    EXPECT_EQ(std::vector<std::uint8_t>(after.end() - 3, after.end()),
              (std::vector<std::uint8_t>{0xAA, 0xBB, 0xCC}));
    EXPECT_EQ(readBandFile(file), band);
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::others_read, fs::perms::others_read);
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()),
              1)
        << "no temporary file left behind";
}

TEST(BandFiles, MissingFileIsAnAbsentBandAndUnwritableFolderIsReported)
{
    test::TempDir dir;
    std::string error;
    EXPECT_EQ(readBandFile(dir.path / "APP9.dat", &error), BandConfig{});
    EXPECT_EQ(error, "");

    std::ofstream(dir.path / "blocker") << "a file where the folder should be";
    const std::string written = writeBandFile(dir.path / "blocker" / "APP1.dat", BandConfig{});
    EXPECT_NE(written.find("APP1.dat"), std::string::npos) << written;
}

TEST(BandFiles, ASavedBandKeepsWhatTheUserSetUpAroundItsFile)
{
    test::TempDir dir;
    BandConfig band;
    band.bandNumber = 3;
    band.startFreq = 3500000;

    // A band file linked from elsewhere stays a link, and the file it names gets the record.
    fs::create_directory(dir.path / "shared");
    ASSERT_EQ(writeBandFile(dir.path / "shared" / "80m.dat", BandConfig{}), "");
    fs::create_symlink("shared/80m.dat", dir.path / "APP3.dat");
    ASSERT_EQ(writeBandFile(dir.path / "APP3.dat", band), "");
    EXPECT_TRUE(fs::is_symlink(dir.path / "APP3.dat"));
    EXPECT_EQ(readBandFile(dir.path / "shared" / "80m.dat"), band);

    // A band file the user made read-only is not replaced, and the refusal says why.
    const fs::path locked = dir.path / "APP4.dat";
    ASSERT_EQ(writeBandFile(locked, BandConfig{}), "");
    fs::permissions(locked, fs::perms(0444));
    const std::string refused = writeBandFile(locked, band);
    EXPECT_NE(refused.find("read-only"), std::string::npos) << refused;
    EXPECT_EQ(readBandFile(locked), BandConfig{});
    EXPECT_EQ(fs::status(locked).permissions(), fs::perms(0444));
}

TEST(BandFiles, WhatCannotBeReadAsAFileIsAnAbsentBandWithAReason)
{
    test::TempDir dir;
    fs::create_directory(dir.path / "APP7.dat");
    fs::create_symlink("/dev/zero", dir.path / "APP8.dat");
    for (const char* name : {"APP7.dat", "APP8.dat"}) {
        std::string error;
        EXPECT_EQ(readBandFile(dir.path / name, &error), BandConfig{});
        EXPECT_NE(error.find(name), std::string::npos) << error;
        // Nor is it replaced by a save: what it is, the user decides.
        EXPECT_NE(writeBandFile(dir.path / name, BandConfig{}), "");
    }
    EXPECT_TRUE(fs::is_directory(dir.path / "APP7.dat"));
}

TEST(BandTable, DeleteWritesTheEmptyRecordAndReadReplacesTheWholeSlot)
{
    test::TempDir dir;
    BandTable table(dir.path);
    table.slot(4).bandNumber = 4;
    table.slot(4).startFreq = 14000000;
    table.slot(4).memCell(20) = 14074000;
    ASSERT_EQ(table.writeBandFile(4), "");

    table.slot(4).memCell(20) = 0;
    ASSERT_EQ(table.readBandFile(4), "");
    EXPECT_EQ(table.slot(4).memCell(20), 14074000);

    ASSERT_EQ(table.deleteBand(4), "");
    EXPECT_EQ(table.slot(4), BandConfig{});
    const std::vector<std::uint8_t> bytes = fileBytes(table.bandFilePath(4));
    const BandRecord empty = encodeBandRecord(BandConfig{});
    EXPECT_EQ(bytes, std::vector<std::uint8_t>(empty.begin(), empty.end()));
}

// Two copies of the program on one band folder (another machine on a shared home): each stores
// a cell into the band as the file holds it, so neither wipes the other's.
TEST(BandTable, StoringACellKeepsWhatAnotherCopyStoredMeanwhile)
{
    test::TempDir dir;
    BandTable first(dir.path);
    first.slot(2).bandNumber = 2;
    first.slot(2).startFreq = 7000000;
    first.slot(2).endFreq = 7300000;
    ASSERT_EQ(first.writeBandFile(2), "");
    BandTable second(dir.path);
    ASSERT_EQ(second.readBandFile(2), "");

    ASSERT_EQ(first.storeCell(2, 1, 7040000), "");
    ASSERT_EQ(second.storeCell(2, 2, 7074000), "");
    BandTable later(dir.path);
    ASSERT_EQ(later.readBandFile(2), "");
    EXPECT_EQ(later.slot(2).memCell(1), 7040000);
    EXPECT_EQ(later.slot(2).memCell(2), 7074000);
    EXPECT_EQ(second.slot(2), later.slot(2)) << "the table holds what the file holds";

    // A file gone under the table gets the whole band back, not a lone cell.
    fs::remove(first.bandFilePath(2));
    ASSERT_EQ(second.storeCell(2, 3, 7100000), "");
    ASSERT_EQ(later.readBandFile(2), "");
    EXPECT_EQ(later.slot(2).startFreq, 7000000);
    EXPECT_EQ(later.slot(2).memCell(3), 7100000);
}

// How often a folder itself was opened, as the kernel tells an inotify watch on it: each listing
// of the folder opens it once. Closes are watched too, only so that the kernel does not fold
// back-to-back opens into one event.
class FolderOpens {
public:
    explicit FolderOpens(const fs::path& folder) : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        EXPECT_GE(::inotify_add_watch(m_fd, folder.c_str(), IN_OPEN | IN_CLOSE_NOWRITE), 0)
            << folder;
    }
    ~FolderOpens() { ::close(m_fd); }
    FolderOpens(const FolderOpens&) = delete;
    FolderOpens& operator=(const FolderOpens&) = delete;

    // The opens since the last call; the kernel queues each before the open returns.
    int count()
    {
        int opens = 0;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t n; (n = ::read(m_fd, buffer, sizeof buffer)) > 0;) {
            for (const char* at = buffer; at < buffer + n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                if ((event->mask & IN_OPEN) && (event->mask & IN_ISDIR) && event->len == 0)
                    ++opens;
                at += sizeof(inotify_event) + event->len;
            }
        }
        return opens;
    }

private:
    int m_fd;
};

void writeText(const fs::path& file, const std::string& text)
{
    std::ofstream(file, std::ios::binary) << text;
}

// The panel reads all fifteen bands at its start: what killed saves left beside the band files
// goes in one look at each folder they are in, and a band read again later is looked for again,
// as another copy of the program may have been killed saving it meanwhile.
TEST(BandTable, ReadingEveryBandLooksForLeftoversOnceInEachFolder)
{
    test::TempDir dir;
    fs::create_directory(dir.path / "shared");
    fs::create_symlink(dir.path / "shared" / "80m.dat", dir.path / "APP2.dat");
    for (const char* name : {".APP1.dat.save-abc123", ".APP15.dat.save-zz9zz9"})
        writeText(dir.path / name, "half");
    writeText(dir.path / "shared" / ".80m.dat.save-abc123", "half");
    // Not what a save of a band file leaves.
    for (const char* name :
         {".APP1.dat.save-abc12", "APP1.dat.save-abc123", ".APP16.dat.save-abc123"})
        writeText(dir.path / name, "someone else's");
    BandTable table(dir.path);
    FolderOpens bandFolder(dir.path);
    FolderOpens shared(dir.path / "shared");

    for (int n = 1; n <= BandTable::kSlots; ++n)
        ASSERT_EQ(table.readBandFile(n), "") << n;
    EXPECT_EQ(bandFolder.count(), 1);
    EXPECT_EQ(shared.count(), 1);

    writeText(dir.path / ".APP3.dat.save-abc123", "half");
    ASSERT_EQ(table.readBandFile(3), "");
    EXPECT_EQ(bandFolder.count(), 1);

    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(dir.path))
        left.push_back(entry.path().filename().string());
    std::ranges::sort(left);
    EXPECT_EQ(left, (std::vector<std::string>{".APP1.dat.save-abc12", ".APP16.dat.save-abc123",
                                              "APP1.dat.save-abc123", "APP2.dat", "shared"}));
    EXPECT_TRUE(fs::is_empty(dir.path / "shared"));
}

} // namespace
} // namespace orvane

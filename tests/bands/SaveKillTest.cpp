// Kills a process at random moments while it saves band files and settings, over and over, and
// checks that every file it leaves is whole: the old contents or the new, never a mix or a cut.

#include "bands/BandFiles.h"
#include "settings/SettingsStore.h"
#include "files/ReadFile.h"
#include "files/SafeSave.h"
#include "tests/support/TempDir.h"

#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace orvane {
namespace {

namespace fs = std::filesystem;

constexpr int kTries = 200;

std::string contentsOf(const fs::path& file)
{
    return files::readFile(file, 1 << 20).bytes;
}

// Runs `saveForever` in a child, kills it after a random while, and returns the file it left.
// The first save happens before the child starts, so the file always exists.
void killWhileSaving(const fs::path& file, const std::set<std::string>& whole,
                     const std::function<void(int round)>& save)
{
    std::mt19937 random(20261212); // fixed: a failure can be run again
    std::uniform_int_distribution<int> microseconds(0, 3000);
    save(0);
    int cut = 0;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int round = 1;; ++round)
                save(round);
        }
        ::usleep(static_cast<useconds_t>(microseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        const std::string left = contentsOf(file);
        if (!whole.contains(left)) {
            ++cut;
            ADD_FAILURE() << "attempt " << attempt << " left " << left.size() << " bytes";
        }
        // The next start clears what a killed save left beside the file.
        files::removeLeftoverTemporaries(file);
        EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), {}), 1);
    }
    EXPECT_EQ(cut, 0) << "of " << kTries << " kills";
}

TEST(SaveKill, BandFilesAreAlwaysWhole)
{
    test::TempDir dir;
    const fs::path file = bandFilePath(dir.path, 3);
    BandConfig forty;
    forty.bandNumber = 3;
    forty.bandName = padBandName("40m");
    forty.startFreq = 7000000;
    forty.endFreq = 7300000;
    BandConfig eighty = forty;
    eighty.bandName = padBandName("80m");
    eighty.startFreq = 3500000;
    eighty.endFreq = 3800000;
    ASSERT_EQ(writeBandFile(file, eighty), "");
    const std::string eightyBytes = contentsOf(file);
    ASSERT_EQ(writeBandFile(file, forty), "");
    const std::string fortyBytes = contentsOf(file);

    killWhileSaving(file, {fortyBytes, eightyBytes},
                    [&](int round) { writeBandFile(file, round % 2 ? eighty : forty); });
}

TEST(SaveKill, SettingsAreAlwaysWhole)
{
    test::TempDir dir;
    const fs::path file = dir.path / "Orvane.conf";
    // Values of different lengths, so a cut file would show.
    const std::string shortValue = "1";
    const std::string longValue(3000, '7');
    std::set<std::string> whole;
    for (const std::string& value : {shortValue, longValue})
        whole.insert("[StartUp]\nBaseAddress=888\nSweepTime=" + value + "\nStep_Index=2\n");

    killWhileSaving(file, whole, [&](int round) {
        // A store as the program has it, read once at its start.
        static SettingsStore store(file, {});
        SettingsStore::Batch oneSave(store);
        store.write("BaseAddress", "888");
        store.write("SweepTime", round % 2 ? longValue : shortValue);
        store.write("Step_Index", "2");
    });
}

} // namespace
} // namespace orvane

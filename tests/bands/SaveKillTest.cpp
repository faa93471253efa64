// SPDX-License-Identifier: GPL-3.0-or-later
// Band files and settings saved over and over by a process killed at random moments.

#include "bands/BandFiles.h"
#include "files/ReadFile.h"
#include "settings/SettingsStore.h"
#include "tests/support/KillWhileSaving.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

namespace fs = std::filesystem;

using test::killWhileSaving;

std::string contentsOf(const fs::path& file)
{
    return files::readFile(file, 1 << 20).bytes;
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

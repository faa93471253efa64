// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the real orvane binary on the offscreen platform with its own settings and band
// folders, and reads what it did from the port trace and the files it left.

#include "Program.h"
#include "bands/BandFiles.h"
#include "bands/BandTable.h"
#include "settings/SettingsStore.h"
#include "tests/support/TempDir.h"
#include "tests/support/TinyFileSystem.h"

#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace orvane::test {
namespace {

using Writes = std::vector<std::pair<int, int>>;

class Orvane : public testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        BandConfig band;
        band.bandNumber = 2;
        band.bandName = padBandName("40m");
        band.startFreq = 7000000;
        band.endFreq = 7300000;
        ASSERT_EQ(writeBandFile(bandFilePath(dir.path / "data" / "Orvane", 2), band), "");
        store().write("App_Number", "2");
        store().write("Last_Frequency", "7040000");
    }

    SettingsStore store()
    {
        return SettingsStore(settingsFile(dir.path), [](const std::string&) {});
    }

    std::map<std::string, std::string> environment() const
    {
        return {{"ORVANE_PORTIO", "sim"},
                {"ORVANE_PORT_TRACE", trace().string()},
                {"XDG_CONFIG_HOME", (dir.path / "config").string()},
                {"XDG_DATA_HOME", (dir.path / "data").string()},
                {"XDG_RUNTIME_DIR", dir.path.string()},
                {"QT_QPA_PLATFORM", "offscreen"}};
    }
    std::filesystem::path trace() const { return dir.path / "trace"; }
    std::string settingsText() const
    {
        std::ifstream in(settingsFile(dir.path));
        return {std::istreambuf_iterator<char>(in), {}};
    }

    TempDir dir;
};

TEST_P(Orvane, StartsOffAndShutsDownOnASignalSavingItsState)
{
    const int signal = GetParam();
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(testing::Message() << "run " << run + 1);
        std::filesystem::remove(trace());
        Program orvane(ORVANE_BINARY, environment());
        ASSERT_TRUE(orvane.waitForTrace(trace(), 2)) << orvane.output();
        EXPECT_EQ(portWrites(readTrace(trace())), (Writes{{888, 4}, {888, 0}}))
            << "start-up strobes once and leaves the card alone";

        EXPECT_EQ(orvane.stop(signal), 0) << orvane.output();
        EXPECT_EQ(portWrites(readTrace(trace())), (Writes{{888, 4}, {888, 0}, {890, 1}, {888, 0}}));
        // The next start comes back on the same band and frequency, and saves them again.
        EXPECT_EQ(store().read("App_Number"), "2");
        EXPECT_EQ(store().read("Last_Frequency"), "7040000");
        EXPECT_TRUE(store().read("Form_Left").has_value());
        EXPECT_TRUE(store().read("Form_Top").has_value());
    }
}

TEST_F(Orvane, AFullDiskUnderTheSettingsKeepsThemAndSaysSo)
{
    const auto configFolder = dir.path / "config";
    const std::string before = "[StartUp]\nBaseAddress=888\nClock_Freq=180\nApp_Number=2\n"
                               "Last_Frequency=7040000\nRemote_Enabled=False\n";
    const auto run = onTinyFileSystem(configFolder, 64, [&]() -> std::string {
        const auto file = configFolder / "Orvane" / "Orvane.conf";
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << before;
        fillUp(configFolder);

        Program orvane(ORVANE_BINARY, environment());
        if (!orvane.waitForTrace(trace(), 2))
            return "orvane did not start: " + orvane.output();
        if (orvane.stop(SIGTERM) != 0)
            return "orvane did not shut down cleanly: " + orvane.output();
        std::ifstream in(file);
        const std::string after{std::istreambuf_iterator<char>(in), {}};
        if (after != before)
            return "the settings file now holds \"" + after + "\"";
        if (orvane.output().find("No space left") == std::string::npos)
            return "nobody was told: " + orvane.output();
        return "";
    });
    if (run == TinyFileSystemRun::Unavailable)
        GTEST_SKIP() << "no private file system can be mounted here";
    EXPECT_EQ(run, TinyFileSystemRun::Passed);
}

TEST_F(Orvane, BandFilesThatAreNotFilesNeitherStopNorHangTheStart)
{
    const auto folder = dir.path / "data" / "Orvane";
    std::filesystem::create_directory(folder / "APP7.dat");
    ASSERT_EQ(::mkfifo((folder / "APP8.dat").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", folder / "APP9.dat");
    std::filesystem::create_symlink(folder / "APP11.dat", folder / "APP10.dat");
    std::filesystem::create_symlink(folder / "APP10.dat", folder / "APP11.dat");

    Program orvane(ORVANE_BINARY, environment());
    ASSERT_TRUE(orvane.waitForTrace(trace(), 2)) << orvane.output();
    EXPECT_EQ(orvane.stop(SIGTERM), 0) << orvane.output();
    for (const char* name : {"APP7.dat", "APP8.dat", "APP9.dat", "APP10.dat"})
        EXPECT_NE(orvane.output().find(name), std::string::npos) << name << orvane.output();
    // The good band came up as saved.
    EXPECT_EQ(store().read("App_Number"), "2");
    EXPECT_TRUE(std::filesystem::is_directory(folder / "APP7.dat"));
}

TEST_F(Orvane, AFirstStartOffersBandsYetASignalStillEndsItCleanlyWritingNoBand)
{
    const auto folder = dir.path / "data" / "Orvane";
    std::filesystem::remove(bandFilePath(folder, 2)); // no band anywhere: a first start

    Program orvane(ORVANE_BINARY, environment());
    ASSERT_TRUE(orvane.waitForTrace(trace(), 2)) << orvane.output();
    // Whether or not the offer is on the screen yet, the signal is a close request.
    EXPECT_EQ(orvane.stop(SIGTERM), 0) << orvane.output();
    EXPECT_EQ(portWrites(readTrace(trace())), (Writes{{888, 4}, {888, 0}, {890, 1}, {888, 0}}));
    for (int n = 1; n <= BandTable::kSlots; ++n)
        EXPECT_FALSE(std::filesystem::exists(bandFilePath(folder, n))) << n;
}

TEST_F(Orvane, ASecondRunOnTheSameSettingsSaysSoAndTouchesNothing)
{
    Program first(ORVANE_BINARY, environment());
    ASSERT_TRUE(first.waitForTrace(trace(), 2)) << first.output();
    const std::string settingsBefore = settingsText();

    Program second(ORVANE_BINARY, environment());
    EXPECT_EQ(second.wait(), 3) << second.output();
    EXPECT_NE(second.output().find("Orvane is already running"), std::string::npos)
        << second.output();
    EXPECT_EQ(portWrites(readTrace(trace())), (Writes{{888, 4}, {888, 0}}))
        << "the second run never opened the port";
    EXPECT_EQ(settingsText(), settingsBefore);

    // A run that crashed leaves its lock behind; the next start takes it over.
    first.stop(SIGKILL);
    Program next(ORVANE_BINARY, environment());
    ASSERT_TRUE(next.waitForTrace(trace(), 4)) << next.output();
    EXPECT_EQ(next.stop(SIGTERM), 0) << next.output();
}

// Another copy with settings of its own but the same band folder would overwrite the cells this
// one stores: it is refused like a second copy on the same settings, naming the folder.
TEST_F(Orvane, ASecondRunOnTheSameBandsSaysSoAndTouchesNothing)
{
    Program first(ORVANE_BINARY, environment());
    ASSERT_TRUE(first.waitForTrace(trace(), 2)) << first.output();

    auto other = environment();
    other["XDG_CONFIG_HOME"] = (dir.path / "other-config").string();
    Program second(ORVANE_BINARY, other);
    EXPECT_EQ(second.wait(), 3) << second.output();
    EXPECT_NE(second.output().find("Orvane is already running"), std::string::npos)
        << second.output();
    EXPECT_NE(second.output().find("the bands in " + (dir.path / "data" / "Orvane").string()),
              std::string::npos)
        << second.output();
    EXPECT_FALSE(std::filesystem::exists(dir.path / "other-config" / "Orvane" / "Orvane.conf"));
    EXPECT_EQ(portWrites(readTrace(trace())), (Writes{{888, 4}, {888, 0}}));
    EXPECT_EQ(first.stop(SIGTERM), 0) << first.output();
}

// With no runtime folder of the user's own, the lock goes to a folder only the user can write:
// a lock that another user planted in the shared temporary folder, naming a live "orvane",
// stops nothing.
TEST_F(Orvane, ALockPlantedInASharedFolderDoesNotStopTheStart)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "making a folder another user owns needs the superuser";
    const auto shared = dir.path / "tmp";
    std::filesystem::create_directory(shared);
    std::filesystem::permissions(shared,
                                 std::filesystem::perms::all | std::filesystem::perms::sticky_bit);
    // Qt's stand-in runtime folder, taken by someone else: not usable.
    const auto runtime = shared / "runtime-root";
    std::filesystem::create_directory(runtime);
    ASSERT_EQ(::chown(runtime.c_str(), 65534, 65534), 0);

    // The live process the planted locks name: one that goes by "orvane".
    const auto impostor = shared / "orvane";
    std::filesystem::copy_file("/bin/sleep", impostor);
    Program live(impostor.string(), {}, {"60"});
    // Every name a lock of this run could be given there: one for each folder it guards.
    for (const auto& guarded : {dir.path / "config" / "Orvane", dir.path / "data" / "Orvane"}) {
        const std::string key = run("printf %s '" + guarded.string() + "' | sha1sum");
        const auto file = shared / ("orvane-" + key.substr(0, 16) + ".lock");
        std::ofstream(file) << live.pid() << "\norvane\n" << run("hostname");
        ASSERT_EQ(::chown(file.c_str(), 65534, 65534), 0);
    }

    auto environment = this->environment();
    environment.erase("XDG_RUNTIME_DIR");
    environment["TMPDIR"] = shared.string();
    environment["XDG_CACHE_HOME"] = (dir.path / "cache").string();
    Program orvane(ORVANE_BINARY, environment);
    ASSERT_TRUE(orvane.waitForTrace(trace(), 2)) << orvane.output();
    struct stat folder = {};
    ASSERT_EQ(::stat((dir.path / "cache" / "Orvane" / "run").c_str(), &folder), 0);
    EXPECT_EQ(folder.st_mode & 0777, 0700u);
    EXPECT_EQ(orvane.stop(SIGTERM), 0) << orvane.output();
    live.stop(SIGKILL);
}

// The superuser's run on a settings folder others can write, where another user has made
// Orvane.conf a link to a file only the superuser may read and write: the shutdown's save does
// not write through it, says why, and the run ends as any other.
TEST_F(Orvane, ASettingsLinkInAFolderOthersCanWriteIsNotWrittenThrough)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a link to another user needs the superuser";
    const auto folder = dir.path / "config" / "Orvane";
    const auto own = dir.path / "root-only";
    const std::string ownText = "[Secrets]\nkept=as they are\n";
    std::ofstream(own) << ownText;
    std::filesystem::permissions(own, std::filesystem::perms(0600));
    std::filesystem::rename(folder / "Orvane.conf", dir.path / "settings-before");
    std::filesystem::create_symlink(own, folder / "Orvane.conf");
    ASSERT_EQ(::lchown((folder / "Orvane.conf").c_str(), 65534, 65534), 0);
    std::filesystem::permissions(folder, std::filesystem::perms::all);

    Program orvane(ORVANE_BINARY, environment());
    ASSERT_TRUE(orvane.waitForTrace(trace(), 2)) << orvane.output();
    EXPECT_EQ(orvane.stop(SIGTERM), 0) << orvane.output();
    std::ifstream in(own);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), ownText);
    EXPECT_NE(orvane.output().find("its folder " + folder.string() + " can be written by others"),
              std::string::npos)
        << orvane.output();
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "Orvane.conf"));
}

// A trace that cannot be written is said, and the run goes on.
TEST_F(Orvane, ATraceThatCannotBeWrittenIsSaid)
{
    auto environment = this->environment();
    environment["ORVANE_PORT_TRACE"] = "/dev/full";
    Program orvane(ORVANE_BINARY, environment);
    const auto saidSo = [&] {
        return orvane.output().find("Cannot write the port trace /dev/full") != std::string::npos;
    };
    for (int i = 0; i < 500 && !saidSo(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(saidSo()) << orvane.output();
    EXPECT_EQ(orvane.stop(SIGTERM), 0) << orvane.output();
}

INSTANTIATE_TEST_SUITE_P(Signals, Orvane, testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string(info.param == SIGTERM  ? "SIGTERM"
                                                : info.param == SIGINT ? "SIGINT"
                                                                       : "SIGHUP");
                         });

} // namespace
} // namespace orvane::test

// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsStore.h"

#include "settings/SettingsKeys.h"
#include "tests/support/TempDir.h"
#include "tests/support/TinyFileSystem.h"

#include <QStringList>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace orvane {
namespace {

namespace keys = settings_keys;

std::string fileText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const std::filesystem::path& path, const std::string& text)
{
    std::filesystem::create_directories(path.parent_path());
    test::writeText(path, text);
}

class SettingsStoreTest : public testing::Test {
protected:
    test::TempDir dir;
    std::filesystem::path file = dir.path / "Orvane" / "Orvane.conf";
    std::vector<std::string> told;
    SettingsStore store{file, [this](const std::string& message) { told.push_back(message); }};
};

TEST_F(SettingsStoreTest, DefaultPathFollowsXdgConfigHome)
{
    const char* saved = std::getenv("XDG_CONFIG_HOME");
    const std::string previous = saved ? saved : "";
    ::setenv("XDG_CONFIG_HOME", dir.path.c_str(), 1);
    EXPECT_EQ(SettingsStore::defaultPath(), dir.path / "Orvane" / "Orvane.conf");
    if (saved)
        ::setenv("XDG_CONFIG_HOME", previous.c_str(), 1);
    else
        ::unsetenv("XDG_CONFIG_HOME");
}

TEST_F(SettingsStoreTest, AnEmptyStoreAnswersTheDefaultsAndCreatesNothing)
{
    EXPECT_EQ(store.read(keys::kBaseAddress), std::nullopt);
    EXPECT_EQ(store.readInt32(keys::kBaseAddress, 888), 888);
    EXPECT_EQ(store.readBool(keys::kAutoHide, true), true);
    EXPECT_EQ(store.readSingle(keys::kClockFreq, 100.0f), 100.0f);
    EXPECT_EQ(store.readDouble(keys::kLastFrequency, 1000.0), 1000.0);
    EXPECT_FALSE(std::filesystem::exists(file.parent_path()));
    EXPECT_TRUE(told.empty());
}

TEST_F(SettingsStoreTest, WritesReachTheFileAtOnceInTheirTextForms)
{
    ASSERT_TRUE(store.writeWhole(keys::kBaseAddress, 632)); // creates the missing folder
    ASSERT_TRUE(store.writeBool(keys::k9850Checked, false));
    ASSERT_TRUE(store.writeSingle(keys::kClockFreq, 125.000123f));
    ASSERT_TRUE(store.writeBool(keys::kCustomFreqFlag, true));
    ASSERT_TRUE(store.writeDouble(keys::kLastFrequency, 7040000.0));
    ASSERT_TRUE(store.writeSingle(keys::kClockFreq, 180.0f));

    EXPECT_EQ(fileText(file), "[StartUp]\n"
                              "BaseAddress=632\n"
                              "9850_Checked=False\n"
                              "Clock_Freq=180\n"
                              "Custom Freq Flag=True\n"
                              "Last_Frequency=7040000\n");
    // Nothing is left behind by the replace-by-rename.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);

    // Another reader of the same file, as another process would be, sees every write.
    SettingsStore other(file, {});
    EXPECT_EQ(other.readInt32(keys::kBaseAddress, 888), 632);
    EXPECT_EQ(other.readSingle(keys::kClockFreq, 100.0f), 180.0f);
    EXPECT_EQ(other.readBool(keys::kCustomFreqFlag, false), true);
    EXPECT_TRUE(told.empty());
}

TEST_F(SettingsStoreTest, KeysMatchWithoutRegardToCaseAndKeepOneEntry)
{
    ASSERT_TRUE(store.writeBool("9850_Checked", false));
    EXPECT_EQ(store.read("9850_checked"), "False");
    EXPECT_EQ(store.readBool("9850_checked", true), false);

    ASSERT_TRUE(store.writeBool("9850_CHECKED", true));
    EXPECT_EQ(fileText(file), "[StartUp]\n9850_Checked=True\n");
    EXPECT_EQ(store.readBool("9850_checked", false), true);
}

TEST_F(SettingsStoreTest, AHandEditedFileIsReadAndKeptAroundTheEntryWritten)
{
    writeFile(file, "; written by hand\r\n"
                    "[Other]\r\n"
                    "BaseAddress=1\r\n"
                    "\r\n"
                    "[startup]\r\n"
                    "  baseaddress = 956 \r\n"
                    "PLL_On=True\r\n"
                    "BASEADDRESS=632\r\n"
                    "\r\n"
                    "[Later]\r\n"
                    "x=y\r\n");
    EXPECT_EQ(store.readInt32(keys::kBaseAddress, 888), 956);
    EXPECT_EQ(store.readBool(keys::kPllOn, false), true);

    ASSERT_TRUE(store.writeWhole(keys::kBaseAddress, 888));
    ASSERT_TRUE(store.writeWhole(keys::kMultiplier, 4));
    EXPECT_EQ(fileText(file), "; written by hand\n"
                              "[Other]\n"
                              "BaseAddress=1\n"
                              "\n"
                              "[startup]\n"
                              "baseaddress=888\n"
                              "PLL_On=True\n"
                              "Multiplier=4\n"
                              "\n"
                              "[Later]\n"
                              "x=y\n");
}

TEST_F(SettingsStoreTest, ARemovedKeyReadsAsAbsentAndOnlyItsEntriesGo)
{
    writeFile(file, "[Other]\n"
                    "Reference_Measured_Hz=1\n"
                    "[StartUp]\n"
                    "reference_measured_hz=125005912.500\n"
                    "Clock_Freq=125\n"
                    "REFERENCE_MEASURED_HZ=125005912.400\n");
    ASSERT_TRUE(store.remove(keys::kReferenceMeasuredHz));
    EXPECT_EQ(store.read(keys::kReferenceMeasuredHz), std::nullopt);
    EXPECT_EQ(fileText(file), "[Other]\n"
                              "Reference_Measured_Hz=1\n"
                              "[StartUp]\n"
                              "Clock_Freq=125\n");
    // Nothing to remove: the file is not written again.
    std::filesystem::remove(file);
    EXPECT_TRUE(store.remove(keys::kReferenceMeasuredHz));
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(SettingsStoreTest, UnusableStoredTextGivesTheKeysDefault)
{
    writeFile(file, "[StartUp]\n"
                    "BaseAddress=LPT1\n"
                    "Clock_Freq=abc\n"
                    "AutoHide=\n"
                    "Multiplier=70000\n"
                    "Last_Frequency=1e999\n"
                    "Custom Freq Flag=perhaps\n"
                    "Form_Left\n");
    EXPECT_EQ(store.readInt32(keys::kBaseAddress, 888), 888);
    EXPECT_EQ(store.readSingle(keys::kClockFreq, 100.0f), 100.0f);
    EXPECT_EQ(store.readBool(keys::kAutoHide, true), true);
    EXPECT_EQ(store.readInt16(keys::kMultiplier, 1), 1);
    EXPECT_EQ(store.readDouble(keys::kLastFrequency, 1000.0), 1000.0);
    EXPECT_EQ(store.readBool(keys::kCustomFreqFlag, false), false);
    EXPECT_EQ(store.readSingle(keys::kFormLeft, 2400.0f), 2400.0f);
    EXPECT_EQ(store.read(keys::kAutoHide), "");
    EXPECT_TRUE(told.empty()); // unusable values are not a broken file
}

// Whatever makes a value unusable, and however often it is read, the log says so once for each
// key, in one form.
TEST_F(SettingsStoreTest, AnUnusableValueIsSaidOnceForEachKey)
{
    writeFile(file, "[StartUp]\n"
                    "Remote_Port=65536\n"
                    "Clock_Freq=abc\n");
    QStringList logged;
    static QStringList* sink = nullptr;
    sink = &logged;
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { *sink << text; });
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(store.readInt32("remote_port", 4532, {1, 65535}), 4532);
        EXPECT_EQ(store.readSingle(keys::kClockFreq, 100.0f), 100.0f);
    }
    qInstallMessageHandler(previous);
    EXPECT_EQ(logged,
              (QStringList{
                  "Setting remote_port holds \"65536\", outside what it can be; using its "
                  "default",
                  "Setting Clock_Freq holds \"abc\", which is not usable; using its default",
              }));
}

TEST_F(SettingsStoreTest, MalformedKeysAndValuesAreRefused)
{
    EXPECT_FALSE(store.write("a=b", "1"));
    EXPECT_FALSE(store.write("[StartUp]", "1"));
    EXPECT_FALSE(store.write("Key", "two\nlines"));
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(SettingsStoreTest, AFileThatCannotBeReadGivesDefaultsIsKeptAndIsToldOnce)
{
    // A folder where the file should be: neither readable as a file nor replaceable, even for
    // a superuser.
    std::filesystem::create_directories(file);
    EXPECT_EQ(store.readInt32(keys::kBaseAddress, 888), 888);
    EXPECT_EQ(store.readBool(keys::kAutoHide, true), true);
    EXPECT_FALSE(store.writeWhole(keys::kBaseAddress, 632));
    EXPECT_FALSE(store.writeBool(keys::kAutoHide, false));
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told.front().find(file.string()), std::string::npos) << told.front();
    EXPECT_TRUE(std::filesystem::is_directory(file));
}

TEST_F(SettingsStoreTest, AFolderThatCannotBeCreatedIsToldOnce)
{
    writeFile(dir.path / "blocker", "not a folder");
    SettingsStore blocked(dir.path / "blocker" / "Orvane" / "Orvane.conf",
                          [this](const std::string& message) { told.push_back(message); });
    EXPECT_FALSE(blocked.writeWhole(keys::kBaseAddress, 632));
    EXPECT_FALSE(blocked.writeWhole(keys::kBaseAddress, 956));
    // The run goes on with what the user chose; it is written once the folder can be made.
    EXPECT_EQ(blocked.readInt32(keys::kBaseAddress, 888), 956);
    EXPECT_EQ(told.size(), 1u);
    std::filesystem::remove(dir.path / "blocker");
    EXPECT_TRUE(blocked.writeWhole(keys::kMultiplier, 4));
    EXPECT_EQ(fileText(dir.path / "blocker" / "Orvane" / "Orvane.conf"),
              "[StartUp]\nBaseAddress=956\nMultiplier=4\n");
}

TEST_F(SettingsStoreTest, AFullDiskKeepsTheWholeFileAndTellsTheUser)
{
    const std::string before = "[StartUp]\nBaseAddress=632\nClock_Freq=180\n9850_Checked=False\n";
    const auto run = test::onTinyFileSystem(dir.path, 64, [&]() -> std::string {
        writeFile(file, before);
        test::fillUp(dir.path);
        // A change mid-session and the keys written at shutdown: none may cut the file.
        if (store.writeWhole(keys::kStepIndex, 3))
            return "a write onto a full disk said it was stored";
        {
            SettingsStore::Batch shutdown(store);
            store.writeWhole(keys::kAppNumber, 2);
            store.writeDouble(keys::kLastFrequency, 7040000.0);
        }
        if (fileText(file) != before)
            return "the file now holds \"" + fileText(file) + "\"";
        if (told.size() != 1 || told.front().find("No space left") == std::string::npos)
            return "the user was not told of the full disk once";
        // With room again, the next write brings every change of the run to the file.
        std::filesystem::remove(dir.path / "filler");
        if (!store.writeWhole(keys::kMultiplier, 4))
            return "a write with room again failed";
        const std::string after = before + "Step_Index=3\nApp_Number=2\nLast_Frequency=7040000\n"
                                           "Multiplier=4\n";
        return fileText(file) == after ? "" : "the file holds \"" + fileText(file) + "\"";
    });
    if (run == test::TinyFileSystemRun::Unavailable)
        GTEST_SKIP() << "no private file system can be mounted here";
    EXPECT_EQ(run, test::TinyFileSystemRun::Passed);
}

TEST_F(SettingsStoreTest, ABatchWritesItsChangesTogetherAtItsEnd)
{
    {
        SettingsStore::Batch batch(store);
        EXPECT_TRUE(store.writeWhole(keys::kAppNumber, 2));
        EXPECT_TRUE(store.writeDouble(keys::kLastFrequency, 7040000.0));
        EXPECT_EQ(store.readInt32(keys::kAppNumber, 1), 2);
        EXPECT_FALSE(std::filesystem::exists(file));
    }
    EXPECT_EQ(fileText(file), "[StartUp]\nApp_Number=2\nLast_Frequency=7040000\n");
}

TEST_F(SettingsStoreTest, AByteOrderMarkBeforeTheSectionIsSkipped)
{
    writeFile(file, "\xEF\xBB\xBF[StartUp]\nBaseAddress=956\n");
    EXPECT_EQ(store.readInt32(keys::kBaseAddress, 888), 956);
    ASSERT_TRUE(store.writeWhole(keys::kBaseAddress, 632));
    EXPECT_EQ(fileText(file), "[StartUp]\nBaseAddress=632\n");
}

} // namespace
} // namespace orvane

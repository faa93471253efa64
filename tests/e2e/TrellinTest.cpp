// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the real trellin binary and reads what it did from its exit status, its output and the
// port trace.

#include "OrvaneVersion.h"
#include "Program.h"
#include "synth/portio/PpdevPortIo.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace orvane::test {
namespace {

using testing::HasSubstr;
using Writes = std::vector<std::pair<int, int>>;

const Writes kBothCardsOff = {{890, 1}, {634, 1}};

struct TrellinCase {
    const char* name;
    const char* portIo;
    std::vector<std::string> arguments;
    // The case is about a machine the kernel knows no parallel port on.
    bool needsNoParport;
    int exitStatus;
    Writes traced;
    std::vector<std::string> onStdout;
    std::vector<std::string> onStderr; // empty: nothing at all on stderr
    std::vector<std::string> notOnStderr = {};
};

const TrellinCase kCases[] = {
    {"SimulatedCards", "sim", {}, false, 0, kBothCardsOff, {}, {}},
    // Without a port there is nothing to switch off: each port is named with the reason, the
    // trace stays empty, and the status tells a start-up script or systemd that it failed.
    {"PpdevWithoutPort",
     "ppdev",
     {},
     true,
     1,
     {},
     {},
     {"No parallel port at 0x378", "No parallel port at 0x278", "LPT1 (0x378) may still be on",
      "LPT2 (0x278) may still be on"}},
    // auto must not fall back to the simulator here: that would report success for a card
    // nobody switched off.
    {"AutoWithoutPort", "auto", {}, true, 1, {}, {}, {"0x378", "0x278", "may still be on"}},
    // No adapter and no GPIO chip on the test machines: said once, no simulator behind it.
    {"UsbAdapterMissing",
     "ftdi",
     {},
     false,
     1,
     {},
     {},
     {"No USB adapter found. Is it plugged in?", "the card on the USB adapter may still be on"},
     // One card hangs on an adapter: its fault is said once, not as two parallel ports.
     {"LPT", "0x378"}},
    {"GpioChipMissing",
     "gpio",
     {},
     false,
     1,
     {},
     {},
     {"No GPIO chip gpiochip0 found", "the card on the GPIO chip may still be on"},
     {"LPT", "0x378"}},
    {"Help",
     "sim",
     {"--help"},
     false,
     0,
     {},
     {"Usage: trellin", "ORVANE_PORTIO", "Exit status"},
     {}},
    {"Version",
     "sim",
     {"--version"},
     false,
     0,
     {},
     {"trellin " + std::string(kVersion) + "\n"},
     {}},
    {"UnknownOption",
     "sim",
     {"--bogus"},
     false,
     2,
     {},
     {},
     {"unknown argument '--bogus'", "--help"}},
    {"StrayArgument", "sim", {"lpt1"}, false, 2, {}, {}, {"'lpt1'"}},
};

void PrintTo(const TrellinCase& c, std::ostream* out)
{
    *out << c.name;
}

class Trellin : public testing::TestWithParam<TrellinCase> {};

TEST_P(Trellin, ExitStatusOutputAndTrace)
{
    const TrellinCase& c = GetParam();
    if (c.needsNoParport && !findParports().empty())
        GTEST_SKIP() << "this machine has a parallel port";
    TempDir dir;
    const auto trace = dir.path / "trace";
    Program trellin(TRELLIN_BINARY,
                    {{"ORVANE_PORTIO", c.portIo}, {"ORVANE_PORT_TRACE", trace.string()}},
                    c.arguments);
    EXPECT_EQ(trellin.wait(), c.exitStatus) << trellin.output();
    EXPECT_EQ(portWrites(readTrace(trace)), c.traced);
    if (c.onStdout.empty()) {
        EXPECT_EQ(trellin.standardOutput(), "");
    }
    for (const std::string& text : c.onStdout)
        EXPECT_THAT(trellin.standardOutput(), HasSubstr(text));
    if (c.onStderr.empty()) {
        EXPECT_EQ(trellin.standardError(), "");
    }
    for (const std::string& text : c.onStderr)
        EXPECT_THAT(trellin.standardError(), HasSubstr(text));
    for (const std::string& text : c.notOnStderr)
        EXPECT_THAT(trellin.standardError(), testing::Not(HasSubstr(text)));
}

INSTANTIATE_TEST_SUITE_P(Cases, Trellin, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A trace asked for and not written is a failure the caller hears of, whatever stands in its
// way; a FIFO nobody reads does not hold the run up.
TEST(TrellinTrace, ATraceThatCannotBeWrittenFailsTheRunWithoutHoldingItUp)
{
    TempDir dir;
    const auto fifo = dir.path / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto folder = dir.path / "folder";
    std::filesystem::create_directory(folder);
    const auto fullDump = dir.path / "full.vcd";
    std::filesystem::create_symlink("/dev/full", fullDump);
    for (const auto& trace : {fifo, folder, std::filesystem::path("/dev/full"), fullDump}) {
        SCOPED_TRACE(trace.string());
        Program trellin(TRELLIN_BINARY,
                        {{"ORVANE_PORTIO", "sim"}, {"ORVANE_PORT_TRACE", trace.string()}});
        EXPECT_EQ(trellin.wait(), 1) << trellin.output();
        EXPECT_THAT(trellin.standardError(),
                    HasSubstr("Cannot write the port trace " + trace.string()));
    }
}

// Help and version that did not reach their reader are no success.
TEST(TrellinOutput, TextThatCannotBeWrittenFailsTheRun)
{
    for (const char* argument : {"--help", "--version"}) {
        SCOPED_TRACE(argument);
        EXPECT_EQ(run(std::string(TRELLIN_BINARY) + " " + argument +
                      " 2>&1 >/dev/full; echo \"status $?\""),
                  "trellin: cannot write to standard output.\nstatus 1\n");
    }
}

} // namespace
} // namespace orvane::test

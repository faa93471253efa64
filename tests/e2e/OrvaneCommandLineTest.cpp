// SPDX-License-Identifier: GPL-3.0-or-later
// The real orvane binary and its command line: what needs no window opens none, and the options
// reach the port. The style designer's --help, --version and a bad option need no window either.

#include "OrvaneVersion.h"
#include "Program.h"
#include "tests/support/TempDir.h"

#include <csignal>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace orvane::test {
namespace {

using testing::HasSubstr;

// An X display that cannot be reached: had orvane created its application object, Qt would end
// it with an abort instead of the status asked for.
const std::map<std::string, std::string> kNoDisplay = {
    {"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":unreachable"}, {"WAYLAND_DISPLAY", ""}};

struct NoWindowCase {
    const char* name;
    const char* binary;
    std::vector<std::string> arguments;
    int exitStatus;
    std::string onStdout;
    std::string onStderr;
};

const NoWindowCase kNoWindowCases[] = {
    {"Version", ORVANE_BINARY, {"--version"}, 0, "orvane " + std::string(kVersion) + "\n", ""},
    {"Help", ORVANE_BINARY, {"--help"}, 0, "--port-trace <file>", ""},
    {"UnknownOption", ORVANE_BINARY, {"--bogus"}, 2, "", "Unknown option 'bogus'"},
    {"StyleDesignerVersion",
     STYLE_DESIGNER_BINARY,
     {"--version"},
     0,
     "glintar-style-designer " GLINTAR_VERSION "\n",
     ""},
    {"StyleDesignerHelp",
     STYLE_DESIGNER_BINARY,
     {"--help"},
     0,
     "Usage: glintar-style-designer [options] form\n",
     ""},
    {"StyleDesignerUnknownOption",
     STYLE_DESIGNER_BINARY,
     {"--bogus"},
     2,
     "",
     "glintar-style-designer: Unknown option 'bogus'."},
};

void PrintTo(const NoWindowCase& c, std::ostream* out)
{
    *out << c.name;
}

class OrvaneCommandLine : public testing::TestWithParam<NoWindowCase> {};

TEST_P(OrvaneCommandLine, EndsWithoutAWindow)
{
    const NoWindowCase& c = GetParam();
    Program orvane(c.binary, kNoDisplay, c.arguments);
    EXPECT_EQ(orvane.wait(), c.exitStatus) << orvane.output();
    if (c.onStdout.empty()) {
        EXPECT_EQ(orvane.standardOutput(), "");
    } else {
        EXPECT_THAT(orvane.standardOutput(), HasSubstr(c.onStdout));
    }
    if (c.onStderr.empty()) {
        EXPECT_EQ(orvane.standardError(), "");
    } else {
        EXPECT_THAT(orvane.standardError(), HasSubstr(c.onStderr));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, OrvaneCommandLine, testing::ValuesIn(kNoWindowCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OrvaneCommandLineOptions, WinOverTheEnvironment)
{
    // The variables name a backend that writes nothing on this machine and another trace; the
    // options pick the simulated card and our trace, so the start-up strobe is found there.
    TempDir dir;
    const auto trace = dir.path / "trace";
    Program orvane(ORVANE_BINARY,
                   {{"ORVANE_PORTIO", "ppdev"},
                    {"ORVANE_PORT_TRACE", (dir.path / "ignored").string()},
                    {"XDG_CONFIG_HOME", (dir.path / "config").string()},
                    {"XDG_DATA_HOME", (dir.path / "data").string()},
                    {"XDG_RUNTIME_DIR", dir.path.string()},
                    {"QT_QPA_PLATFORM", "offscreen"}},
                   {"--port-io", "sim", "--port-trace", trace.string()});
    ASSERT_TRUE(orvane.waitForTrace(trace, 2)) << orvane.output();
    EXPECT_EQ(orvane.stop(SIGTERM), 0) << orvane.output();
    EXPECT_EQ(portWrites(readTrace(trace)).front(), std::make_pair(888, 4));
    EXPECT_FALSE(std::filesystem::exists(dir.path / "ignored"));
}

} // namespace
} // namespace orvane::test

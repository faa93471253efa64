// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/process/CommandLine.h"

#include "OrvaneVersion.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>

namespace orvane {
namespace {

using testing::HasSubstr;

// One command line with the outcome expected from reading it.
struct CommandLineCase {
    const char* name;
    QStringList arguments; // after the program's name
    // Holds no value when the program goes on to run; otherwise it holds the exit status to leave
    // with.
    std::optional<int> exitStatus;
    std::vector<std::string> inMessage; // empty: no message at all
    std::string mode;                   // the backend chosen, when the program runs
    std::string tracePath;
};

// The environment of every case: ORVANE_PORTIO=ppdev, ORVANE_PORT_TRACE=/env/trace.
const CommandLineCase kCases[] = {
    {"NoOptionsKeepTheEnvironment", {}, std::nullopt, {}, "ppdev", "/env/trace"},
    {"PortIoWinsOverTheVariable", {"--port-io", "sim"}, std::nullopt, {}, "sim", "/env/trace"},
    {"PortIoWithEquals", {"--port-io=direct"}, std::nullopt, {}, "direct", "/env/trace"},
    {"PortTraceWinsOverTheVariable",
     {"--port-trace", "/tmp/t"},
     std::nullopt,
     {},
     "ppdev",
     "/tmp/t"},
    {"Both", {"--port-trace=/tmp/t", "--port-io", "auto"}, std::nullopt, {}, "auto", "/tmp/t"},
    {"UsbAdapterAndWire",
     {"--port-io=ftdi", "--port-trace=w.vcd"},
     std::nullopt,
     {},
     "ftdi",
     "w.vcd"},
    {"Gpio", {"--port-io", "gpio"}, std::nullopt, {}, "gpio", "/env/trace"},
    {"Help",
     {"--help"},
     0,
     {"Usage: orvane [options]", "--port-io <mode>", "--port-trace <file>", "--version"},
     "",
     ""},
    {"ShortHelp", {"-h"}, 0, {"Usage: orvane"}, "", ""},
    {"Version", {"--version"}, 0, {"orvane " + std::string(kVersion) + "\n"}, "", ""},
    {"UnknownPortIo",
     {"--port-io", "lpt"},
     2,
     {"--port-io must be one of auto, ppdev, direct, sim, ftdi, gpio, i2c, mpsse, not 'lpt'",
      "orvane --help"},
     "",
     ""},
    {"PortIoWithoutValue", {"--port-io"}, 2, {"Missing value after '--port-io'"}, "", ""},
    {"UnknownOption", {"--bogus"}, 2, {"Unknown option 'bogus'", "Try 'orvane --help'"}, "", ""},
    // Qt's own options are not taken here: read as one word, not as -p -l -a ...
    {"QtOptionIsUnknownToo", {"-platform", "offscreen"}, 2, {"Unknown option 'platform'"}, "", ""},
    {"StrayArgument", {"7040000"}, 2, {"unexpected argument '7040000'"}, "", ""},
};

// Lets GoogleTest print a failing parameter by its case name instead of its raw bytes.
void PrintTo(const CommandLineCase& c, std::ostream* out)
{
    *out << c.name;
}

class ReadCommandLine : public testing::TestWithParam<CommandLineCase> {};

TEST_P(ReadCommandLine, Case)
{
    const CommandLineCase& c = GetParam();
    // These values stand in for what the two environment variables supplied.
    PortIoOptions environment;
    environment.mode = "ppdev";
    environment.tracePath = "/env/trace";
    // The program's name is put first, as in argv, so only the case's arguments are read as
    // options.
    const CommandLine command = readCommandLine(QStringList{"orvane"} + c.arguments, environment);

    EXPECT_EQ(command.exitStatus, c.exitStatus);
    const std::string message = command.message.toStdString();
    // An empty inMessage list demands no message at all; otherwise each listed text must appear
    // somewhere in the message.
    if (c.inMessage.empty()) {
        EXPECT_EQ(message, "");
    }
    for (const std::string& text : c.inMessage)
        EXPECT_THAT(message, HasSubstr(text));
    // The backend and trace path are checked only when the program runs, since an exit leaves them
    // unused.
    if (!c.exitStatus) {
        EXPECT_EQ(command.port.mode, c.mode);
        EXPECT_EQ(command.port.tracePath, c.tracePath);
    }
}

// Each case's name becomes its test name, so names must be unique and made only of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ReadCommandLine, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace orvane

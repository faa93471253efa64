// SPDX-License-Identifier: GPL-3.0-or-later
// A program killed by a fault while the card is on: the handler switches the card off through
// whatever can take a write inside it, here the traces a simulated card leaves.

#include "synth/portio/CrashSwitchOff.h"

#include "synth/PortLink.h"
#include "synth/portio/PortIoFactory.h"
#include "tests/support/TempDir.h"

#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace orvane {
namespace {

std::string lastLines(const std::filesystem::path& file, std::size_t count)
{
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    std::string tail;
    for (std::size_t i = lines.size() > count ? lines.size() - count : 0; i < lines.size(); ++i)
        tail += lines[i] + '\n';
    return tail;
}

// The last two writes' port and value, without their times.
std::string lastTextWrites(const std::filesystem::path& file)
{
    std::istringstream in(lastLines(file, 2));
    std::string result;
    long long micros;
    int port;
    int value;
    while (in >> micros >> port >> value)
        result += std::to_string(port) + ' ' + std::to_string(value) + '\n';
    return result;
}

// A run that switches the card on, loads a word and is killed by `signal`; `shutDown` first says
// the run's last word as a clean exit does.
void runAndDie(const std::string& trace, int signal, bool shutDown)
{
    crash::switchCardOffOnFatalSignals();
    PortIoOptions options;
    options.mode = "sim";
    options.tracePath = trace;
    const auto io = openPortIo(options, {});
    SynthConfig config;
    PortLink link(*io, config);
    link.setBand(3);
    link.writeControl(0);
    link.loadZeroWord();
    if (shutDown) {
        link.writeControl(1);
        link.writeData(0);
        link.close();
    }
    io->flush();
    std::raise(signal);
}

struct Case {
    int signal;
    const char* name;
    friend std::ostream& operator<<(std::ostream& out, const Case& c) { return out << c.name; }
};

class CrashSwitchOff : public testing::TestWithParam<Case> {
protected:
    test::TempDir dir;
};

TEST_P(CrashSwitchOff, TheTextTraceEndsWithTheCardSwitchedOff)
{
    const auto trace = dir.path / "trace";
    EXPECT_EXIT(runAndDie(trace.string(), GetParam().signal, false),
                testing::KilledBySignal(GetParam().signal), "");
    EXPECT_EQ(lastTextWrites(trace), "890 1\n888 0\n");
}

TEST_P(CrashSwitchOff, TheValueChangeDumpEndsWithTheCardSwitchedOffAndEveryLineLow)
{
    const auto trace = dir.path / "trace.vcd";
    EXPECT_EXIT(runAndDie(trace.string(), GetParam().signal, false),
                testing::KilledBySignal(GetParam().signal), "");
    // A time and the supply, a time and the seven data lines.
    const std::string tail = lastLines(trace, 10);
    EXPECT_EQ(tail.substr(tail.find('\n') + 1, 3), "0(\n") << tail;
    EXPECT_NE(tail.find("0!\n0\"\n0#\n0$\n0%\n0&\n0'\n"), std::string::npos) << tail;
}

TEST_P(CrashSwitchOff, NothingFollowsTheLastWordOfARunThatShutDown)
{
    const auto trace = dir.path / "trace";
    EXPECT_EXIT(runAndDie(trace.string(), GetParam().signal, true),
                testing::KilledBySignal(GetParam().signal), "");
    EXPECT_EQ(lastTextWrites(trace), "890 1\n888 0\n");
    std::ifstream in(trace);
    std::size_t lines = 0;
    for (std::string line; std::getline(in, line);)
        ++lines;
    EXPECT_EQ(lines, 1u + 122u + 2u) << "control on, the zero word, then the shutdown only";
}

INSTANTIATE_TEST_SUITE_P(Signals, CrashSwitchOff,
                         testing::Values(Case{SIGSEGV, "SIGSEGV"}, Case{SIGBUS, "SIGBUS"},
                                         Case{SIGABRT, "SIGABRT"}, Case{SIGFPE, "SIGFPE"}),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

} // namespace
} // namespace orvane

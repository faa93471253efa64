// SPDX-License-Identifier: GPL-3.0-or-later
// The Value Change Dump of the card's lines, read back the way a user would look at it: with
// sigrok's VCD input and its SPI decoder, which shifts DATA on every rising W_CLK, W0 first.

#include "synth/DoTheMath.h"
#include "synth/portio/PortIoFactory.h"
#include "synth/portio/SimulatedCard.h"
#include "synth/portio/VcdTracePortIo.h"
#include "tests/support/TempDir.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>

namespace orvane {
namespace {

using test::TempDir;

// A whole run as the panel makes it: switch on (the zero word), one load, switch off.
struct TracedRun {
    explicit TracedRun(const std::string& path)
    {
        auto sim = std::make_unique<SimPortIo>();
        const SimulatedCard& card = sim->card(888);
        VcdTracePortIo io(std::move(sim), path, {});
        SynthConfig config;
        PortLink link(io, config);
        link.setBand(3);
        link.writeControl(0);
        link.loadZeroWord();
        io.flush();
        word = doTheMath(14.074, config, link).tuningWord;
        io.flush();
        loaded = card.word();
        link.writeControl(1);
    }
    double word = 0;
    std::uint64_t loaded = 0;
};

std::string run(const std::string& command)
{
    std::string output;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
            output.append(buffer, n);
        ::pclose(pipe);
    }
    return output;
}

TEST(VcdTrace, DeclaresTheCardLinesAndMovesTimeForwardAtEveryWrite)
{
    TempDir dir;
    const std::string path = (dir.path / "wire.vcd").string();
    std::ofstream(path) << "an older run\n"; // a dump has one header: the file starts anew
    TracedRun traced(path);

    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    const std::string dump = text.str();
    EXPECT_EQ(dump.rfind("$date", 0), 0u);
    for (const char* line : {"DATA", "W_CLK", "FQ_UD", "BAND1", "BAND4", "POWER"})
        EXPECT_THAT(dump, testing::HasSubstr(std::string(" ") + line + " $end")) << line;
    EXPECT_THAT(dump, testing::HasSubstr("$timescale 1ns $end"));

    std::istringstream lines(dump);
    long long last = -1;
    int stamps = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] != '#')
            continue;
        const long long t = std::stoll(line.substr(1));
        EXPECT_GT(t, last);
        last = t;
        ++stamps;
    }
    // The initial values, switch on, 122 + 124 data writes, switch off.
    EXPECT_EQ(stamps, 1 + 1 + 122 + 124 + 1);
}

TEST(VcdTrace, ChosenByTheTraceFileName)
{
    TempDir dir;
    for (const auto& [name, start] :
         {std::pair{"card.vcd", "$date"}, std::pair{"card.txt", ""}, std::pair{"vcd", ""}}) {
        PortIoOptions options;
        options.mode = "sim";
        options.tracePath = (dir.path / name).string();
        openPortIo(options, {})->out32(890, 1);
        std::ifstream file(options.tracePath);
        std::string first;
        file >> first;
        if (*start) {
            EXPECT_EQ(first, start) << name;
        } else {
            EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(first.at(0)))) << name;
        }
    }
}

TEST(VcdTrace, SigrokDecodesTheFortyBitsTheCardTook)
{
#ifndef SIGROK_CLI
    GTEST_SKIP() << "sigrok-cli is not installed (apt-get install sigrok-cli): the dump is not "
                    "read back with a logic-analyser tool";
#else
    TempDir dir;
    const std::string path = (dir.path / "wire.vcd").string();
    TracedRun traced(path);
    ASSERT_EQ(static_cast<std::uint32_t>(traced.loaded), static_cast<std::uint32_t>(traced.word))
        << "the simulated card took the load";

    // Idle stretches are squeezed so that the seconds between events are not sampled at 1 GHz.
    const std::string output =
        run(std::string(SIGROK_CLI) + " -I vcd:compress=1000 -i " + path +
            " -P spi:clk=W_CLK:mosi=DATA:wordsize=40:bitorder=lsb-first -A spi=mosi-data 2>&1");
    std::vector<std::uint64_t> words;
    const std::regex word("spi-1: ([0-9A-Fa-f]+)");
    for (auto it = std::sregex_iterator(output.begin(), output.end(), word);
         it != std::sregex_iterator(); ++it)
        words.push_back(std::stoull((*it)[1].str(), nullptr, 16));
    ASSERT_EQ(words.size(), 2u) << output;
    EXPECT_EQ(words[0], 0u) << "switching on loads the zero word";
    EXPECT_EQ(words[1], traced.loaded);
    EXPECT_EQ(words[1] & 0xffffffffu, static_cast<std::uint32_t>(traced.word));
#endif
}

} // namespace
} // namespace orvane

// SPDX-License-Identifier: GPL-3.0-or-later
#include "synth/portio/SimulatedCard.h"

#include "synth/DoTheMath.h"
#include "tests/support/TempDir.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>

namespace orvane {
namespace {

// Shifts `word` in W0 first with the plainest possible waveform and pulses FQ_UD.
void load(SimulatedCard& card, std::uint64_t word, std::uint8_t band = 0)
{
    for (int bit = 0; bit < 40; ++bit) {
        const std::uint8_t d0 = (word >> bit) & 1;
        card.writeData(band | d0);
        card.writeData(band | d0 | 2);
        card.writeData(band | d0);
    }
    card.writeData(band | 4);
    card.writeData(band);
}

TEST(SimulatedCard, TakesTheShiftedWordOnlyAtTheUpdateEdge)
{
    SimulatedCard card;
    card.writeControl(0);
    ASSERT_TRUE(card.powered());

    const std::uint64_t word = (std::uint64_t{1} << 32) | 338825197u;
    for (int bit = 0; bit < 40; ++bit) {
        const std::uint8_t d0 = (word >> bit) & 1;
        card.writeData(d0);
        card.writeData(d0 | 2);
    }
    EXPECT_EQ(card.word(), 0u) << "no FQ_UD yet";
    card.writeData(4);
    EXPECT_EQ(card.word(), word);
    EXPECT_EQ(card.tuningWord(), 338825197u);
    EXPECT_TRUE(card.sixTimesMultiplier());
    EXPECT_EQ(card.updates(), 1);
    EXPECT_NEAR(card.outputMHz(30.0), 14.2, 1e-6);
}

TEST(SimulatedCard, OnlyRisingEdgesCount)
{
    SimulatedCard card;
    card.writeControl(0);
    load(card, 0x12345);
    ASSERT_EQ(card.word(), 0x12345u);

    card.writeData(2); // one W_CLK edge: a 0 enters at W39, W0 falls out
    card.writeData(2); // held high: no edge
    card.writeData(2 | 4);
    EXPECT_EQ(card.word(), 0x12345u >> 1);
    const int updates = card.updates();
    card.writeData(2 | 4);
    card.writeData(2 | 4);
    EXPECT_EQ(card.word(), 0x12345u >> 1);
    EXPECT_EQ(card.updates(), updates);
}

TEST(SimulatedCard, SupplyFollowsControlBitZeroInverted)
{
    SimulatedCard card;
    EXPECT_FALSE(card.powered());
    card.writeControl(0);
    EXPECT_TRUE(card.powered());
    load(card, 302365697u, 8);
    EXPECT_EQ(card.tuningWord(), 302365697u);
    EXPECT_EQ(card.bandLines(), 1);

    card.writeControl(1);
    EXPECT_FALSE(card.powered());
    EXPECT_EQ(card.outputMHz(100.0), 0.0);
    load(card, 77u, 120);
    EXPECT_EQ(card.bandLines(), 15) << "band lines come from the port, not the chip";

    card.writeControl(0);
    EXPECT_EQ(card.word(), 0u) << "power-on reset clears the word";
}

TEST(SimPortIo, RoutesByAddressToTheCardAtThatBase)
{
    SimPortIo io;
    io.out32(0x378 + 2, 0);
    io.out32(0x378, 8 | 4);
    io.out32(0x278 + 2, 1);
    io.out32(0x378 + 1, 0xff); // status register: read-only, ignored

    EXPECT_TRUE(io.card(0x378).powered());
    EXPECT_EQ(io.card(0x378).bandLines(), 1);
    EXPECT_FALSE(io.card(0x278).powered());
    EXPECT_EQ(io.card(0x278).dataLatch(), 0);
}

TEST(SimPortIo, LogsWhatItsOscillatorReallyMakesForEveryWordItTakes)
{
    // An AD9850 worked out for 125 MHz on an oscillator 47.3 ppm fast; then the AD9851's 6x on
    // the same log, and a reference that is no number, which leaves the standard crystals.
    test::TempDir dir;
    const auto log = dir.path / "card.txt";
    {
        SimPortIo io({125e6 * (1 + 47.3e-6), log.string()});
        io.out32(890, 0);
        SynthConfig config;
        config.refClockMHz = 125;
        PortLink link(io, config);
        doTheMath(14.074, config, link);
        config.refClockMHz = 180;
        config.controlPrefix = kPrefixX6;
        doTheMath(14.074, config, link);
    }
    std::ifstream in(log);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line.substr(line.find(' ') + 1));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "output 14074665.677 Hz");
    // The word for 14.074 MHz at 180 MHz, made by six times the same oscillator.
    const double word = std::floor(4294967296.0 * 14.074 / 180);
    char expected[64];
    std::snprintf(expected, sizeof expected, "output %.3f Hz",
                  word * 6 * 125e6 * (1 + 47.3e-6) / 4294967296.0);
    EXPECT_EQ(lines[1], expected);

    ::setenv("ORVANE_SIM_REFERENCE_HZ", "125 MHz", 1);
    std::vector<std::string> told;
    EXPECT_FALSE(SimCardSetup::fromEnvironment([&](const std::string& t) {
                     told.push_back(t);
                 }).referenceHz);
    EXPECT_EQ(told.size(), 1u);
    ::setenv("ORVANE_SIM_REFERENCE_HZ", "125005912.5", 1);
    EXPECT_EQ(SimCardSetup::fromEnvironment({}).referenceHz, 125005912.5);
    ::unsetenv("ORVANE_SIM_REFERENCE_HZ");
}

TEST(SimPortIo, BecomesTheChipTheProgramDrivesAndLogsItsStateAndOutput)
{
    // The panel switched to an AD9834 through the port trace's tee: its power-on, a load of
    // 7.04 MHz, standby and the load that ends it, on a 75 MHz oscillator 10 ppm slow.
    test::TempDir dir;
    const auto log = dir.path / "card.txt";
    {
        SimPortIo io({75e6 * (1 - 10e-6), log.string()});
        io.out32(890, 0);
        SynthConfig config;
        PortLink link(io, config);
        doTheMath(7.04, config, link);
        EXPECT_EQ(io.card(888).chip(), ChipKind::AD9850);
        config.ddsChip = ChipKind::AD9834;
        config.refClockMHz = 75;
        quietChip(ChipSilence::PowerOn, config, link);
        EXPECT_EQ(io.card(888).chip(), ChipKind::AD9834);
        EXPECT_EQ(io.card(0x278).chip(), ChipKind::AD9834) << "a card first used now";
        EXPECT_EQ(simulatedOutputHz(io.card(888), std::nullopt), 0.0) << "held in reset";
        doTheMath(7.04, config, link);
        // FREQ0 25197141 from the standard 75 MHz: within half a step of 7.04 MHz.
        EXPECT_NEAR(simulatedOutputHz(io.card(888), std::nullopt), 7.04e6, 0.28 / 2);
        quietChip(ChipSilence::Standby, config, link);
        EXPECT_EQ(io.card(888).chipState(), "sleep");
        doTheMath(7.04, config, link);
    }
    std::ifstream in(log);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line.substr(line.find(' ') + 1));
    const double slow = 25197141 * 75e6 * (1 - 10e-6) / 268435456.0;
    char output[64];
    std::snprintf(output, sizeof output, "output %.3f Hz", slow);
    // The AD9850's word first, then the AD9834's power-on reset, its loads and its sleep.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].rfind("output ", 0), 0u);
    EXPECT_EQ(std::vector(lines.begin() + 1, lines.end()),
              (std::vector<std::string>{"reset", "run", "output 0.000 Hz", output, "sleep", "run",
                                        output, output}));
}

} // namespace
} // namespace orvane

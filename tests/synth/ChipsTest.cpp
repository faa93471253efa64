// SPDX-License-Identifier: GPL-3.0-or-later
#include "synth/DoTheMath.h"
#include "synth/ReferenceCalibration.h"
#include "synth/chips/Ad983x.h"
#include "synth/chips/ChipTable.h"
#include "tests/support/RecordingPortIo.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>

namespace orvane {
namespace {

SynthConfig configFor(ChipKind chip, float clockMHz)
{
    SynthConfig config;
    config.ddsChip = chip;
    config.refClockMHz = clockMHz;
    return config;
}

TEST(ChipTable, NamesTheNewerChipsInDdsChipAndLeavesTheOlderTwoTo9850Checked)
{
    EXPECT_EQ(chipFromToken("AD9833"), ChipKind::AD9833);
    EXPECT_EQ(chipFromToken("ad9834"), ChipKind::AD9834);
    for (std::string_view unknown : {"", "AD9850", "AD9851", "AD983", "AD98333", "Si5351"})
        EXPECT_EQ(chipFromToken(unknown), std::nullopt) << unknown;
    for (const ChipSpec& chip : chipTable()) {
        EXPECT_EQ(&chipSpec(chip.kind), &chip);
        EXPECT_FALSE(chip.standardClocksMHz.empty());
        if (!chip.settingsToken.empty()) {
            EXPECT_EQ(chipFromToken(chip.settingsToken), chip.kind);
        }
    }
    SynthConfig config;
    EXPECT_EQ(chipOf(config), ChipKind::AD9850);
    config.is9850 = false;
    EXPECT_EQ(chipOf(config), ChipKind::AD9851);
    config.ddsChip = ChipKind::AD9833;
    EXPECT_EQ(chipOf(config), ChipKind::AD9833);
}

struct WordExample {
    float clockMHz;
    double outputMHz;
    std::uint32_t word;
};

TEST(Ad983xWord, WorkedExamples)
{
    for (const WordExample& example : {
             WordExample{25, 1.0, 0x0A3D70A}, WordExample{75, 7.04, 25197141},
             WordExample{25, 0.0, 0}, WordExample{25, 0.1, 1073742}, // 1073741.824 rounds up
             WordExample{75, 0.000001, 4},                           // 1 Hz is 3.58 steps
             WordExample{25, 12.4999999, 134217727}, // one step below half the clock
         }) {
        SCOPED_TRACE(testing::Message() << example.outputMHz << " MHz at " << example.clockMHz);
        EXPECT_EQ(ad983x::tuningWord(example.outputMHz, example.clockMHz), example.word);
    }
}

TEST(Ad983xWord, WithinHalfAStepOfEveryFrequency)
{
    std::mt19937_64 random(37);
    for (float clock : {25.0f, 75.0f, 24.999f}) {
        const double stepHz = clock * 1e6 / 268435456.0;
        std::uniform_real_distribution<double> hertz(0, clock * 1e6 / 2);
        for (int i = 0; i < 20000; ++i) {
            const double asked = std::floor(hertz(random));
            const std::uint32_t word = ad983x::tuningWord(asked / 1e6, clock);
            const double made = word * (clock * 1e6) / 268435456.0;
            ASSERT_LE(std::abs(made - asked), stepHz / 2 + 1e-9) << asked << " Hz at " << clock;
        }
    }
}

TEST(Ad983xFrames, ControlWordThenFreq0LowHalfThenHighHalf)
{
    EXPECT_EQ(ad983x::loadFrames(0x0A3D70A),
              (std::array<std::uint16_t, 3>{0x2000, 0x570A, 0x428F}));
    EXPECT_EQ(ad983x::loadFrames(0x0FFFFFFF),
              (std::array<std::uint16_t, 3>{0x2000, 0x7FFF, 0x7FFF}));
    // Power-on: B28 and RESET, FREQ0 and PHASE0 cleared; standby: RESET, SLEEP1 and SLEEP12.
    EXPECT_EQ(ad983x::resetFrames(),
              (std::array<std::uint16_t, 4>{0x2100, 0x4000, 0x4000, 0xC000}));
    EXPECT_EQ(ad983x::sleepFrames(), (std::array<std::uint16_t, 1>{0x21C0}));
    EXPECT_EQ(ad983x::frameText(std::array<std::uint16_t, 2>{0x2000, 0x8001}),
              "0010000000000000 1000000000000001");
}

TEST(PortLink, AFrameIsFsyncLowSixteenFallingClocksMsbFirstThenIdle)
{
    SynthConfig config;
    RecordingPortIo port;
    PortLink link(port, config);
    link.setBand(1);
    link.shiftFrame(0x8001);
    // Band 1 on D3 (8); D1 SCLK (2) and D2 FSYNC (4) idle high; D0 the bit.
    std::vector<int> expected{14, 11, 9};
    for (int bit = 14; bit >= 1; --bit) {
        expected.push_back(10);
        expected.push_back(8);
    }
    for (int value : {11, 9, 15})
        expected.push_back(value);
    std::vector<int> written;
    for (const PortWrite& write : port.writes) {
        EXPECT_EQ(write.port, 888);
        written.push_back(write.value);
    }
    EXPECT_EQ(written, expected);

    // The next frame starts from idle as the last one left it: no idle write of its own.
    port.writes.clear();
    link.shiftFrame(0);
    ASSERT_FALSE(port.writes.empty());
    EXPECT_EQ(port.writes.front().value, 10);
    EXPECT_EQ(port.writes.size(), 33u);
}

TEST(DoTheMath, AnAd9833LoadIsThreeFramesWithTheNearestWord)
{
    const SynthConfig config = configFor(ChipKind::AD9833, 25);
    RecordingPortIo port;
    PortLink link(port, config);
    const LoadResult result = doTheMath(1.0, config, link);
    ASSERT_TRUE(result.sent());
    EXPECT_EQ(result.tuningWord, 0x0A3D70A);
    EXPECT_EQ(result.serialLoadWord, "0010000000000000 0101011100001010 0100001010001111");
    EXPECT_EQ(port.writes.size(), 1u + 3 * 33);
}

TEST(DoTheMath, TheMeasuredReferenceIsTheMasterClockOfEveryChip)
{
    SynthConfig config = configFor(ChipKind::AD9834, 75);
    config.measuredReferenceMilliHz = 75000750000; // 10 ppm fast
    RecordingPortIo port;
    PortLink link(port, config);
    const LoadResult result = doTheMath(7.04, config, link);
    ASSERT_TRUE(result.sent());
    EXPECT_EQ(result.tuningWord, std::llround(268435456.0 * 7.04 / 75.00075));
    EXPECT_NE(result.tuningWord, 25197141);
}

struct ChipRefusal {
    const char* name;
    ChipKind chip;
    float clockMHz;
    short multiplier;
    double vfoMHz;
    LoadRefusal expected;
};

void PrintTo(const ChipRefusal& refusal, std::ostream* out)
{
    *out << refusal.name;
}

class ChipRanges : public testing::TestWithParam<ChipRefusal> {};

TEST_P(ChipRanges, RefuseWhatTheChipCannotMakeAndSendTheRest)
{
    const ChipRefusal& c = GetParam();
    SynthConfig config = configFor(c.chip, c.clockMHz);
    config.outputMultiplier = c.multiplier;
    RecordingPortIo port;
    PortLink link(port, config);
    const LoadResult result = doTheMath(c.vfoMHz, config, link);
    EXPECT_EQ(result.refusal, c.expected);
    EXPECT_EQ(refusalFor(c.vfoMHz, config, link), c.expected);
    EXPECT_EQ(port.writes.empty(), !result.sent());
    if (!result.sent()) {
        EXPECT_FALSE(describe(result.refusal).empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ChipRanges,
    testing::Values(
        ChipRefusal{"Ad9833BelowHalfItsClock", ChipKind::AD9833, 25, 1, 12.4999, LoadRefusal::None},
        ChipRefusal{"Ad9833AtHalfItsClock", ChipKind::AD9833, 25, 1, 12.5,
                    LoadRefusal::AboveChipRange},
        ChipRefusal{"Ad9833X2AboveHalf", ChipKind::AD9833, 25, 2, 7.0, LoadRefusal::AboveChipRange},
        ChipRefusal{"Ad9833AtZero", ChipKind::AD9833, 25, 1, 0.0, LoadRefusal::None},
        ChipRefusal{"Ad9833Negative", ChipKind::AD9833, 25, 1, -0.001,
                    LoadRefusal::NegativeFrequency},
        ChipRefusal{"Ad9833NoClock", ChipKind::AD9833, 0, 1, 1.0, LoadRefusal::ClockNotPositive},
        ChipRefusal{"Ad9834ThirtySevenMHz", ChipKind::AD9834, 75, 1, 37.4, LoadRefusal::None},
        ChipRefusal{"Ad9834FortyMHz", ChipKind::AD9834, 75, 1, 40.0, LoadRefusal::AboveChipRange},
        ChipRefusal{"Ad9834NaN", ChipKind::AD9834, 75, 1, std::nan(""),
                    LoadRefusal::NegativeFrequency}),
    [](const testing::TestParamInfo<ChipRefusal>& info) { return info.param.name; });

TEST(QuietChip, EachChipIsSilencedAsItsDatasheetSays)
{
    const auto framesOf = [](ChipKind chip, ChipSilence when) {
        SynthConfig config;
        if (chip == ChipKind::AD9851)
            config.is9850 = false;
        else if (chip != ChipKind::AD9850)
            config.ddsChip = chip;
        RecordingPortIo port;
        PortLink link(port, config);
        quietChip(when, config, link);
        return port.writes.size();
    };
    // The older chips: the all-zero word (122 writes) at power-on and standby, nothing before
    // the supply goes off.
    for (ChipKind chip : {ChipKind::AD9850, ChipKind::AD9851}) {
        EXPECT_EQ(framesOf(chip, ChipSilence::PowerOn), 122u);
        EXPECT_EQ(framesOf(chip, ChipSilence::Standby), 122u);
        EXPECT_EQ(framesOf(chip, ChipSilence::PowerOff), 0u);
    }
    // The AD9833/AD9834: the idle write, then four frames at power-on and one otherwise.
    for (ChipKind chip : {ChipKind::AD9833, ChipKind::AD9834}) {
        EXPECT_EQ(framesOf(chip, ChipSilence::PowerOn), 1u + 4 * 33);
        EXPECT_EQ(framesOf(chip, ChipSilence::Standby), 1u + 33);
        EXPECT_EQ(framesOf(chip, ChipSilence::PowerOff), 1u + 33);
    }
}

} // namespace
} // namespace orvane

// SPDX-License-Identifier: GPL-3.0-or-later
#include "synth/si5351/Si5351Plan.h"

#include "panel/menus/StarterBands.h"

#include <gtest/gtest.h>
#include <random>

namespace orvane::si5351 {
namespace {

// Every frequency in these tests is in millihertz.
constexpr std::int64_t kMHz = 1'000'000'000; // in millihertz
constexpr std::int64_t kCrystal25 = 25 * kMHz;
constexpr std::int64_t kCrystal27 = 27 * kMHz;
// Crystals as a frequency counter found them.
constexpr std::int64_t kMeasured25 = 25'000'123'456;
constexpr std::int64_t kMeasured27 = 26'999'871'205;

// Worked by hand from the datasheet's formulas: the even divider nearest a 750 MHz PLL, the
// PLL's ratio, P1 = 128 a + floor(128 b / c) - 512, P2 = 128 b - c floor(128 b / c), P3 = c.
struct WorkedExample {
    std::int64_t milliHz;
    std::int64_t crystal;
    Divider divider;
    Parameters pll;
};

// The first row traced: 128 × 29 + floor(128 × 67 / 125) − 512 = 3712 + 68 − 512 = 3268. Then P2 =
// 8576 − 125 × 68 = 76. In the 27 MHz row the formulas give 204/250, and the expected 102/125 is
// the same ratio in lowest terms.
constexpr WorkedExample kExamples[] = {
    // 738.4 MHz = 25 MHz x 29.536 = 29 + 67/125.
    {14'200'000'000, kCrystal25, {52, 1}, {3268, 76, 125}},
    // 749.844 MHz = 27 MHz x 27.772 = 27 + 193/250.
    {7'074'000'000, kCrystal27, {106, 1}, {3042, 102, 125}},
    // 10 kHz: R0 = 64, 640 kHz x 1172 = 750.08 MHz = 25 MHz x (30 + 8/2500).
    {10'000'000, kCrystal25, {1172, 64}, {3328, 256, 625}},
    // 150 MHz: divide by 4 from 600 MHz = 25 MHz x 24.
    {150'000'000'000, kCrystal25, {4, 1}, {2560, 0, 1}},
    // 100 MHz: 8 x 100 = 800 MHz = 25 MHz x 32.
    {100'000'000'000, kCrystal25, {8, 1}, {3584, 0, 1}},
};

TEST(Si5351Plan, WorkedExamples)
{
    for (const WorkedExample& example : kExamples) {
        SCOPED_TRACE(example.milliHz);
        // Called without a divider, so the plan picks one afresh.
        const auto plan = planFor(example.milliHz, example.crystal);
        ASSERT_TRUE(plan);
        EXPECT_EQ(plan->divider, example.divider);
        EXPECT_EQ(plan->pll, example.pll);
    }
}

TEST(Si5351Registers, BlocksCarryTheParametersAsTheRegisterMapPlacesThem)
{
    // P3 = 0xABCDE, P1 = 0x2F123, P2 = 0x98765, R0 = 32.
    const Block block = encodeBlock({0x2F123, 0x98765, 0xABCDE}, rField(32));
    const Block expected{0xBC, 0xDE, 0x52, 0xF1, 0x23, 0xA9, 0x87, 0x65};
    EXPECT_EQ(block, expected);
    EXPECT_EQ(decodeBlock(block), (Parameters{0x2F123, 0x98765, 0xABCDE}));
    // The R and divide-by-4 fields above P1's top bits (P1 = 128 x 1172 - 512 = 0x24800).
    EXPECT_EQ(dividerBlock({4, 1})[2], kDivideBy4);
    // R0 = 64 sets 0x60, and P1's top bits add 0x2, giving 0x62.
    EXPECT_EQ(dividerBlock({1172, 64})[2], 0x62);
    // The three loads differ only in the top two bits; the low bits stay 0x12.
    EXPECT_EQ(crystalLoad(LoadCapacitance::Pf6), 0x52);
    EXPECT_EQ(crystalLoad(LoadCapacitance::Pf8), 0x92);
    EXPECT_EQ(crystalLoad(LoadCapacitance::Pf10), 0xD2);
    // Drive strength sits in the low two bits: 2 mA is 0x4C and 8 mA is 0x4F.
    EXPECT_EQ(clock0Control({LoadCapacitance::Pf10, DriveStrength::Ma2, 0x60}), 0x4C);
    EXPECT_EQ(clock0Control({LoadCapacitance::Pf10, DriveStrength::Ma8, 0x60}), 0x4F);
}

TEST(Si5351Registers, FrequencyWorkedOutFromARegisterFile)
{
    RegisterFile registers{};
    // The 14.2 MHz example as the chip would hold it, written out by hand.
    const std::uint8_t pll[] = {0x00, 0x7D, 0x00, 0x0C, 0xC4, 0x00, 0x00, 0x4C};
    // P3 = 1 and P1 = 0x1800 = 6144 = 128 × 52 − 512: an integer divide by 52.
    const std::uint8_t ms0[] = {0x00, 0x01, 0x00, 0x18, 0x00, 0x00, 0x00, 0x00};
    std::copy(std::begin(pll), std::end(pll), registers.begin() + kPllA);
    std::copy(std::begin(ms0), std::end(ms0), registers.begin() + kMultisynth0);
    // 0xFE clears only bit 0, enabling CLK0 alone.
    registers[kOutputEnable] = 0xFE;
    registers[kClock0Control] = 0x4F;
    auto out = clock0Frequency(registers, kCrystal25);
    ASSERT_TRUE(out);
    EXPECT_EQ(out->milliHertz(), 14'200'000'000);
    // A tolerance of 0 passes only on an exact match.
    EXPECT_TRUE(out->within(14'200'000'000, 0));
    // The same registers with a crystal 100 Hz high: 29.536 x 100 / 52 = 56.8 Hz high.
    out = clock0Frequency(registers, kCrystal25 + 100'000);
    ASSERT_TRUE(out);
    EXPECT_EQ(out->milliHertz(), 14'200'056'800);
    EXPECT_FALSE(out->within(14'200'000'000, 10));

    // Off: disabled, powered down, or fed from PLLB.
    for (const auto& [reg, value] : {std::pair<std::uint8_t, std::uint8_t>{kOutputEnable, 0xFF},
                                     {kClock0Control, 0xCF},
                                     {kClock0Control, 0x6F}}) {
        RegisterFile off = registers;
        off[reg] = value;
        EXPECT_FALSE(clock0Frequency(off, kCrystal25)) << int{reg} << " = " << int{value};
    }
}

TEST(Si5351Plan, RefusesWhatTheChipCannotMake)
{
    EXPECT_FALSE(planFor(7'999'999, kCrystal25));
    EXPECT_FALSE(planFor(160'000'000'001, kCrystal25));
    EXPECT_FALSE(planFor(14 * kMHz, 9 * kMHz));  // the PLL would need more than 90 times
    EXPECT_FALSE(planFor(14 * kMHz, 41 * kMHz)); // or less than 15 times
    EXPECT_TRUE(planFor(8'000'000, kCrystal25));
    EXPECT_TRUE(planFor(160 * kMHz, kCrystal25));
}

// What the registers make after `writes`, against the frequency asked for.
void expectMakes(const RegisterFile& registers, std::int64_t crystal, std::int64_t milliHz)
{
    const auto out = clock0Frequency(registers, crystal);
    ASSERT_TRUE(out) << milliHz;
    // Ten millihertz is the tolerance every test in this file holds the chip to.
    EXPECT_TRUE(out->within(milliHz, 10))
        << "asked " << milliHz << " mHz, the registers make " << out->milliHertz() << " mHz";
}

TEST(Si5351Plan, RegistersMakeTheFrequencyWithinTenMillihertz)
{
    // A fixed seed makes the same frequencies come up on every run.
    std::mt19937_64 random(20261213);
    std::uniform_int_distribution<std::int64_t> hertz(8'000, 160'000'000);
    std::uniform_int_distribution<std::int64_t> milliHertz(8'000'000, 160'000'000'000);
    std::vector<std::int64_t> asked;
    for (int i = 0; i < 5000; ++i) {
        // Half the values are whole hertz and half are at millihertz resolution.
        asked.push_back(hertz(random) * 1000);
        asked.push_back(milliHertz(random));
    }
    for (const StarterBand& band : kStarterBands) {
        // Band edges are in hertz; each edge is tried as given and 1 Hz either side.
        for (const std::int64_t edge : {band.start, band.end})
            asked.insert(asked.end(), {edge * 1000, (edge - 1) * 1000, (edge + 1) * 1000});
    }
    // The range ends, plus each switchover point for divide-by-4 and the R divider, together with
    // the frequency 1 Hz below it.
    asked.insert(asked.end(), {kLowestMilliHz, kHighestMilliHz, kDivideBy4FromMilliHz,
                               kDivideBy4FromMilliHz - 1000, kRDividerBelowMilliHz,
                               kRDividerBelowMilliHz - 1000});
    const Settings settings;
    for (const std::int64_t crystal : {kCrystal25, kCrystal27, kMeasured25, kMeasured27}) {
        for (const std::int64_t milliHz : asked) {
            const auto plan = planFor(milliHz, crystal);
            ASSERT_TRUE(plan) << milliHz;
            RegisterFile registers{};
            // Starting from an all-zero register file, the start writes alone must be enough to
            // make the frequency.
            applyWrites(startWrites(*plan, settings), registers);
            expectMakes(registers, crystal, milliHz);
        }
    }
}

// Within each starter band, from its start in 997 Hz steps, passing the previous divider keeps it
// unchanged. Each step is then at most one write inside the PLL A block, and the registers still
// make each frequency.
TEST(Si5351Plan, TuningWithinTheDividersRangeWritesOnlyThePllFraction)
{
    const Settings settings;
    for (const StarterBand& band : kStarterBands) {
        SCOPED_TRACE(band.name);
        auto plan = planFor(std::int64_t{band.start} * 1000, kMeasured25);
        ASSERT_TRUE(plan);
        RegisterFile registers{};
        applyWrites(startWrites(*plan, settings), registers);
        for (std::int64_t hz = band.start; hz <= band.end; hz += 997) {
            const auto next = planFor(hz * 1000, kMeasured25, plan->divider);
            ASSERT_TRUE(next);
            EXPECT_EQ(next->divider, plan->divider);
            const auto writes = stepWrites(*plan, *next);
            for (const RegisterWrite& write : writes) {
                EXPECT_GE(write.first, kPllA);
                // The write must end inside the 8-byte PLL A block.
                EXPECT_LE(write.first + write.bytes.size(), kPllA + kBlockSize);
            }
            EXPECT_LE(writes.size(), 1u);
            applyWrites(writes, registers);
            expectMakes(registers, kMeasured25, hz * 1000);
            // Each step is planned from the one before it, as a tuning knob would be.
            plan = next;
        }
    }
}

TEST(Si5351Plan, StepWritesOnlyTheRegistersThatChange)
{
    const auto from = planFor(14'200'000'000, kCrystal25);
    const auto same = planFor(14'200'000'000, kCrystal25, from->divider);
    // Nothing has changed, so nothing is sent.
    EXPECT_TRUE(stepWrites(*from, *same).empty());
    // 14.2 MHz + 1 Hz: a new fraction; the bytes it leaves as they were are not sent.
    const auto up = planFor(14'200'001'000, kCrystal25, from->divider);
    const auto writes = stepWrites(*from, *up);
    ASSERT_EQ(writes.size(), 1u);
    const Block before = encodeBlock(from->pll);
    const Block after = encodeBlock(up->pll);
    const std::size_t first = writes[0].first - kPllA;
    const std::size_t last = first + writes[0].bytes.size() - 1;
    // The write starts and ends on bytes that changed, and every byte outside it is the same. The
    // span is therefore the tightest one that covers the change.
    EXPECT_NE(before[first], after[first]);
    EXPECT_NE(before[last], after[last]);
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (i < first || i > last) {
            EXPECT_EQ(before[i], after[i]) << i;
        }
    }
}

TEST(Si5351Plan, ANewDividerResetsThePllOnce)
{
    // 14.2 MHz takes 52, which covers 11.54 to 17.31 MHz.
    const auto from = planFor(14'200'000'000, kCrystal25);
    // 52 × 11.54 = 600.08 MHz and 52 × 17.3 = 899.6 MHz both keep the PLL within range. 52 × 17.4
    // = 904.8 MHz does not, so the divider must change.
    ASSERT_EQ(from->divider.multisynth, 52);
    EXPECT_EQ(planFor(17'300'000'000, kCrystal25, from->divider)->divider, from->divider);
    EXPECT_EQ(planFor(11'540'000'000, kCrystal25, from->divider)->divider, from->divider);
    const auto to = planFor(17'400'000'000, kCrystal25, from->divider);
    ASSERT_NE(to->divider, from->divider);
    const auto writes = stepWrites(*from, *to);
    // The PLL block comes first, then the multisynth block, and the PLL A reset last.
    ASSERT_EQ(writes.size(), 3u);
    EXPECT_EQ(writes[0].first, kPllA);
    EXPECT_EQ(writes[1].first, kMultisynth0);
    EXPECT_EQ(writes[2], (RegisterWrite{kPllReset, {kResetPllA}}));
    RegisterFile registers{};
    // Default settings; only the frequency matters here.
    applyWrites(startWrites(*from, {}), registers);
    applyWrites(writes, registers);
    expectMakes(registers, kCrystal25, 17'400'000'000);
}

TEST(Si5351Plan, StartSetsUpTheChipAndOffOnSwitchesClock0)
{
    const Settings settings{LoadCapacitance::Pf8, DriveStrength::Ma4, 0x60};
    const auto plan = planFor(7'100'000'000, kCrystal25);
    RegisterFile registers;
    // Any register the start leaves unwritten would still read 0x5A.
    registers.fill(0x5A); // whatever a chip held before
    const auto writes = startWrites(*plan, settings);
    // Outputs disabled and drivers down before anything else changes; enabled last.
    EXPECT_EQ(writes.front(), (RegisterWrite{kOutputEnable, {0xFF}}));
    // All eight clock control registers, from CLK0 on, are powered down in one write.
    EXPECT_EQ(writes[1].first, kClock0Control);
    EXPECT_EQ(writes[1].bytes, std::vector<std::uint8_t>(8, kClockPowerDown));
    EXPECT_EQ(writes.back(), (RegisterWrite{kOutputEnable, {0xFE}}));
    applyWrites(writes, registers);
    // Bit 7 of the spread spectrum register must end up cleared whatever it held.
    EXPECT_EQ(registers[kSpreadSpectrum] & 0x80, 0) << "spread spectrum left on";
    EXPECT_EQ(registers[kCrystalLoad], 0x92);
    EXPECT_EQ(registers[kPllInputSource], 0x00);
    // 0x4D is 4 mA drive, per the low two bits checked above.
    EXPECT_EQ(registers[kClock0Control], 0x4D);
    for (int clock = 1; clock < kOutputCount; ++clock)
        EXPECT_EQ(registers[kClock0Control + clock], kClockPowerDown) << "CLK" << clock;
    expectMakes(registers, kCrystal25, 7'100'000'000);

    applyWrites(outputOffWrites(), registers);
    EXPECT_FALSE(clock0Frequency(registers, kCrystal25));
    // Switching off also sets CLK0's power-down bits, not just its output disable.
    EXPECT_EQ(registers[kClock0Control] & kClockPowerDown, kClockPowerDown);
    applyWrites(outputOnWrites(settings), registers);
    // Switching on again restores the same frequency without new PLL or divider writes.
    expectMakes(registers, kCrystal25, 7'100'000'000);
}

} // namespace
} // namespace orvane::si5351

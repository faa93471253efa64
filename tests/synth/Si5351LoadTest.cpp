// SPDX-License-Identifier: GPL-3.0-or-later
// The Si5351A as the panel's one tuning function drives it: loads, refusals, the output switched
// by standby and power, and what happens when the I2C bus fails or is not there.
#include "synth/DoTheMath.h"
#include "synth/i2c/I2cPortIo.h"
#include "synth/i2c/SimulatedI2cBus.h"
#include "synth/si5351/Si5351Link.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace orvane {
namespace {

// A port whose I2C bus carries the simulated Si5351A, and which can be made to fail.
class PortWithChip final : public PortIo {
public:
    // Records parallel-port writes so a test can check that loading the Si5351A sends none.
    void out32(std::uint16_t port, std::uint8_t value) override { writes.push_back({port, value}); }
    // The port's own link to the chip, built on `bus` below.
    si5351::Si5351Link* si5351() override { return &link; }

    // Unlike the link test's bus, this one does not count or record writes; `failing` replaces
    // every result while it is not Sent.
    class Bus final : public I2cBus {
    public:
        I2cResult write(std::uint8_t address, std::uint8_t first,
                        std::span<const std::uint8_t> bytes) override
        {
            return failing != I2cResult::Sent ? failing : chip.write(address, first, bytes);
        }
        SimulatedI2cBus chip;
        I2cResult failing = I2cResult::Sent;
    };

    const si5351::Si5351Model& chip() const { return bus.chip.chip(); }
    // CLK0 as the registers make it from `crystalMilliHz`, rounded; none while it is off.
    std::optional<std::int64_t> madeMilliHz(std::int64_t crystalMilliHz = 25'000'000'000) const
    {
        const auto made = si5351::clock0Frequency(chip().registers(), crystalMilliHz);
        // Rounded to whole millihertz; empty when the registers leave CLK0 off.
        return made ? std::optional(made->milliHertz()) : std::nullopt;
    }

    std::vector<PortWrite> writes;
    // Declared before `link`, so it is constructed first and the link's reference to it is valid
    // from the start.
    Bus bus;
    si5351::Si5351Link link{bus, {}};
};

// Selects the Si5351A with the crystal given in MHz; every other field keeps its default.
SynthConfig si5351Config(float crystalMHz = 25.0f)
{
    SynthConfig config;
    config.ddsChip = ChipKind::Si5351A;
    config.refClockMHz = crystalMHz;
    return config;
}

// For 25 and 27 MHz crystals, 7.000 to 7.002 MHz is loaded in 100 Hz steps through the panel's
// tuning function. Each result must be within 10 mHz, the PLL is reset only at the start, and the
// parallel lines stay untouched.
TEST(Si5351Load, TheChipMakesTheFrequencyAndTuningWithinTheDividerNeverResetsThePll)
{
    for (const float crystal : {25.0f, 27.0f}) {
        SCOPED_TRACE(crystal);
        const SynthConfig config = si5351Config(crystal);
        PortWithChip port;
        PortLink link(port, config);
        // The float is truncated to whole MHz, which is exact for 25 and 27.
        const auto crystalMilliHz = static_cast<std::int64_t>(crystal) * 1'000'000'000;
        for (int hz = 7'000'000; hz <= 7'002'000; hz += 100) {
            // doTheMath takes MHz, so 7'000'100 Hz becomes 7.0001.
            ASSERT_TRUE(doTheMath(hz / 1e6, config, link).sent()) << hz;
            const auto made = port.madeMilliHz(crystalMilliHz);
            ASSERT_TRUE(made);
            EXPECT_LE(std::abs(*made - std::int64_t{hz} * 1000), 10) << hz;
        }
        EXPECT_EQ(port.chip().pllResets(), 1) << "only the start resets the PLL";
        EXPECT_TRUE(port.writes.empty()) << "the card's parallel lines carry nothing";
    }
}

TEST(Si5351Load, TheMeasuredReferenceIsTheCrystal)
{
    SynthConfig config = si5351Config();
    // 250 Hz above 25 MHz is 10 ppm.
    config.measuredReferenceMilliHz = 25'000'250'000; // 10 ppm fast
    PortWithChip port;
    PortLink link(port, config);
    ASSERT_TRUE(doTheMath(10.0, config, link).sent());
    // The registers are evaluated against the measured crystal. A 10 MHz output within 10 mHz
    // shows the plan used the measurement, not the nominal 25 MHz.
    const auto made = si5351::clock0Frequency(port.chip().registers(), 25'000'250'000);
    ASSERT_TRUE(made);
    EXPECT_TRUE(made->within(10'000'000'000, 10)) << made->milliHertz();
}

// One row of the range table: a row name, crystal, output multiplier, frequency asked for in MHz
// and the refusal expected.
struct Si5351Refusal {
    const char* name;
    float crystalMHz;
    short multiplier;
    double vfoMHz;
    LoadRefusal expected;
};

// Makes gtest print a failing row by its name.
void PrintTo(const Si5351Refusal& refusal, std::ostream* out)
{
    *out << refusal.name;
}

class Si5351Range : public testing::TestWithParam<Si5351Refusal> {};

// doTheMath and refusalFor must give the same answer. A load that goes through must make the
// frequency within 10 mHz, and a refused one must leave CLK0 off with a non-empty description.
TEST_P(Si5351Range, RefusesWhatTheChipCannotMakeAndSendsNothingForIt)
{
    const Si5351Refusal& c = GetParam();
    SynthConfig config = si5351Config(c.crystalMHz);
    config.outputMultiplier = c.multiplier;
    PortWithChip port;
    PortLink link(port, config);
    const LoadResult result = doTheMath(c.vfoMHz, config, link);
    EXPECT_EQ(result.refusal, c.expected);
    EXPECT_EQ(refusalFor(c.vfoMHz, config, link), c.expected);
    if (result.sent()) {
        const auto crystalMilliHz = std::llround(c.crystalMHz * 1e9);
        // value_or(-1) turns a missing output into a certain failure of the comparison.
        EXPECT_NEAR(port.madeMilliHz(crystalMilliHz).value_or(-1), c.vfoMHz * 1e9, 10);
    } else {
        EXPECT_EQ(port.chip().outputMilliHz(), std::nullopt);
        EXPECT_FALSE(describe(result.refusal).empty());
    }
}

// 0.008 MHz is 8 kHz and 160 MHz is the top: both are accepted, while a step of 1 Hz or 1 kHz past
// either edge is refused. A multiplier of 4 still makes 100 MHz itself. NaN is reported like a
// negative frequency. A 0 MHz crystal and a 5 MHz crystal fail in two different ways.
INSTANTIATE_TEST_SUITE_P(
    Table, Si5351Range,
    testing::Values(
        Si5351Refusal{"LowestEdge", 25, 1, 0.008, LoadRefusal::None},
        Si5351Refusal{"BelowEightKilohertz", 25, 1, 0.007999, LoadRefusal::BelowChipRange},
        Si5351Refusal{"HighestEdge", 27, 1, 160.0, LoadRefusal::None},
        Si5351Refusal{"Above160MHz", 25, 1, 160.001, LoadRefusal::AboveChipRange},
        // The output modes' X2/X4 belong to the DDS cards' doublers, not to this chip.
        Si5351Refusal{"MultiplierNotApplied", 25, 4, 100.0, LoadRefusal::None},
        Si5351Refusal{"Negative", 25, 1, -0.001, LoadRefusal::NegativeFrequency},
        Si5351Refusal{"NaN", 25, 1, std::nan(""), LoadRefusal::NegativeFrequency},
        Si5351Refusal{"NoCrystal", 0, 1, 7.0, LoadRefusal::ClockNotPositive},
        Si5351Refusal{"CrystalTooSlowForThePll", 5, 1, 7.0, LoadRefusal::CrystalOutOfRange}),
    [](const testing::TestParamInfo<Si5351Refusal>& info) { return info.param.name; });

// A tuned chip is silenced at power on, in standby and at power off. Each time quietChip reports
// that something went out and CLK0 stops. The next load then brings it back at 14.25 MHz without a
// second PLL reset.
TEST(Si5351Load, StandbyAndPowerSwitchClock0OffAndTheNextLoadOn)
{
    const SynthConfig config = si5351Config();
    for (const ChipSilence when :
         {ChipSilence::PowerOn, ChipSilence::Standby, ChipSilence::PowerOff}) {
        SCOPED_TRACE(static_cast<int>(when));
        PortWithChip port;
        PortLink link(port, config);
        ASSERT_TRUE(doTheMath(14.2, config, link).sent());
        quietChip(when, config, link);
        EXPECT_TRUE(link.wentOut());
        EXPECT_EQ(port.madeMilliHz(), std::nullopt);
        ASSERT_TRUE(doTheMath(14.25, config, link).sent());
        EXPECT_NEAR(port.madeMilliHz().value_or(-1), 14'250'000'000, 10);
        EXPECT_EQ(port.chip().pllResets(), 1);
    }
}

TEST(Si5351Load, PowerOnSilencesAChipNotYetSetUpAndTheFirstLoadBringsClock0Up)
{
    const SynthConfig config = si5351Config();
    PortWithChip port;
    PortLink link(port, config);
    // Silencing before any load still goes out, as at power on a chip may be running from before.
    quietChip(ChipSilence::PowerOn, config, link);
    EXPECT_TRUE(link.wentOut());
    EXPECT_EQ(port.madeMilliHz(), std::nullopt);
    ASSERT_TRUE(doTheMath(7.0, config, link).sent());
    EXPECT_NEAR(port.madeMilliHz().value_or(-1), 7'000'000'000, 10);
    EXPECT_EQ(port.chip().pllResets(), 1);
}

// A load that fails on the bus becomes PortNotWritten, never sent. Standby over the failing bus
// reports nothing went out. Once the bus recovers, the next load makes its frequency.
TEST(Si5351Load, AnI2cFaultIsNeverReportedAsSentAndTheNextLoadSetsTheChipUpAgain)
{
    const SynthConfig config = si5351Config();
    for (const I2cResult fault : {I2cResult::Nack, I2cResult::BusFault, I2cResult::Gone}) {
        SCOPED_TRACE(static_cast<int>(fault));
        PortWithChip port;
        PortLink link(port, config);
        ASSERT_TRUE(doTheMath(3.5, config, link).sent());
        port.bus.failing = fault;
        EXPECT_EQ(doTheMath(3.6, config, link).refusal, LoadRefusal::PortNotWritten);
        quietChip(ChipSilence::Standby, config, link);
        EXPECT_FALSE(link.wentOut());
        port.bus.failing = I2cResult::Sent;
        ASSERT_TRUE(doTheMath(3.7, config, link).sent());
        EXPECT_NEAR(port.madeMilliHz().value_or(-1), 3'700'000'000, 10);
    }
}

// Modes with no I2C bus refuse every load as PortNotWritten. The "has no I2C bus" message is
// counted across two loads and must appear exactly once, so other messages may also be said.
TEST(Si5351Load, APortWithoutAnI2cBusSaysSoOnceAndSendsNothing)
{
    const SynthConfig config = si5351Config();
    for (const char* mode : {"ppdev", "direct", "gpio"}) {
        SCOPED_TRACE(mode);
        std::vector<std::string> said;
        PortIoOptions options;
        options.mode = mode;
        const auto port =
            openPortAndBus(options, [&](const std::string& text) { said.push_back(text); });
        PortLink link(*port, config);
        EXPECT_EQ(doTheMath(7.0, config, link).refusal, LoadRefusal::PortNotWritten);
        EXPECT_EQ(doTheMath(7.1, config, link).refusal, LoadRefusal::PortNotWritten);
        EXPECT_EQ(std::count_if(said.begin(), said.end(),
                                [](const std::string& text) {
                                    return text.find("has no I2C bus") != std::string::npos;
                                }),
                  1);
    }
}

// The default config does not select the Si5351A. On an I2C-only port the control write still
// reports success, but the port cannot switch the supply, loads for the card's chips are refused,
// and the one message explains why.
TEST(Si5351Load, TheCardsChipsOnAnI2cPortAreRefusedOnceWhileItsPowerControlGoesThrough)
{
    for (const char* mode : {"i2c", "mpsse"}) {
        SCOPED_TRACE(mode);
        std::vector<std::string> said;
        PortIoOptions options;
        options.mode = mode;
        const auto port =
            openPortAndBus(options, [&](const std::string& text) { said.push_back(text); });
        SynthConfig config;
        PortLink link(*port, config);
        EXPECT_TRUE(link.writeControl(0));
        EXPECT_FALSE(link.switchesSupply());
        EXPECT_EQ(doTheMath(7.0, config, link).refusal, LoadRefusal::PortNotWritten);
        EXPECT_EQ(doTheMath(7.1, config, link).refusal, LoadRefusal::PortNotWritten);
        ASSERT_EQ(said.size(), 1u);
        EXPECT_NE(said[0].find("carries only the Si5351A"), std::string::npos) << said[0];
    }
}

} // namespace
} // namespace orvane

// SPDX-License-Identifier: GPL-3.0-or-later
#include "synth/si5351/Si5351Link.h"

#include "synth/i2c/I2cBusFactory.h"
#include "synth/i2c/SimulatedI2cBus.h"

#include <gtest/gtest.h>
#include <vector>

namespace orvane::si5351 {
namespace {

constexpr std::int64_t kCrystal = 25'000'000'000;

// The simulated chip behind a bus that can be made to fail from a given write on.
class FaultyBus final : public I2cBus {
public:
    // Counts every attempt, including failed ones. While `failing` is anything but Sent, that
    // result is returned at once, and the write is neither recorded in `transfers` nor passed to
    // the chip. Otherwise the first register and the bytes are recorded, and the simulated chip's
    // answer is returned.
    I2cResult write(std::uint8_t address, std::uint8_t first,
                    std::span<const std::uint8_t> bytes) override
    {
        ++writes;
        if (failing != I2cResult::Sent)
            return failing;
        transfers.push_back({first, {bytes.begin(), bytes.end()}});
        return chip.write(address, first, bytes);
    }
    SimulatedI2cBus chip;
    // Sent means writes go through; any other value is returned by every write from then on until
    // it is set back.
    I2cResult failing = I2cResult::Sent;
    int writes = 0;
    // Only writes that reached the chip, in the order sent.
    std::vector<RegisterWrite> transfers;
};

// The first tune does the full start, with the one PLL reset it allows. Each later tune, from
// 7.000001 to 7.3 MHz in 1733 Hz steps, must send exactly one transfer and add no reset.
TEST(Si5351Link, TuningMovesOnlyThePllFractionAfterTheStart)
{
    FaultyBus bus;
    // Empty braces give the default Settings.
    Si5351Link link(bus, {});
    ASSERT_EQ(link.tune(7'000'000'000, kCrystal), I2cResult::Sent);
    EXPECT_EQ(bus.chip.chip().outputMilliHz(), 7'000'000'000);
    EXPECT_EQ(bus.chip.chip().pllResets(), 1);
    for (std::int64_t hz = 7'000'001; hz <= 7'300'000; hz += 1733) {
        // Cleared before each step so the size check below sees only this tune's transfers.
        bus.transfers.clear();
        ASSERT_EQ(link.tune(hz * 1000, kCrystal), I2cResult::Sent);
        // Worked out from the register file rather than the chip model's own output, so the
        // registers themselves are what is checked.
        const auto out = clock0Frequency(bus.chip.chip().registers(), kCrystal);
        ASSERT_TRUE(out);
        EXPECT_TRUE(out->within(hz * 1000, 10)) << hz;
        ASSERT_EQ(bus.transfers.size(), 1u) << hz;
        // The single step write starts at or after the PLL A block, not in the output enable or
        // multisynth registers.
        EXPECT_GE(bus.transfers[0].first, kPllA);
    }
    EXPECT_EQ(bus.chip.chip().pllResets(), 1);
    // The link's own reset count agrees with the chip's.
    EXPECT_EQ(link.pllResets(), 1);
}

// Each fault kind is injected after a good start. The failed tune and a later output switch both
// return that fault, and the link drops its plan. Once the bus works again, the next tune redoes
// the whole start and honours the off request made while the bus was failing.
TEST(Si5351Link, WhatDidNotReachTheChipIsSaidAndTheNextLoadStartsAfresh)
{
    for (const I2cResult fault : {I2cResult::Nack, I2cResult::BusFault, I2cResult::Gone}) {
        SCOPED_TRACE(static_cast<int>(fault));
        FaultyBus bus;
        Si5351Link link(bus, {});
        ASSERT_EQ(link.tune(14'000'000'000, kCrystal), I2cResult::Sent);
        bus.failing = fault;
        EXPECT_EQ(link.tune(14'000'100'000, kCrystal), fault);
        // With no plan left, the next tune cannot be taken as a fraction-only step.
        EXPECT_FALSE(link.plan());
        EXPECT_EQ(link.setOutput(false), fault);
        // The chip may have lost its supply meanwhile: set up from scratch.
        bus.failing = I2cResult::Sent;
        bus.transfers.clear();
        ASSERT_EQ(link.tune(14'000'200'000, kCrystal), I2cResult::Sent);
        ASSERT_FALSE(bus.transfers.empty());
        // Disabling every output with 0xFF is the first write of a full start, so this shows the
        // start was redone.
        EXPECT_EQ(bus.transfers.front(), (RegisterWrite{kOutputEnable, {0xFF}}));
        // Off was asked while the bus failed: the chip comes up with CLK0 off.
        EXPECT_FALSE(bus.chip.chip().outputMilliHz());
        ASSERT_EQ(link.setOutput(true), I2cResult::Sent);
        EXPECT_EQ(bus.chip.chip().outputMilliHz(), 14'000'200'000);
    }
}

TEST(Si5351Link, StandbyAndPowerSwitchClock0OffAndOn)
{
    FaultyBus bus;
    // Settings are crystal load, drive strength and chip address, in that order.
    Si5351Link link(bus, {LoadCapacitance::Pf8, DriveStrength::Ma6, 0x60});
    // Off before any load still reaches the chip: one left running goes quiet.
    EXPECT_EQ(link.setOutput(false), I2cResult::Sent);
    // Both attempted writes are counted by the bus, so even with no plan loaded the switch-off
    // goes out.
    EXPECT_EQ(bus.writes, 2);
    ASSERT_EQ(link.tune(3'600'000'000, kCrystal), I2cResult::Sent);
    // The load made while off leaves CLK0 disabled.
    EXPECT_FALSE(bus.chip.chip().outputMilliHz());
    ASSERT_EQ(link.setOutput(true), I2cResult::Sent);
    EXPECT_EQ(bus.chip.chip().outputMilliHz(), 3'600'000'000);
    // 0x4E is the clock control byte for 6 mA drive, and 0x92 is the crystal load byte for 8 pF.
    // These match the values checked in the register tests.
    EXPECT_EQ(bus.chip.chip().registers()[kClock0Control], 0x4E);
    EXPECT_EQ(bus.chip.chip().registers()[kCrystalLoad], 0x92);
    ASSERT_EQ(link.setOutput(false), I2cResult::Sent);
    EXPECT_FALSE(bus.chip.chip().outputMilliHz());
    // Tuning while off keeps it off, and on comes back at the new frequency.
    ASSERT_EQ(link.tune(3'700'000'000, kCrystal), I2cResult::Sent);
    EXPECT_FALSE(bus.chip.chip().outputMilliHz());
    ASSERT_EQ(link.setOutput(true), I2cResult::Sent);
    EXPECT_EQ(bus.chip.chip().outputMilliHz(), 3'700'000'000);
}

TEST(Si5351Link, OutOfReachSendsNothingAndOtherAddressesAreNotAnswered)
{
    FaultyBus bus;
    Si5351Link link(bus, {});
    // 7'999'000 mHz is just under 8 kHz and 161 MHz is above 160 MHz; tune reports both as false.
    EXPECT_FALSE(link.tune(7'999'000, kCrystal));
    EXPECT_FALSE(link.tune(161'000'000'000, kCrystal));
    // Refusals are decided before any bus write.
    EXPECT_EQ(bus.writes, 0);
    Si5351Link elsewhere(bus, {LoadCapacitance::Pf10, DriveStrength::Ma8, 0x61});
    // The simulated chip answers only its own address, so a link set to 0x61 gets Nack and no
    // output appears.
    EXPECT_EQ(elsewhere.tune(7'000'000'000, kCrystal), I2cResult::Nack);
    EXPECT_FALSE(bus.chip.chip().outputMilliHz());
}

// Each mode either gives a simulated bus that works, or a bus that returns Gone for every write
// and says why just once. For i2c the device path named is reported.
TEST(I2cBusFactory, EachPortModeGetsItsBusOrSaysItHasNone)
{
    struct Case {
        const char* mode;
        const char* device;
        bool simulated;
        I2cResult result;
        const char* said;
    };
    const Case cases[] = {
        {"sim", "", true, I2cResult::Sent, ""},
        {"i2c", "/nonexistent/i2c-7", false, I2cResult::Gone,
         "There is no I2C bus /nonexistent/i2c-7"},
        {"ppdev", "", false, I2cResult::Gone, "The port ppdev has no I2C bus for the Si5351A"},
        {"ftdi", "", false, I2cResult::Gone, "The port ftdi has no I2C bus for the Si5351A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        std::vector<std::string> said;
        PortIoOptions options;
        options.mode = c.mode;
        options.device = c.device;
        const auto bus =
            openI2cBus(options, [&](const std::string& text) { said.push_back(text); });
        EXPECT_EQ(bus->simulated(), c.simulated);
        Si5351Link link(*bus, {});
        EXPECT_EQ(link.tune(7'000'000'000, kCrystal), c.result);
        EXPECT_EQ(link.tune(7'000'001'000, kCrystal), c.result);
        // A case with text expects exactly one message containing it; a case with none expects
        // silence.
        if (*c.said) {
            ASSERT_EQ(said.size(), 1u) << "said once, not at every load";
            EXPECT_NE(said[0].find(c.said), std::string::npos) << said[0];
        } else {
            EXPECT_TRUE(said.empty());
        }
    }
}

// In i2c and mpsse modes, writes to the port's parallel lines do not go out, and one message
// explains this even after a second write.
TEST(I2cBusFactory, ThePortOfAnI2cModeDropsTheCardsParallelLinesAndSaysSo)
{
    for (const char* mode : {"i2c", "mpsse"}) {
        std::vector<std::string> said;
        PortIoOptions options;
        options.mode = mode;
        const auto port =
            openBackend(options, [&](const std::string& text) { said.push_back(text); });
        port->out32(0x378, 0x01);
        EXPECT_FALSE(port->wentOut()) << mode;
        port->out32(0x37a, 0x00);
        ASSERT_EQ(said.size(), 1u) << mode;
        EXPECT_NE(said[0].find("carries only the Si5351A"), std::string::npos) << said[0];
    }
}

} // namespace
} // namespace orvane::si5351

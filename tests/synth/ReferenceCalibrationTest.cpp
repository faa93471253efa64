// SPDX-License-Identifier: GPL-3.0-or-later
#include "synth/ReferenceCalibration.h"

#include "synth/DoTheMath.h"
#include "synth/FreqCalFile.h"
#include "synth/LineFit.h"
#include "synth/portio/SimulatedCard.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>

namespace orvane {
namespace {

constexpr double kTwoPow32 = 4294967296.0;

// An AD9850 card whose 125 MHz oscillator really runs at `trueHz`, on a powered simulated port.
struct OffCard {
    explicit OffCard(double trueHz, float nominalMHz = 125.0f) : trueHz(trueHz)
    {
        config.refClockMHz = nominalMHz;
        port.out32(890, 0); // supply on
    }
    // Loads `hertz` as the panel would and gives what the card really makes.
    double make(double hertz)
    {
        PortLink link(port, config);
        EXPECT_TRUE(doTheMath(hertz / 1e6, config, link).sent()) << hertz;
        return simulatedOutputHz(port.card(888), trueHz);
    }
    std::uint32_t word() { return port.card(888).tuningWord(); }
    // The largest error over 1..40 MHz, in steps of 997 kHz so that no two land on round words.
    double worstErrorHz()
    {
        double worst = 0;
        for (double hertz = 1e6; hertz <= 40e6; hertz += 997'013.0)
            worst = std::max(worst, std::abs(make(hertz) - hertz));
        return std::max(worst, std::abs(make(40e6) - 40e6));
    }

    double trueHz;
    SynthConfig config;
    SimPortIo port;
};

TEST(ReferenceCalibration, WithoutOneTheClockIsTheNominalSingleBitForBit)
{
    for (float clock : {100.0f, 125.000123f, 180.0f, 29.99f}) {
        SynthConfig config;
        config.refClockMHz = clock;
        EXPECT_EQ(tuningClockMHz(config), static_cast<double>(clock));
    }
}

TEST(ReferenceCalibration, ACounterReadingPutsEveryOutputWithinOneWordStep)
{
    OffCard card(125e6 * (1 + 47.3e-6));
    const double before = card.worstErrorHz();
    EXPECT_GT(before, 1800.0) << "47.3 ppm at 40 MHz is 1892 Hz";

    // The counter shows the 10 MHz output to the millihertz.
    const double reading = std::round(card.make(10e6) * 1e3) / 1e3;
    const double measured = referenceFromOutput(reading, card.word(), referenceFactor(card.config));
    card.config.measuredReferenceMilliHz = toMilliHertz(measured);

    EXPECT_NEAR(measured, card.trueHz, 0.01);
    EXPECT_LE(card.worstErrorHz(), 125e6 / kTwoPow32);
}

TEST(ReferenceCalibration, AnAd9851MeasuresItsCrystalAndTunesWithSixTimesIt)
{
    OffCard card(30e6 * (1 - 20e-6), 180.0f);
    card.config.is9850 = false;
    card.config.controlPrefix = kPrefixX6;
    EXPECT_DOUBLE_EQ(nominalReferenceHz(card.config), 30e6);

    const double reading = std::round(card.make(10e6) * 1e3) / 1e3;
    const double measured = referenceFromOutput(reading, card.word(), referenceFactor(card.config));
    EXPECT_NEAR(measured, card.trueHz, 0.01);
    card.config.measuredReferenceMilliHz = toMilliHertz(measured);
    // Six times the crystal, kept to the millihertz and read to the millihertz at 10 MHz.
    EXPECT_NEAR(tuningClockMHz(card.config), 6 * card.trueHz / 1e6, 0.01 / 1e6);
    // One word step, and at 40 MHz four times the half millihertz the 10 MHz reading is off by.
    EXPECT_LE(card.worstErrorHz(), 180e6 / kTwoPow32 + 0.003);
}

TEST(ReferenceCalibration, AFreqCalSlopeOfNoisyStationsLandsWithinItsOwnUncertainty)
{
    // WSJT-X hears each station at (where it should be) less (where the card really is), plus
    // the receiver's own offset, with 0.2 Hz of noise on every measurement.
    OffCard card(125e6 * (1 + 47.3e-6));
    std::mt19937 random(36);
    std::normal_distribution<double> noise(0.0, 0.2);
    std::vector<double> dialMHz;
    std::vector<double> offsetHz;
    for (double station : {2.5e6, 5e6, 7.85e6, 10e6, 15e6, 20e6}) {
        dialMHz.push_back(station / 1e6);
        offsetHz.push_back(station - card.make(station) + 3.0 + noise(random));
    }
    const auto fit = fitLine(dialMHz, offsetHz);
    ASSERT_TRUE(fit);
    EXPECT_NEAR(fit->slope, -47.3, 0.1);
    EXPECT_NEAR(fit->intercept, 3.0, 1.0) << "the receiver's offset stays in the intercept";

    const double inUse = tuningClockMHz(card.config) * 1e6;
    const double measured = referenceFromSlope(inUse, fit->slope);
    const double uncertainty = inUse * fit->slopeError * 1e-6;
    EXPECT_LE(std::abs(measured - card.trueHz), 3 * uncertainty);
    card.config.measuredReferenceMilliHz = toMilliHertz(measured);
    EXPECT_LE(card.worstErrorHz(), 40 * fit->slopeError * 3 + 125e6 / kTwoPow32);
}

struct MilliHertzText {
    const char* text;
    std::optional<std::int64_t> milliHz;
};

TEST(ReferenceCalibration, StoredTextIsDecimalHertzToTheMillihertz)
{
    const MilliHertzText cases[] = {
        {"125005912.500", 125005912500},
        {"125005912.5", 125005912500},
        {"125005912", 125005912000},
        {"0.001", 1},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"-125000000", std::nullopt},
        {"1.25e8", std::nullopt},
        {"125000000.", std::nullopt},
        {".5", std::nullopt},
        {"125000000.0001", std::nullopt},
        {"125,000,000", std::nullopt},
        {" 125000000", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    for (const MilliHertzText& c : cases) {
        EXPECT_EQ(parseMilliHertz(c.text), c.milliHz) << '"' << c.text << '"';
        if (c.milliHz) {
            EXPECT_EQ(parseMilliHertz(formatMilliHertz(*c.milliHz)), c.milliHz) << c.text;
        }
    }
    EXPECT_EQ(formatMilliHertz(125005912500), "125005912.500");
    EXPECT_EQ(formatMilliHertz(7), "0.007");
}

TEST(ReferenceCalibration, OnlyAReferenceWithinAThousandPpmIsPlausible)
{
    EXPECT_TRUE(plausibleReference(125e6 * (1 + 999e-6), 125e6));
    EXPECT_TRUE(plausibleReference(125e6 * (1 - 999e-6), 125e6));
    EXPECT_FALSE(plausibleReference(125e6 * (1 + 1001e-6), 125e6));
    EXPECT_FALSE(plausibleReference(0, 125e6));
    EXPECT_FALSE(plausibleReference(-125e6, 125e6));
    EXPECT_FALSE(plausibleReference(std::nan(""), 125e6));
}

TEST(LineFit, WorkedExampleWithItsErrorsAndResiduals)
{
    // x 1, 2, 3 and y 1, 2, 2: slope 1/2, intercept 2/3, residuals -1/6, 1/3, -1/6; scatter
    // sqrt(1/6) with one degree of freedom.
    const double x[] = {1, 2, 3};
    const double y[] = {1, 2, 2};
    const auto fit = fitLine(x, y);
    ASSERT_TRUE(fit);
    EXPECT_NEAR(fit->slope, 0.5, 1e-12);
    EXPECT_NEAR(fit->intercept, 2.0 / 3, 1e-12);
    ASSERT_EQ(fit->residuals.size(), 3u);
    EXPECT_NEAR(fit->residuals[0], -1.0 / 6, 1e-12);
    EXPECT_NEAR(fit->residuals[1], 1.0 / 3, 1e-12);
    EXPECT_NEAR(fit->residuals[2], -1.0 / 6, 1e-12);
    EXPECT_NEAR(fit->rms, std::sqrt(1.0 / 6), 1e-12);
    EXPECT_NEAR(fit->slopeError, std::sqrt(1.0 / 6) / std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(fit->interceptError, std::sqrt(1.0 / 6) * std::sqrt(1.0 / 3 + 4.0 / 2), 1e-12);
}

TEST(LineFit, NeedsTwoDifferentAbscissae)
{
    const double one[] = {7.0};
    EXPECT_FALSE(fitLine(one, one));
    const double same[] = {7.0, 7.0};
    const double y[] = {1.0, 2.0};
    EXPECT_FALSE(fitLine(same, y));
    const double two[] = {5.0, 10.0};
    const auto fit = fitLine(two, y);
    ASSERT_TRUE(fit);
    EXPECT_DOUBLE_EQ(fit->slope, 0.2);
    EXPECT_EQ(fit->slopeError, 0.0) << "two points leave no scatter to judge by";
}

TEST(FreqCalFile, AveragesEachStationAndLeavesOutTheUnmarked)
{
    const auto reading = readFreqCal("120000   2500  1  1500  1499.900  -0.100  -20  25\n"
                                     "120015   2500  1  1500  1499.700  -0.300  -21  24\n"
                                     "120300   5000  0  1500  1480.000 -20.000  -25  10\n"
                                     "12:06:00 10000 1  1500  1499.500  -0.500  -18  30\n");
    ASSERT_TRUE(reading.ok()) << reading.error;
    ASSERT_EQ(reading.stations.size(), 2u);
    EXPECT_DOUBLE_EQ(reading.stations[0].dialMHz, 2.5);
    EXPECT_NEAR(reading.stations[0].offsetHz, -0.2, 1e-9);
    EXPECT_EQ(reading.stations[0].measurements, 2);
    EXPECT_DOUBLE_EQ(reading.stations[1].dialMHz, 10.0);
    EXPECT_NEAR(reading.stations[1].offsetHz, -0.5, 1e-9);
}

TEST(FreqCalFile, RefusesWhatCannotBeARun)
{
    const std::pair<const char*, const char*> cases[] = {
        {"", "empty"},
        {"\n  \n", "empty"},
        {"120000 2500 1 1500 1499.9 -0.1 -20 25\n120015 5000 1 1500 14", "cut short"},
        {"231213_120000    14.074 Rx FT8    -12  0.1 1234 CQ K1ABC FN42\n", "not a FreqCal"},
        {"120000 2500 1 1500 1499.9 -0.1 -20 25\n120015 5000 2 1500 1499.9 -0.1 -20 25\n",
         "not a FreqCal"},
        {"120000 2500 1 1500 1499.9 -0.1 -20 25\n120015 2500 1 1500 1499.8 -0.2 -20 25\n",
         "1 station"},
        {"120000 2500 0 1500 1499.9 -0.1 -20 25\n120015 5000 0 1500 1499.8 -0.2 -20 25\n",
         "0 stations"},
    };
    for (const auto& [text, why] : cases) {
        const auto reading = readFreqCal(text);
        EXPECT_FALSE(reading.ok()) << text;
        EXPECT_NE(reading.error.find(why), std::string::npos) << reading.error;
    }
}

} // namespace
} // namespace orvane

// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/model/PanelModel.h"

#include "synth/portio/SimulatedCard.h"
#include "tests/support/TempDir.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>

namespace orvane::test {
namespace {

// The model on a simulated card, on a 40 m band, with nothing sent yet.
class Model : public testing::Test {
protected:
    void SetUp() override
    {
        model.band() = {1, "40m", 7000000, 7300000, 7000000, 7300000, false, 0, 0, 7};
        model.link().setBand(1);
        model.link().writeControl(0); // the card powered
    }
    const SimulatedCard& card() { return port.card(888); }
    long long sentHz() { return std::llround(card().outputMHz(100.0) * 1e6); }

    TempDir dir;
    SimPortIo port;
    PanelModel model{port, dir.path};
};

TEST_F(Model, DecimalSeparatorsFollowTheValuesSize)
{
    struct Case {
        double value;
        std::optional<bool> thousands, millions; // nullopt: left as they were
    };
    const Case cases[] = {
        {0, false, false},
        {999, false, false},
        {1000, true, false},
        {999999, true, false},
        {1000000, true, true},
        {999999999, true, true},
        {-1, std::nullopt, std::nullopt},
        {1e9, std::nullopt, std::nullopt},
        {999.5, std::nullopt, std::nullopt},
        {999999.5, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        for (bool shownBefore : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.value << (shownBefore ? " shown" : " hidden"));
            model.setDisplayValue(shownBefore ? 1000000 : 0);
            model.setDecPoint();
            model.setDisplayValue(c.value);
            model.setDecPoint();
            EXPECT_EQ(model.separators().thousands, c.thousands.value_or(shownBefore));
            EXPECT_EQ(model.separators().millions, c.millions.value_or(shownBefore));
        }
    }
}

TEST_F(Model, TuningSendsTheDisplayWithTheBandsOffsetAndCorrection)
{
    struct Case {
        double display;
        std::int32_t offset, correction;
        PanelModel::Send when;
        std::optional<long long> sent; // nullopt: nothing goes out
    };
    const Case cases[] = {
        {7040000, 0, 0, PanelModel::Send::Always, 7040000},
        {7040000, 455000, 20, PanelModel::Send::Always, 7495020},
        {0, 455000, 20, PanelModel::Send::IfPositive, 455020},
        {0, 0, 0, PanelModel::Send::IfPositive, std::nullopt},
        {0, 0, 0, PanelModel::Send::Always, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.display);
        model.band().bandOffset = c.offset;
        model.band().bandCorrection = c.correction;
        model.setDisplayValue(c.display);
        const int updatesBefore = card().updates();
        int attempts = 0;
        const auto counting =
            QObject::connect(&model, &PanelModel::loadAttempted, [&] { ++attempts; });
        EXPECT_EQ(model.tune(c.when), c.sent.has_value());
        QObject::disconnect(counting);
        EXPECT_EQ(card().updates() > updatesBefore, c.sent.has_value());
        EXPECT_EQ(attempts, c.sent ? 1 : 0);
        if (c.sent) {
            EXPECT_EQ(sentHz(), *c.sent);
            EXPECT_EQ(model.lastLoadedHz(), static_cast<std::int32_t>(c.display));
        }
    }
}

TEST_F(Model, ARefusedLoadSendsNothingAndKeepsTheLastLoadedFrequency)
{
    ASSERT_TRUE(model.tuneTo(7040000));
    model.config().refClockMHz = 0.000001f; // any frequency is above this clock
    const int updates = card().updates();
    EXPECT_FALSE(model.tuneTo(7050000));
    EXPECT_EQ(card().updates(), updates);
    EXPECT_FALSE(model.lastLoad().sent());
    EXPECT_EQ(model.lastLoadedHz(), 7040000);
    EXPECT_EQ(model.state().vfoRegister, 7050000) << "the entry itself was accepted";
}

TEST_F(Model, AnEditedBandSendsItsTypedStartWithItsOffsetAndCorrection)
{
    EditedBandActivation edited;
    edited.activeBand = 5;
    edited.activeBandName = "Forty";
    edited.bandStart = 7000000;
    edited.bandEnd = 7300000;
    edited.bandOffset = 455000;
    edited.bandCorrection = -15;
    edited.offsetBoxText = "Offset 455000 Hz";
    edited.displayValue = 7000000.4;
    model.activateEditedBand(edited);
    EXPECT_DOUBLE_EQ(model.vfoFreqMHz(), 7.4549854);
    EXPECT_EQ(model.displayValue(), 7000000.4);
    EXPECT_EQ(model.band().activeBandName, "Forty");
    EXPECT_EQ(model.area(TextArea::OffsetBox).text, "Offset 455000 Hz");
    EXPECT_TRUE(model.lastLoad().sent());
}

TEST_F(Model, SettersAnnounceOnlyChanges)
{
    int values = 0, separators = 0, modes = 0;
    QObject::connect(&model, &PanelModel::displayValueChanged, [&] { ++values; });
    QObject::connect(&model, &PanelModel::separatorsChanged, [&] { ++separators; });
    QObject::connect(&model, &PanelModel::modeChanged, [&] { ++modes; });
    model.setDisplayValue(7040000);
    model.setDisplayValue(7040000);
    model.setDecPoint();
    model.setDecPoint();
    EXPECT_TRUE(model.handle(ModeEvent::PowerOn));
    EXPECT_FALSE(model.handle(ModeEvent::PowerOn));
    EXPECT_EQ(values, 1);
    EXPECT_EQ(separators, 1);
    EXPECT_EQ(modes, 1);
    EXPECT_EQ(model.mode(), PanelMode::Normal);
}

TEST_F(Model, StepIndexesOffTheListChangeNothingButTheIndex)
{
    model.setStep(4);
    EXPECT_EQ(model.state().stepSize, 10000);
    EXPECT_EQ(model.state().stepCaption, "Step 10 kHz");
    model.setStep(7);
    EXPECT_EQ(model.state().stepIndex, 7);
    EXPECT_EQ(model.state().stepSize, 10000);
    EXPECT_EQ(model.state().stepCaption, "Step 10 kHz");
}

} // namespace
} // namespace orvane::test

// SPDX-License-Identifier: GPL-3.0-or-later
#include "UnitsFixture.h"

#include <optional>

namespace orvane::test {
namespace {

TEST(KeypadModel, EntriesTuningAndErrors)
{
    struct Case {
        const char* keys;
        double shown;
        std::int32_t vfoRegister;
        std::optional<long long> sent; // nullopt: nothing new goes out
        bool error;                    // blinking with "Out of Range"
    };
    const Case cases[] = {
        {"7100000E", 7100000, 7100000, 7100000, false},
        {"7000000E", 7000000, 7000000, 7000000, false}, // both limits are accepted
        {"7300000E", 7300000, 7300000, 7300000, false},
        {"8000000", 8000000, 7040000, std::nullopt, false}, // digits alone send nothing
        {"8000000E", 7300000, 7040000, std::nullopt, true},
        {"6999999E", 7000000, 7040000, std::nullopt, true},
        {"8000000EC", 7040000, 7040000, 7040000, false},         // CLR ends the error, sends again
        {"1234567890", 123456789, 7040000, std::nullopt, false}, // the tenth digit is ignored
        {"U", 7040010, 7040010, 7040010, false},
        {"u", 7040001, 7040001, 7040001, false},
        {"D", 7039990, 7039990, 7039990, false},
        {"d", 7039999, 7039999, 7039999, false},
        {"7299990EU", 7000000, 7000000, 7000000, false}, // UP never rests on the upper limit
        {"7000000Ed", 7300000, 7300000, 7300000, false}, // DN wraps only below the start
        {"8000000EU", 7000000, 7000000, 7000000, true},  // UP from the limit shown; still blinking
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        Panel panel; // a fresh panel on 7,040,000 Hz
        const int before = panel.loads();
        panel.press(c.keys);
        EXPECT_EQ(panel.model.displayValue(), c.shown);
        EXPECT_EQ(panel.model.state().vfoRegister, c.vfoRegister);
        if (c.sent)
            EXPECT_EQ(panel.sentHz(), *c.sent);
        else
            EXPECT_EQ(panel.loads(), before);
        EXPECT_EQ(panel.model.blinking(), c.error);
        EXPECT_EQ(panel.model.area(TextArea::OverUnderFlowBox).shown, c.error);
    }
}

TEST_F(Units, KeypadHeldUpRepeatsByTheStepEvery150MsUntilReleased)
{
    keypad.mouseDown(KeypadKeys::kUp, MouseButton::Left);
    clock.advance(450);
    EXPECT_EQ(model.displayValue(), 7040040);
    keypad.mouseUp(KeypadKeys::kUp);
    clock.advance(1000);
    EXPECT_EQ(model.displayValue(), 7040040);

    keypad.mouseDown(KeypadKeys::kDown, MouseButton::Right);
    clock.advance(400);
    keypad.mouseUp(KeypadKeys::kDown);
    clock.advance(1000);
    EXPECT_EQ(model.displayValue(), 7040037) << "1 Hz every 200 ms";
}

TEST_F(Units, KeypadStepCyclesWithinTheBandsLimitAndIsSaved)
{
    model.band().bandEnd = 50000;
    model.applyStepLimit();
    const char* left[] = {"Step 100 Hz", "Step 1 kHz", "Step 10 kHz", "Step 10 Hz"};
    for (const char* caption : left) {
        keypad.stepDown(MouseButton::Left);
        EXPECT_EQ(model.area(TextArea::StepBox).text, caption);
    }
    keypad.stepDown(MouseButton::Right);
    EXPECT_EQ(model.area(TextArea::StepBox).text, "Step 10 kHz");
    EXPECT_EQ(settings.read("Step_Index"), "4");

    model.band().bandEnd = 500; // a band whose end allows no more than 100 Hz
    model.applyStepLimit();
    EXPECT_EQ(model.state().stepSize, 10);
    EXPECT_EQ(settings.read("Step_Index"), "1");
}

TEST_F(Units, KeypadStandbyTakesTheKeysAndSilencesTheOutput)
{
    press("B");
    EXPECT_EQ(port.card(888).tuningWord(), 0u);
    press("7100000EU");
    EXPECT_EQ(model.displayValue(), 7040000) << "the keypad is dead in standby";
    EXPECT_TRUE(model.area(TextArea::StandByBox).shown);
    clock.advance(1000);
    EXPECT_FALSE(model.area(TextArea::StandByBox).shown) << "blinking";
    press("B");
    EXPECT_EQ(sentHz(), 7040000);
    EXPECT_FALSE(model.area(TextArea::StandByBox).shown);
}

} // namespace
} // namespace orvane::test

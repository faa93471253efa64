// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/model/SynthConfigMenu.h"

#include "settings/SettingsText.h"

#include <cmath>
#include <gtest/gtest.h>

namespace orvane {
namespace {

using S = SynthSetting;

// The menu writes its choices into config, so the tests read the result both from config and from
// menu.state().
class SynthConfigMenuTest : public testing::Test {
protected:
    SynthConfig config;
    SynthConfigMenu menu{config, formatSingle};

    // Only the chip, custom flag, PLL_On and clock are set; every other stored setting keeps its
    // default.
    void restore(bool is9850, bool custom, bool pllOn, float clock)
    {
        StoredSynthSettings stored;
        stored.is9850 = is9850;
        stored.customFreqFlag = custom;
        stored.pllOn = pllOn;
        stored.clockFreq = clock;
        menu.restore(stored);
    }
};

// The first four fields are the stored settings; the rest are what the config and the menu state
// must hold afterwards.
struct RestoreCase {
    bool is9850, custom, pllOn;
    float storedClock;
    // expected
    float clock;
    std::string_view prefix;
    bool x6;
    const char* standardCaption;
    const char* customCaption;
    bool optionsEnabled;
    const char* crystalText;
};

TEST_F(SynthConfigMenuTest, RestoreForEachChipClockAndMultiplier)
{
    // A stored AD9851 clock of 125.0001 MHz with PLL_On shows as its crystal, 125.0001 / 6 =
    // 20.83335. On a custom crystal the prefix follows PLL_On. On the standard 180 MHz clock the
    // prefix stays X6 and only x6 follows PLL_On. A clock of zero or below is replaced by 100 MHz,
    // whichever chip is stored.
    const RestoreCase cases[] = {
        // AD9850: the options are off and X1; PLL_On is never applied.
        {true, false, false, 100, 100, kPrefixAllZero, false, "Standard 100 MHz",
         "Custom Frequency", false, " "},
        {true, false, true, 100, 100, kPrefixAllZero, false, "Standard 100 MHz", "Custom Frequency",
         false, " "},
        {true, true, false, 125.0001f, 125.0001f, kPrefixAllZero, false, "Standard 100 MHz",
         "Custom 125.0001 MHz", false, "125.0001"},
        // AD9850 chosen again while a custom clock was active: the flag stayed, the clock is 100.
        {true, true, true, 100, 100, kPrefixAllZero, false, "Standard 100 MHz", "Custom 100 MHz",
         false, "100"},
        // AD9851 on its standard 30 MHz crystal with the multiplier.
        {false, false, true, 180, 180, kPrefixX6, true, "Standard 30 MHz", "Custom Frequency", true,
         " "},
        {false, false, false, 180, 180, kPrefixX6, false, "Standard 30 MHz", "Custom Frequency",
         true, " "},
        // AD9851 on a custom crystal: shown as the crystal, the prefix as the multiplier says.
        {false, true, true, 180, 180, kPrefixX6, true, "Standard 30 MHz", "Custom 30 MHz", true,
         "30"},
        {false, true, false, 30, 30, kPrefixAllZero, false, "Standard 30 MHz", "Custom 30 MHz",
         true, "30"},
        {false, true, true, 125.0001f, 125.0001f, kPrefixX6, true, "Standard 30 MHz",
         "Custom 20.83335 MHz", true, "20.83335"},
        // A clock that cannot drive the chip counts as unreadable.
        {true, false, false, 0, 100, kPrefixAllZero, false, "Standard 100 MHz", "Custom Frequency",
         false, " "},
        {false, true, false, -30, 100, kPrefixAllZero, false, "Standard 30 MHz", "Custom 100 MHz",
         true, "100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "9850 " << c.is9850 << " custom " << c.custom
                                        << " PLL_On " << c.pllOn << " clock " << c.storedClock);
        // A fresh config and menu for each case keep one case's restore from showing through in
        // the next.
        SynthConfig fresh;
        SynthConfigMenu m(fresh, formatSingle);
        StoredSynthSettings stored;
        stored.is9850 = c.is9850;
        stored.customFreqFlag = c.custom;
        stored.pllOn = c.pllOn;
        stored.clockFreq = c.storedClock;
        m.restore(stored);
        EXPECT_EQ(fresh.is9850, c.is9850);
        EXPECT_EQ(fresh.customClock, c.custom);
        // Compared exactly: the stored float is expected back unchanged, with no rounding through
        // text.
        EXPECT_EQ(fresh.refClockMHz, c.clock);
        EXPECT_EQ(fresh.controlPrefix, c.prefix);
        EXPECT_EQ(fresh.x6, c.x6);
        EXPECT_EQ(m.state().standardChecked, !c.custom);
        EXPECT_EQ(m.state().customChecked, c.custom);
        EXPECT_EQ(m.state().standardCaption, c.standardCaption);
        EXPECT_EQ(m.state().customCaption, c.customCaption);
        EXPECT_EQ(m.state().pllOptionsEnabled, c.optionsEnabled);
        EXPECT_EQ(m.state().crystalText, c.crystalText);
    }
}

TEST_F(SynthConfigMenuTest, RestoreChecksThePortAndModeItemsOnlyForKnownValues)
{
    struct Case {
        std::int32_t base;
        std::optional<LptPort> port;
        std::int16_t multiplier;
        std::optional<OutputMode> mode;
    };
    // Bases 888, 632 and 956 map to LPT1..3; 0x278 is 632 again, checked with multiplier 3.
    // Multipliers 1, 2 and 4 map to X1, X2 and X4; 3 and 0 check no mode item. Base 123 checks no
    // port item.
    const Case cases[] = {{888, LptPort::Lpt1, 1, OutputMode::X1},
                          {632, LptPort::Lpt2, 2, OutputMode::X2},
                          {956, LptPort::Lpt3, 4, OutputMode::X4},
                          {0x278, LptPort::Lpt2, 3, std::nullopt},
                          {123, std::nullopt, 0, std::nullopt}};
    for (const auto& c : cases) {
        StoredSynthSettings stored;
        stored.baseAddress = c.base;
        stored.multiplier = c.multiplier;
        menu.restore(stored);
        EXPECT_EQ(menu.state().port, c.port) << c.base;
        EXPECT_EQ(config.portBase, c.base); // used unchanged, item or not
        EXPECT_EQ(menu.state().mode, c.mode) << c.multiplier;
        EXPECT_EQ(config.outputMultiplier, c.multiplier);
    }
}

TEST_F(SynthConfigMenuTest, PortAndOutputModeAreSavedButNotSent)
{
    // Empty stored settings give the defaults. The change names the one setting to save, and its
    // send flag is left false.
    menu.restore({});
    EXPECT_EQ(menu.selectPort(LptPort::Lpt3), (SynthChange{{S::BaseAddress}}));
    EXPECT_EQ(config.portBase, 956);
    EXPECT_EQ(menu.state().port, LptPort::Lpt3);
    EXPECT_EQ(menu.selectOutputMode(OutputMode::X4), (SynthChange{{S::Multiplier}}));
    EXPECT_EQ(config.outputMultiplier, 4);
    EXPECT_EQ(menu.state().mode, OutputMode::X4);
}

TEST_F(SynthConfigMenuTest, ChipItemsSetTheStandardClockAndResend)
{
    restore(true, false, false, 100);
    // Choosing the AD9851 gives a 30 MHz crystal times six, so a 180 MHz clock with the X6 prefix
    // and the PLL options enabled. In these tests the third flag appears only where a change lands
    // on the AD9851's standard clock.
    EXPECT_EQ(menu.select9851(), (SynthChange{{S::ClockFreq, S::Chip9850}, true, true}));
    EXPECT_FALSE(config.is9850);
    EXPECT_EQ(config.refClockMHz, 180.0f);
    EXPECT_EQ(config.controlPrefix, kPrefixX6);
    EXPECT_TRUE(config.x6);
    EXPECT_TRUE(menu.state().pllOptionsEnabled);
    EXPECT_EQ(menu.state().standardCaption, "Standard 30 MHz");

    EXPECT_EQ(menu.select9850(), (SynthChange{{S::ClockFreq, S::Chip9850}, true}));
    EXPECT_TRUE(config.is9850);
    EXPECT_EQ(config.refClockMHz, 100.0f);
    EXPECT_EQ(config.controlPrefix, kPrefixAllZero);
    EXPECT_EQ(menu.state().standardCaption, "Standard 100 MHz");
    EXPECT_TRUE(menu.state().standardChecked);
}

TEST_F(SynthConfigMenuTest, TheNewerChipsAreNamedInDdsChipAndLeave9850CheckedAlone)
{
    // The panel starts on the AD9851's standard clock with PLL_On. Each step starts from the chip
    // the previous step chose.
    restore(false, false, true, 180);
    struct Step {
        ChipKind chip;
        SynthChange change;
        float clock;
        const char* caption;
    };
    for (const Step& step : {
             // From the AD9851 to an AD9833: DDS_Chip written, 9850_Checked untouched.
             Step{ChipKind::AD9833, {{S::ClockFreq, S::DdsChip}, true}, 25, "Standard 25 MHz"},
             Step{ChipKind::AD9834, {{S::ClockFreq, S::DdsChip}, true}, 75, "Standard 75 MHz"},
             // Back to one of the older two: DDS_Chip goes, 9850_Checked says which.
             Step{ChipKind::AD9850,
                  {{S::ClockFreq, S::Chip9850, S::DdsChip}, true},
                  100,
                  "Standard 100 MHz"},
             Step{ChipKind::AD9833, {{S::ClockFreq, S::DdsChip}, true}, 25, "Standard 25 MHz"},
             Step{ChipKind::AD9851,
                  {{S::ClockFreq, S::Chip9850, S::DdsChip}, true, true},
                  180,
                  "Standard 30 MHz"},
         }) {
        SCOPED_TRACE(chipSpec(step.chip).menuName);
        EXPECT_EQ(menu.selectChip(step.chip), step.change);
        EXPECT_EQ(chipOf(config), step.chip);
        EXPECT_EQ(config.refClockMHz, step.clock);
        // Only the AD9851 gets the X6 prefix; every other chip in this walk uses the all-zero
        // prefix.
        EXPECT_EQ(config.controlPrefix, step.chip == ChipKind::AD9851 ? kPrefixX6 : kPrefixAllZero);
        EXPECT_EQ(menu.state().standardCaption, step.caption);
        EXPECT_TRUE(menu.state().standardChecked);
    }
}

TEST_F(SynthConfigMenuTest, AnAd983xTakesACustomClockWithoutTheSixTimesOption)
{
    StoredSynthSettings stored;
    stored.is9850 = false; // an AD9851 fitted before, its PLL on
    stored.pllOn = true;
    // A stored DDS_Chip wins over 9850_Checked and PLL_On. The AD9834 keeps its custom 74.99 MHz
    // clock with no multiplier, and its PLL options are off.
    stored.ddsChip = ChipKind::AD9834;
    stored.customFreqFlag = true;
    stored.clockFreq = 74.99f;
    menu.restore(stored);
    EXPECT_EQ(chipOf(config), ChipKind::AD9834);
    EXPECT_EQ(config.refClockMHz, 74.99f);
    EXPECT_EQ(config.controlPrefix, kPrefixAllZero);
    EXPECT_FALSE(config.x6);
    EXPECT_FALSE(menu.state().pllOptionsEnabled);
    EXPECT_EQ(menu.state().customCaption, "Custom 74.99 MHz");

    // The dialog's X6 option means nothing to it: the typed number is the master clock.
    EXPECT_TRUE(menu.openCustomFrequency(true));
    EXPECT_EQ(menu.state().crystalText, "74.99");
    // The number is used as the clock, and the text is used for the caption. The x6 argument is
    // ignored on this chip, so 25.000126 is stored as the float clock.
    const auto change = menu.saveCrystal(25.000126, "25.000126", true);
    ASSERT_TRUE(change);
    EXPECT_EQ(*change, (SynthChange{{S::ClockFreq, S::CustomFreqFlag}, true}));
    EXPECT_EQ(config.refClockMHz, 25.000126f);
    EXPECT_EQ(config.controlPrefix, kPrefixAllZero);
}

TEST_F(SynthConfigMenuTest, ChoosingAD9850KeepsTheCustomClockFlag)
{
    // Starts on an AD9850 with a custom 125.5 MHz clock. The chip item's change lists only
    // ClockFreq and Chip9850, so the custom flag in config is left as it was.
    restore(true, true, false, 125.5f);
    menu.select9850();
    EXPECT_EQ(config.refClockMHz, 100.0f);
    EXPECT_TRUE(menu.state().standardChecked);
    EXPECT_FALSE(menu.state().customChecked);
    EXPECT_EQ(menu.state().customCaption, "Custom Frequency");
    EXPECT_TRUE(config.customClock); // "Custom Freq Flag" is not saved by the chip items
}

TEST_F(SynthConfigMenuTest, CustomCrystalOnAD9851WithAndWithoutTheMultiplier)
{
    restore(true, false, false, 100);
    menu.select9851();

    // The crystal text is the clock divided by six when x6 is on: 180 / 6 = 30.
    EXPECT_FALSE(menu.openCustomFrequency(true));
    EXPECT_EQ(menu.state().crystalText, "30"); // the crystal, not the 180 MHz clock

    auto change = menu.saveCrystal(30, "30", true);
    ASSERT_TRUE(change);
    // A multiplied crystal also saves PLL_On; the clock becomes 30 × 6 = 180 MHz.
    EXPECT_EQ(*change, (SynthChange{{S::ClockFreq, S::PllOn, S::CustomFreqFlag}, true}));
    EXPECT_EQ(config.refClockMHz, 180.0f);
    EXPECT_EQ(config.controlPrefix, kPrefixX6);
    EXPECT_TRUE(config.x6);
    EXPECT_TRUE(config.customClock);
    EXPECT_TRUE(menu.state().customChecked);
    EXPECT_FALSE(menu.state().standardChecked);
    EXPECT_EQ(menu.state().customCaption, "Custom 30 MHz");

    // The same crystal without the multiplier is used as the clock itself: 30 MHz, all-zero
    // prefix.
    change = menu.saveCrystal(30, "30", false);
    ASSERT_TRUE(change);
    EXPECT_EQ(config.refClockMHz, 30.0f);
    EXPECT_EQ(config.controlPrefix, kPrefixAllZero);
    EXPECT_FALSE(config.x6);

    menu.openCustomFrequency(false);
    EXPECT_EQ(menu.state().crystalText, "30");
}

TEST_F(SynthConfigMenuTest, CustomCrystalOnAD9850ShowsTheTypedTextAsTyped)
{
    restore(true, false, false, 100);
    EXPECT_TRUE(menu.openCustomFrequency(true));
    EXPECT_FALSE(menu.state().pllOptionsEnabled);
    EXPECT_FALSE(config.x6);
    EXPECT_EQ(menu.state().crystalText, "100");

    // The caption wraps the typed text unchanged, leading space and " MHz" included, between
    // "Custom " and " MHz".
    const auto change = menu.saveCrystal(125.5, " 125.5 MHz", false);
    ASSERT_TRUE(change);
    EXPECT_EQ(*change, (SynthChange{{S::ClockFreq, S::CustomFreqFlag}, true}));
    EXPECT_EQ(config.refClockMHz, 125.5f);
    EXPECT_EQ(menu.state().customCaption, "Custom  125.5 MHz MHz");

    menu.saveCrystal(10, "10 & up", false);
    // Each & is doubled so the menu caption shows an ampersand instead of marking the next letter
    // as an access key.
    EXPECT_EQ(menu.state().customCaption, "Custom 10 && up MHz"); // not an access key
}

TEST_F(SynthConfigMenuTest, StandardItemLeavesTheCustomClock)
{
    // AD9851 on a custom 30 MHz crystal with PLL_On off. The standard item still restores 180 MHz
    // with X6 and x6 on, and clears the custom flag.
    restore(false, true, false, 30);
    EXPECT_EQ(menu.selectStandardFrequency(),
              (SynthChange{{S::ClockFreq, S::CustomFreqFlag}, true, true}));
    EXPECT_EQ(config.refClockMHz, 180.0f);
    EXPECT_EQ(config.controlPrefix, kPrefixX6);
    EXPECT_TRUE(config.x6);
    EXPECT_FALSE(config.customClock);
    EXPECT_TRUE(menu.state().standardChecked);
    EXPECT_EQ(menu.state().standardCaption, "Standard 30 MHz");
    EXPECT_EQ(menu.state().customCaption, "Custom Frequency");

    restore(true, true, false, 125.5f);
    EXPECT_EQ(menu.selectStandardFrequency(),
              (SynthChange{{S::ClockFreq, S::CustomFreqFlag}, true}));
    EXPECT_EQ(config.refClockMHz, 100.0f);
    EXPECT_EQ(menu.state().standardCaption, "Standard 100 MHz");
}

TEST_F(SynthConfigMenuTest, ACrystalThatGivesNoUsableClockIsRefusedAndChangesNothing)
{
    // Every refused value must leave both config and the menu state equal to these copies. The
    // loop tries each value with and without the multiplier.
    restore(false, true, true, 180);
    const SynthConfig configBefore = config;
    const SynthMenuState stateBefore = menu.state();
    // 5000 MHz, and 800 MHz times 6: a clock at which every word rounds down a hertz or more.
    for (double typed : {0.0, -30.0, 1e-50, 5000.0, 1e39, std::nan("")}) {
        for (bool x6 : {false, true}) {
            EXPECT_FALSE(menu.saveCrystal(typed, "typed", x6)) << typed;
            EXPECT_EQ(config, configBefore);
            EXPECT_EQ(menu.state(), stateBefore);
        }
    }
    // 800 × 6 = 4800 MHz is refused while 800 MHz on its own is accepted, so the limit lies
    // between the two.
    EXPECT_FALSE(menu.saveCrystal(800.0, "800", true));
    EXPECT_TRUE(menu.saveCrystal(800.0, "800", false));
    EXPECT_EQ(config.refClockMHz, 800.0f);
}

} // namespace
} // namespace orvane

// SPDX-License-Identifier: GPL-3.0-or-later
#include "PanelFixture.h"
#include "bands/BandConfig.h"
#include "panel/units/RemoteTuning.h"
#include "panel/window/PacedReadouts.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <functional>
#include <utility>

namespace orvane::test {
namespace {

class Keypad : public PoweredPanelTest {
protected:
    void setDisplayAndRegister(double hz)
    {
        type(std::to_string(static_cast<long long>(hz)));
        enter();
        ASSERT_EQ(display(), hz);
        takeWrites();
    }
};

TEST_F(Keypad, DigitsBuildAnEntryWithoutSendingAndATenthDigitBeeps)
{
    type("70500");
    EXPECT_EQ(display(), 70500);
    EXPECT_TRUE(commaBox(0)->isVisible());
    EXPECT_FALSE(commaBox(1)->isVisible());
    type("0000");
    EXPECT_EQ(display(), 705000000);
    EXPECT_EQ(system.beeps, 0);
    type("1");
    EXPECT_EQ(system.beeps, 1);
    EXPECT_EQ(display(), 705000000);
    EXPECT_TRUE(takeWrites().empty());
    EXPECT_EQ(p().model().state().vfoRegister, 7040000);
}

TEST_F(Keypad, EnterAcceptsBothLimitsAndRejectsOneHertzBeyond)
{
    struct Case {
        std::string typed;
        bool accepted;
        double shown;
    };
    for (const Case& c : {Case{"7000000", true, 7000000}, Case{"7300000", true, 7300000},
                          Case{"6999999", false, 7000000}, Case{"7300001", false, 7300000}}) {
        SCOPED_TRACE(c.typed);
        click(key(KeypadUnit::kClear));
        takeWrites();
        type(c.typed);
        enter();
        EXPECT_EQ(display(), c.shown);
        EXPECT_EQ(takeWrites().size(), c.accepted ? 124u : 0u);
        EXPECT_EQ(overUnderFlowBox()->isVisible(), !c.accepted);
        EXPECT_EQ(blinking(), !c.accepted);
    }
}

TEST_F(Keypad, OverRangeShowsTheLimitBlinkingAndClearRestoresTheLastFrequency)
{
    type("8000000");
    enter();
    EXPECT_EQ(display(), 7300000);
    EXPECT_TRUE(blinking());
    EXPECT_EQ(displayWidget()->property("value").toDouble(), 7300000)
        << "the limit blinks at once, though the digits before it came within one frame";
    EXPECT_EQ(overUnderFlowBox()->text(), "Out of Range");
    EXPECT_FALSE(commaBox(0)->isVisible());
    EXPECT_FALSE(commaBox(1)->isVisible());
    EXPECT_EQ(system.beeps, 1);
    EXPECT_TRUE(takeWrites().empty());
    EXPECT_EQ(card().tuningWord(), 302365697u) << "the output stays on 7,040,000";

    click(key(KeypadUnit::kClear));
    EXPECT_EQ(display(), 7040000);
    EXPECT_FALSE(blinking());
    EXPECT_FALSE(overUnderFlowBox()->isVisible());
    EXPECT_EQ(takeWrites().size(), 124u) << "CLR sends the register again";
}

TEST_F(Keypad, TheDisplayIsDescribedOutOfRangeOnlyWhileItIs)
{
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"CLR", [&] { click(key(KeypadUnit::kClear)); }},
        {"station software's good frequency", [&] { p().remoteTuning().tune(7100000); }},
    };
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        type("8000000");
        enter();
        EXPECT_EQ(displayWidget()->accessibleDescription(), "Out of Range");
        end();
        EXPECT_FALSE(overUnderFlowBox()->isVisible());
        EXPECT_EQ(displayWidget()->accessibleDescription(), "");
    }
}

TEST_F(Keypad, TuningWrapsAtTheBandLimits)
{
    struct Case {
        const char* name;
        double from;
        int key;
        Qt::MouseButton button;
        double to;
    };
    const Case cases[] = {
        {"UP by step reaching the end wraps to the start", 7299990, KeypadUnit::kUp, Qt::LeftButton,
         7000000},
        {"UP by 1 Hz reaching the end wraps", 7299999, KeypadUnit::kUp, Qt::RightButton, 7000000},
        {"DN by 1 Hz from the start wraps to the end", 7000000, KeypadUnit::kDown, Qt::RightButton,
         7300000},
        {"DN by step stays on the start", 7000010, KeypadUnit::kDown, Qt::LeftButton, 7000000},
        {"DN by step below the start wraps to the end", 7000005, KeypadUnit::kDown, Qt::LeftButton,
         7300000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setDisplayAndRegister(c.from);
        click(key(c.key), c.button);
        EXPECT_EQ(display(), c.to);
        EXPECT_EQ(p().model().state().vfoRegister, c.to);
        EXPECT_EQ(takeWrites().size(), 124u);
    }
}

TEST_F(Keypad, DownByAStepLargerThanTheValueGoesToTheBandEnd)
{
    // Display 1,500,000 with a 1 MHz step in a band starting at 5 Hz: 500,000 is below the step.
    writeBand(2, bandRecord(2, "wide", 5, 30000000));
    p().bandMenus().loadBand(2);
    writeSetting("Step_Index", "6");
    click(pwrButton());
    switchOn();
    setDisplayAndRegister(1500000);
    click(key(KeypadUnit::kDown));
    EXPECT_EQ(display(), 30000000);
}

TEST_F(Keypad, HeldUpRepeatsEvery150MsByStepAnd200MsByHertzUntilReleased)
{
    press(key(KeypadUnit::kUp));
    EXPECT_EQ(display(), 7040010);
    clock.advance(149);
    EXPECT_EQ(display(), 7040010);
    clock.advance(1);
    EXPECT_EQ(display(), 7040020);
    clock.advance(450);
    EXPECT_EQ(display(), 7040050);
    release(key(KeypadUnit::kUp));
    clock.advance(1000);
    EXPECT_EQ(display(), 7040050) << "the next tick sees the release";

    press(key(KeypadUnit::kDown), Qt::RightButton);
    clock.advance(1000);
    release(key(KeypadUnit::kDown), Qt::RightButton);
    EXPECT_EQ(display(), 7040050 - 6);
    EXPECT_EQ(takeWrites().size(), 124u * (5 + 6));
}

// A held key steps slower than the display's frame: each step is painted as it is made, the name
// follows at the pace of speech, and the release names the value the hold stopped on at once.
TEST_F(Keypad, AHeldKeyPaintsEveryStepAsItIsMadeAndTheReleaseNamesTheLastAtOnce)
{
    // Each released a moment after a step whose name is still held back.
    const struct {
        Qt::MouseButton button;
        int heldMs;
        double rise; // steps of 10 Hz every 150 ms, of 1 Hz every 200 ms
    } holds[] = {{Qt::LeftButton, 1100, 8 * 10}, {Qt::RightButton, 1230, 7 * 1}};
    for (const auto& hold : holds) {
        SCOPED_TRACE(hold.button == Qt::LeftButton ? "by step" : "by hertz");
        DisplayWatch watch(displayWidget());
        const double last = display() + hold.rise;
        press(key(KeypadUnit::kUp), hold.button);
        for (int ms = 1; ms <= hold.heldMs; ++ms) {
            clock.advance(1);
            watch.pass();
            ASSERT_FALSE(watch.painted.empty());
            ASSERT_EQ(watch.painted.back(), display()) << "a step not painted at once, at " << ms;
        }
        release(key(KeypadUnit::kUp), hold.button);
        watch.pass();
        EXPECT_EQ(display(), last);
        const std::vector<QString>& names = watch.names;
        EXPECT_EQ(names.back(),
                  QStringLiteral("Frequency %1 Hz")
                      .arg(QString::fromStdString(formatGrouped(static_cast<long long>(last)))));
        // The name it had; the first step's at once, then one a quarter second; the release's.
        const auto paced = static_cast<std::size_t>(std::chrono::milliseconds(hold.heldMs) /
                                                    PacedReadouts::kSpeechPace);
        EXPECT_LE(names.size(), 1 + 1 + paced + 1) << "named at the pace of speech";
        clock.advance(1000); // a quiet second before the next hold
    }
}

TEST_F(Keypad, AHoldRepeatsUntilTheButtonIsReleasedWhereverThePointerGoes)
{
    PushKey* up = key(KeypadUnit::kUp);
    const QPoint off(-30, -30); // beside the key
    press(up);
    QTest::mouseMove(up, off);
    clock.advance(300);
    EXPECT_EQ(display(), 7040030) << "dragging off the key does not stop the repeat";
    QTest::mouseMove(up);
    EXPECT_EQ(display(), 7040030) << "coming back adds no step";
    QTest::mouseMove(up, off);
    QTest::mouseRelease(up, Qt::LeftButton, {}, off);
    clock.advance(1000);
    EXPECT_EQ(display(), 7040030) << "released off the key, the repeat ends";
}

// A mouse hold on UP or DN whose release the key may never see (the window loses the focus to
// another window, or a dialog opens over the panel) ends there: no further repeat, and a late
// release changes nothing. The key can be held again afterwards.
TEST_F(Keypad, AMouseHoldEndsWhenTheWindowLosesTheFocusOrADialogOpens)
{
    QDialog dialog(&p());
    dialog.setModal(true);
    QWidget elsewhere;
    struct Case {
        const char* what;
        std::function<void()> happen;
        std::function<void()> undo;
    };
    const std::vector<Case> cases = {
        {"a dialog", [&] { dialog.show(); }, [&] { dialog.hide(); }},
        {"another window",
         [&] {
             elsewhere.show();
             elsewhere.activateWindow();
         },
         [&] { elsewhere.hide(); }},
    };
    PushKey* up = key(KeypadUnit::kUp);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        p().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&p()));
        const double before = display();
        press(up);
        clock.advance(150);
        ASSERT_EQ(display(), before + 20) << "held: the press and one repeat";
        c.happen();
        QApplication::processEvents();
        ASSERT_FALSE(p().isActiveWindow());
        clock.advance(1000);
        EXPECT_EQ(display(), before + 20) << "no repeat after " << c.what;
        EXPECT_FALSE(up->isDown());
        release(up);
        EXPECT_EQ(display(), before + 20) << "the late release is no click";
        c.undo();
        p().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&p()));
        press(up);
        EXPECT_EQ(display(), before + 30) << "held again";
        release(up);
    }
}

TEST_F(Keypad, TheMiddleButtonTunesNothingAndStepChangesNothingButIsSaved)
{
    for (int index : {KeypadUnit::kUp, KeypadUnit::kDown})
        click(key(index), Qt::MiddleButton);
    clock.advance(1000);
    EXPECT_EQ(display(), 7040000);
    EXPECT_TRUE(takeWrites().empty());
    click(stepButton());
    const QString step = stepBox()->text();
    settings.write("Step_Index", "0");
    click(stepButton(), Qt::MiddleButton);
    EXPECT_EQ(stepBox()->text(), step);
    EXPECT_EQ(settings.read("Step_Index"), "2") << "saved, as by any button";
}

TEST_F(Keypad, StepCyclesWithinTheBandsLimitAndIsSaved)
{
    writeBand(3, bandRecord(3, "LF", 10000, 50000));
    p().bandMenus().loadBand(3);
    takeWrites();
    std::vector<QString> seen;
    for (int i = 0; i < 4; ++i) {
        click(stepButton());
        seen.push_back(stepBox()->text());
    }
    EXPECT_EQ(seen,
              (std::vector<QString>{"Step 100 Hz", "Step 1 kHz", "Step 10 kHz", "Step 10 Hz"}));
    click(stepButton(), Qt::RightButton);
    EXPECT_EQ(stepBox()->text(), "Step 10 kHz");
    EXPECT_EQ(settings.read("Step_Index"), "4");
    EXPECT_TRUE(takeWrites().empty()) << "STEP sends nothing";
}

TEST_F(Keypad, ActivatingANarrowBandResetsTheStepAndSavesIt)
{
    click(stepButton());
    click(stepButton()); // 1 kHz
    writeBand(4, bandRecord(4, "audio", 100, 500));
    p().bandMenus().loadBand(4);
    EXPECT_EQ(stepBox()->text(), "Step 10 Hz");
    EXPECT_EQ(p().model().state().stepSize, 10);
    EXPECT_EQ(settings.read("Step_Index"), "1");
}

TEST_F(Keypad, TuningDuringAnErrorIsAcceptedWhileTheDisplayKeepsBlinking)
{
    type("8000000");
    enter();
    takeWrites();
    click(key(KeypadUnit::kDown));
    EXPECT_EQ(display(), 7299990);
    EXPECT_EQ(p().model().state().vfoRegister, 7299990);
    EXPECT_TRUE(blinking());
    EXPECT_EQ(takeWrites().size(), 124u);
}

TEST_F(Keypad, ViewMenuShowsTheTuningWordAndTheSerialLoadWord)
{
    EXPECT_FALSE(text1()->isVisible());
    EXPECT_TRUE(text1()->text().isEmpty()) << "hidden, the box is not kept up to date";
    item("mnuViewTuneWord")->trigger();
    item("mnuViewBinary")->trigger();
    EXPECT_TRUE(text1()->isVisible());
    EXPECT_TRUE(item("mnuViewTuneWord")->isChecked());
    EXPECT_EQ(text1()->text(), "302365697");
    EXPECT_EQ(text2()->text(), "0000000000010010000001011011110000000001");
    click(key(KeypadUnit::kUp));
    nextFrame();
    EXPECT_EQ(text1()->text(), "302366127") << "follows the loads at the screen's pace";
    item("mnuViewTuneWord")->trigger();
    EXPECT_FALSE(text1()->isVisible());
    EXPECT_FALSE(item("mnuViewTuneWord")->isChecked());
    EXPECT_TRUE(text2()->isVisible());
}

TEST_F(Keypad, TooltipsFollowTheMode)
{
    hover(KeypadUnit::kEnter);
    EXPECT_EQ(key(KeypadUnit::kEnter)->toolTip(), "Loads Frequency into VFO Register");
    EXPECT_EQ(key(KeypadUnit::kEnter)->accessibleDescription(),
              "Loads Frequency into VFO Register");
    ASSERT_TRUE(p().model().handle(ModeEvent::MemoryWriteBegun));
    hover(KeypadUnit::kClear);
    EXPECT_EQ(key(KeypadUnit::kClear)->toolTip(), "Clears Write to Memory Function");
}

} // namespace
} // namespace orvane::test

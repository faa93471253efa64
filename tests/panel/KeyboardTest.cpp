// SPDX-License-Identifier: GPL-3.0-or-later
#include "PanelFixture.h"

#include <QDialog>
#include <QLabel>
#include <QWheelEvent>
#include <functional>

namespace orvane::test {
namespace {

class Keyboard : public PoweredPanelTest {
protected:
    using PanelTest::key;
    // Keys go to whatever has the focus on the panel, as they would for a user.
    QWidget* focus() { return key(0); }
    void keys(const char* text) { QTest::keyClicks(focus(), text); }
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::keyClick(focus(), k, m);
    }
    void wheel(int notches)
    {
        QWidget* display = displayWidget();
        const QPointF at(display->width() / 2.0, display->height() / 2.0);
        QWheelEvent event(at, display->mapToGlobal(at), {}, {0, 120 * notches}, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(display, &event);
    }
};

TEST_F(Keyboard, DigitsAndEnterTuneEscapeClears)
{
    keys("7100000");
    EXPECT_EQ(display(), 7100000);
    key(Qt::Key_Return);
    EXPECT_EQ(takeWrites().size(), 124u);
    EXPECT_EQ(p().model().state().vfoRegister, 7100000);

    keys("9");
    key(Qt::Key_Enter);
    EXPECT_TRUE(overUnderFlowBox()->isVisible());
    key(Qt::Key_Escape);
    EXPECT_EQ(display(), 7100000);
    EXPECT_FALSE(overUnderFlowBox()->isVisible());
    keys("12");
    key(Qt::Key_Backspace);
    EXPECT_EQ(display(), 7100000) << "Backspace is CLR too";
}

TEST_F(Keyboard, ArrowsTuneAndRepeatOnThePanelsTimersWhileHeld)
{
    QTest::keyPress(focus(), Qt::Key_Up);
    EXPECT_EQ(display(), 7040010);
    // A second press while held and the keyboard's own repeats are ignored; the panel repeats
    // every 150 ms.
    QTest::keyPress(focus(), Qt::Key_Up);
    QKeyEvent autoRepeat(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(focus(), &autoRepeat);
    EXPECT_EQ(display(), 7040010);
    clock.advance(300);
    EXPECT_EQ(display(), 7040030);
    QTest::keyRelease(focus(), Qt::Key_Up);
    clock.advance(1000);
    EXPECT_EQ(display(), 7040030);

    QTest::keyPress(focus(), Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyRelease(focus(), Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(display(), 7040029) << "Shift tunes by 1 Hz";
}

// A held arrow obeys the panel's modes at every repeat, not only at its press: a change of mode,
// the window losing the keyboard or a dialog opening ends the repeat. Nothing more is tuned
// between a scan's or a sweep's own loads, and the VFO register keeps the key's last step.
TEST_F(Keyboard, AHeldArrowEndsWithAModeChangeFocusLossOrADialog)
{
    struct Case {
        const char* what;
        std::function<void()> happen;
        std::function<void()> undo;
    };
    QDialog dialog(&p());
    dialog.setModal(true);
    QWidget elsewhere;
    const std::vector<Case> cases = {
        {"SCAN MEM", [&] { click(scanButton()); }, [&] { click(scanButton()); }},
        {"SWP", [&] { click(sweepButton()); }, [&] { click(sweepButton()); }},
        {"STBY", [&] { click(standbyButton()); }, [&] { click(standbyButton()); }},
        {"PWR", [&] { click(pwrButton()); }, [&] { switchOn(); }},
        {"a dialog", [&] { dialog.show(); }, [&] { dialog.hide(); }},
        {"another window",
         [&] {
             elsewhere.show();
             elsewhere.activateWindow();
             QApplication::processEvents();
         },
         [&] {
             elsewhere.hide();
             p().activateWindow();
             QApplication::processEvents();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const double before = display();
        QTest::keyPress(focus(), Qt::Key_Up);
        EXPECT_EQ(display(), before + 10);
        const std::int32_t stepped = p().model().state().vfoRegister;
        c.happen();
        clock.advance(1000);
        EXPECT_EQ(p().model().state().vfoRegister, stepped) << "no repeat after " << c.what;
        QTest::keyRelease(focus(), Qt::Key_Up);
        c.undo();
        clock.advance(1000);
    }
}

// The window system repeats a held key as a release and a press of one moment, which the toolkit
// does not always mark as a repeat: the panel goes on at its own pace, one step every 150 ms as
// the UP key held with the mouse, and a release followed by a later press is a new press.
TEST_F(Keyboard, AReleaseAndPressOfOneMomentIsTheDesktopsRepeatNotAStep)
{
    const auto send = [this](QEvent::Type type, quint64 at) {
        QKeyEvent event(type, Qt::Key_Up, Qt::NoModifier);
        event.setTimestamp(at);
        QApplication::sendEvent(focus(), &event);
    };
    send(QEvent::KeyPress, 1000);
    EXPECT_EQ(display(), 7040010);
    // The desktop repeating every 20 ms.
    for (quint64 at = 1020; at <= 1140; at += 20) {
        clock.advance(20);
        send(QEvent::KeyRelease, at);
        send(QEvent::KeyPress, at);
    }
    EXPECT_EQ(display(), 7040010) << "none of the desktop's repeats is a step";
    clock.advance(10);
    EXPECT_EQ(display(), 7040020) << "the panel's own repeat, 150 ms after the press";
    send(QEvent::KeyRelease, 2000);
    send(QEvent::KeyPress, 2100);
    EXPECT_EQ(display(), 7040030) << "pressed again: a step at once";
    send(QEvent::KeyRelease, 2200);
    clock.advance(1000);
    EXPECT_EQ(display(), 7040030);
}

TEST_F(Keyboard, PageKeysChooseTheStepAndTheWheelTunesByIt)
{
    key(Qt::Key_PageUp);
    EXPECT_EQ(stepBox()->text(), "Step 100 Hz");
    key(Qt::Key_PageDown);
    key(Qt::Key_PageDown);
    EXPECT_EQ(stepBox()->text(), "Step 1 MHz");
    key(Qt::Key_PageUp);
    EXPECT_EQ(stepBox()->text(), "Step 10 Hz");

    wheel(2);
    EXPECT_EQ(display(), 7040020);
    wheel(-1);
    EXPECT_EQ(display(), 7040010);
    clock.advance(1000);
    EXPECT_EQ(display(), 7040010) << "a wheel notch does not start a repeat";
}

TEST_F(Keyboard, KeysFollowTheSameGuardsAsTheKeypad)
{
    click(standbyButton());
    takeWrites();
    keys("7");
    key(Qt::Key_Up);
    wheel(1);
    EXPECT_EQ(display(), 7040000);
    EXPECT_TRUE(takeWrites().empty());

    click(standbyButton());
    click(pwrButton());
    keys("7");
    key(Qt::Key_PageUp);
    EXPECT_EQ(display(), 7000000) << "switched off: the display shows the band start";
    EXPECT_EQ(stepBox()->text(), "Step 10 Hz");
}

TEST_F(Keyboard, EveryKeyHasItsLegendForScreenReadersAndTabFollowsTheFace)
{
    EXPECT_EQ(pwrButton()->accessibleName(), "PWR");
    EXPECT_EQ(pwrButton()->accessibleDescription(), "Click to Turn Orvane On/Off");
    EXPECT_EQ(key(6)->accessibleName(), "7");
    EXPECT_EQ(key(KeypadUnit::kEnter)->accessibleName(), "ENTER");
    EXPECT_EQ(memoryButton()->accessibleName(), "M>V");
    EXPECT_EQ(scanButton()->accessibleName(), "SCAN MEM");
    EXPECT_EQ(displayWidget()->accessibleName(), "Frequency 7,040,000 Hz");

    std::vector<QString> order;
    QWidget* w = pwrButton();
    for (int i = 0; i < 6; ++i, w = w->nextInFocusChain())
        order.push_back(w->accessibleName());
    EXPECT_EQ(order, (std::vector<QString>{"PWR", "STBY", "SCAN MEM", "SWP", "1", "2"}));

    // Each change of mode is announced, in the order a user makes them here.
    struct Step {
        QAbstractButton* key;
        const char* announced;
    };
    for (const Step& step :
         {Step{standbyButton(), "Standby"}, Step{standbyButton(), "Active"},
          Step{memoryButton(), "Memory select"}, Step{memoryButton(), "Memory select off"},
          Step{sweepButton(), "Sweeping"}, Step{sweepButton(), "Sweep stopped"},
          Step{scanButton(), "Scanning memory"}, Step{scanButton(), "Scan stopped"},
          Step{pwrButton(), "Power off"}}) {
        click(step.key);
        EXPECT_EQ(displayWidget()->accessibleDescription(), step.announced);
    }
}

} // namespace
} // namespace orvane::test

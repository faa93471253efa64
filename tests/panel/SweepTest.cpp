// SPDX-License-Identifier: GPL-3.0-or-later
#include "PanelFixture.h"
#include "panel/menus/ChoiceMenu.h"
#include "panel/menus/RangeApp.h"
#include "panel/units/RemoteTuning.h"
#include "panel/units/SweepUnit.h"
#include "panel/window/PacedReadouts.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace orvane::test {
namespace {

// Band 1, 40 m, band 2, 20 m; the panel on at 7,040,000. Step and rate come from the settings
// each test writes before it starts.
class Sweep : public PanelTest {
protected:
    void SetUp() override
    {
        writeBand(1, bandRecord(1, "40m", 7000000, 7300000));
        writeBand(2, bandRecord(2, "20m", 14000000, 14350000));
        writeSetting("Last_Frequency", "7040000");
    }
    void startOn(const char* step = "1", const char* rate = "1")
    {
        writeSetting("SweepStep", step);
        writeSetting("SweepTime", rate);
        start();
        switchOn();
        takeWrites();
    }
    RangeApp* openRange()
    {
        item("mnuSweepRange")->trigger();
        return rangeApp();
    }
    // Types the range into the Sweep Range window as a user would, and saves it.
    void setRange(const QString& start, const QString& end)
    {
        RangeApp* range = openRange();
        ASSERT_TRUE(range);
        range->startBox->setText(start);
        range->endBox->setText(end);
        click(range->saveButton);
    }
    // One value sent per tick of `everyMs`, for `ticks` ticks.
    std::vector<long long> run(int ticks, int everyMs = 1)
    {
        std::vector<long long> sent;
        for (int i = 0; i < ticks; ++i) {
            clock.advance(everyMs);
            const auto writes = takeWrites();
            EXPECT_EQ(writes.size(), 124u) << "one load a tick, at tick " << i;
            sent.push_back(sentHz());
        }
        return sent;
    }
    // The frequency one load puts out, decoded by a card of its own.
    static long long loadedHz(const std::vector<PortWrite>& load, double crystalMHz = 100.0)
    {
        SimulatedCard card;
        card.writeControl(0);
        for (const PortWrite& write : load)
            card.writeData(write.value);
        return std::llround(card.outputMHz(crystalMHz) * 1e6);
    }
    QAction* rateItem(int ms) { return choice(kSweepRates, ms); }
    QAction* stepItem(int hz) { return choice(kSweepSteps, hz); }
    int checkedRates()
    {
        int checked = 0;
        for (QAction* item : menu("mnuSweepRate")->actions())
            checked += item->isChecked() ? 1 : 0;
        return checked;
    }
};

TEST_F(Sweep, PressSendsTheBandStartThenStepsOneValueEachRate)
{
    // The display follows the steps once a frame; released, it shows where the sweep stands.
    struct Case {
        const char* step;
        std::vector<long long> sent;
        double shownAtRelease;
    };
    const Case cases[] = {
        {"1", {7000002, 7000003, 7000004, 7000005, 7000001, 7000002, 7000003, 7000004}, 7000004},
        {"1", {7000002, 7000003, 7000004, 7000005}, 7000000},
        {"10", {7000005, 7000005, 7000005}, 7000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        panel.reset();
        startOn(c.step);
        setRange("7000000", "7000005");
        type("7123456");
        click(sweepButton());
        const auto writes = takeWrites();
        ASSERT_EQ(writes.size(), 2 * 124u) << "the band start, then the first step";
        EXPECT_EQ(loadedHz({writes.begin(), writes.begin() + 124}), 7000000);
        EXPECT_EQ(sentHz(), c.step == std::string("1") ? 7000001 : 7000005);

        EXPECT_EQ(run(static_cast<int>(c.sent.size())), c.sent);
        click(sweepButton());
        EXPECT_EQ(display(), c.shownAtRelease);
        EXPECT_EQ(p().model().state().vfoRegister, 7040000)
            << "the sweep never touches the register";
    }
}

TEST_F(Sweep, WhileSweepingOnlySwpAndTheMenusAnswer)
{
    startOn("100");
    click(sweepButton());
    EXPECT_FALSE(stepBox()->isVisible());
    EXPECT_TRUE(sweepBox()->isVisible());
    EXPECT_EQ(sweepBox()->text(), "Sweep 100 Hz/msec");
    for (QWidget* control : keypadKeys())
        EXPECT_FALSE(control->isEnabled());
    for (QWidget* control : std::initializer_list<QWidget*>{
             pwrButton(), stepButton(), scanButton(), standbyButton(), memoryButton(), mwButton()})
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    EXPECT_FALSE(p().power().autoHideRunning());

    click(sweepButton());
    for (QWidget* control : keypadKeys())
        EXPECT_TRUE(control->isEnabled());
    EXPECT_TRUE(pwrButton()->isEnabled());
    EXPECT_TRUE(stepBox()->isVisible());
    EXPECT_FALSE(sweepBox()->isVisible());
    EXPECT_TRUE(p().power().idleHideRunning());
}

TEST_F(Sweep, EqualAndReversedRanges)
{
    struct Case {
        const char* name;
        const char* start;
        const char* end;
        int loadsAtPress;  // the band start, and the first step if one is taken
        bool timerRunning; // a step is pending
        long long sent;    // what the output holds after two more milliseconds
    };
    for (const Case& c :
         {Case{"equal: stands still on the band start", "7100000", "7100000", 1, false, 7000000},
          Case{"reversed: the end on every tick", "7100000", "7000000", 2, true, 7000000}}) {
        SCOPED_TRACE(c.name);
        panel.reset();
        startOn();
        setRange(c.start, c.end);
        click(sweepButton());
        EXPECT_EQ(takeWrites().size(), c.loadsAtPress * 124u);
        EXPECT_EQ(p().sweep().stepPending(), c.timerRunning);
        EXPECT_EQ(display(), 7100000);
        clock.advance(2);
        EXPECT_EQ(takeWrites().size(), c.timerRunning ? 2 * 124u : 0u);
        EXPECT_EQ(sentHz(), c.sent);
        EXPECT_EQ(display(), 7100000);
    }
}

TEST_F(Sweep, RateAndStepChangesTakeEffectInTheRunningSweep)
{
    startOn("1", "1000");
    setRange("7000000", "7300000");
    click(sweepButton());
    EXPECT_EQ(sentHz(), 7000001);
    clock.advance(300);
    takeWrites();

    // From one step a second to one every 10 ms: the step already waiting keeps its moment, a
    // second after the last one; the new rate counts from there.
    rateItem(10)->trigger();
    EXPECT_EQ(sweepBox()->text(), "Sweep 1 Hz/10 msec");
    EXPECT_EQ(settings.read("SweepTime"), "10");
    clock.advance(699);
    EXPECT_TRUE(takeWrites().empty()) << "the pending step is not moved";
    clock.advance(1);
    EXPECT_EQ(sentHz(), 7000002);
    takeWrites();
    EXPECT_EQ(run(3, 10), (std::vector<long long>{7000003, 7000004, 7000005}));

    // A new step size is used by the very next step.
    stepItem(100)->trigger();
    EXPECT_EQ(sweepBox()->text(), "Sweep 100 Hz/10 msec");
    EXPECT_EQ(settings.read("SweepStep"), "100");
    EXPECT_EQ(run(2, 10), (std::vector<long long>{7000105, 7000205}));

    for (int ms : {1000, 10}) {
        rateItem(ms)->trigger();
        EXPECT_EQ(checkedRates(), 1);
        EXPECT_TRUE(rateItem(ms)->isChecked());
    }
}

// A range saved in the Sweep Range window while sweeping applies from the very next step, not a
// screen frame later.
TEST_F(Sweep, ARangeSavedWhileSweepingAppliesFromTheNextStep)
{
    startOn("1", "1");
    setRange("7000000", "7000010");
    click(sweepButton());
    takeWrites();
    EXPECT_EQ(run(3), (std::vector<long long>{7000002, 7000003, 7000004}));
    setRange("7000000", "7000005");
    EXPECT_EQ(run(3), (std::vector<long long>{7000005, 7000001, 7000002}));
}

// A stored rate of 0 runs nothing: the sweep sends the band start and its first step, then
// stands still and says why; a rate chosen from the menu runs it again.
TEST_F(Sweep, AStoredRateOfZeroHoldsTheSweepStillAndSaysWhy)
{
    startOn("1", "0");
    EXPECT_EQ(checkedRates(), 0);
    click(sweepButton());
    EXPECT_EQ(sentHz(), 7000001);
    takeWrites();
    clock.advance(1000);
    EXPECT_TRUE(takeWrites().empty());
    EXPECT_FALSE(p().sweep().stepPending());
    EXPECT_EQ(noticeLine(), "Sweep stands still: rate 0 ms a step. Choose one in Program > Sweep "
                            "> Rate.");
    click(sweepButton());
    rateItem(10)->trigger();
    click(sweepButton());
    takeWrites();
    EXPECT_EQ(run(2, 10), (std::vector<long long>{7000002, 7000003}));
}

TEST_F(Sweep, AfterAStallTheSweepResumesOneRateLaterWithoutABurst)
{
    struct Case {
        const char* rate;
        long long rateMs;
    };
    for (const Case& c : {Case{"1", 1}, Case{"10", 10}}) {
        SCOPED_TRACE(c.rate);
        panel.reset();
        startOn("1", c.rate);
        setRange("7000000", "7300000");
        click(sweepButton());
        takeWrites();
        // The event loop is held up for 50 ms (a window being dragged, a menu held open).
        clock.stall(50);
        clock.advance(0);
        EXPECT_EQ(takeWrites().size(), 124u) << "the overdue step alone";
        EXPECT_EQ(sentHz(), 7000002);
        clock.advance(c.rateMs - 1);
        EXPECT_TRUE(takeWrites().empty()) << "nothing before a full rate has passed";
        clock.advance(1);
        EXPECT_EQ(takeWrites().size(), 124u);
        EXPECT_EQ(sentHz(), 7000003);
    }
}

TEST_F(Sweep, TheCardTakesEveryStepTheDisplayPaintsTwentyTimesASecondAndNamesItFourTimes)
{
    startOn();
    setRange("7000000", "7300000");
    DisplayWatch watch(displayWidget());
    click(sweepButton());
    takeWrites();
    watch.pass();
    const std::size_t paintedBefore = watch.painted.size();
    const std::size_t namedBefore = watch.names.size();
    // The display may lag the card by a frame, plus the moment the panel takes to learn a step.
    const auto lag = std::chrono::ceil<std::chrono::milliseconds>(FramePacer::kDefaultFrame +
                                                                  SweepUnit::kFollow);
    for (int ms = 1; ms <= 1000; ++ms) {
        clock.advance(1);
        ASSERT_EQ(takeWrites().size(), 124u) << "a load every millisecond, at " << ms;
        const std::size_t count = watch.painted.size();
        watch.pass();
        if (watch.painted.size() > count) {
            EXPECT_GE(watch.painted.back(), sentHz() - lag.count()) << "painted late at " << ms;
        }
    }
    const std::size_t paintsRunning = watch.painted.size() - paintedBefore;
    const std::size_t namesRunning = watch.names.size() - namedBefore;
    click(sweepButton());
    watch.pass();

    // Released: the value it stopped on is painted and named at once, without a frame's wait.
    EXPECT_EQ(display(), 7001001);
    ASSERT_FALSE(watch.painted.empty());
    EXPECT_EQ(watch.painted.back(), 7001001);
    EXPECT_EQ(watch.names.back(), "Frequency 7,001,001 Hz");
    // While it ran: twenty pictures in the second, not a thousand nor sixty, the display moving
    // all the while; and its name changed no more often than a screen reader could say it.
    const auto frames = std::chrono::milliseconds(1000) / FramePacer::kDefaultFrame;
    EXPECT_LE(paintsRunning, static_cast<std::size_t>(frames + 1));
    EXPECT_GE(paintsRunning, static_cast<std::size_t>(frames - 2));
    const auto names = std::chrono::milliseconds(1000) / PacedReadouts::kSpeechPace;
    EXPECT_LE(namesRunning, static_cast<std::size_t>(names + 1));
    EXPECT_GE(namesRunning, static_cast<std::size_t>(names - 1));
}

TEST_F(Sweep, ABandChangeMovesTheSweepIntoTheNewBand)
{
    startOn();
    setRange("7000000", "7000005");
    click(sweepButton());
    clock.advance(2);
    p().bandMenus().loadItem(2)->trigger();
    EXPECT_EQ(p().model().band().sweepStart, 14000000);
    EXPECT_EQ(p().model().band().sweepEnd, 14350000);
    takeWrites();
    EXPECT_EQ(run(3), (std::vector<long long>{14000001, 14000002, 14000003}));
}

TEST_F(Sweep, ASynthesizerChangeWhileSweepingGoesOutFromTheCardsStepAndTheStepsFollowIt)
{
    startOn();
    setRange("7000000", "7300000");
    click(sweepButton());
    clock.advance(5);
    ASSERT_EQ(sentHz(), 7000006);
    ASSERT_EQ(display(), 7000001) << "the panel has not seen a frame of the sweep yet";
    takeWrites();

    // An AD9851 on a 30 MHz crystal: the step the card is on is loaded again for the new chip,
    // not the one the panel showed last.
    item("mnuSet9851")->trigger();
    constexpr double kCrystal = 30.0;
    const std::vector<PortWrite> reloaded = takeWrites();
    ASSERT_EQ(reloaded.size(), 124u);
    EXPECT_EQ(loadedHz(reloaded, kCrystal), 7000006);
    // The sweep goes on for the new chip, on the moment its next step was due.
    for (long long hz : {7000007, 7000008}) {
        clock.advance(1);
        const std::vector<PortWrite> step = takeWrites();
        ASSERT_EQ(step.size(), 124u);
        EXPECT_EQ(loadedHz(step, kCrystal), hz);
    }
}

TEST_F(Sweep, StationSoftwareReadsTheStepTheCardHoldsOnceAFrame)
{
    startOn();
    // The step after the first that reaches the end comes just as the panel first learns where
    // the sweep stands: the display then shows the start while the card holds the end.
    const long long end =
        7000001 + std::chrono::ceil<std::chrono::milliseconds>(SweepUnit::kFollow).count();
    setRange("7000000", QString::number(end));
    click(sweepButton());
    const RemoteTuning& rig = p().remoteTuning();
    EXPECT_EQ(rig.frequencyHz(), 7000001);
    nextFrame();
    ASSERT_EQ(sentHz(), end);
    EXPECT_EQ(display(), 7000000);
    EXPECT_EQ(rig.frequencyHz(), end);
    clock.advance(3);
    click(sweepButton());
    EXPECT_EQ(rig.frequencyHz(), 7000003) << "released: the last step, learnt at once";
}

TEST_F(Sweep, ReleaseRightAfterAWrapKeepsTheOutputAndShowsTheStart)
{
    startOn();
    setRange("7000000", "7000005");
    click(sweepButton());
    clock.advance(4);
    ASSERT_EQ(sentHz(), 7000005);
    takeWrites();
    click(sweepButton());
    EXPECT_EQ(display(), 7000000);
    EXPECT_EQ(sentHz(), 7000005);
    EXPECT_TRUE(takeWrites().empty()) << "release sends nothing";
    clock.advance(100);
    EXPECT_TRUE(takeWrites().empty());
    click(key(KeypadUnit::kClear));
    EXPECT_EQ(sentHz(), 7040000) << "CLR returns to the frequency from before the sweep";
}

TEST_F(Sweep, StoredStepAndRateCheckTheirItemsAndValuesOffTheMenuStillCount)
{
    startOn("7", "10");
    EXPECT_TRUE(rateItem(10)->isChecked());
    EXPECT_EQ(checkedRates(), 1);
    for (QAction* item : menu("mnuSweepStep")->actions())
        EXPECT_FALSE(item->isChecked()) << item->text().toStdString();
    setRange("7000000", "7300000");
    click(sweepButton());
    EXPECT_EQ(sweepBox()->text(), "/10 msec") << "no step caption for a step not on the menu";
    EXPECT_EQ(sentHz(), 7000007);
    takeWrites();
    EXPECT_EQ(run(1, 10), (std::vector<long long>{7000014}));
}

TEST_F(Sweep, RangeWindowShowsTheRangeAndSavesWholeHertz)
{
    startOn();
    RangeApp* range = openRange();
    ASSERT_TRUE(range);
    EXPECT_TRUE(range->isVisible());
    EXPECT_EQ(range->windowTitle(), "Sweep Range");
    EXPECT_EQ(range->startBox->text(), "7000000");
    EXPECT_EQ(range->endBox->text(), "7300000");
    EXPECT_EQ(range->startLabel->text(), "Start Frequency");
    EXPECT_EQ(range->saveButton->text(), "Save");
    EXPECT_TRUE(p().isEnabled()) << "modeless: the panel stays usable";

    range->startBox->setText("  7100000 ");
    range->endBox->setText("+7100005.5"); // nearest, ties to even
    click(range->saveButton);
    EXPECT_EQ(p().model().band().sweepStart, 7100000);
    EXPECT_EQ(p().model().band().sweepEnd, 7100006);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(rangeApp(), nullptr) << "Save closes the window";

    click(sweepButton());
    EXPECT_EQ(sentHz(), 7100001) << "the steps begin above the new start";
    click(sweepButton());
    p().bandMenus().loadItem(1)->trigger();
    EXPECT_EQ(p().model().band().sweepStart, 7000000) << "a band activation resets the range";
}

TEST_F(Sweep, RangeWindowRefusesTextThatIsNotAWholeNumberInRange)
{
    startOn();
    for (const char* bad : {"abc", "", "7,000,000", "2147483648", "-2147483649", "7e12", "1x"}) {
        SCOPED_TRACE(bad);
        system.questions.clear();
        RangeApp* range = openRange();
        range->startBox->setText("7100000");
        range->endBox->setText(bad);
        click(range->saveButton);
        ASSERT_EQ(system.questions.size(), 1);
        EXPECT_TRUE(system.questions[0].contains("end frequency"))
            << system.questions[0].toStdString();
        EXPECT_TRUE(system.questions[0].contains("unchanged"));
        EXPECT_EQ(p().model().band().sweepStart, 7000000) << "neither value is taken";
        EXPECT_EQ(p().model().band().sweepEnd, 7300000);
        EXPECT_TRUE(range->isVisible()) << "the window stays open to correct the text";
    }
    RangeApp* range = openRange();
    range->startBox->setText("-2147483648");
    range->endBox->setText("2147483647");
    click(range->saveButton);
    EXPECT_EQ(p().model().band().sweepStart, -2147483648LL);
    EXPECT_EQ(p().model().band().sweepEnd, 2147483647);
}

TEST_F(Sweep, RangeWindowCancelChangesNothing)
{
    startOn();
    RangeApp* range = openRange();
    range->startBox->setText("1");
    click(range->cancelButton);
    EXPECT_FALSE(range->isVisible());
    EXPECT_EQ(p().model().band().sweepStart, 7000000);
}

TEST_F(Sweep, PowerOffStopsTheSweep)
{
    // PWR is disabled while sweeping, so this can only come from the power-off sequence run by
    // code; it must still leave no step pending and SWP released.
    startOn();
    click(sweepButton());
    p().power().pwrClick();
    EXPECT_FALSE(p().sweep().stepPending());
    EXPECT_FALSE(sweepButton()->isPressed());
    takeWrites();
    clock.advance(100);
    EXPECT_TRUE(takeWrites().empty());
}

} // namespace
} // namespace orvane::test

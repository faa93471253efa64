// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/model/MemoryCells.h"
#include "panel/model/MenuChoices.h"
#include "panel/model/StepCadence.h"
#include "panel/model/SweepSequence.h"

#include <gtest/gtest.h>
#include <vector>

namespace orvane {
namespace {

// Runs the sweep's steps from the sweep start, every step due, as the timer would: the values
// sent and the display after each step.
struct SweepRun {
    std::vector<double> sent;
    std::vector<double> shown;
};
// Each call gets a step that is due, and the display it returns is fed back into the next call. A
// move with no send adds nothing to sent, so sent can be shorter than shown.
SweepRun sweep(const SweepPlan& plan, int steps)
{
    SweepRun run;
    double display = plan.start;
    for (int i = 0; i < steps; ++i) {
        const SweepMove move = sweepNextStep(display, true, plan);
        if (move.send)
            run.sent.push_back(*move.send);
        run.shown.push_back(display = move.display);
    }
    return run;
}

TEST(SweepSequence, WorkedExamplesAndOddRanges)
{
    struct Case {
        const char* name;
        SweepPlan plan;
        std::vector<double> sent;
        std::vector<double> shown;
    };
    // Plans are {start, end, step}. For {100, 125, 10}, the steps go 110 and 120. The next step,
    // 130, passes 125, so the end 125 is sent while the start 100 is shown. The step after that is
    // 110 again.
    const Case cases[] = {
        {"step 1 walks up to the end and shows the start while the end is sent",
         {7000000, 7000005, 1},
         {7000001, 7000002, 7000003, 7000004, 7000005, 7000001, 7000002},
         {7000001, 7000002, 7000003, 7000004, 7000000, 7000001, 7000002}},
        {"a step wider than the range stops on the end every time",
         {7000000, 7000005, 10},
         {7000005, 7000005, 7000005},
         {7000000, 7000000, 7000000}},
        {"a width that is not a multiple of the step sends the end as its last step",
         {100, 125, 10},
         {110, 120, 125, 110},
         {110, 120, 100, 110}},
        {"a step that does not move up sends nothing", {7000000, 7000100, -1000000}, {}, {7000000}},
        {"a zero step sends nothing", {7000000, 7000100, 0}, {}, {7000000}},
        {"equal start and end: nothing is ever sent",
         {7000000, 7000000, 1},
         {},
         {7000000, 7000000}},
        {"start above end: the end every time",
         {7000100, 7000000, 10},
         {7000000, 7000000, 7000000},
         {7000100, 7000100, 7000100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The number of steps taken is the length of the expected shown list.
        const SweepRun run = sweep(c.plan, static_cast<int>(c.shown.size()));
        EXPECT_EQ(run.sent, c.sent);
        EXPECT_EQ(run.shown, c.shown);
    }
}

TEST(SweepSequence, NoStepWhenNoneIsDueButTheResetStillApplies)
{
    const SweepPlan plan{7000000, 7000005, 1};
    // A step that is not due sends nothing and leaves a display inside the range as it was.
    const SweepMove waiting = sweepNextStep(7000003, false, plan);
    EXPECT_FALSE(waiting.send);
    EXPECT_EQ(waiting.display, 7000003);
    // A display beyond the end (the band changed under the sweep) goes back to the start unsent.
    const SweepMove beyond = sweepNextStep(14000000, false, plan);
    EXPECT_FALSE(beyond.send);
    EXPECT_EQ(beyond.display, 7000000);
    // A step due from there stops on the end rather than loading beyond it.
    EXPECT_EQ(sweepNextStep(14000000, true, plan).send, 7000005);
}

// The allowance is a tenth of the rate, 100 µs at 1 ms. Sent 50 or 100 µs after its due time, the
// next step stays on the grid (2000, 3000). Sent 300 µs late (3300), the next step is due at sent
// + rate − allowance, 4200. At 40,000 µs the lateness is treated as a stall: the next step is due
// one rate on, at 41,000, and a new grid starts there. At 10 ms the allowance is 1 ms, so 900 µs
// late still keeps to the grid (61,000).
TEST(StepCadence, EachStepIsDueOneRateAfterTheStepBeforeWasSent)
{
    using namespace std::chrono;
    using T = StepCadence::TimePoint;
    const T t0{seconds(100)};
    StepCadence cadence;
    // begin returns the first due time, one rate after the time it is given.
    EXPECT_EQ(cadence.begin(t0, milliseconds(1)), t0 + milliseconds(1));
    struct Step {
        const char* name;
        microseconds sent; // after t0
        milliseconds rate;
        microseconds due; // after t0
    };
    const Step steps[] = {
        {"sent within the timer's jitter: keeps to its moment", microseconds(1050), milliseconds(1),
         microseconds(2000)},
        {"sent at the edge of the jitter allowance", microseconds(2100), milliseconds(1),
         microseconds(3000)},
        {"sent later than the jitter: no closer than the rate less the allowance",
         microseconds(3300), milliseconds(1), microseconds(4200)},
        {"sent half a rate late, within a busy machine's scheduling delay: made up at the rate "
         "less the allowance",
         microseconds(4700), milliseconds(1), microseconds(5600)},
        {"still behind: the next step comes as soon as the allowance lets it", microseconds(5700),
         milliseconds(1), microseconds(6600)},
        {"far behind, within the scheduling delay: still made up", microseconds(18000),
         milliseconds(1), microseconds(18900)},
        {"after a stall of many steps: one rate on, nothing made up", microseconds(40000),
         milliseconds(1), microseconds(41000)},
        {"a new rate: the next step waits the new rate", microseconds(41000), milliseconds(10),
         microseconds(51000)},
        {"the allowance is a share of the rate", microseconds(51900), milliseconds(10),
         microseconds(61000)},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(cadence.next(t0 + s.sent, s.rate), t0 + s.due);
    }
}

TEST(StepCadence, NoTwoStepsCloserThanTheRateLessTheJitterAndNoDrift)
{
    using namespace std::chrono;
    const microseconds rate(1000);
    // How late the timer wakes for each step: quiet, jittery, a 25 ms stall, quiet again.
    const std::vector<microseconds> lateness = {
        microseconds(0),     microseconds(90), microseconds(20), microseconds(100),
        microseconds(25000), microseconds(0),  microseconds(40), microseconds(300),
        microseconds(0),     microseconds(60), microseconds(0),  microseconds(0)};
    StepCadence cadence;
    StepCadence::TimePoint sent{seconds(7)};
    const auto first = sent;
    // Each step is sent at its due time plus that step's lateness. The cadence is then asked for
    // the following due time from the moment the step was sent.
    auto due = cadence.begin(sent, rate);
    for (std::size_t i = 0; i < lateness.size(); ++i) {
        SCOPED_TRACE(i);
        const auto next = due + lateness[i];
        EXPECT_GE(next - sent, rate * 9 / 10) << "a burst";
        sent = next;
        due = cadence.next(sent, rate);
    }
    // Steps keep to the grid: twelve steps a rate apart, moved on by the stall alone; what the
    // late steps were late beyond the allowance the steps after them made up.
    EXPECT_EQ(due - first, rate * 13 + microseconds(25000));
}

TEST(MemoryCells, WalkWrapsOnTheOldNumberAndLabelsHaveThreeDigits)
{
    // Cells run 1 to 20 and wrap both ways. A cell of 0 is the scan's position before cell 1.
    EXPECT_EQ(cellAbove(1), 2);
    EXPECT_EQ(cellAbove(20), 1);
    EXPECT_EQ(cellAbove(0), 1) << "the scan's start before cell 1";
    EXPECT_EQ(cellBelow(1), 20);
    EXPECT_EQ(cellBelow(20), 19);
    EXPECT_EQ(cellLabel(1), "Mem 001");
    EXPECT_EQ(cellLabel(20), "Mem 020");
}

TEST(SweepSettings, CaptionsForValuesOnTheMenusAndNoneForOthers)
{
    // Only values found in the given menu list have a caption; 7 Hz is not a step on the list, so
    // its caption is empty.
    EXPECT_EQ(sweepCaption(kSweepSteps, 1000), "Sweep 1 kHz");
    EXPECT_EQ(sweepCaption(kSweepRates, 1), "/msec");
    EXPECT_EQ(sweepCaption(kSweepRates, 1000), "/Sec");
    EXPECT_EQ(sweepCaption(kSweepSteps, 7), "");
}

} // namespace
} // namespace orvane

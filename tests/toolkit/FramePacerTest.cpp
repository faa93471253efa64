// SPDX-License-Identifier: GPL-3.0-or-later
// The frame pacer on a manual clock: what shows, and when, while a state changes faster than the
// screen.

#include "toolkit/FramePacer.h"

#include "tests/support/ManualClock.h"

#include <gtest/gtest.h>
#include <vector>

namespace orvane::test {
namespace {

using std::chrono::milliseconds;

// A state that changes every millisecond, and what the pacer showed of it, when.
class Pacer : public testing::Test {
protected:
    struct Shown {
        int value;
        long long atMs;
        bool operator==(const Shown&) const = default;
    };
    void change(int v)
    {
        state = v;
        pacer.changed();
    }

    ManualClock clock;
    int state = 0;
    std::vector<Shown> shown;
    FramePacer pacer{clock, [this] { shown.push_back({state, clock.elapsedMs()}); }};
};

TEST_F(Pacer, AChangeAfterAQuietFrameShowsOnTheNextPassAndTheLastOfABurstWhenTheFrameEnds)
{
    pacer.setFrame(milliseconds(16));
    change(1);
    EXPECT_TRUE(shown.empty()) << "what made the change finishes first";
    clock.advance(0);
    EXPECT_EQ(shown, (std::vector<Shown>{{1, 0}})) << "nothing to wait for";
    change(2);
    change(3);
    clock.advance(15);
    EXPECT_EQ(shown.size(), 1u) << "held within the frame";
    clock.advance(1);
    EXPECT_EQ(shown.back(), (Shown{3, 16})) << "the last value, when the frame ends";

    // A frame without a change ends the pacing: the next change shows at once again.
    clock.advance(40);
    EXPECT_EQ(shown.size(), 2u);
    change(4);
    clock.advance(0);
    EXPECT_EQ(shown.back(), (Shown{4, 56}));
}

TEST_F(Pacer, AThousandChangesASecondShowAtMostOncePerFrameAndNeverMoreThanAFrameLate)
{
    pacer.setFrame(milliseconds(17));
    for (int ms = 0; ms < 1000; ++ms) {
        change(ms);
        clock.advance(1);
    }
    clock.advance(17);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().value, 999) << "the value the state settled on";
    EXPECT_LE(shown.size(), 1000u / 17 + 2);
    for (std::size_t i = 1; i < shown.size(); ++i) {
        EXPECT_GE(shown[i].atMs - shown[i - 1].atMs, 17) << "twice in one frame at " << i;
        // Each value shown was the state's value at most a frame earlier.
        EXPECT_GE(shown[i].value, shown[i].atMs - 17);
    }
}

// Changes that come a shade more than a frame apart (the panel following a sweep) each show on
// the wake-up that made them; nothing wakes for the end of a frame, and a quiet stretch wakes
// nothing at all.
TEST_F(Pacer, ChangesAFrameApartCostOneWakeUpEachAndQuietFramesNone)
{
    pacer.setFrame(milliseconds(16));
    for (int i = 1; i <= 10; ++i) {
        clock.advance(17);
        change(i);
        clock.advance(0);
    }
    EXPECT_EQ(shown.size(), 10u);
    EXPECT_EQ(shown.back(), (Shown{10, 170}));
    EXPECT_EQ(clock.ticks(), 10) << "one wake-up for each change, none for a frame's end";
    clock.advance(1000);
    EXPECT_EQ(clock.ticks(), 10) << "a quiet second wakes nothing";
}

TEST_F(Pacer, FlushShowsAHeldChangeBeforeAChangeOfAnotherKind)
{
    change(1);
    change(2);
    pacer.flush();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.back().value, 2);
    const auto count = shown.size();
    pacer.flush();
    clock.advance(100);
    EXPECT_EQ(shown.size(), count) << "nothing held, nothing shown again";
}

} // namespace
} // namespace orvane::test

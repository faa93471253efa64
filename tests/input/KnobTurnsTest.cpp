// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/KnobTurns.h"

#include "input/Acceleration.h"
#include "input/KnobButtons.h"
#include "input/ShuttlePace.h"

#include <gtest/gtest.h>
#include <linux/input-event-codes.h>

namespace orvane {
namespace {

struct FactorCase {
    Acceleration acceleration;
    double detentsPerSecond;
    int factor;
};

// The curves at and either side of each of their gears.
TEST(Acceleration, FactorFollowsTheTurningSpeed)
{
    const FactorCase cases[] = {
        {Acceleration::Off, 0, 1},       {Acceleration::Off, 500, 1},
        {Acceleration::Gentle, 0, 1},    {Acceleration::Gentle, 14.9, 1},
        {Acceleration::Gentle, 15, 2},   {Acceleration::Gentle, 39, 2},
        {Acceleration::Gentle, 40, 3},   {Acceleration::Gentle, 80, 5},
        {Acceleration::Gentle, 1000, 5}, {Acceleration::Fast, 9.9, 1},
        {Acceleration::Fast, 10, 2},     {Acceleration::Fast, 25, 5},
        {Acceleration::Fast, 49, 5},     {Acceleration::Fast, 50, 10},
        {Acceleration::Fast, 100, 25},
    };
    for (const FactorCase& c : cases)
        EXPECT_EQ(accelerationFactor(c.acceleration, c.detentsPerSecond), c.factor)
            << accelerationName(c.acceleration) << " at " << c.detentsPerSecond << "/s";
}

TEST(Acceleration, StoredNamesReadBackAndOthersAreRefused)
{
    for (const Acceleration a : {Acceleration::Off, Acceleration::Gentle, Acceleration::Fast})
        EXPECT_EQ(parseAcceleration(accelerationName(a)), a);
    EXPECT_EQ(parseAcceleration(" Fast "), Acceleration::Fast);
    for (const char* text : {"", "quick", "2", "fastest"})
        EXPECT_EQ(parseAcceleration(text), std::nullopt) << text;
}

struct TurnCase {
    const char* what;
    KnobSetup setup;
    std::vector<std::pair<int, std::int64_t>> turns; // detents, µs
    std::vector<std::int64_t> steps;
};

TEST(KnobTurns, DetentsBecomeSteps)
{
    const TurnCase cases[] = {
        {"one detent a step", {}, {{1, 1'000'000}, {-2, 2'000'000}}, {1, -2}},
        {"reversed", {1, true, Acceleration::Off}, {{3, 1'000'000}}, {-3}},
        {"four detents a step keep the rest",
         {4, false, Acceleration::Off},
         {{3, 1'000'000}, {3, 2'000'000}, {2, 3'000'000}, {-1, 4'000'000}},
         {0, 1, 1, 0}},
        {"turning back cancels a part step",
         {4, false, Acceleration::Off},
         {{3, 1'000'000}, {-3, 2'000'000}, {-4, 3'000'000}},
         {0, 0, -1}},
        // 20 ms apart is 50 detents a second: ten steps a detent on the fast curve.
        {"fast turn accelerates",
         {1, false, Acceleration::Fast},
         {{1, 1'000'000}, {1, 1'020'000}, {1, 1'040'000}},
         {1, 10, 10}},
        {"a pause starts slow again",
         {1, false, Acceleration::Fast},
         {{1, 1'000'000}, {1, 1'020'000}, {1, 1'400'000}},
         {1, 10, 1}},
        {"a turn back starts slow again",
         {1, false, Acceleration::Fast},
         {{1, 1'000'000}, {1, 1'020'000}, {-1, 1'040'000}},
         {1, 10, -1}},
        // Three detents in one report 100 ms after the last: 30 a second.
        {"detents of one report count for the speed",
         {1, false, Acceleration::Gentle},
         {{1, 1'000'000}, {3, 1'100'000}},
         {1, 6}},
    };
    for (const TurnCase& c : cases) {
        KnobTurns turns(c.setup);
        std::vector<std::int64_t> steps;
        for (const auto& [detents, micros] : c.turns)
            steps.push_back(turns.turn(detents, micros));
        EXPECT_EQ(steps, c.steps) << c.what;
    }
}

TEST(ShuttlePace, FurtherFromRestIsFaster)
{
    EXPECT_TRUE(ShuttlePace::at(0).atRest());
    double last = 0;
    for (int position = 1; position <= ShuttlePace::kPositions; ++position) {
        const ShuttlePace up = ShuttlePace::at(position);
        const ShuttlePace down = ShuttlePace::at(-position);
        const double perSecond = up.steps * 1000.0 / up.intervalMs;
        EXPECT_GT(perSecond, last) << "position " << position;
        last = perSecond;
        EXPECT_EQ(down.steps, -up.steps);
        EXPECT_EQ(down.intervalMs, up.intervalMs);
    }
    EXPECT_EQ(ShuttlePace::at(12).steps, ShuttlePace::at(7).steps);
}

TEST(KnobButtons, MapsReadBackAsStoredAndBadTextIsRefused)
{
    const ButtonMap map{{BTN_0, PanelKey::Step},
                        {BTN_2, PanelKey::MemoryToVfo},
                        {KEY_VOLUMEUP, PanelKey::UpOneHertz}};
    const std::string text = buttonMapText(map);
    EXPECT_EQ(text, "KEY_VOLUMEUP=UP 1 Hz,BTN_0=STEP,BTN_2=M>V");
    EXPECT_EQ(parseButtonMap(text), map);
    EXPECT_EQ(parseButtonMap(""), ButtonMap{});
    EXPECT_EQ(parseButtonMap(" BTN_1 = CLR "), (ButtonMap{{BTN_1, PanelKey::Clear}}));
    for (const char* bad : {"BTN_0", "BTN_0=PWR", "NOSUCH=STEP", "BTN_0=STEP,,BTN_1"})
        EXPECT_EQ(parseButtonMap(bad), std::nullopt) << bad;
}

TEST(KnobButtons, UnsetButtonsPressTheFirstKeysInOrder)
{
    EXPECT_EQ(defaultButtons({BTN_0}), (ButtonMap{{BTN_0, PanelKey::Step}}));
    const ButtonMap six = defaultButtons({BTN_0, BTN_1, BTN_2, BTN_3, BTN_4, BTN_5});
    EXPECT_EQ(six.size(), 5u);
    EXPECT_EQ(six.at(BTN_4), PanelKey::VfoToMemory);
    EXPECT_FALSE(six.count(BTN_5));
}

} // namespace
} // namespace orvane

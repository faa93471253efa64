// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/QtClock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <thread>

namespace orvane {
namespace {

// Due moments that have passed fire on the event loop's next pass, without waiting for time.
TEST(QtClock, APassedDueMomentTicksOnceOnTheNextPassAndDisablesTheTimer)
{
    QtClock clock;
    auto timer = clock.createTimer();
    int ticks = 0;
    timer->onTick = [&] { ++ticks; };
    timer->startAt(clock.now() - std::chrono::milliseconds(3));
    EXPECT_TRUE(timer->isEnabled());
    QCoreApplication::processEvents();
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(timer->isEnabled());
    QCoreApplication::processEvents();
    EXPECT_EQ(ticks, 1);
}

TEST(QtClock, StoppingOrSettingAnIntervalCancelsADueMoment)
{
    QtClock clock;
    auto timer = clock.createTimer();
    int ticks = 0;
    timer->onTick = [&] { ++ticks; };
    timer->startAt(clock.now());
    timer->stop();
    QCoreApplication::processEvents();
    EXPECT_EQ(ticks, 0);

    timer->startAt(clock.now());
    timer->setInterval(60000); // a minute's countdown replaces the due moment
    QCoreApplication::processEvents();
    EXPECT_EQ(ticks, 0);
    EXPECT_TRUE(timer->isEnabled());

    // The same timer serves due moments again afterwards.
    timer->startAt(clock.now());
    QCoreApplication::processEvents();
    EXPECT_EQ(ticks, 1);
}

// The calendar fields in the order and numbering a clock display shows them (months and days from
// 1), read between two readings of Qt's own local time.
// The scheduler slice of the calling thread as the kernel reports it, when it does.
std::optional<long long> schedulerSliceNs()
{
    std::ifstream sched("/proc/thread-self/sched");
    for (std::string line; std::getline(sched, line);) {
        if (line.rfind("se.slice", 0) == 0)
            return std::stoll(line.substr(line.find(':') + 1));
    }
    return std::nullopt;
}

// Waiting for due moments, the thread asks for the shortest slice, so that on a busy machine it
// runs as soon as it wakes rather than when another process's slice ends.
TEST(QtClock, ArmingADueMomentAsksTheSchedulerForShortSlices)
{
    if (!schedulerSliceNs())
        GTEST_SKIP() << "this kernel does not report scheduler slices";
    QtClock clock;
    auto timer = clock.createTimer();
    timer->startAt(clock.now() + std::chrono::hours(1));
    timer->stop();
    EXPECT_EQ(schedulerSliceNs(), 100'000);
}

// The card's timeline sleeps on the steady clock: never woken before its moment unless asked,
// and never asleep past a wake() however the two cross.
TEST(QtClock, ASleeperReturnsAtItsMomentOrWhenWokenAndLosesNoWakeUp)
{
    QtClock clock;
    auto sleeper = clock.createSleeper();

    const auto due = clock.now() + std::chrono::milliseconds(20);
    sleeper->sleepUntil(due);
    EXPECT_GE(clock.now(), due) << "returned before its moment without a wake()";

    sleeper->sleepUntil(clock.now() - std::chrono::seconds(1)); // a passed moment: at once

    // A wake() before the sleep: the sleep returns at once, and only that one.
    sleeper->wake();
    sleeper->sleepUntil(std::chrono::steady_clock::time_point::max());
    const auto next = clock.now() + std::chrono::milliseconds(5);
    sleeper->sleepUntil(next);
    EXPECT_GE(clock.now(), next) << "one wake() cut two sleeps short";

    // From another thread, crossing the sleeps at every point: each round ends only if no
    // wake-up is lost (a lost one leaves the sleep with nothing due hanging).
    for (int round = 0; round < 2000; ++round) {
        std::thread waker([&] { sleeper->wake(); });
        sleeper->sleepUntil(std::chrono::steady_clock::time_point::max());
        waker.join();
    }
}

TEST(QtClock, LocalTimeIsTheComputersLocalDateAndTime)
{
    const QDateTime before = QDateTime::currentDateTime().addMSecs(-999);
    const LocalTime t = QtClock().localTime();
    const QDateTime after = QDateTime::currentDateTime();
    const QDateTime read(QDate(t.year, t.month, t.day), QTime(t.hour, t.minute, t.second));
    ASSERT_TRUE(read.isValid());
    EXPECT_LE(before, read);
    EXPECT_LE(read, after);
}

} // namespace
} // namespace orvane

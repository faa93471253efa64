// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/Timer.h"

#include <algorithm>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <vector>

namespace orvane::test {

// Timers that tick only when the test moves time forward, in the order their countdowns end, and
// a local time that stands where the test sets it. No test waits for real time.
// Sleepers, on threads of their own, wake only when the test moves time past their due moment
// too, in the same order as the timers (a sleeper before a timer due at the same moment), and the
// test goes on only once the woken thread sleeps again: what it did is done, and the two threads
// never run at once.
class ManualClock final : public Clock {
public:
    std::unique_ptr<Timer> createTimer() override { return std::make_unique<ManualTimer>(*this); }
    std::unique_ptr<Sleeper> createSleeper() override
    {
        return std::make_unique<ManualSleeper>(*this);
    }
    std::chrono::steady_clock::time_point now() const override
    {
        return std::chrono::steady_clock::time_point(std::chrono::milliseconds(m_now));
    }
    long long elapsedMs() const { return m_now; }
    // How many times a timer has ticked: the wake-ups the program would have had.
    long long ticks() const { return m_ticks; }
    LocalTime localTime() const override { return m_localTime; }
    void setLocalTime(const LocalTime& time) { m_localTime = time; }

    // The program was busy for `ms`: time moves on and no timer fires on the way; those whose
    // moment passed fire at the next advance, advance(0) included, as late as the stall made them.
    void stall(long long ms) { m_now += ms; }

    // Moves time on by `ms`, firing every countdown that ends on the way (a handler may start
    // or stop timers; those take part from their own start time).
    void advance(long long ms)
    {
        const long long until = m_now + ms;
        for (;;) {
            ManualTimer* next = nullptr;
            for (ManualTimer* timer : m_timers)
                if (timer->running() && timer->due() <= until &&
                    (!next || timer->due() < next->due()))
                    next = timer;
            if (wakeSleeperBy(next ? next->due() : until))
                continue;
            if (!next)
                break;
            m_now = std::max(m_now, next->due()); // late after a stall
            next->fired(m_now);
            ++m_ticks;
            if (next->onTick)
                next->onTick();
        }
        m_now = until;
        const std::lock_guard lock(m_sleepMutex);
        m_sleeperNow = m_now;
    }

private:
    class ManualSleeper final : public Sleeper {
    public:
        explicit ManualSleeper(ManualClock& clock) : m_clock(clock)
        {
            const std::lock_guard lock(m_clock.m_sleepMutex);
            m_clock.m_sleepers.push_back(this);
        }
        ~ManualSleeper() override
        {
            const std::lock_guard lock(m_clock.m_sleepMutex);
            std::erase(m_clock.m_sleepers, this);
        }
        std::chrono::steady_clock::time_point now() const override
        {
            const std::lock_guard lock(m_clock.m_sleepMutex);
            return std::chrono::steady_clock::time_point(
                std::chrono::milliseconds(m_clock.m_sleeperNow));
        }
        void sleepUntil(std::chrono::steady_clock::time_point due) override
        {
            std::unique_lock lock(m_clock.m_sleepMutex);
            m_due =
                due == std::chrono::steady_clock::time_point::max()
                    ? std::numeric_limits<long long>::max()
                    : std::chrono::ceil<std::chrono::milliseconds>(due.time_since_epoch()).count();
            m_asleep = true;
            ++m_sleeps;
            m_clock.m_sleepChanged.notify_all();
            m_clock.m_sleepChanged.wait(
                lock, [this] { return m_wakeRequested || m_clock.m_sleeperNow >= m_due; });
            m_asleep = false;
            m_wakeRequested = false;
        }
        void wake() override
        {
            const std::lock_guard lock(m_clock.m_sleepMutex);
            m_wakeRequested = true;
            m_clock.m_sleepChanged.notify_all();
        }

        // Under the clock's sleep lock: asleep, with nothing to wake it before its moment.
        bool settled() const
        {
            return m_asleep && !m_wakeRequested && m_clock.m_sleeperNow < m_due;
        }
        long long due() const { return m_due; }
        long long sleeps() const { return m_sleeps; }

    private:
        ManualClock& m_clock;
        long long m_due = 0;
        long long m_sleeps = 0;
        bool m_asleep = false;
        bool m_wakeRequested = false;
    };

    // Once every sleeper sleeps again, wakes the first one due by `by`, if any, at its moment
    // (or now, when a stall made it late) and waits until it sleeps again. True when one woke.
    bool wakeSleeperBy(long long by)
    {
        std::unique_lock lock(m_sleepMutex);
        const auto allSettled = [this] {
            return std::ranges::all_of(m_sleepers, &ManualSleeper::settled);
        };
        m_sleepChanged.wait(lock, allSettled);
        ManualSleeper* first = nullptr;
        for (ManualSleeper* sleeper : m_sleepers)
            if (sleeper->due() <= by && (!first || sleeper->due() < first->due()))
                first = sleeper;
        if (!first)
            return false;
        m_now = std::max(m_now, first->due());
        m_sleeperNow = m_now;
        const long long sleeps = first->sleeps();
        m_sleepChanged.notify_all();
        m_sleepChanged.wait(lock, [&] { return first->sleeps() > sleeps && allSettled(); });
        return true;
    }

    class ManualTimer final : public Timer {
    public:
        explicit ManualTimer(ManualClock& clock) : m_clock(clock)
        {
            m_clock.m_timers.push_back(this);
        }
        ~ManualTimer() override { std::erase(m_clock.m_timers, this); }

        void setInterval(int milliseconds) override
        {
            m_interval = milliseconds;
            m_dueMode = false;
            rearm(m_clock.m_now);
        }
        int interval() const override { return m_interval; }
        void setEnabled(bool enabled) override
        {
            m_enabled = enabled;
            m_dueMode = false;
            rearm(m_clock.m_now);
        }
        bool isEnabled() const override { return m_enabled; }
        void startAt(std::chrono::steady_clock::time_point due) override
        {
            // A moment already passed fires at the clock's next move, advance(0) included.
            const auto at = std::chrono::ceil<std::chrono::milliseconds>(due.time_since_epoch());
            m_due = std::max(m_clock.m_now, static_cast<long long>(at.count()));
            m_enabled = true;
            m_dueMode = true;
        }

        bool running() const { return m_enabled && (m_dueMode || m_interval > 0); }
        long long due() const { return m_due; }
        void fired(long long now)
        {
            if (m_dueMode) {
                m_dueMode = false;
                m_enabled = false;
            } else {
                rearm(now);
            }
        }
        void rearm(long long from) { m_due = from + m_interval; }

    private:
        ManualClock& m_clock;
        int m_interval = 0;
        bool m_enabled = false;
        bool m_dueMode = false;
        long long m_due = 0;
    };

    long long m_now = 0;
    long long m_ticks = 0;
    LocalTime m_localTime;
    std::vector<ManualTimer*> m_timers;
    // What the sleepers' threads share with the test's.
    mutable std::mutex m_sleepMutex;
    std::condition_variable m_sleepChanged;
    long long m_sleeperNow = 0; // the time the sleepers see: the test's, but for a stall
    std::vector<ManualSleeper*> m_sleepers;
};

} // namespace orvane::test

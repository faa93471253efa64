// SPDX-License-Identifier: LGPL-3.0-or-later
#pragma once

#include "toolkit/LocalTime.h"

#include <chrono>
#include <functional>
#include <memory>

namespace orvane {

// A window timer as the panel's handlers use it: an interval in milliseconds, enabled or not,
// or a single due moment.
// Enabling starts a fresh countdown; a timer disabled in its own tick does not tick again until
// it is enabled; an interval of 0 stops it. All ticks run on the user-interface thread.
class Timer {
public:
    virtual ~Timer() = default;
    virtual void setInterval(int milliseconds) = 0;
    virtual int interval() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual bool isEnabled() const = 0;
    // Ticks once at `due` on the steady clock, or as soon as possible when that moment has
    // already passed, and is disabled again before the tick runs. Unlike an interval, a due
    // moment does not slip by the time the handler itself takes, so a series of steps keeps its
    // cadence. Setting an interval, enabling or disabling cancels it.
    virtual void startAt(std::chrono::steady_clock::time_point due) = 0;

    // Interval and start in one go, the common case.
    void start(int milliseconds)
    {
        setInterval(milliseconds);
        setEnabled(true);
    }
    void stop() { setEnabled(false); }

    std::function<void()> onTick;
};

// Waits on a thread of its own for due moments on the steady clock: the card's timeline, which
// must not wait for the window. Only the thread that sleeps calls sleepUntil().
class Sleeper {
public:
    virtual ~Sleeper() = default;
    virtual std::chrono::steady_clock::time_point now() const = 0;
    // Returns at `due`, or earlier when wake() was called since the last return.
    virtual void sleepUntil(std::chrono::steady_clock::time_point due) = 0;
    // From any thread: the sleeper returns now, or at once from its next sleep.
    virtual void wake() = 0;
};

// Where timers and the time come from, for the panel and the display alike: precise Qt timers,
// the steady clock and the computer's local time in the program, a manual clock in tests.
class Clock {
public:
    virtual ~Clock() = default;
    // A disabled timer with interval 0 and no onTick.
    virtual std::unique_ptr<Timer> createTimer() = 0;
    // A sleeper on the same time as the timers.
    virtual std::unique_ptr<Sleeper> createSleeper() = 0;
    virtual std::chrono::steady_clock::time_point now() const = 0;
    // The local date and time now, for what shows the time of day.
    virtual LocalTime localTime() const = 0;
};

} // namespace orvane

// SPDX-License-Identifier: LGPL-3.0-or-later
#include "QtClock.h"

#include "ThreadPriority.h"

#include <QDateTime>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <ctime>
#include <limits>
#include <linux/futex.h>
#include <sys/syscall.h>
#include <sys/timerfd.h>
#include <unistd.h>

namespace orvane {

namespace {

// Intervals run on a precise QTimer. A due moment runs on a timerfd: the event loop wakes when
// the kernel marks it readable, to the microsecond, whereas a QTimer's wait is rounded up to
// whole milliseconds by the event dispatcher, which at a 1 ms cadence loses a tenth of the
// steps. steady_clock is CLOCK_MONOTONIC, so the due moment goes to the kernel as it is.
class QtTimer final : public Timer {
public:
    QtTimer()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (m_dueMode) // the fallback for a due moment: once only
                endDueMode();
            tick();
        });
    }
    ~QtTimer() override
    {
        m_notifier.reset();
        if (m_fd >= 0)
            ::close(m_fd);
    }

    void setInterval(int milliseconds) override
    {
        m_interval = milliseconds;
        cancelDue();
        if (m_interval <= 0)
            m_timer.stop();
        else if (m_enabled)
            m_timer.start(m_interval);
    }
    int interval() const override { return m_interval; }

    void setEnabled(bool enabled) override
    {
        m_enabled = enabled;
        cancelDue();
        if (enabled && m_interval > 0)
            m_timer.start(m_interval); // a fresh countdown
        else
            m_timer.stop();
    }
    bool isEnabled() const override { return m_enabled; }

    void startAt(std::chrono::steady_clock::time_point due) override
    {
        m_timer.stop();
        m_enabled = true;
        m_dueMode = true;
        askForShortSlices();
        if (armFd(due))
            return;
        // No timerfd to be had: the nearest whole millisecond not before the due moment.
        const auto left = due - std::chrono::steady_clock::now();
        const long long ms = std::chrono::ceil<std::chrono::milliseconds>(left).count();
        m_timer.start(
            static_cast<int>(std::clamp<long long>(ms, 0, std::numeric_limits<int>::max())));
    }

private:
    bool armFd(std::chrono::steady_clock::time_point due)
    {
        if (m_fd < 0 && !openFd())
            return false;
        auto since = std::chrono::duration_cast<std::chrono::nanoseconds>(due.time_since_epoch());
        // A zero setting would disarm the timer rather than fire it.
        since = std::max(since, std::chrono::nanoseconds(1));
        itimerspec setting{};
        setting.it_value.tv_sec = static_cast<time_t>(since.count() / 1'000'000'000);
        setting.it_value.tv_nsec = static_cast<long>(since.count() % 1'000'000'000);
        return ::timerfd_settime(m_fd, TFD_TIMER_ABSTIME, &setting, nullptr) == 0;
    }

    bool openFd()
    {
        m_fd = ::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
        if (m_fd < 0)
            return false;
        m_notifier = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] {
            std::uint64_t expirations = 0;
            [[maybe_unused]] const auto got = ::read(m_fd, &expirations, sizeof expirations);
            if (!m_dueMode) // expired just before it was cancelled
                return;
            endDueMode();
            tick();
        });
        return true;
    }

    void cancelDue()
    {
        if (!m_dueMode)
            return;
        m_dueMode = false;
        if (m_fd >= 0) {
            const itimerspec disarm{};
            ::timerfd_settime(m_fd, 0, &disarm, nullptr);
        }
    }

    void endDueMode()
    {
        m_dueMode = false;
        m_enabled = false;
        m_timer.stop();
    }

    void tick()
    {
        if (onTick)
            onTick();
    }

    QTimer m_timer;
    int m_interval = 0;
    bool m_enabled = false;
    bool m_dueMode = false;
    int m_fd = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

// Sleeps on a futex with an absolute moment on CLOCK_MONOTONIC (steady_clock): a step of the
// card's timeline costs one system call and one wake-up, the kernel's timer, to the microsecond.
// wake() raises the word and wakes the futex, so a wake-up between two sleeps is not lost.
class SteadySleeper final : public Sleeper {
public:
    std::chrono::steady_clock::time_point now() const override
    {
        return std::chrono::steady_clock::now();
    }
    void sleepUntil(std::chrono::steady_clock::time_point due) override
    {
        timespec until{};
        const timespec* timeout = nullptr;
        if (due != std::chrono::steady_clock::time_point::max()) {
            const auto since = std::chrono::duration_cast<std::chrono::nanoseconds>(
                std::max(due.time_since_epoch(), std::chrono::steady_clock::duration::zero()));
            until.tv_sec = static_cast<time_t>(since.count() / 1'000'000'000);
            until.tv_nsec = static_cast<long>(since.count() % 1'000'000'000);
            timeout = &until;
        }
        // Returns at once when the word is already raised; early on a signal, which the caller's
        // loop treats like any other early return.
        if (m_woken.load(std::memory_order_acquire) == 0)
            ::syscall(SYS_futex, &m_woken, FUTEX_WAIT_BITSET | FUTEX_PRIVATE_FLAG, 0, timeout,
                      nullptr, FUTEX_BITSET_MATCH_ANY);
        // An exchange, not a store: a wake() that comes after the timeout is either seen here
        // (and what it announced with it) or left raised for the next sleep.
        m_woken.exchange(0, std::memory_order_acq_rel);
    }
    void wake() override
    {
        m_woken.store(1, std::memory_order_release);
        ::syscall(SYS_futex, &m_woken, FUTEX_WAKE | FUTEX_PRIVATE_FLAG, 1, nullptr, nullptr, 0);
    }

private:
    // The futex word: 1 once woken, until the sleeper returns.
    std::atomic<std::uint32_t> m_woken{0};
    static_assert(sizeof m_woken == sizeof(std::uint32_t), "a futex is a 32-bit word");
};

} // namespace

std::unique_ptr<Sleeper> QtClock::createSleeper()
{
    return std::make_unique<SteadySleeper>();
}

std::unique_ptr<Timer> QtClock::createTimer()
{
    return std::make_unique<QtTimer>();
}

LocalTime QtClock::localTime() const
{
    const QDateTime t = QDateTime::currentDateTime();
    const QDate d = t.date();
    const QTime h = t.time();
    return {d.year(), d.month(), d.day(), h.hour(), h.minute(), h.second()};
}

} // namespace orvane

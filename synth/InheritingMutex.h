// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <pthread.h>

namespace orvane {

// A mutex whose holder runs at the priority of the highest thread waiting for it, so that the
// card's real-time timeline never waits behind an ordinary thread that a busy machine preempted
// while it held the lock. Lockable, for std::lock_guard and std::unique_lock.
class InheritingMutex {
public:
    enum class Kind { Plain, Recursive };
    explicit InheritingMutex(Kind kind = Kind::Plain)
    {
        pthread_mutexattr_t attributes;
        ::pthread_mutexattr_init(&attributes);
        ::pthread_mutexattr_setprotocol(&attributes, PTHREAD_PRIO_INHERIT);
        if (kind == Kind::Recursive)
            ::pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_RECURSIVE);
        ::pthread_mutex_init(&m_mutex, &attributes);
        ::pthread_mutexattr_destroy(&attributes);
    }
    ~InheritingMutex() { ::pthread_mutex_destroy(&m_mutex); }
    InheritingMutex(const InheritingMutex&) = delete;
    InheritingMutex& operator=(const InheritingMutex&) = delete;

    void lock() { ::pthread_mutex_lock(&m_mutex); }
    bool try_lock() { return ::pthread_mutex_trylock(&m_mutex) == 0; }
    void unlock() { ::pthread_mutex_unlock(&m_mutex); }

private:
    pthread_mutex_t m_mutex;
};

} // namespace orvane

// SPDX-License-Identifier: LGPL-3.0-or-later
#include "ThreadPriority.h"

#include <algorithm>
#include <cstdint>
#include <pthread.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace orvane {

namespace {

// The kernel's sched_attr in its first form: glibc before 2.41 declares none, and the kernel's
// header clashes with glibc's sched_param.
struct SchedAttr {
    std::uint32_t size;
    std::uint32_t policy;
    std::uint64_t flags;
    std::int32_t nice;
    std::uint32_t priority;
    std::uint64_t runtime; // for SCHED_OTHER: the slice asked for, in nanoseconds
    std::uint64_t deadline;
    std::uint64_t period;
};

// The slice a thread that keeps a cadence asks the scheduler for: the shortest it grants.
constexpr std::uint64_t kShortSliceNs = 100'000;
// Low among real-time priorities: above every ordinary process, below the kernel's own threads
// and whatever real-time work the user runs (audio servers take 20 and up).
constexpr int kRealTimePriority = 5;

bool realTimeGranted()
{
    // RLIMIT_RTPRIO caps the priority an unprivileged thread may take; with CAP_SYS_NICE the
    // limit does not apply, so the request is made whatever it says.
    rlimit limit{};
    int priority = kRealTimePriority;
    if (::getrlimit(RLIMIT_RTPRIO, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
        limit.rlim_cur > 0)
        priority = std::min<int>(priority, static_cast<int>(limit.rlim_cur));
    sched_param param{};
    param.sched_priority = priority;
    return ::pthread_setschedparam(::pthread_self(), SCHED_FIFO, &param) == 0;
}

} // namespace

ThreadPriority askForShortSlices()
{
    thread_local ThreadPriority asked = [] {
        SchedAttr attr{};
        if (::syscall(SYS_sched_getattr, 0, &attr, sizeof attr, 0) != 0 ||
            attr.policy != SCHED_OTHER)
            return ThreadPriority::Unchanged;
        attr.runtime = kShortSliceNs;
        // Kernels before 6.12 take the request and ignore it.
        return ::syscall(SYS_sched_setattr, 0, &attr, 0) == 0 ? ThreadPriority::ShortSlices
                                                              : ThreadPriority::Unchanged;
    }();
    return asked;
}

ThreadPriority raiseForCadence()
{
    // The kernel may otherwise wake a sleeping thread up to 50 microseconds late, to batch it
    // with other wake-ups.
    ::prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
    if (realTimeGranted())
        return ThreadPriority::RealTime;
    return askForShortSlices();
}

const char* describe(ThreadPriority priority)
{
    switch (priority) {
    case ThreadPriority::RealTime: return "a real-time priority (SCHED_FIFO)";
    case ThreadPriority::ShortSlices: return "the usual priority with the shortest slice";
    case ThreadPriority::Unchanged: return "the usual priority and slice";
    }
    return "";
}

} // namespace orvane

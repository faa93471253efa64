// SPDX-License-Identifier: LGPL-3.0-or-later
#pragma once

namespace orvane {

// What a thread that keeps due moments got from the scheduler.
enum class ThreadPriority {
    RealTime,    // a real-time priority: it runs the moment it wakes
    ShortSlices, // the usual priority with the shortest slice the scheduler grants
    Unchanged,   // neither was granted (a kernel before 6.12, another policy already set)
};

// Asks for short slices for the calling thread. When every processor is busy, a thread woken
// with the usual slice of a few milliseconds waits until another process's slice has run out,
// and a millisecond cadence loses steps; one with a short slice is run at once. Its share of the
// processor stays what it was; only when it gets it changes, and no privilege is needed. A thread
// under another policy (real-time, batch, idle) is left as it is, and so is its nice value.
ThreadPriority askForShortSlices();

// For a thread that does nothing but wait for due moments and then work briefly (the card's
// timeline): a real-time priority where the user's limits allow it (RLIMIT_RTPRIO, or
// CAP_SYS_NICE), otherwise short slices. Its timers are also made as exact as the kernel allows.
ThreadPriority raiseForCadence();

const char* describe(ThreadPriority priority);

} // namespace orvane

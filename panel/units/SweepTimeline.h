// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "panel/model/StepCadence.h"
#include "panel/model/SweepSequence.h"
#include "synth/DoTheMath.h"
#include "synth/InheritingMutex.h"
#include "synth/PortLink.h"
#include "synth/SharedPort.h"
#include "synth/SynthConfig.h"
#include "toolkit/ThreadPriority.h"

#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>

namespace orvane {

class Sleeper;

// What a sweep step reads besides the display register, as the panel holds it.
struct SweepSetup {
    SweepPlan plan;
    std::int32_t bandOffset = 0;
    std::int32_t bandCorrection = 0;
    SynthConfig config;
    std::chrono::milliseconds rate{1};
    int band = 0; // the band lines' number
};

// One step the timeline took: the display value it stepped to and the load it attempted.
struct SweepStep {
    double displayHz = 0;
    double vfoFreqMHz = 0;
    LoadResult load;
};

// Where a sweep on the timeline stands.
struct SweepProgress {
    double display = 0;            // the display register after the last step
    std::optional<SweepStep> last; // the last step, once one was taken
    std::uint64_t steps = 0;       // steps taken since the start
    int dataBit = 0;               // D0 as the last step left it
    StepCadence cadence;           // the series' grid
    StepCadence::TimePoint due{};  // when the next step is due
    bool stepping = false;         // a next step is due at all
};

// The sweep's steps on a thread of their own, so that the card never waits for the window: at
// each due moment the next value is worked out with the toolkit-free tuning code and its load
// written, under the shared port, on a link of the timeline's own that continues the panel's.
// The window hands a sweep over with start() and takes it back with stop(): once stop() returns
// no further step reaches the port, and every step taken is in what it returns. In between the
// window reads progress() at its own pace.
class SweepTimeline {
public:
    SweepTimeline(SharedPort& port, Sleeper& sleeper);
    ~SweepTimeline();
    SweepTimeline(const SweepTimeline&) = delete;
    SweepTimeline& operator=(const SweepTimeline&) = delete;

    // What the thread got from the scheduler.
    ThreadPriority priority() const { return m_priority; }

    // Steps from `display` on, the first step at `due` on `cadence`'s grid, D0 left at `dataBit`.
    void start(const SweepSetup& setup, double display, int dataBit, StepCadence cadence,
               StepCadence::TimePoint due);
    // A changed range, step, rate, band or synthesizer: used from the next step.
    void update(const SweepSetup& setup);
    SweepProgress progress() const;
    // Stops exactly: a step under way is completed, none follows. What it returns says whether a
    // next step was due, and when, for a start that continues the series.
    SweepProgress stop();
    bool stepping() const;

private:
    void run();
    void step();

    SharedPort& m_port;
    Sleeper& m_sleeper;
    mutable InheritingMutex m_mutex; // held by the thread while it steps
    SweepSetup m_setup;
    PortLink m_link{m_port, m_setup.config};
    SweepProgress m_progress;
    bool m_quit = false;
    ThreadPriority m_priority = ThreadPriority::Unchanged;
    std::thread m_thread;
};

} // namespace orvane

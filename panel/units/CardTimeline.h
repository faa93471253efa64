// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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
#include <vector>

namespace orvane {

class Sleeper;

// What every load on the timeline reads besides its display value, as the panel holds it.
struct CardSetup {
    SynthConfig config;
    std::int32_t bandOffset = 0;
    std::int32_t bandCorrection = 0;
    int band = 0; // the band lines' number
};

// What one step of a series does to the display register, and what it loads.
struct TimelineMove {
    std::optional<double> send; // the display value loaded, when the step loads one
    double display = 0;         // the value the display keeps after the step
    int cell = 0;               // the memory cell the display shows, 0 for none
    bool onlyAboveZero = false; // an output of 0 Hz or less is not loaded
};

// A load the timeline attempted.
struct TimelineLoad {
    double displayHz = 0;
    double vfoFreqMHz = 0;
    LoadResult load;
};

// Where a series on the timeline stands.
struct SeriesProgress {
    using TimePoint = std::chrono::steady_clock::time_point;
    double display = 0;               // the display register after the last step
    int cell = 0;                     // the memory cell the last step showed
    std::optional<TimelineLoad> last; // the last load attempted, once one was
    std::uint64_t steps = 0;          // steps taken since the start
    std::uint64_t loads = 0;          // loads attempted since the start
    int dataBit = 0;                  // D0 as the card's last load left it
    TimePoint due{};                  // when the next step is due
    bool stepping = false;            // a next step is due at all
};

// A series of timed steps for the card (the sweep, the scan's dwell, a held key's repeat, the
// power-on load): what each step does and when the next one is due, worked out with the
// toolkit-free code. The timeline calls it on its own thread, one call at a time.
class TimelineSource {
public:
    using TimePoint = std::chrono::steady_clock::time_point;
    virtual ~TimelineSource() = default;
    // The series starts, or goes on after the panel's own write, from what the display shows.
    virtual void startFrom(double display) = 0;
    // The step that is due now.
    virtual TimelineMove step() = 0;
    // When the step after the one taken at `now` is due; none when the series ends with it.
    virtual std::optional<TimePoint> nextDue(TimePoint now) = 0;
};

// The card's timeline: the panel's timed steps on a thread of their own, so that the card never
// waits for the window. At each due moment the source works the step out and its load is written,
// under the shared port, on a link of the timeline's own that continues the panel's. Several
// series may be due (a held key within the power-on load's half second); the earliest goes first.
// The window hands a series over with start() and takes it back with stop(): once stop() returns,
// no further step of it reaches the port, and every step taken is in what it returns. In between
// the window reads progress() at its own pace.
class CardTimeline {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    CardTimeline(SharedPort& port, Sleeper& sleeper);
    ~CardTimeline();
    CardTimeline(const CardTimeline&) = delete;
    CardTimeline& operator=(const CardTimeline&) = delete;

    // What the thread got from the scheduler.
    ThreadPriority priority() const { return m_priority; }

    // Steps `source` from `display` on, the first step at `due`. D0 continues from `dataBit`
    // unless another series is under way, whose loads the card has seen last.
    void start(TimelineSource& source, const CardSetup& setup, double display, int dataBit,
               TimePoint due);
    // A changed band, synthesizer or offset: used from the next step of every series.
    void update(const CardSetup& setup);
    // Runs `change` between two steps: a source's own plan (range, rate, cells) may change in it.
    template <class Change> void change(Change&& change)
    {
        const std::lock_guard lock(m_mutex);
        change();
    }
    SeriesProgress progress(const TimelineSource& source) const;
    // Stops exactly: a step under way is completed, none follows. What it returns says whether
    // a next step was due, and when.
    SeriesProgress stop(const TimelineSource& source);
    bool stepping(const TimelineSource& source) const;
    // The source goes away: stopped, and never called again.
    void forget(const TimelineSource& source);

private:
    struct Series {
        TimelineSource* source = nullptr;
        SeriesProgress progress;
    };

    void run();
    void step(Series& series);
    Series* find(const TimelineSource& source);
    const Series* find(const TimelineSource& source) const;
    // The stepping series due first, if any.
    Series* next();

    SharedPort& m_port;
    Sleeper& m_sleeper;
    mutable InheritingMutex m_mutex; // held by the thread while it steps
    CardSetup m_setup;
    PortLink m_link{m_port, m_setup.config};
    std::vector<Series> m_series;
    bool m_quit = false;
    ThreadPriority m_priority = ThreadPriority::Unchanged;
    std::thread m_thread;
};

} // namespace orvane

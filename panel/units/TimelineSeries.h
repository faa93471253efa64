// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CardTimeline.h"
#include "toolkit/FramePacer.h"

#include <QMetaObject>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace orvane {

class Clock;
class PanelModel;
class Timer;

// The card's setup for the timeline as the panel holds it now.
CardSetup cardSetup(PanelModel& model);

// A unit's series on the card's timeline, as the panel sees it: handed over with start(), taken
// back with stop(), and followed at the window's own pace: once the next step is due, and no more
// often than a screen frame. Whatever the panel writes to the card meanwhile (a band, a
// synthesizer setting, a key) stops the series first and hands it back to the timeline
// afterwards, on the step it was waiting for.
class TimelineSeries {
public:
    using TimePoint = std::chrono::steady_clock::time_point;
    // How often, at most, the panel learns the steps: a shade longer than a 60 Hz frame, so that
    // each step learned finds the display's last frame over and shows on the same wake-up,
    // rather than waking the window again moments later for the frame's end.
    static constexpr auto kFollow = FramePacer::kDefaultFrame + std::chrono::milliseconds(1);

    TimelineSeries(PanelModel& model, Clock& clock, CardTimeline& timeline, TimelineSource& source);
    ~TimelineSeries();
    TimelineSeries(const TimelineSeries&) = delete;
    TimelineSeries& operator=(const TimelineSeries&) = delete;

    // The panel shows the last step learned, when nothing else has changed the display since
    // the step before. Its load is learned as the panel's own.
    std::function<void(const SeriesProgress&)> onShow;
    // Between two steps: the source takes what the panel holds now (a range, a rate, the cells).
    std::function<void()> onRefresh;

    // Hands the series to the timeline from the display value on, its first step at `due`, after
    // a step the panel took itself.
    void start(TimePoint due);
    // The same for a series taken back a moment ago, which keeps its pace.
    void resume(TimePoint due);
    // Takes it back exactly, learning its last step. What it returns says whether a next step
    // was due, and when.
    SeriesProgress stop();
    // The setup and the source's plan reach the next step.
    void refresh();
    // A next step is due, on the timeline or once the panel's write is done.
    bool pending() const;

private:
    void yield();
    void follow();
    void learn(const SeriesProgress& progress);
    // The panel looks again once `due` has come.
    void followAfter(TimePoint due);

    PanelModel& m_model;
    Clock& m_clock;
    CardTimeline& m_timeline;
    TimelineSource& m_source;
    std::unique_ptr<Timer> m_follow;
    QMetaObject::Connection m_claimed;
    // Handed back to the panel for a write of its own: the step it was waiting for.
    std::optional<TimePoint> m_yielded;
    // When the panel last looked at the series' progress.
    TimePoint m_followed{};
    std::uint64_t m_learnedSteps = 0;
    std::uint64_t m_learnedLoads = 0;
    double m_learnedDisplay = 0;
};

} // namespace orvane

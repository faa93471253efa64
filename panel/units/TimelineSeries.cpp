// SPDX-License-Identifier: GPL-3.0-or-later
#include "TimelineSeries.h"

#include "panel/model/PanelModel.h"
#include "toolkit/Timer.h"

#include <algorithm>

namespace orvane {

CardSetup cardSetup(PanelModel& model)
{
    CardSetup setup;
    setup.config = model.config();
    setup.bandOffset = model.band().bandOffset;
    setup.bandCorrection = model.band().bandCorrection;
    setup.band = model.link().band();
    return setup;
}

TimelineSeries::TimelineSeries(PanelModel& model, Clock& clock, CardTimeline& timeline,
                               TimelineSource& source)
    : m_model(model), m_clock(clock), m_timeline(timeline), m_source(source),
      m_follow(clock.createTimer())
{
    m_follow->onTick = [this] { follow(); };
    m_claimed = QObject::connect(&model, &PanelModel::portClaimed, &model, [this] { yield(); });
}

TimelineSeries::~TimelineSeries()
{
    QObject::disconnect(m_claimed);
    m_timeline.forget(m_source);
}

void TimelineSeries::start(TimePoint due)
{
    // The panel took the step before this one itself: it has just seen where the series stands.
    m_followed = m_clock.now();
    resume(due);
}

void TimelineSeries::resume(TimePoint due)
{
    m_yielded.reset();
    m_learnedSteps = 0;
    m_learnedLoads = 0;
    m_learnedDisplay = m_model.displayValue();
    if (onRefresh)
        m_timeline.change(onRefresh);
    m_timeline.start(m_source, cardSetup(m_model), m_learnedDisplay, m_model.link().dataBit(), due);
    followAfter(due);
}

SeriesProgress TimelineSeries::stop()
{
    m_follow->stop();
    SeriesProgress stopped = m_timeline.stop(m_source);
    learn(stopped);
    if (const auto yielded = std::exchange(m_yielded, std::nullopt)) {
        stopped.due = *yielded;
        stopped.stepping = true;
    }
    return stopped;
}

void TimelineSeries::refresh()
{
    m_timeline.update(cardSetup(m_model));
    if (onRefresh)
        m_timeline.change(onRefresh);
}

bool TimelineSeries::pending() const
{
    return m_yielded || m_timeline.stepping(m_source);
}

void TimelineSeries::yield()
{
    const SeriesProgress progress = m_timeline.stop(m_source);
    // The card's thread wrote since the panel last did: the panel's writes continue its D0.
    const bool wrote = progress.loads != m_learnedLoads;
    learn(progress);
    if (wrote)
        m_model.link().setDataBit(progress.dataBit);
    if (!progress.stepping)
        return;
    m_yielded = progress.due;
    // Back on the timeline once the panel's write is done.
    m_follow->startAt(m_clock.now());
}

void TimelineSeries::follow()
{
    if (const auto yielded = std::exchange(m_yielded, std::nullopt)) {
        resume(*yielded);
        return;
    }
    // What changes without a load of its own (the port, the output mode) reaches the steps
    // once a frame.
    refresh();
    const SeriesProgress progress = m_timeline.progress(m_source);
    m_followed = m_clock.now();
    const std::uint64_t learnedBefore = m_learnedSteps;
    learn(progress);
    if (!progress.stepping)
        return;
    // Woken for a step the card's thread has not yet taken: it is looked for again shortly.
    if (progress.steps == learnedBefore && progress.due <= m_clock.now()) {
        m_follow->startAt(m_clock.now() + std::chrono::milliseconds(1));
        return;
    }
    followAfter(progress.due);
}

void TimelineSeries::followAfter(TimePoint due)
{
    // A step due sooner than a frame after the last look waits for the frame, with those after it.
    m_follow->startAt(std::max(due, m_followed + kFollow));
}

void TimelineSeries::learn(const SeriesProgress& progress)
{
    if (progress.steps == m_learnedSteps)
        return;
    m_learnedSteps = progress.steps;
    // A value the panel itself put on the display meanwhile is the newer one.
    if (m_model.displayValue() == m_learnedDisplay && onShow)
        onShow(progress);
    m_learnedDisplay = progress.display;
    if (progress.loads != m_learnedLoads && progress.last) {
        m_learnedLoads = progress.loads;
        m_model.learnLoad(progress.last->displayHz, progress.last->vfoFreqMHz, progress.last->load);
    }
}

} // namespace orvane

// SPDX-License-Identifier: GPL-3.0-or-later
#include "CardTimeline.h"

#include "toolkit/Timer.h"

#include <algorithm>
#include <future>

namespace orvane {

CardTimeline::CardTimeline(SharedPort& port, Sleeper& sleeper) : m_port(port), m_sleeper(sleeper)
{
    std::promise<ThreadPriority> granted;
    std::future<ThreadPriority> priority = granted.get_future();
    m_thread = std::thread([this, &granted] {
        granted.set_value(raiseForCadence());
        run();
    });
    m_priority = priority.get();
}

CardTimeline::~CardTimeline()
{
    {
        const std::lock_guard lock(m_mutex);
        m_quit = true;
    }
    m_sleeper.wake();
    m_thread.join();
}

void CardTimeline::start(TimelineSource& source, const CardSetup& setup, double display,
                         int dataBit, TimePoint due)
{
    {
        const std::lock_guard lock(m_mutex);
        const bool idle = next() == nullptr;
        m_setup = setup;
        m_link.setBand(setup.band);
        if (idle)
            m_link.setDataBit(dataBit);
        Series* series = find(source);
        if (!series)
            series = &m_series.emplace_back(Series{&source, {}});
        source.startFrom(display);
        series->progress = {};
        series->progress.display = display;
        series->progress.due = due;
        series->progress.stepping = true;
    }
    m_sleeper.wake();
}

void CardTimeline::update(const CardSetup& setup)
{
    const std::lock_guard lock(m_mutex);
    m_setup = setup;
    m_link.setBand(setup.band);
}

SeriesProgress CardTimeline::progress(const TimelineSource& source) const
{
    const std::lock_guard lock(m_mutex);
    const Series* series = find(source);
    SeriesProgress progress = series ? series->progress : SeriesProgress{};
    progress.dataBit = m_link.dataBit();
    return progress;
}

SeriesProgress CardTimeline::stop(const TimelineSource& source)
{
    SeriesProgress stopped;
    {
        // Taken between two steps: the thread steps holding the lock.
        const std::lock_guard lock(m_mutex);
        Series* series = find(source);
        if (series) {
            stopped = series->progress;
            series->progress.stepping = false;
        }
        stopped.dataBit = m_link.dataBit();
    }
    m_sleeper.wake();
    return stopped;
}

bool CardTimeline::stepping(const TimelineSource& source) const
{
    const std::lock_guard lock(m_mutex);
    const Series* series = find(source);
    return series && series->progress.stepping;
}

void CardTimeline::forget(const TimelineSource& source)
{
    {
        const std::lock_guard lock(m_mutex);
        std::erase_if(m_series, [&](const Series& s) { return s.source == &source; });
    }
    m_sleeper.wake();
}

CardTimeline::Series* CardTimeline::find(const TimelineSource& source)
{
    const auto it =
        std::ranges::find_if(m_series, [&](const Series& s) { return s.source == &source; });
    return it == m_series.end() ? nullptr : &*it;
}

const CardTimeline::Series* CardTimeline::find(const TimelineSource& source) const
{
    return const_cast<CardTimeline*>(this)->find(source);
}

CardTimeline::Series* CardTimeline::next()
{
    Series* first = nullptr;
    for (Series& series : m_series)
        if (series.progress.stepping && (!first || series.progress.due < first->progress.due))
            first = &series;
    return first;
}

void CardTimeline::run()
{
    std::unique_lock lock(m_mutex);
    while (!m_quit) {
        Series* due = next();
        if (due && m_sleeper.now() >= due->progress.due) {
            step(*due);
            continue;
        }
        const auto until = due ? due->progress.due : TimePoint::max();
        lock.unlock();
        m_sleeper.sleepUntil(until);
        lock.lock();
    }
}

void CardTimeline::step(Series& series)
{
    SeriesProgress& progress = series.progress;
    const TimelineMove move = series.source->step();
    progress.display = move.display;
    progress.cell = move.cell;
    ++progress.steps;
    if (move.send) {
        TimelineLoad taken;
        taken.displayHz = *move.send;
        taken.vfoFreqMHz = calcVfoFreq(*move.send, m_setup.bandOffset, m_setup.bandCorrection);
        if (!move.onlyAboveZero || taken.vfoFreqMHz > 0) {
            {
                const auto held = m_port.hold();
                taken.load = doTheMath(taken.vfoFreqMHz, m_setup.config, m_link);
                m_port.flush();
            }
            progress.last = std::move(taken);
            ++progress.loads;
        }
    }
    // The plan as it is now: a rate chosen while this step was pending applies from here.
    const std::optional<TimePoint> due = series.source->nextDue(m_sleeper.now());
    progress.stepping = due.has_value();
    if (due)
        progress.due = *due;
}

} // namespace orvane

// SPDX-License-Identifier: GPL-3.0-or-later
#include "SweepTimeline.h"

#include "toolkit/Timer.h"

#include <future>

namespace orvane {

SweepTimeline::SweepTimeline(SharedPort& port, Sleeper& sleeper) : m_port(port), m_sleeper(sleeper)
{
    std::promise<ThreadPriority> granted;
    std::future<ThreadPriority> priority = granted.get_future();
    m_thread = std::thread([this, &granted] {
        granted.set_value(raiseForCadence());
        run();
    });
    m_priority = priority.get();
}

SweepTimeline::~SweepTimeline()
{
    {
        const std::lock_guard lock(m_mutex);
        m_quit = true;
    }
    m_sleeper.wake();
    m_thread.join();
}

void SweepTimeline::start(const SweepSetup& setup, double display, int dataBit, StepCadence cadence,
                          StepCadence::TimePoint due)
{
    {
        const std::lock_guard lock(m_mutex);
        m_setup = setup;
        m_link.setBand(setup.band);
        m_link.setDataBit(dataBit);
        m_progress = {};
        m_progress.display = display;
        m_progress.dataBit = dataBit;
        m_progress.cadence = cadence;
        m_progress.due = due;
        m_progress.stepping = true;
    }
    m_sleeper.wake();
}

void SweepTimeline::update(const SweepSetup& setup)
{
    const std::lock_guard lock(m_mutex);
    m_setup = setup;
    m_link.setBand(setup.band);
}

SweepProgress SweepTimeline::progress() const
{
    const std::lock_guard lock(m_mutex);
    return m_progress;
}

SweepProgress SweepTimeline::stop()
{
    SweepProgress stopped;
    {
        // Taken between two steps: the thread steps holding the lock.
        const std::lock_guard lock(m_mutex);
        stopped = m_progress;
        m_progress.stepping = false;
    }
    m_sleeper.wake();
    return stopped;
}

bool SweepTimeline::stepping() const
{
    const std::lock_guard lock(m_mutex);
    return m_progress.stepping;
}

void SweepTimeline::run()
{
    std::unique_lock lock(m_mutex);
    while (!m_quit) {
        if (m_progress.stepping && m_sleeper.now() >= m_progress.due) {
            step();
            continue;
        }
        const auto until = m_progress.stepping ? m_progress.due : StepCadence::TimePoint::max();
        lock.unlock();
        m_sleeper.sleepUntil(until);
        lock.lock();
    }
}

void SweepTimeline::step()
{
    const SweepMove move = sweepNextStep(m_progress.display, true, m_setup.plan);
    m_progress.display = move.display;
    if (!move.send) {
        // On the end of a range that has no width: the output stands still from here.
        m_progress.stepping = false;
        return;
    }
    SweepStep taken;
    taken.displayHz = *move.send;
    taken.vfoFreqMHz = calcVfoFreq(*move.send, m_setup.bandOffset, m_setup.bandCorrection);
    {
        const auto held = m_port.hold();
        taken.load = doTheMath(taken.vfoFreqMHz, m_setup.config, m_link);
        m_port.flush();
    }
    m_progress.last = std::move(taken);
    ++m_progress.steps;
    m_progress.dataBit = m_link.dataBit();
    // The rate as it is now: one chosen while this step was pending applies from here.
    m_progress.due = m_progress.cadence.next(m_sleeper.now(), m_setup.rate);
}

} // namespace orvane

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SweepTimeline.h"
#include "toolkit/FramePacer.h"

#include <chrono>
#include <memory>

namespace orvane {

class Clock;
class PanelModel;
class Sleeper;
class Timer;

// SWP: the VFO as a sweep generator. From the sweep start the output climbs by the chosen step
// at the chosen rate, returns to the start after the end, and goes on until SWP is released. The
// step and rate come from Program > Sweep; the range from the Sweep Range window, and from every
// band activation.
//
// The steps after the first run on the card's timeline, a thread of their own; the panel learns
// where the sweep stands once a screen frame. Whatever else the panel sends while sweeping (a
// band or synthesizer change) stops the timeline before it is worked out and hands the sweep back
// to it afterwards; anything that ends the sweep (SWP released, a mode change, power-off, the end
// of the run) stops it before a word of its own reaches the port.
class SweepUnit {
public:
    // How often the panel learns the sweep's progress: a shade longer than the display's frame,
    // so that each step learned finds the display's last frame over and shows on the same wake-up,
    // rather than waking the window again moments later for the frame's end.
    static constexpr auto kFollow = FramePacer::kDefaultFrame + std::chrono::milliseconds(1);

    SweepUnit(PanelModel& model, Clock& clock);
    ~SweepUnit();

    // SWP pressed or released by the user.
    void sweepClick(bool pressed);
    // A step item chosen (or the stored step restored at start-up).
    void setStepSize(int hertz);
    // A rate item chosen (or restored). A running sweep keeps the step it is waiting for where it
    // is and waits the new rate after that step.
    void setRate(int milliseconds);

    bool stepPending() const;
    // What the timeline's thread got from the scheduler.
    ThreadPriority priority() const { return m_timeline.priority(); }

private:
    void takeFirstStep();
    void showCaption();
    SweepSetup setup();
    std::chrono::milliseconds rate() const;
    // Hands the sweep to the timeline, from the display value on.
    void resume(const StepCadence& cadence, StepCadence::TimePoint due);
    // The panel is about to write: the timeline stops and the panel takes over from its last step.
    void yieldCard();
    // Once a frame: the panel learns the timeline's last step, and the timeline the panel's setup.
    void followFrame();
    void learn(const SweepProgress& progress);
    // The sweep ended: no further step.
    void end();

    PanelModel& m_model;
    Clock& m_clock;
    std::unique_ptr<Sleeper> m_sleeper;
    SweepTimeline m_timeline;
    std::unique_ptr<Timer> m_frame;
    // Handed back by yieldCard(), to be resumed once the panel's write is done.
    std::optional<SweepProgress> m_yielded;
    std::uint64_t m_learnedSteps = 0;
    double m_learnedDisplay = 0;
};

} // namespace orvane

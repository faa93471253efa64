// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TimelineSeries.h"
#include "panel/model/StepCadence.h"
#include "panel/model/SweepSequence.h"

#include <chrono>

namespace orvane {

class Clock;
class PanelModel;

// SWP: the VFO as a sweep generator. From the sweep start the output climbs by the chosen step
// at the chosen rate, returns to the start after the end, and goes on until SWP is released. The
// step and rate come from Program > Sweep; the range from the Sweep Range window, and from every
// band activation.
//
// The steps after the first run on the card's timeline; the panel learns where the sweep stands
// once a screen frame. Whatever else the panel sends while sweeping (a band or synthesizer change)
// stops the steps before it is worked out and hands the sweep back afterwards; anything that ends
// the sweep (SWP released, a mode change, power-off, the end of the run) stops it before a word of
// its own reaches the port.
class SweepUnit {
public:
    // How often the panel learns the sweep's progress.
    static constexpr auto kFollow = TimelineSeries::kFollow;

    SweepUnit(PanelModel& model, Clock& clock, CardTimeline& timeline);

    // SWP pressed or released by the user.
    void sweepClick(bool pressed);
    // A step item chosen (or the stored step restored at start-up).
    void setStepSize(int hertz);
    // A rate item chosen (or restored). A running sweep keeps the step it is waiting for where it
    // is and waits the new rate after that step.
    void setRate(int milliseconds);

    bool stepPending() const;

private:
    // The sweep's steps from the display value on, each one rate after the step before on the
    // cadence's grid.
    class Steps final : public TimelineSource {
    public:
        SweepPlan plan;
        std::chrono::milliseconds rate{1};
        // The first step was sent at `sent`: when the second one is due.
        TimePoint begin(TimePoint sent);
        void startFrom(double display) override { m_display = display; }
        TimelineMove step() override;
        std::optional<TimePoint> nextDue(TimePoint now) override;

    private:
        double m_display = 0;
        bool m_ended = false;
        StepCadence m_cadence;
    };

    void takeFirstStep();
    void showCaption();
    SweepPlan plan() const;
    std::chrono::milliseconds rate() const;

    PanelModel& m_model;
    Clock& m_clock;
    Steps m_steps;
    TimelineSeries m_series;
};

} // namespace orvane

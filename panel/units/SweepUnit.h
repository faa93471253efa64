// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "panel/model/StepCadence.h"

#include <chrono>
#include <memory>

namespace orvane {

class Clock;
class PanelModel;
class Timer;

// SWP: the VFO as a sweep generator. From the sweep start the output climbs by the chosen step
// at the chosen rate, returns to the start after the end, and goes on until SWP is released. The
// step and rate come from Program > Sweep; the range from the Sweep Range window, and from every
// band activation.
class SweepUnit {
public:
    SweepUnit(PanelModel& model, Clock& clock);
    ~SweepUnit();

    // SWP pressed or released by the user.
    void sweepClick(bool pressed);
    // At most one step: the display moves on by the step and is sent, when one is due.
    void sweepNextStep();
    // A step item chosen (or the stored step restored at start-up).
    void setStepSize(int hertz);
    // A rate item chosen (or restored). A running sweep keeps the step it is waiting for where it
    // is and waits the new rate after that step.
    void setRate(int milliseconds);

    bool stepPending() const;

private:
    void takeStep(bool first);
    void showCaption();
    // The sweep ended: no further step.
    void stopTimer();
    std::chrono::milliseconds rate() const;

    PanelModel& m_model;
    Clock& m_clock;
    std::unique_ptr<Timer> m_nextStep; // Timer7
    StepCadence m_cadence;
};

} // namespace orvane

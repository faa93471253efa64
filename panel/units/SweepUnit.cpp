// SPDX-License-Identifier: GPL-3.0-or-later
#include "SweepUnit.h"

#include "panel/model/MenuChoices.h"
#include "panel/model/PanelModel.h"
#include "panel/model/SweepSequence.h"
#include "toolkit/Latin1.h"
#include "toolkit/Timer.h"

#include <QCoreApplication>
#include <algorithm>

namespace orvane {

SweepUnit::SweepUnit(PanelModel& model, Clock& clock)
    : m_model(model), m_clock(clock), m_nextStep(clock.createTimer())
{
    m_nextStep->onTick = [this] {
        m_nextStep->stop();
        m_model.state().sweepStepDue = true;
        takeStep(false);
    };
    QObject::connect(&model, &PanelModel::modeChanged, &model, [this](PanelMode mode) {
        if (mode != PanelMode::Sweep)
            stopTimer();
    });
    QObject::connect(&model, &PanelModel::runEnding, &model, [this] { stopTimer(); });
}

SweepUnit::~SweepUnit() = default;

void SweepUnit::sweepClick(bool pressed)
{
    PanelModel& m = m_model;
    m.handle(pressed ? ModeEvent::SweepPressed : ModeEvent::SweepReleased);
    m.state().sweepStepDue = pressed;
    if (pressed) {
        m.hideArea(TextArea::StepBox);
        showCaption();
        m.raiseArea(TextArea::SweepBox);
        m.showArea(TextArea::SweepBox);
        // The output goes to the band start first, then the steps begin above the sweep start.
        m.setDisplayValue(m.band().bandStart);
        m.setDecPoint();
        m.tune();
        m.setDisplayValue(m.band().sweepStart);
        takeStep(true);
        m.reportActivity(PanelModel::Activity::Began);
        m.announce(QCoreApplication::translate("orvane::SweepUnit", "Sweeping"));
        return;
    }
    // Nothing is sent: the output keeps the last step and the display its value.
    m.hideArea(TextArea::SweepBox);
    m.raiseArea(TextArea::StepBox);
    m.showArea(TextArea::StepBox);
    m_nextStep->stop();
    m.reportActivity(PanelModel::Activity::Ended);
    m.announce(QCoreApplication::translate("orvane::SweepUnit", "Sweep stopped"));
}

void SweepUnit::sweepNextStep()
{
    takeStep(false);
}

void SweepUnit::takeStep(bool first)
{
    PanelModel& m = m_model;
    const SweepPlan plan{m.band().sweepStart, m.band().sweepEnd, m.state().sweepStepSize};
    const SweepMove move = orvane::sweepNextStep(m.displayValue(), m.state().sweepStepDue, plan);
    if (move.send) {
        m.state().sweepStepDue = false;
        m.setDisplayValue(*move.send);
        m.setDecPoint();
        m.tune();
        // The rate as it is now: one chosen while this step was pending applies from here.
        const auto sent = m_clock.now();
        m_nextStep->startAt(first ? m_cadence.begin(sent, rate()) : m_cadence.next(sent, rate()));
    }
    // Back to the start after the end: shown, not sent, and without separators being redrawn.
    m.setDisplayValue(move.display);
}

std::chrono::milliseconds SweepUnit::rate() const
{
    // A hand-edited rate of 0 or less would have the sweep spin without pause.
    return std::chrono::milliseconds(std::max(m_model.state().sweepRate, 1));
}

void SweepUnit::setStepSize(int hertz)
{
    m_model.state().sweepStepSize = hertz;
    m_model.state().sweepStepCaption = std::string(sweepCaption(kSweepSteps, hertz));
    showCaption();
}

void SweepUnit::setRate(int milliseconds)
{
    m_model.state().sweepRate = milliseconds;
    m_model.state().sweepRateCaption = std::string(sweepCaption(kSweepRates, milliseconds));
    showCaption();
}

void SweepUnit::showCaption()
{
    const PanelState& s = m_model.state();
    m_model.setAreaText(TextArea::SweepBox,
                        fromLatin1(s.sweepStepCaption) + fromLatin1(s.sweepRateCaption));
}

void SweepUnit::stopTimer()
{
    m_nextStep->stop();
    m_model.state().sweepStepDue = false;
}

bool SweepUnit::stepPending() const
{
    return m_nextStep->isEnabled();
}

} // namespace orvane

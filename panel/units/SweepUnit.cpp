// SPDX-License-Identifier: GPL-3.0-or-later
#include "SweepUnit.h"

#include "panel/model/MenuChoices.h"
#include "panel/model/PanelModel.h"
#include "panel/model/SweepSequence.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <algorithm>

namespace orvane {

namespace {
Q_LOGGING_CATEGORY(lcTimeline, "orvane.timeline")
} // namespace

SweepUnit::SweepUnit(PanelModel& model, Clock& clock, CardTimeline& timeline)
    : m_model(model), m_clock(clock), m_series(model, clock, timeline, m_steps)
{
    qCInfo(lcTimeline).noquote() << "the card's timeline runs with"
                                 << describe(timeline.priority());
    m_series.onShow = [this](const SeriesProgress& progress) {
        m_model.setDisplayValue(progress.display);
        m_model.setDecPoint();
    };
    m_series.onRefresh = [this] {
        m_steps.plan = plan();
        m_steps.rate = rate();
    };
    QObject::connect(&model, &PanelModel::modeChanged, &model, [this](PanelMode mode) {
        if (mode != PanelMode::Sweep)
            m_series.stop();
    });
    QObject::connect(&model, &PanelModel::runEnding, &model, [this] { m_series.stop(); });
    QObject::connect(&model, &PanelModel::sweepRangeChanged, &model,
                     [this] { m_series.refresh(); });
}

void SweepUnit::sweepClick(bool pressed)
{
    PanelModel& m = m_model;
    m.handle(pressed ? ModeEvent::SweepPressed : ModeEvent::SweepReleased);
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
        takeFirstStep();
        m.reportActivity(PanelModel::Activity::Began);
        m.announce(QCoreApplication::translate("orvane::SweepUnit", "Sweeping"));
        return;
    }
    // Nothing is sent: the output keeps the last step and the display its value.
    m.hideArea(TextArea::SweepBox);
    m.raiseArea(TextArea::StepBox);
    m.showArea(TextArea::StepBox);
    m.reportActivity(PanelModel::Activity::Ended);
    m.announce(QCoreApplication::translate("orvane::SweepUnit", "Sweep stopped"));
}

void SweepUnit::takeFirstStep()
{
    PanelModel& m = m_model;
    m_steps.plan = plan();
    m_steps.rate = rate();
    m_steps.startFrom(m.displayValue());
    const TimelineMove move = m_steps.step();
    if (move.send) {
        m.setDisplayValue(*move.send);
        m.setDecPoint();
        m.tune();
    }
    // Back to the start after the end: shown, not sent, and without separators being redrawn.
    m.setDisplayValue(move.display);
    // A rate of no time runs nothing: the output stays on the first step, and the panel says why.
    if (move.send && m.state().sweepRate <= 0) {
        m.notify(QCoreApplication::translate(
            "orvane::SweepUnit", "Sweep stands still: rate 0 ms a step. Choose one in Program > "
                                 "Sweep > Rate."));
        return;
    }
    if (move.send)
        m_series.start(m_steps.begin(m_clock.now()));
}

SweepPlan SweepUnit::plan() const
{
    const ActiveBandRegisters& band = m_model.band();
    return {band.sweepStart, band.sweepEnd, m_model.state().sweepStepSize};
}

std::chrono::milliseconds SweepUnit::rate() const
{
    // A hand-edited rate of 0 or less never steps (takeFirstStep); the timeline is never handed it.
    return std::chrono::milliseconds(std::max(m_model.state().sweepRate, 1));
}

void SweepUnit::setStepSize(int hertz)
{
    m_model.state().sweepStepSize = hertz;
    m_model.state().sweepStepCaption = std::string(sweepCaption(kSweepSteps, hertz));
    showCaption();
    m_series.refresh();
}

void SweepUnit::setRate(int milliseconds)
{
    m_model.state().sweepRate = milliseconds;
    m_model.state().sweepRateCaption = std::string(sweepCaption(kSweepRates, milliseconds));
    showCaption();
    m_series.refresh();
}

void SweepUnit::showCaption()
{
    const PanelState& s = m_model.state();
    const auto translated = [](const std::string& words) {
        return QCoreApplication::translate("orvane::SweepUnit", words.c_str());
    };
    m_model.setAreaText(TextArea::SweepBox,
                        translated(s.sweepStepCaption) + translated(s.sweepRateCaption));
}

bool SweepUnit::stepPending() const
{
    return m_series.pending();
}

SweepUnit::Steps::TimePoint SweepUnit::Steps::begin(TimePoint sent)
{
    m_cadence = {};
    return m_cadence.begin(sent, rate);
}

TimelineMove SweepUnit::Steps::step()
{
    const SweepMove move = sweepNextStep(m_display, true, plan);
    m_display = move.display;
    // On the end of a range that has no width: the output stands still from here.
    m_ended = !move.send;
    return {move.send, move.display};
}

std::optional<SweepUnit::Steps::TimePoint> SweepUnit::Steps::nextDue(TimePoint now)
{
    if (m_ended)
        return std::nullopt;
    return m_cadence.next(now, rate);
}

} // namespace orvane

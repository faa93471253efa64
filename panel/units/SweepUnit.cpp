// SPDX-License-Identifier: GPL-3.0-or-later
#include "SweepUnit.h"

#include "panel/model/MenuChoices.h"
#include "panel/model/PanelModel.h"
#include "panel/model/SweepSequence.h"
#include "toolkit/Timer.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <algorithm>

namespace orvane {

namespace {
Q_LOGGING_CATEGORY(lcTimeline, "orvane.timeline")
} // namespace

SweepUnit::SweepUnit(PanelModel& model, Clock& clock)
    : m_model(model), m_clock(clock), m_sleeper(clock.createSleeper()),
      m_timeline(model.port(), *m_sleeper), m_frame(clock.createTimer())
{
    qCInfo(lcTimeline).noquote() << "the card's timeline runs with"
                                 << describe(m_timeline.priority());
    m_frame->onTick = [this] { followFrame(); };
    model.link().setBeforeUse([this] { yieldCard(); });
    QObject::connect(&model, &PanelModel::modeChanged, &model, [this](PanelMode mode) {
        if (mode != PanelMode::Sweep)
            end();
    });
    QObject::connect(&model, &PanelModel::runEnding, &model, [this] { end(); });
    QObject::connect(&model, &PanelModel::sweepRangeChanged, &model,
                     [this] { m_timeline.update(setup()); });
    // The panel's own load while sweeping (a band, a synthesizer setting) is out: the sweep goes
    // on from it, on the step it was waiting for.
    QObject::connect(&model, &PanelModel::loadAttempted, &model, [this] {
        if (!m_yielded || m_model.mode() != PanelMode::Sweep)
            return;
        const SweepProgress yielded = *std::exchange(m_yielded, std::nullopt);
        if (yielded.stepping)
            resume(yielded.cadence, yielded.due);
    });
}

SweepUnit::~SweepUnit()
{
    m_model.link().setBeforeUse(nullptr);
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
    const SweepMove move = sweepNextStep(m.displayValue(), true, setup().plan);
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
    if (move.send) {
        StepCadence cadence;
        const auto due = cadence.begin(m_clock.now(), rate());
        resume(cadence, due);
    }
}

void SweepUnit::resume(const StepCadence& cadence, StepCadence::TimePoint due)
{
    m_learnedSteps = 0;
    m_learnedDisplay = m_model.displayValue();
    m_timeline.start(setup(), m_model.displayValue(), m_model.link().dataBit(), cadence, due);
    if (!m_frame->isEnabled())
        m_frame->startAt(m_clock.now() + kFollow);
}

void SweepUnit::yieldCard()
{
    if (!m_timeline.stepping())
        return;
    const SweepProgress progress = m_timeline.stop();
    learn(progress);
    m_model.link().setDataBit(progress.dataBit);
    m_yielded = progress;
}

void SweepUnit::followFrame()
{
    if (m_yielded && m_model.mode() == PanelMode::Sweep) {
        // Handed back for a write that made no load: the sweep goes on.
        const SweepProgress yielded = *std::exchange(m_yielded, std::nullopt);
        if (yielded.stepping)
            resume(yielded.cadence, yielded.due);
    }
    if (!m_timeline.stepping())
        return;
    learn(m_timeline.progress());
    // What changes without a load of its own (the port, the output mode) reaches the steps
    // within a frame.
    m_timeline.update(setup());
    m_frame->startAt(m_clock.now() + kFollow);
}

void SweepUnit::learn(const SweepProgress& progress)
{
    PanelModel& m = m_model;
    if (progress.steps != m_learnedSteps && progress.last) {
        m_learnedSteps = progress.steps;
        m.learnLoad(progress.last->displayHz, progress.last->vfoFreqMHz, progress.last->load);
    }
    // A value the panel itself put on the display meanwhile is the newer one.
    if (m.displayValue() == m_learnedDisplay) {
        m.setDisplayValue(progress.display);
        m.setDecPoint();
    }
    m_learnedDisplay = progress.display;
}

void SweepUnit::end()
{
    m_yielded.reset();
    m_frame->stop();
    if (m_timeline.stepping())
        learn(m_timeline.stop());
}

SweepSetup SweepUnit::setup()
{
    PanelModel& m = m_model;
    SweepSetup s;
    s.plan = {m.band().sweepStart, m.band().sweepEnd, m.state().sweepStepSize};
    s.bandOffset = m.band().bandOffset;
    s.bandCorrection = m.band().bandCorrection;
    s.config = m.config();
    s.rate = rate();
    s.band = m.link().band();
    return s;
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
    m_timeline.update(setup());
}

void SweepUnit::setRate(int milliseconds)
{
    m_model.state().sweepRate = milliseconds;
    m_model.state().sweepRateCaption = std::string(sweepCaption(kSweepRates, milliseconds));
    showCaption();
    m_timeline.update(setup());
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
    return m_timeline.stepping() || (m_yielded && m_yielded->stepping);
}

} // namespace orvane

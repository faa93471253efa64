#include "SweepUnit.h"

#include "DisplayControl.h"
#include "FrontPanel.h"
#include "RangeApp.h"
#include "panel/model/SweepSequence.h"
#include "panel/model/SweepSettings.h"
#include "panel/toolkit/PushKey.h"
#include "panel/toolkit/Timer.h"
#include "panel/toolkit/Latin1.h"

#include <QLabel>

#include <algorithm>

namespace orvane {

namespace {

ChoiceMenu::Choices choicesOf(std::span<const SweepChoice> menu)
{
    ChoiceMenu::Choices choices;
    for (const SweepChoice& choice : menu)
        choices.push_back({choice.item, choice.caption, choice.value});
    return choices;
}

} // namespace

SweepUnit::SweepUnit(FrontPanel& panel) : m_panel(panel), m_nextStep(panel.clock.createTimer())
{
    m_nextStep->onTick = [this] {
        m_nextStep->stop();
        m_panel.model().state().sweepStepDue = true;
        takeStep(false);
    };
    QObject::connect(&panel.model(), &PanelModel::modeChanged, &panel, [this](PanelMode mode) {
        if (mode != PanelMode::Sweep)
            stopTimer();
    });
}

SweepUnit::~SweepUnit() = default;

ChoiceMenu::Choices SweepUnit::stepChoices()
{
    return choicesOf(kSweepSteps);
}

ChoiceMenu::Choices SweepUnit::rateChoices()
{
    return choicesOf(kSweepRates);
}

void SweepUnit::sweepClick(bool pressed)
{
    FrontPanel& p = m_panel;
    PanelModel& m = p.model();
    m.handle(pressed ? ModeEvent::SweepPressed : ModeEvent::SweepReleased);
    m.state().sweepStepDue = pressed;
    if (pressed) {
        p.stepBox->hide();
        showCaption();
        FrontPanel::bringToFront(p.sweepBox);
        p.sweepBox->show();
        // The output goes to the band start first, then the steps begin above the sweep start.
        m.setDisplayValue(m.band().bandStart);
        m.setDecPoint();
        m.tune();
        m.setDisplayValue(m.band().sweepStart);
        takeStep(true);
        m.reportActivity(PanelModel::Activity::Began);
        p.glintar1->announce(QStringLiteral("Sweeping"));
        return;
    }
    // Nothing is sent: the output keeps the last step and the display its value.
    p.sweepBox->hide();
    FrontPanel::bringToFront(p.stepBox);
    p.stepBox->show();
    m_nextStep->stop();
    m.reportActivity(PanelModel::Activity::Ended);
    p.glintar1->announce(QStringLiteral("Sweep stopped"));
}

void SweepUnit::sweepNextStep()
{
    takeStep(false);
}

void SweepUnit::takeStep(bool first)
{
    PanelModel& m = m_panel.model();
    const auto now = m_panel.clock.now();
    const SweepPlan plan{m.band().sweepStart, m.band().sweepEnd, m.state().sweepStepSize};
    const SweepMove move = orvane::sweepNextStep(m.displayValue(), m.state().sweepStepDue, plan);
    if (move.send) {
        m.state().sweepStepDue = false;
        m.setDisplayValue(*move.send);
        m.setDecPoint();
        m.tune();
        m_nextStep->startAt(first ? m_cadence.begin(now, rate()) : m_cadence.next(now, rate()));
    }
    // Back to the start after the end: shown, not sent, and without separators being redrawn.
    m.setDisplayValue(move.display);
}

std::chrono::milliseconds SweepUnit::rate() const
{
    // A hand-edited rate of 0 or less would have the sweep spin without pause.
    return std::chrono::milliseconds(std::max(m_panel.model().state().sweepRate, 1));
}

void SweepUnit::setStepSize(int hertz)
{
    m_panel.model().state().sweepStepSize = hertz;
    m_panel.model().state().sweepStepCaption = std::string(sweepCaption(kSweepSteps, hertz));
    showCaption();
}

void SweepUnit::setRate(int milliseconds)
{
    m_panel.model().state().sweepRate = milliseconds;
    m_panel.model().state().sweepRateCaption = std::string(sweepCaption(kSweepRates, milliseconds));
    showCaption();
    if (m_nextStep->isEnabled())
        m_nextStep->startAt(m_cadence.retime(rate()));
}

void SweepUnit::showCaption()
{
    const PanelState& s = m_panel.model().state();
    m_panel.sweepBox->setText(fromLatin1(s.sweepStepCaption) + fromLatin1(s.sweepRateCaption));
}

void SweepUnit::showRange()
{
    if (!m_rangeApp) {
        m_rangeApp = new RangeApp(m_panel.model().band(), m_panel.system, &m_panel);
        m_rangeApp->show();
    }
    m_rangeApp->raise();
    m_rangeApp->activateWindow();
}

void SweepUnit::stopTimer()
{
    m_nextStep->stop();
    m_panel.model().state().sweepStepDue = false;
}

bool SweepUnit::stepPending() const
{
    return m_nextStep->isEnabled();
}

RangeApp* SweepUnit::rangeApp() const
{
    return m_rangeApp;
}

} // namespace orvane

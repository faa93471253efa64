// SPDX-License-Identifier: GPL-3.0-or-later
#include "PowerUnit.h"

#include "BandCaption.h"
#include "PanelWindow.h"
#include "bands/BandConfig.h"
#include "panel/model/PanelModel.h"
#include "panel/model/StepTable.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"
#include "synth/DoTheMath.h"
#include "toolkit/Latin1.h"
#include "toolkit/Timer.h"

#include <QCoreApplication>
#include <cmath>

namespace orvane {

namespace {
constexpr int kBlinkMs = 1000;
constexpr int kPowerOnLoadDelayMs = 500;
constexpr int kControlPowerOn = 0;
} // namespace

PowerUnit::PowerUnit(PanelModel& model, Clock& clock, SettingsStore& settings, PanelWindow& window)
    : m_model(model), m_settings(settings), m_window(window), m_standbyBlink(clock.createTimer()),
      m_powerOnLoad(clock.createTimer()), m_idleHide(clock.createTimer()),
      m_autoHide(clock.createTimer())
{
    m_standbyBlink->onTick = [this] {
        // "Standby" one second shown, one second hidden, starting shown.
        m_standbyBlink->stop();
        PanelState& s = m_model.state();
        s.standbyTextShown = !s.standbyTextShown;
        m_model.showArea(TextArea::StandByBox, s.standbyTextShown);
        m_standbyBlink->setEnabled(true);
    };
    m_powerOnLoad->onTick = [this] {
        m_powerOnLoad->stop();
        m_model.tune();
    };
    m_idleHide->onTick = [this] { autoHideMinimise(*m_idleHide); };
    m_autoHide->onTick = [this] { autoHideMinimise(*m_autoHide); };
    QObject::connect(&model, &PanelModel::runEnding, &model, [this] {
        stopTimers();
        m_idleHide->stop();
        m_autoHide->stop();
    });
    QObject::connect(&model, &PanelModel::userActivity, &model,
                     [this](PanelModel::Activity activity) {
                         if (activity == PanelModel::Activity::Began)
                             holdAutoHide();
                         else
                             armIdleHide();
                     });
}

PowerUnit::~PowerUnit() = default;

void PowerUnit::pwrClick(By by)
{
    if (m_model.switchedOn())
        switchOff(by);
    else
        switchOn();
}

void PowerUnit::switchOn()
{
    PanelModel& m = m_model;
    // A card that cannot be told to switch on is not called on: the panel stays off and says
    // why (the port's own notice has said what is wrong with it).
    if (!m.link().writeControl(kControlPowerOn)) {
        const LoadRefusal why =
            m.link().addressable() ? LoadRefusal::PortNotWritten : LoadRefusal::PortOutOfRange;
        m.notify(QCoreApplication::translate("orvane::PowerUnit",
                                             "Not switched on (%1): the card was not reached.")
                     .arg(fromLatin1(describe(why))));
        return;
    }
    m.handle(ModeEvent::PowerOn);
    m.state().switchedOffByPerson = false;
    // A stored step off the list (a hand-edited file) changes nothing; before the first step
    // there is nothing to keep, and STEP needs a step to cycle from: the first one then.
    const int stored = m_settings.readInt16(settings_keys::kStepIndex, 1);
    if (tuningStep(stored))
        m.setStep(stored);
    else
        m_settings.reportUnusable(settings_keys::kStepIndex, "which is no tuning step",
                                  "keeping the step there is");
    if (!tuningStep(m.state().stepIndex))
        m.setStep(1);
    m.showArea(TextArea::StepBox);
    m.state().vfoRegister = m.displayHertz();
    m.setDecPoint();
    m_powerOnLoad->start(kPowerOnLoadDelayMs);
    // The freshly powered chip is silenced at once, the frequency comes half a second later.
    quietChip(ChipSilence::PowerOn, m.config(), m.link());
    m.state().memReadIndex = 1;
    m.announce(m.link().switchesSupply()
                   ? QCoreApplication::translate("orvane::PowerUnit", "Power on")
                   : QCoreApplication::translate("orvane::PowerUnit",
                                                 "Panel on; the card's supply is not switched"));
}

void PowerUnit::switchOff(By by)
{
    PanelModel& m = m_model;
    quietChip(ChipSilence::PowerOff, m.config(), m.link());
    m.link().writeControl(kControlCardOff);
    m.state().switchedOffByPerson = by == By::Person;
    // Ends standby, M>V, a V>M still choosing its cell, a scan and a sweep; their timers stop
    // with their modes.
    m.handle(ModeEvent::PowerOff);
    m.clearRangeError();
    m.setDisplayValue(m.band().bandStart);
    m.state().digitCount = 0;
    m.hideSeparators();
    stopTimers();
    m.state().standbyTextShown = false;
    for (TextArea area : {TextArea::MemoryBox, TextArea::OffsetBox, TextArea::StandByBox,
                          TextArea::SweepBox, TextArea::OverUnderFlowBox, TextArea::StepBox})
        m.hideArea(area);
    if (m.link().switchesSupply()) {
        m.announce(QCoreApplication::translate("orvane::PowerUnit", "Power off"));
        return;
    }
    // No power line: the card runs on, so its output is silenced as in standby, once every mode
    // that loads has ended. Nothing may let anyone believe the card is off.
    quietChip(ChipSilence::Standby, m.config(), m.link());
    m.announce(QCoreApplication::translate("orvane::PowerUnit",
                                           "Panel off; the card's supply is not switched"));
    m.notify(m.link().wentOut()
                 ? QCoreApplication::translate("orvane::PowerUnit",
                                               "Switched off: the card's output is at 0 Hz, but "
                                               "its supply stays on, as no power line is wired.")
                 : QCoreApplication::translate(
                       "orvane::PowerUnit",
                       "Switched off, but the card was not reached: it keeps its last frequency, "
                       "and its supply stays on, as no power line is wired."));
}

void PowerUnit::stopTimers()
{
    m_standbyBlink->stop();
    m_powerOnLoad->stop();
}

void PowerUnit::standbyClick(bool pressed)
{
    PanelModel& m = m_model;
    m.handle(pressed ? ModeEvent::StandbyPressed : ModeEvent::StandbyReleased);
    m.state().standbyTextShown = pressed;
    if (pressed) {
        m.raiseArea(TextArea::StandByBox);
        m.showArea(TextArea::StandByBox);
        m_standbyBlink->start(kBlinkMs);
        quietChip(ChipSilence::Standby, m.config(), m.link()); // no output, the card stays powered
        m.announce(QCoreApplication::translate("orvane::PowerUnit", "Standby"));
    } else {
        m.hideArea(TextArea::StandByBox);
        m_standbyBlink->stop();
        m.tune();
        m.announce(QCoreApplication::translate("orvane::PowerUnit", "Active"));
    }
}

void PowerUnit::autoHideMinimise(Timer& expired)
{
    expired.stop();
    expired.setInterval(0);
    m_model.beep();
    m_window.minimise();
    m_window.setCaption(minimisedCaption());
}

QString PowerUnit::minimisedCaption() const
{
    // "##,###,###." : grouped, with a trailing point.
    const double value = std::nearbyint(m_model.displayValue());
    const std::string grouped = formatGrouped(static_cast<std::int64_t>(value));
    return QCoreApplication::translate("orvane::PowerUnit", "Orvane: %1.")
        .arg(QString::fromStdString(grouped));
}

void PowerUnit::autoHideMenuClick(bool checked)
{
    PanelState& s = m_model.state();
    s.autoHideOn = checked;
    if (s.autoHideOn)
        armAutoHide();
    else
        disarmAutoHide();
    m_settings.writeBool(settings_keys::kAutoHide, s.autoHideOn);
}

void PowerUnit::windowMinimised()
{
    m_window.setCaption(minimisedCaption());
    disarmAutoHide();
}

void PowerUnit::windowRestored()
{
    m_window.setCaption(bandCaption(m_model.band().activeBandName));
    if (m_idleHide->isEnabled())
        disarmIdleHide();
    armAutoHide();
}

void PowerUnit::helpShown(bool open)
{
    m_helpOpen = open;
    if (open)
        holdAutoHide();
    else
        armIdleHide();
}

void PowerUnit::armAutoHide()
{
    const PanelState& s = m_model.state();
    if (s.autoHideOn && !m_helpOpen)
        m_autoHide->start(s.autoHideDelay);
}

void PowerUnit::disarmAutoHide()
{
    m_autoHide->setInterval(0);
    m_autoHide->stop();
}

void PowerUnit::armIdleHide()
{
    const PanelState& s = m_model.state();
    if (s.autoHideOn && !m_helpOpen)
        m_idleHide->start(s.autoHideDelay);
}

void PowerUnit::disarmIdleHide()
{
    m_idleHide->setInterval(0);
    m_idleHide->stop();
}

void PowerUnit::holdAutoHide()
{
    disarmAutoHide();
    if (m_idleHide->isEnabled())
        disarmIdleHide();
}

bool PowerUnit::idleHideRunning() const
{
    return m_idleHide->isEnabled();
}
bool PowerUnit::autoHideRunning() const
{
    return m_autoHide->isEnabled();
}
bool PowerUnit::powerOnLoadPending() const
{
    return m_powerOnLoad->isEnabled();
}
bool PowerUnit::standbyBlinkRunning() const
{
    return m_standbyBlink->isEnabled();
}

} // namespace orvane

#include "PowerUnit.h"

#include "DisplayControl.h"
#include "DisplayRegister.h"
#include "FrontPanel.h"
#include "bands/BandConfig.h"
#include "bands/SettingsKeys.h"
#include "bands/SettingsStore.h"
#include "panel/toolkit/PushKey.h"
#include "panel/toolkit/SystemServices.h"
#include "panel/toolkit/Timer.h"

#include <QAction>
#include <QLabel>

#include <cmath>

namespace orvane {

namespace {
constexpr int kBlinkMs = 1000;
constexpr int kPowerOnLoadDelayMs = 500;
constexpr int kControlPowerOn = 0;
constexpr int kControlPowerOff = 1;
} // namespace

PowerUnit::PowerUnit(FrontPanel& panel)
    : m_panel(panel), m_standbyBlink(panel.clock.createTimer()), m_powerOnLoad(panel.clock.createTimer()),
      m_idleHide(panel.clock.createTimer()), m_autoHide(panel.clock.createTimer())
{
    m_standbyBlink->onTick = [this] {
        // "Standby" one second shown, one second hidden, starting shown.
        m_standbyBlink->stop();
        PanelState& s = m_panel.model().state();
        s.standbyTextShown = !s.standbyTextShown;
        m_panel.standByBox->setVisible(s.standbyTextShown);
        m_standbyBlink->setEnabled(true);
    };
    m_powerOnLoad->onTick = [this] {
        m_powerOnLoad->stop();
        m_panel.model().tune();
    };
    m_idleHide->onTick = [this] { autoHideMinimise(*m_idleHide); };
    m_autoHide->onTick = [this] { autoHideMinimise(*m_autoHide); };
    QObject::connect(&panel.model(), &PanelModel::userActivity, &panel,
                     [this](PanelModel::Activity activity) {
                         if (activity == PanelModel::Activity::Began)
                             holdAutoHide();
                         else
                             armIdleHide();
                     });
}

PowerUnit::~PowerUnit() = default;

void PowerUnit::pwrClick()
{
    if (m_panel.model().switchedOn())
        switchOff();
    else
        switchOn();
}

void PowerUnit::switchOn()
{
    FrontPanel& p = m_panel;
    PanelModel& m = p.model();
    m.link().writeControl(kControlPowerOn);
    p.greyDisplayBox->hide();
    p.mnuViewOffset->setEnabled(true);
    m.handle(ModeEvent::PowerOn);
    m.setStep(p.settings.readInt16(settings_keys::kStepIndex, 1)); // one off the list changes nothing
    p.stepBox->show();
    m.state().vfoRegister = m.displayHertz();
    m.setDecPoint();
    m_powerOnLoad->start(kPowerOnLoadDelayMs);
    // The freshly powered chip gets an all-zero word at once, the frequency half a second later.
    m.link().loadZeroWord();
    m.state().memReadIndex = 1;
    p.glintar1->announce(QStringLiteral("Power on"));
}

void PowerUnit::switchOff()
{
    FrontPanel& p = m_panel;
    PanelModel& m = p.model();
    m.link().writeControl(kControlPowerOff);
    // Ends standby, M>V and a V>M still choosing its cell; the timers of the modes stop with it.
    m.handle(ModeEvent::PowerOff);
    p.displayRegister->clearRangeError();
    p.mnuViewOffset->setChecked(false);
    p.mnuViewOffset->setEnabled(false);
    m.setDisplayValue(m.band().bandStart);
    m.state().digitCount = 0;
    m.hideSeparators();
    stopTimers();
    m.state().standbyTextShown = false;
    for (QLabel* area : {p.memoryBox, p.offsetBox, p.standByBox, p.sweepBox, p.overUnderFlowBox})
        area->hide();
    p.greyDisplayBox->show();
    p.greyDisplayBox->raise();
    p.stepBox->hide();
    p.glintar1->announce(QStringLiteral("Power off"));
}

void PowerUnit::stopTimers()
{
    m_standbyBlink->stop();
    m_powerOnLoad->stop();
}

void PowerUnit::standbyClick(bool pressed)
{
    FrontPanel& p = m_panel;
    PanelModel& m = p.model();
    m.handle(pressed ? ModeEvent::StandbyPressed : ModeEvent::StandbyReleased);
    m.state().standbyTextShown = pressed;
    if (pressed) {
        FrontPanel::bringToFront(p.standByBox);
        p.standByBox->show();
        m_standbyBlink->start(kBlinkMs);
        m.link().loadZeroWord(); // output to 0 Hz, the card stays powered
        p.glintar1->announce(QStringLiteral("Standby"));
    } else {
        p.standByBox->hide();
        m_standbyBlink->stop();
        m.tune();
        p.glintar1->announce(QStringLiteral("Active"));
    }
}

void PowerUnit::autoHideMinimise(Timer& expired)
{
    expired.stop();
    expired.setInterval(0);
    m_panel.system.beep();
    m_panel.showMinimized();
    m_panel.setWindowTitle(minimisedCaption());
}

QString PowerUnit::minimisedCaption() const
{
    // "##,###,###." : grouped, with a trailing point.
    const double value = std::nearbyint(m_panel.model().displayValue());
    const std::string grouped = formatGrouped(static_cast<std::int64_t>(value));
    return QStringLiteral("Orvane: %1.").arg(QString::fromStdString(grouped));
}

void PowerUnit::autoHideMenuClick()
{
    FrontPanel& p = m_panel;
    PanelState& s = p.model().state();
    s.autoHideOn = p.mnupgmautohide->isChecked(); // already toggled by the click
    if (s.autoHideOn)
        armAutoHide();
    else
        disarmAutoHide();
    p.settings.writeBool(settings_keys::kAutoHide, s.autoHideOn);
}

void PowerUnit::windowStateChanged()
{
    if (m_panel.isMinimized()) {
        m_panel.setWindowTitle(minimisedCaption());
        disarmAutoHide();
    } else if (m_panel.windowState() == Qt::WindowNoState) {
        m_panel.setCaptionFromBandName(m_panel.model().band().activeBandName);
        if (m_idleHide->isEnabled())
            disarmIdleHide();
        armAutoHide();
    }
}

void PowerUnit::armAutoHide()
{
    const PanelState& s = m_panel.model().state();
    if (s.autoHideOn)
        m_autoHide->start(s.autoHideDelay);
}

void PowerUnit::disarmAutoHide()
{
    m_autoHide->setInterval(0);
    m_autoHide->stop();
}

void PowerUnit::armIdleHide()
{
    const PanelState& s = m_panel.model().state();
    if (s.autoHideOn)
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

bool PowerUnit::idleHideRunning() const { return m_idleHide->isEnabled(); }
bool PowerUnit::autoHideRunning() const { return m_autoHide->isEnabled(); }
bool PowerUnit::powerOnLoadPending() const { return m_powerOnLoad->isEnabled(); }
bool PowerUnit::standbyBlinkRunning() const { return m_standbyBlink->isEnabled(); }

} // namespace orvane

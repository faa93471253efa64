// SPDX-License-Identifier: GPL-3.0-or-later
#include "StartupShutdown.h"

#include "panel/model/PanelModel.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"
#include "synth/DoTheMath.h"

#include <limits>

namespace orvane {

namespace {
constexpr int kAutoHideDelayMs = 60000;

// Whether the chip hangs on the card's parallel lines: one on an I2C bus has nothing there to
// strobe or clear.
bool onCardLines(const SynthConfig& config)
{
    return chipSpec(chipOf(config)).wire != ChipWire::I2c;
}
} // namespace

void StartupShutdown::startUp()
{
    PanelModel& m = m_model;
    PanelState& s = m.state();
    m_host.placeWindow();
    s.digitCount = 0;
    s.memReadIndex = 1;
    s.memWriteIndex = 1;

    s.autoHideOn = m_settings.readBool(settings_keys::kAutoHide, true);
    s.autoHideDelay = kAutoHideDelayMs;
    m_host.restoreAutoHide(s.autoHideOn);
    m_host.restoreMenus();

    // The first port access of a run: an update strobe with no band lines yet.
    if (onCardLines(m.config()))
        m.link().strobeUpdateBand();
    m_host.loadBandTable();

    // 0 is what an activated empty record leaves: no band, as stored.
    const int n = m_settings.readInt16(settings_keys::kAppNumber, 1, {0, BandTable::kSlots});
    if (BandTable::validSlot(n)) {
        m.activateBand(n);
    } else {
        m.applyStepLimit();
        m.showActivatedOffset();
    }
    // Frequencies are whole hertz in 32 bits everywhere else, and none is below 0 Hz; nothing
    // beyond was saved by us.
    m.setDisplayValue(m_settings.readDouble(settings_keys::kLastFrequency, 1000,
                                            {0, std::numeric_limits<std::int32_t>::max()}));
    m_host.restoreRemote();
    // The panel starts switched off: only PWR and SCAN MEM answer (PanelMode::Off).
}

void StartupShutdown::shutDown()
{
    // Nothing may be due for the card once it is switched off: the sweep, the scan, held keys,
    // the standby blink and a pending power-on load stop first.
    m_model.endRun();
    {
        const SettingsStore::Batch oneSave(m_settings);
        m_host.saveWindowPlace();
        m_settings.writeWhole(settings_keys::kAppNumber, m_model.band().activeBand);
        m_settings.writeDouble(settings_keys::kLastFrequency, m_model.displayValue());
    }
    // Whatever the other windows do as they close comes before the card's last words.
    m_host.closeAndQuit();
    quietChip(ChipSilence::PowerOff, m_model.config(), m_model.link());
    m_model.link().writeControl(kControlCardOff);
    // A card without a power line outlives the run: its output is silenced as in standby too.
    if (!m_model.link().switchesSupply())
        quietChip(ChipSilence::Standby, m_model.config(), m_model.link());
    if (onCardLines(m_model.config()))
        m_model.link().writeData(0);
    m_model.link().close();
}

} // namespace orvane

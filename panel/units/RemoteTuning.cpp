// SPDX-License-Identifier: GPL-3.0-or-later
#include "RemoteTuning.h"

#include "bands/BandTable.h"
#include "panel/model/PanelModel.h"
#include "toolkit/Latin1.h"

#include <QCoreApplication>

namespace orvane {

namespace {

bool holds(std::int32_t start, std::int32_t end, std::int32_t hz)
{
    return hz >= start && hz <= end;
}

} // namespace

std::int32_t RemoteTuning::frequencyHz() const
{
    // The display is the panel's frequency register, on or off: switched off it holds what PWR
    // will load. A half-typed entry, or the blinking limit of a refused one, is not a frequency
    // yet: the card stays on its last load until ENTER.
    if (m_model.switchedOn() && (m_model.state().digitCount > 0 || m_model.blinking()))
        return m_model.lastLoadedHz();
    return m_model.displayHertz();
}

bool RemoteTuning::isSwitchedOn() const
{
    return m_model.switchedOn();
}

void RemoteTuning::switchOn(bool on)
{
    if (on != isSwitchedOn())
        m_handlers.pwrClick();
}

bool RemoteTuning::isBusy() const
{
    // Standby, either memory mode, a scan or a sweep: the panel is in the user's hands.
    return m_model.mode() != PanelMode::Normal;
}

int RemoteTuning::bandHolding(std::int32_t hz) const
{
    for (int n = 1; n <= BandTable::kSlots; ++n) {
        const BandConfig& band = m_model.bands().slot(n);
        if (m_handlers.bandPresent(n) && holds(band.startFreq, band.endFreq, hz))
            return n;
    }
    return 0;
}

RemoteRig::TuneResult RemoteTuning::tune(std::int32_t hz)
{
    if (!isSwitchedOn())
        return TuneResult::SwitchedOff;
    if (isBusy())
        return TuneResult::Busy;
    const ActiveBandRegisters& band = m_model.band();
    if (!holds(band.bandStart, band.bandEnd, hz)) {
        const int other = m_followBand ? bandHolding(hz) : 0;
        // Refused quietly: a client's wrong guess is no reason to make the panel blink.
        if (other == 0)
            return TuneResult::OutOfBand;
        m_handlers.loadBand(other);
        // Its file is read again on the way: it may no longer hold what the table said.
        if (!holds(band.bandStart, band.bandEnd, hz))
            return TuneResult::OutOfBand;
        m_model.notify(
            QCoreApplication::translate("orvane::RemoteTuning",
                                        "Band %1 (%2) loaded: station software tuned to %3 Hz.")
                .arg(other)
                .arg(fromLatin1(band.activeBandName).trimmed())
                .arg(QString::fromStdString(formatGrouped(hz))));
    }
    m_model.state().digitCount = 0;
    // A frequency the synthesizer cannot make is shown on the panel and not reported as done.
    return m_model.tuneTo(hz) ? TuneResult::Accepted : TuneResult::OutOfBand;
}

} // namespace orvane

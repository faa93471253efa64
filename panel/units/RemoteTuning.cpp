// SPDX-License-Identifier: GPL-3.0-or-later
#include "RemoteTuning.h"

#include "bands/BandTable.h"
#include "panel/model/PanelModel.h"
#include "synth/DoTheMath.h"
#include "toolkit/Latin1.h"

#include <QCoreApplication>

namespace orvane {

namespace {

bool holds(std::int32_t start, std::int32_t end, std::int32_t hz)
{
    return hz >= start && hz <= end;
}

QString grouped(std::int32_t hz)
{
    // The display's grouping leaves 0 blank; a client can ask for 0 Hz and is told so.
    return hz == 0 ? QStringLiteral("0") : QString::fromStdString(formatGrouped(hz));
}

// Why a panel in `mode` takes no frequency from a client.
const char* whyNot(PanelMode mode)
{
    switch (mode) {
    case PanelMode::Off:
        return QT_TRANSLATE_NOOP("orvane::RemoteTuning", "the panel is switched off");
    case PanelMode::OffScan:
    case PanelMode::Scan:
        return QT_TRANSLATE_NOOP("orvane::RemoteTuning", "a memory scan is running");
    case PanelMode::Standby:
        return QT_TRANSLATE_NOOP("orvane::RemoteTuning", "the panel is in standby");
    case PanelMode::Sweep: return QT_TRANSLATE_NOOP("orvane::RemoteTuning", "a sweep is running");
    case PanelMode::MemoryRead:
    case PanelMode::MemoryReadScanUsable:
    case PanelMode::MemoryReadAfterScan:
        return QT_TRANSLATE_NOOP("orvane::RemoteTuning", "M>V is pressed");
    case PanelMode::MemoryWrite:
    case PanelMode::MemoryWriteScanUsable:
    case PanelMode::MemoryReadWrite:
    case PanelMode::MemoryReadWriteAfterScan:
    case PanelMode::MemoryReadWriteScanUsable:
        return QT_TRANSLATE_NOOP("orvane::RemoteTuning", "V>M is choosing a memory cell");
    case PanelMode::Normal: break;
    }
    return "";
}

} // namespace

RemoteTuning::RemoteTuning(PanelModel& model, Handlers handlers)
    : m_model(model), m_handlers(std::move(handlers))
{
    // A notice stands while what it says holds: the frequency, the band, the mode and, for one
    // about the entry, the entry. Each change of them comes with one of these.
    const auto review = [this] { this->review(); };
    QObject::connect(&model, &PanelModel::displayValueChanged, &m_watch, review);
    QObject::connect(&model, &PanelModel::loadAttempted, &m_watch, review);
    QObject::connect(&model, &PanelModel::bandNameChanged, &m_watch, review);
    QObject::connect(&model, &PanelModel::modeChanged, &m_watch, review);
}

std::int32_t RemoteTuning::frequencyHz() const
{
    // The display is the panel's frequency register, on or off: switched off it holds what PWR
    // will load. A half-typed entry, or the blinking limit of a refused one, is not a frequency
    // yet: the card stays on its last load until ENTER. Nor is a frequency whose load was
    // refused (the port not reached, a frequency the chip cannot make). A sweep's display shows
    // the start again while the card still holds the end: the card's step is the answer.
    if (m_model.switchedOn() && (m_handlers.entryOpen() || m_model.blinking() ||
                                 !m_model.lastLoad().sent() || m_model.mode() == PanelMode::Sweep))
        return m_model.lastLoadedHz();
    return m_model.displayHertz();
}

bool RemoteTuning::isSwitchedOn() const
{
    return m_model.switchedOn();
}

bool RemoteTuning::switchesSupply() const
{
    return m_model.link().switchesSupply();
}

bool RemoteTuning::switchOn(bool on)
{
    if (on != isSwitchedOn())
        m_handlers.pwrClick();
    return on == isSwitchedOn();
}

bool RemoteTuning::isBusy() const
{
    return m_model.mode() != PanelMode::Normal;
}

int RemoteTuning::bandFor(std::int32_t hz) const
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
    // Everything that may refuse the request is asked before anything changes: a refused one
    // leaves the band, the display, the card's power and every stored byte as they were.
    if (hz > kHighestTunableHz)
        return refuse(TuneResult::OutOfBand, tr("more than %1").arg(grouped(kHighestTunableHz)),
                      tr("the display has nine digits"));
    const PanelMode mode = m_model.mode();
    // Off, the panel takes a frequency as PWR followed by it, when the user allows it, and not
    // after the person at the panel switched it off.
    const bool off = mode == PanelMode::Off;
    if (off ? !m_rules.switchOn : mode != PanelMode::Normal)
        return refuse(isSwitchedOn() ? TuneResult::Busy : TuneResult::SwitchedOff, grouped(hz),
                      tr(whyNot(mode)));
    if (off && m_model.state().switchedOffByPerson)
        return refuse(TuneResult::SwitchedOff, grouped(hz),
                      tr("you switched off; press PWR to let it tune"));
    if (m_handlers.entryOpen()) {
        post(tr("Station software's %1 Hz refused while you type; ENTER or CLR lets it tune")
                 .arg(grouped(hz)),
             true);
        return TuneResult::Busy;
    }
    const ActiveBandRegisters& band = m_model.band();
    int other = 0;
    if (!holds(band.bandStart, band.bandEnd, hz)) {
        // Refused without a blinking display: a client's wrong guess is no error of the user's.
        if (!m_rules.followBand)
            return refuse(TuneResult::OutOfBand, grouped(hz), tr("it is outside the active band"));
        other = bandFor(hz);
        if (other != 0) {
            // Its file is read again on the way: it may no longer hold what the table said.
            m_handlers.rereadBand(other);
            const BandConfig& slot = m_model.bands().slot(other);
            if (!holds(slot.startFreq, slot.endFreq, hz))
                other = 0;
        }
        if (other == 0)
            return refuse(TuneResult::OutOfBand, grouped(hz), tr("no stored band holds it"));
    }
    // The output the band that takes it would make: one the synthesizer cannot make, or a port
    // it cannot be sent on, is refused here, not after the band and the display have moved.
    double vfo = calcVfoFreq(hz, band.bandOffset, band.bandCorrection);
    if (other != 0) {
        const BandConfig& target = m_model.bands().slot(other);
        vfo = calcVfoFreq(hz, target.offsetFreq, target.vfoCorrection);
    }
    if (const LoadRefusal why = refusalFor(vfo, m_model.config(), m_model.link());
        why != LoadRefusal::None) {
        const bool port = why == LoadRefusal::PortOutOfRange;
        return refuse(
            port ? TuneResult::NotSent : TuneResult::OutOfBand, grouped(hz),
            (port ? tr("the card cannot be reached (%1)") : tr("the card cannot make it (%1)"))
                .arg(fromLatin1(describe(why))));
    }
    if (off) {
        m_handlers.pwrClick();
        // Only a card the port cannot reach stays off; the panel has said why.
        if (!isSwitchedOn())
            return TuneResult::NotSent;
    }
    // The band without the load of its start: the frequency asked for is the band's one load.
    if (other != 0)
        m_model.activateBand(other);
    // The new frequency replaces a refused entry's blinking limit.
    m_model.clearRangeError();
    if (m_handlers.powerOnLoadPending()) {
        // The card's settling half second is kept: its power-on load sends this frequency.
        m_model.accept(hz);
    } else if (!m_model.tuneTo(hz)) {
        // The port failed under the load (an adapter unplugged on the way): an input/output
        // error, as a radio's would be, not reported as done. The panel says why.
        const LoadRefusal why = m_model.lastLoad().refusal;
        return why == LoadRefusal::PortOutOfRange || why == LoadRefusal::PortNotWritten
                   ? TuneResult::NotSent
                   : TuneResult::OutOfBand;
    }
    const QString name = fromLatin1(band.activeBandName).trimmed();
    if (off && other != 0)
        post(tr("Switched on by station software: band %1 (%2) loaded at %3 Hz.")
                 .arg(other)
                 .arg(name, grouped(hz)));
    else if (off)
        post(tr("Switched on by station software at %1 Hz.").arg(grouped(hz)));
    else if (other != 0)
        post(tr("Band %1 (%2) loaded: station software tuned to %3 Hz.")
                 .arg(other)
                 .arg(name, grouped(hz)));
    return TuneResult::Accepted;
}

RemoteRig::TuneResult RemoteTuning::refuse(TuneResult result, const QString& asked,
                                           const QString& why)
{
    post(tr("Station software asked for %1 Hz: %2").arg(asked, why));
    return result;
}

RemoteTuning::Facts RemoteTuning::facts(bool withEntry) const
{
    return {m_model.state().vfoRegister, m_model.band().activeBand, m_model.mode(),
            withEntry && m_handlers.entryOpen()};
}

void RemoteTuning::post(const QString& text, bool aboutEntry)
{
    // A client that asks again for what was refused is not announced again.
    if (text == m_notice)
        return;
    m_notice = text;
    m_noticeFacts = facts(aboutEntry);
    m_model.notify(text);
}

void RemoteTuning::review()
{
    if (m_notice.isEmpty() || facts(m_noticeFacts.entryOpen) == m_noticeFacts)
        return;
    m_handlers.withdrawNotice(m_notice);
    m_notice.clear();
}

} // namespace orvane

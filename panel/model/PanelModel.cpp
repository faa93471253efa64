// SPDX-License-Identifier: GPL-3.0-or-later
#include "PanelModel.h"

#include "MemoryCells.h"
#include "StepTable.h"
#include "bands/BandConfig.h"
#include "synth/TuningWord.h"

#include <algorithm>
#include <limits>

namespace orvane {

PanelModel::PanelModel(PortIo& port, std::filesystem::path bandFolder, QObject* parent)
    : QObject(parent), m_bands(std::move(bandFolder)), m_port(port), m_link(m_port, m_config)
{
    m_link.setBeforeUse([this] { emit portClaimed(); });
    m_areas[index(TextArea::StandByBox)].text = tr("Standby");
    m_areas[index(TextArea::SweepBox)].text = tr("Step 1Hz");
    m_areas[index(TextArea::StepBox)].text = tr(" Step 10 Hz");
    for (TextArea blank : {TextArea::OverUnderFlowBox, TextArea::MemoryBox, TextArea::OffsetBox})
        m_areas[index(blank)].text = QStringLiteral(" ");
}

void PanelModel::setDisplayValue(double hertz)
{
    if (hertz == m_displayValue)
        return;
    m_displayValue = hertz;
    emit displayValueChanged(hertz);
}

namespace {

std::int32_t wholeHertz(double hertz)
{
    // The display holds at most nine digits; anything beyond 32 bits is clamped, not undefined.
    const double limit = std::numeric_limits<std::int32_t>::max();
    return toHertz(std::clamp(hertz, -limit - 1, limit)).value_or(0);
}

} // namespace

std::int32_t PanelModel::displayHertz() const
{
    return wholeHertz(m_displayValue);
}

void PanelModel::setAreaText(TextArea which, const QString& text)
{
    AreaState& area = m_areas[index(which)];
    if (area.text == text)
        return;
    area.text = text;
    emit areaChanged(which);
}

void PanelModel::showArea(TextArea which, bool shown)
{
    AreaState& area = m_areas[index(which)];
    if (area.shown == shown)
        return;
    area.shown = shown;
    emit areaChanged(which);
}

void PanelModel::raiseArea(TextArea which)
{
    emit areaRaised(which);
}

bool PanelModel::tune(Send when)
{
    // What runs on the card's timeline stops first, so that this load works from where the card
    // is and is the next one on the port.
    m_link.claim();
    const double vfo = calcVfoFreq(m_displayValue, m_band.bandOffset, m_band.bandCorrection);
    if (when == Send::IfPositive && !(vfo > 0)) {
        m_vfoFreqMHz = vfo;
        return false;
    }
    return learnLoad(m_displayValue, vfo, doTheMath(vfo, m_config, m_link));
}

bool PanelModel::putOut(double outputHz)
{
    m_link.claim();
    m_lastLoad = doTheMath(outputHz / outputScale(m_config) / 1e6, m_config, m_link);
    showRefusal(!m_lastLoad.sent());
    emit loadAttempted(m_lastLoad);
    return m_lastLoad.sent();
}

bool PanelModel::learnLoad(double displayHz, double vfoFreqMHz, const LoadResult& load)
{
    m_vfoFreqMHz = vfoFreqMHz;
    m_lastLoad = load;
    if (m_lastLoad.sent())
        m_lastLoadedHz = wholeHertz(displayHz);
    showRefusal(!m_lastLoad.sent());
    emit loadAttempted(m_lastLoad);
    return m_lastLoad.sent();
}

bool PanelModel::tuneTo(double hertz)
{
    accept(hertz);
    return tune();
}

void PanelModel::accept(double hertz)
{
    setDisplayValue(hertz);
    m_state.vfoRegister = displayHertz();
    setDecPoint();
}

void PanelModel::setStep(int stepIndex)
{
    m_state.stepIndex = stepIndex;
    if (const auto step = tuningStep(stepIndex)) {
        m_state.stepSize = step->size;
        m_state.stepCaption = std::string(step->caption);
        setAreaText(TextArea::StepBox, tr(m_state.stepCaption.c_str()));
    }
}

void PanelModel::applyStepLimit()
{
    m_band.stepLimit = stepLimitFor(m_band.bandEnd);
    if (m_state.stepIndex > m_band.stepLimit - 1) {
        setStep(1);
        emit stepLimitReset();
    }
}

void PanelModel::showMemoryCell(int k)
{
    if (!BandTable::validSlot(m_band.activeBand) || k < 1 || k > kMemoryCells)
        return;
    setAreaText(TextArea::MemoryBox, QString::fromStdString(cellLabel(k)));
    setDisplayValue(m_bands.slot(m_band.activeBand).memCell(k));
}

void PanelModel::storeMemoryCell()
{
    handle(ModeEvent::MemoryWriteEnded);
    setAreaText(TextArea::MemoryBox, {});
    hideArea(TextArea::MemoryBox);
    const int active = m_band.activeBand;
    if (!BandTable::validSlot(active))
        return;
    if (m_state.memWriteIndex < 1 || m_state.memWriteIndex > BandConfig::kMemoryCells)
        return;
    const auto hertz = toHertz(m_displayValue);
    if (!hertz) {
        notify(tr("The frequency does not fit a memory cell; nothing was stored."));
        return;
    }
    const std::string error = m_bands.storeCell(active, m_state.memWriteIndex, *hertz);
    if (!error.empty())
        notify(QString::fromStdString(error));
}

void PanelModel::activateBand(int n)
{
    const BandConfig& slot = m_bands.slot(n);
    // The number stored in the record, not the slot it was read from.
    m_band.activeBand = slot.bandNumber;
    m_band.activeBandName = slot.bandName;
    m_band.bandStart = slot.startFreq;
    m_band.bandEnd = slot.endFreq;
    m_band.bandOffsetOn = slot.offsetOn != 0;
    m_band.bandOffset = slot.offsetFreq;
    m_band.bandCorrection = slot.vfoCorrection;
    emit bandNameChanged();
    m_link.setBand(n); // the filter lines follow the slot
    setSweepRange(m_band.bandStart, m_band.bandEnd);
    applyStepLimit();
    showActivatedOffset();
}

void PanelModel::setSweepRange(std::int32_t start, std::int32_t end)
{
    m_band.sweepStart = start;
    m_band.sweepEnd = end;
    emit sweepRangeChanged();
}

void PanelModel::showActivatedOffset()
{
    setAreaText(TextArea::OffsetBox, tr("Offset %1 Hz")
                                         .arg(QString::fromStdString(activatedOffsetFigure(
                                             m_band.bandOffsetOn, m_band.bandOffset))));
}

void PanelModel::activateEditedBand(const EditedBandActivation& edited)
{
    m_band.activeBand = edited.activeBand;
    m_band.activeBandName = edited.activeBandName.toLatin1().toStdString();
    m_band.bandStart = edited.bandStart;
    m_band.bandEnd = edited.bandEnd;
    m_band.bandOffset = edited.bandOffset;
    m_band.bandCorrection = edited.bandCorrection;
    setAreaText(TextArea::OffsetBox, edited.offsetBoxText);
    setDisplayValue(edited.displayValue);
    setDecPoint();
    tune();
}

bool PanelModel::handle(ModeEvent event)
{
    const ModeState next = nextMode(m_mode, event);
    if (next == m_mode)
        return false;
    const bool changed = next.mode != m_mode.mode;
    m_mode = next;
    if (changed)
        emit modeChanged(next.mode);
    return true;
}

} // namespace orvane

// SPDX-License-Identifier: GPL-3.0-or-later
// The display as the panel's frequency register: the separators beside its digits, the
// out-of-range error, the reason a load was refused and the offset view.

#include "PanelModel.h"
#include "bands/BandConfig.h"
#include "synth/TuningWord.h"
#include "toolkit/Latin1.h"

namespace orvane {

void PanelModel::setDecPoint()
{
    const double v = m_displayValue;
    Separators shown = m_separators;
    if (v >= 0 && v <= 999)
        shown = {false, false};
    else if (v >= 1000 && v <= 999999)
        shown = {true, false};
    else if (v >= 1000000 && v <= 999999999)
        shown = {true, true};
    if (shown == m_separators)
        return;
    m_separators = shown;
    emit separatorsChanged(shown);
}

void PanelModel::hideSeparators()
{
    if (m_separators == Separators{})
        return;
    m_separators = {};
    emit separatorsChanged(m_separators);
}

void PanelModel::showRangeError(std::int32_t limit)
{
    beep();
    hideSeparators();
    setDisplayValue(limit);
    if (!m_blinking)
        emit blinkingChanged(m_blinking = true);
    setAreaText(TextArea::OverUnderFlowBox, tr("Out of Range"));
    showArea(TextArea::OverUnderFlowBox);
    m_refusalShown = false;
    announce(tr("Out of Range"));
}

void PanelModel::clearRangeError()
{
    m_state.overRange = false;
    m_state.underRange = false;
    if (m_blinking)
        emit blinkingChanged(m_blinking = false);
    hideArea(TextArea::OverUnderFlowBox);
    setAreaText(TextArea::OverUnderFlowBox, {});
    m_refusalShown = false;
}

void PanelModel::showRefusal(bool refused)
{
    // A load that cannot be built correctly is not sent, so the chip keeps its last word. The
    // reason goes where the range error would stand, without a box to click away, and goes again
    // with the next load that is sent. An entry error showing there is left alone.
    // A lost port is said once by its backend and by the first load it drops; the loads after
    // that are counted and the number said when the port takes a load again or the run ends,
    // rather than a line for each step of a sweep.
    const bool portLost = refused && m_lastLoad.refusal == LoadRefusal::PortNotWritten;
    if (portLost && m_portLossSaid) {
        ++m_unsentLoads;
        return;
    }
    m_portLossSaid = portLost;
    if (!portLost)
        tellUnsentLoads();
    if (m_state.overRange || m_state.underRange)
        return;
    if (refused) {
        const std::string_view why = describe(m_lastLoad.refusal);
        const QString text = fromLatin1(why);
        setAreaText(TextArea::OverUnderFlowBox, text);
        raiseArea(TextArea::OverUnderFlowBox);
        showArea(TextArea::OverUnderFlowBox);
        notify(tr("Not sent to the synthesizer (%1): it keeps its last frequency.").arg(text));
        m_refusalShown = true;
    } else if (m_refusalShown) {
        hideArea(TextArea::OverUnderFlowBox);
        setAreaText(TextArea::OverUnderFlowBox, {});
        m_refusalShown = false;
    }
}

void PanelModel::tellUnsentLoads()
{
    if (m_unsentLoads == 0)
        return;
    notify(tr("Not sent to the synthesizer while its port could not be reached: %1 more loads.")
               .arg(m_unsentLoads));
    m_unsentLoads = 0;
}

void PanelModel::showOffsetView(bool on)
{
    if (!on) {
        hideArea(TextArea::OffsetBox);
        return;
    }
    const std::int32_t offset = m_band.bandOffset;
    // This view shows the offset's size only; a band activation writes the signed form.
    const std::int64_t size = offset < 0 ? -static_cast<std::int64_t>(offset) : offset;
    setAreaText(TextArea::OffsetBox,
                offset == 0
                    ? tr("Offset = 0 Hz")
                    : tr("Offset = %1 Hz").arg(QString::fromStdString(formatGrouped(size))));
    raiseArea(TextArea::OffsetBox);
    showArea(TextArea::OffsetBox);
}

} // namespace orvane

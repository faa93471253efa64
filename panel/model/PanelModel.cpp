#include "PanelModel.h"

#include "StepTable.h"
#include "synth/TuningWord.h"

#include <algorithm>
#include <limits>

namespace orvane {

PanelModel::PanelModel(PortIo& port, std::filesystem::path bandFolder, QObject* parent)
    : QObject(parent), m_bands(std::move(bandFolder)), m_link(port, m_config)
{
}

void PanelModel::setDisplayValue(double hertz)
{
    if (hertz == m_displayValue)
        return;
    m_displayValue = hertz;
    emit displayValueChanged(hertz);
}

std::int32_t PanelModel::displayHertz() const
{
    // The display holds at most nine digits; anything beyond 32 bits is clamped, not undefined.
    const double limit = std::numeric_limits<std::int32_t>::max();
    return toHertz(std::clamp(m_displayValue, -limit - 1, limit)).value_or(0);
}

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

bool PanelModel::tune(Send when)
{
    m_vfoFreqMHz = calcVfoFreq(m_displayValue, m_band.bandOffset, m_band.bandCorrection);
    if (when == Send::IfPositive && !(m_vfoFreqMHz > 0))
        return false;
    m_lastLoad = doTheMath(m_vfoFreqMHz, m_config, m_link);
    if (m_lastLoad.sent())
        m_lastLoadedHz = displayHertz();
    emit loadAttempted(m_lastLoad);
    return m_lastLoad.sent();
}

bool PanelModel::tuneTo(double hertz)
{
    setDisplayValue(hertz);
    m_state.vfoRegister = displayHertz();
    setDecPoint();
    return tune();
}

void PanelModel::setStep(int stepIndex)
{
    m_state.stepIndex = stepIndex;
    if (const auto step = tuningStep(stepIndex)) {
        m_state.stepSize = step->size;
        m_state.stepCaption = std::string(step->caption);
        emit stepCaptionChanged(QString::fromStdString(m_state.stepCaption));
    }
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

void PanelModel::reportActivity(Activity activity)
{
    emit userActivity(activity);
}

} // namespace orvane

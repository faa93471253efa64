#include "RemoteTuning.h"

#include "panel/model/PanelModel.h"

namespace orvane {

std::int32_t RemoteTuning::lastLoadHz() const
{
    return m_model.lastLoadedHz();
}

bool RemoteTuning::isSwitchedOn() const
{
    return m_model.switchedOn();
}

bool RemoteTuning::isBusy() const
{
    // Standby, either memory mode, a scan or a sweep: the panel is in the user's hands.
    return m_model.mode() != PanelMode::Normal;
}

RemoteRig::TuneResult RemoteTuning::tuneAsEntered(std::int32_t hz)
{
    if (!isSwitchedOn() || isBusy())
        return TuneResult::Busy;
    const ActiveBandRegisters& band = m_model.band();
    // Refused quietly: a client's wrong guess is no reason to make the panel blink.
    if (hz > band.bandEnd || hz < band.bandStart)
        return TuneResult::OutOfBand;
    m_model.state().digitCount = 0;
    // A frequency the synthesizer cannot make is shown on the panel and not reported as done.
    return m_model.tuneTo(hz) ? TuneResult::Accepted : TuneResult::OutOfBand;
}

} // namespace orvane

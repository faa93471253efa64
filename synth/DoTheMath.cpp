// SPDX-License-Identifier: GPL-3.0-or-later
#include "DoTheMath.h"

namespace orvane {

LoadRefusal refusalFor(double vfoFreqMHz, const SynthConfig& config, const PortLink& link)
{
    const double word = tuningWord(vfoFreqMHz, config.outputMultiplier, config.refClockMHz);
    const LoadRefusal refusal = refusalFor(vfoFreqMHz, word, config.refClockMHz);
    if (refusal == LoadRefusal::None && !link.addressable())
        return LoadRefusal::PortOutOfRange;
    return refusal;
}

LoadResult doTheMath(double vfoFreqMHz, const SynthConfig& config, PortLink& link)
{
    LoadResult result;
    result.tuningWord = tuningWord(vfoFreqMHz, config.outputMultiplier, config.refClockMHz);
    result.refusal = refusalFor(vfoFreqMHz, config, link);
    if (!result.sent())
        return result;

    result.serialLoadWord = serialLoadWord(result.tuningWord, config.controlPrefix);
    link.strobeUpdateBand();
    link.shiftWord(splitLoadCells(result.serialLoadWord));
    // A port lost on the way (an adapter unplugged, a module unloaded) drops the rest.
    if (!link.wentOut())
        result.refusal = LoadRefusal::PortNotWritten;
    return result;
}

LoadResult updateVfo(double displayHz, std::int32_t bandOffset, std::int32_t bandCorrection,
                     const SynthConfig& config, PortLink& link)
{
    return doTheMath(calcVfoFreq(displayHz, bandOffset, bandCorrection), config, link);
}

} // namespace orvane

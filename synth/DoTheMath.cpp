// SPDX-License-Identifier: GPL-3.0-or-later
#include "DoTheMath.h"

#include "ReferenceCalibration.h"

namespace orvane {

LoadRefusal refusalFor(double vfoFreqMHz, const SynthConfig& config, const PortLink& link)
{
    const double clock = tuningClockMHz(config);
    const double word = tuningWord(vfoFreqMHz, config.outputMultiplier, clock);
    const LoadRefusal refusal = refusalFor(vfoFreqMHz, word, clock);
    if (refusal == LoadRefusal::None && !link.addressable())
        return LoadRefusal::PortOutOfRange;
    return refusal;
}

LoadResult doTheMath(double vfoFreqMHz, const SynthConfig& config, PortLink& link)
{
    LoadResult result;
    // A measured reference replaces the nominal clock here and nowhere else: the display,
    // the memories and station software keep their hertz, only the word the chip gets changes.
    result.tuningWord = tuningWord(vfoFreqMHz, config.outputMultiplier, tuningClockMHz(config));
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

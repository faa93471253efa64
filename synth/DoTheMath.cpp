// SPDX-License-Identifier: GPL-3.0-or-later
#include "DoTheMath.h"

#include "ReferenceCalibration.h"

namespace orvane {

LoadResult doTheMath(double vfoFreqMHz, const SynthConfig& config, PortLink& link)
{
    LoadResult result;
    // A measured reference replaces the nominal clock here and nowhere else: the display,
    // the memories and station software keep their hertz, only the word the chip gets changes.
    const double clock = tuningClockMHz(config);
    result.tuningWord = tuningWord(vfoFreqMHz, config.outputMultiplier, clock);
    result.refusal = refusalFor(vfoFreqMHz, result.tuningWord, clock);
    if (result.refusal == LoadRefusal::None && !link.addressable())
        result.refusal = LoadRefusal::PortOutOfRange;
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

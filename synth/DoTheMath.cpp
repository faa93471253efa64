// SPDX-License-Identifier: GPL-3.0-or-later
#include "DoTheMath.h"

#include "ReferenceCalibration.h"
#include "chips/Ad983x.h"

#include <cmath>

namespace orvane {

namespace {

short multiplierOf(const SynthConfig& config, const ChipSpec& chip)
{
    return chip.outputMultiplier ? config.outputMultiplier : short{1};
}

// A chip whose range is a share of its clock (AD9833, AD9834): what it cannot make is refused
// rather than sent as an alias of itself.
LoadRefusal rangeRefusal(double vfoFreqMHz, const SynthConfig& config, const ChipSpec& chip)
{
    const double clock = tuningClockMHz(config);
    if (!(clock > 0.0) || std::isinf(clock))
        return LoadRefusal::ClockNotPositive;
    if (!(vfoFreqMHz >= 0.0))
        return LoadRefusal::NegativeFrequency;
    const double outputMHz = multiplierOf(config, chip) * vfoFreqMHz;
    if (outputMHz * 1e6 < chip.lowestOutputHz)
        return LoadRefusal::BelowChipRange;
    if (!(outputMHz < clock * chip.highestClockShare))
        return LoadRefusal::AboveChipRange;
    return LoadRefusal::None;
}

LoadRefusal chipRefusal(double vfoFreqMHz, const SynthConfig& config, const ChipSpec& chip)
{
    switch (chip.wire) {
    case ChipWire::LoadWord40: {
        const double clock = tuningClockMHz(config);
        return refusalFor(vfoFreqMHz, tuningWord(vfoFreqMHz, config.outputMultiplier, clock),
                          clock);
    }
    case ChipWire::Frames16: return rangeRefusal(vfoFreqMHz, config, chip);
    }
    return LoadRefusal::None;
}

template <std::size_t N>
void shiftFrames(PortLink& link, const std::array<std::uint16_t, N>& frames)
{
    for (std::uint16_t frame : frames)
        link.shiftFrame(frame);
}

} // namespace

LoadRefusal refusalFor(double vfoFreqMHz, const SynthConfig& config, const PortLink& link)
{
    const LoadRefusal refusal = chipRefusal(vfoFreqMHz, config, chipSpec(chipOf(config)));
    if (refusal == LoadRefusal::None && !link.addressable())
        return LoadRefusal::PortOutOfRange;
    return refusal;
}

LoadResult doTheMath(double vfoFreqMHz, const SynthConfig& config, PortLink& link)
{
    const ChipSpec& chip = chipSpec(chipOf(config));
    LoadResult result;
    result.refusal = refusalFor(vfoFreqMHz, config, link);
    // A measured reference replaces the nominal clock here and nowhere else: the display,
    // the memories and station software keep their hertz, only the word the chip gets changes.
    const double clock = tuningClockMHz(config);
    switch (chip.wire) {
    case ChipWire::LoadWord40:
        result.tuningWord = tuningWord(vfoFreqMHz, config.outputMultiplier, clock);
        if (!result.sent())
            return result;
        result.serialLoadWord = serialLoadWord(result.tuningWord, config.controlPrefix);
        link.strobeUpdateBand();
        link.shiftWord(splitLoadCells(result.serialLoadWord));
        break;
    case ChipWire::Frames16: {
        if (!result.sent())
            return result;
        const std::uint32_t word =
            ad983x::tuningWord(multiplierOf(config, chip) * vfoFreqMHz, clock);
        const auto frames = ad983x::loadFrames(word);
        result.tuningWord = word;
        result.serialLoadWord = ad983x::frameText(frames);
        shiftFrames(link, frames);
        break;
    }
    }
    // A port lost on the way (an adapter unplugged, a module unloaded) drops the rest.
    if (!link.wentOut())
        result.refusal = LoadRefusal::PortNotWritten;
    return result;
}

void quietChip(ChipSilence when, const SynthConfig& config, PortLink& link)
{
    switch (chipSpec(chipOf(config)).quiet) {
    case ChipQuiet::ZeroWord:
        if (when != ChipSilence::PowerOff)
            link.loadZeroWord();
        break;
    case ChipQuiet::ResetAndSleep:
        if (when == ChipSilence::PowerOn)
            shiftFrames(link, ad983x::resetFrames());
        else
            shiftFrames(link, ad983x::sleepFrames());
        break;
    }
}

LoadResult updateVfo(double displayHz, std::int32_t bandOffset, std::int32_t bandCorrection,
                     const SynthConfig& config, PortLink& link)
{
    return doTheMath(calcVfoFreq(displayHz, bandOffset, bandCorrection), config, link);
}

} // namespace orvane

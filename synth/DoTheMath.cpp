// SPDX-License-Identifier: GPL-3.0-or-later
#include "DoTheMath.h"

#include "ReferenceCalibration.h"
#include "chips/Ad983x.h"
#include "synth/si5351/Si5351Link.h"

#include <cmath>

namespace orvane {

namespace {

// A chip whose range is a share of its clock (AD9833, AD9834): what it cannot make is refused
// rather than sent as an alias of itself.
LoadRefusal rangeRefusal(double vfoFreqMHz, const SynthConfig& config, const ChipSpec& chip)
{
    const double clock = tuningClockMHz(config);
    if (!(clock > 0.0) || std::isinf(clock))
        return LoadRefusal::ClockNotPositive;
    if (!(vfoFreqMHz >= 0.0))
        return LoadRefusal::NegativeFrequency;
    const double outputMHz = outputScale(config) * vfoFreqMHz;
    if (outputMHz * 1e6 < chip.lowestOutputHz)
        return LoadRefusal::BelowChipRange;
    if (!(outputMHz < clock * chip.highestClockShare))
        return LoadRefusal::AboveChipRange;
    return LoadRefusal::None;
}

std::int64_t milliHertz(double mhz)
{
    return std::llround(mhz * 1e9);
}

// The Si5351A: from 8 kHz to 160 MHz, from a crystal its PLL can multiply into range.
LoadRefusal si5351Refusal(double vfoFreqMHz, const SynthConfig& config)
{
    const double clock = tuningClockMHz(config);
    if (!(clock > 0.0) || std::isinf(clock))
        return LoadRefusal::ClockNotPositive;
    if (!(vfoFreqMHz >= 0.0))
        return LoadRefusal::NegativeFrequency;
    if (vfoFreqMHz * 1e9 < static_cast<double>(si5351::kLowestMilliHz))
        return LoadRefusal::BelowChipRange;
    if (vfoFreqMHz * 1e9 > static_cast<double>(si5351::kHighestMilliHz))
        return LoadRefusal::AboveChipRange;
    if (!si5351::Si5351Link::canMake(milliHertz(vfoFreqMHz), milliHertz(clock)))
        return LoadRefusal::CrystalOutOfRange;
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
    case ChipWire::I2c: return si5351Refusal(vfoFreqMHz, config);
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

short outputScale(const SynthConfig& config)
{
    return chipSpec(chipOf(config)).outputMultiplier ? config.outputMultiplier : short{1};
}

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
        const std::uint32_t word = ad983x::tuningWord(outputScale(config) * vfoFreqMHz, clock);
        const auto frames = ad983x::loadFrames(word);
        result.tuningWord = word;
        result.serialLoadWord = ad983x::frameText(frames);
        shiftFrames(link, frames);
        break;
    }
    case ChipWire::I2c:
        if (!result.sent())
            return result;
        link.tuneSi5351(milliHertz(vfoFreqMHz), milliHertz(clock));
        break;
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
    case ChipQuiet::OutputOff: link.switchSi5351(false); break;
    }
}

LoadResult updateVfo(double displayHz, std::int32_t bandOffset, std::int32_t bandCorrection,
                     const SynthConfig& config, PortLink& link)
{
    return doTheMath(calcVfoFreq(displayHz, bandOffset, bandCorrection), config, link);
}

} // namespace orvane

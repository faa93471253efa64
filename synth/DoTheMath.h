// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PortLink.h"
#include "SynthConfig.h"
#include "TuningWord.h"

#include <string>

namespace orvane {

// What one frequency load computed and whether it went out.
struct LoadResult {
    LoadRefusal refusal = LoadRefusal::None;
    double tuningWord = 0; // the whole number shown in the tuning-word box
    std::string serialLoadWord;
    bool sent() const { return refusal == LoadRefusal::None; }
};

// What the Output Mode's X2/X4 multiply the chip's output by: 1 for a chip they do not apply to.
short outputScale(const SynthConfig& config);

// Why a load of `vfoFreqMHz` would not go out on `link` with `config` (the chip cannot make it,
// or the port cannot be addressed), or None. Asked before anything is changed for a request
// that may be refused, so that a refused one leaves everything as it was.
LoadRefusal refusalFor(double vfoFreqMHz, const SynthConfig& config, const PortLink& link);

// The tuning word and serial load word for `vfoFreqMHz` on the chip the configuration names,
// then the load. The AD9850/AD9851: 124 writes, an update pulse on the band lines, the 40 bits
// W0 first, and the update pulse that makes the chip take the word. The AD9833/AD9834: three
// frames, the control word and FREQ0's two halves (the load word shows the frames). A load that
// cannot be built correctly sends nothing, so the chip keeps its last word.
LoadResult doTheMath(double vfoFreqMHz, const SynthConfig& config, PortLink& link);

// When the chip's output must stop while its supply may stay on.
enum class ChipSilence {
    PowerOn,  // the supply has just come on: the chip starts from a known, silent state
    Standby,  // STBY: no output until the next load
    PowerOff, // the supply is about to go off
};

// What the chip gets at each of those: the AD9850/AD9851 an all-zero word at power-on and
// standby (nothing at power-off, the supply takes it); the AD9833/AD9834 a reset with B28 set
// at power-on, and reset with clock and DAC asleep at standby and power-off; the Si5351A CLK0
// switched off at all three, and on again by the next load.
void quietChip(ChipSilence when, const SynthConfig& config, PortLink& link);

// calcVfoFreq, then doTheMath.
LoadResult updateVfo(double displayHz, std::int32_t bandOffset, std::int32_t bandCorrection,
                     const SynthConfig& config, PortLink& link);

} // namespace orvane

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace orvane {

// The synthesizer chips the card can carry. What the program knows of each is in
// synth/chips/ChipTable; a simulated card needs only to know which one it carries.
enum class ChipKind { AD9850, AD9851, AD9833, AD9834, Si5351A };

// Whether the chip takes 16-bit frames on the card's lines (FQ_UD as FSYNC, W_CLK as SCLK)
// rather than the 40-bit serial load word.
constexpr bool takesFrames(ChipKind chip)
{
    return chip == ChipKind::AD9833 || chip == ChipKind::AD9834;
}

} // namespace orvane

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MemoryKeys.h"

namespace orvane {

class PanelModel;

// The memory keys. M>V browses the active band's twenty cells with UP and DN, the synthesizer
// following the cell shown, and ENTER takes the cell as the new VFO frequency; releasing M>V
// without ENTER returns to the frequency from before. V>M keeps the displayed frequency, UP and
// DN choose the cell that is to hold it, ENTER stores it (and the band file), CLR abandons.
class MemoryUnit final : public MemoryKeys {
public:
    explicit MemoryUnit(PanelModel& model) : m_model(model) {}

    // M>V pressed or released by the user.
    void memoryClick(bool pressed);
    // V>M.
    void mwClick();

    void commit() override;
    void store() override;
    void abortWrite() override;
    void stepReadIndex(bool up) override;
    void stepWriteIndex(bool up) override;

private:
    void releaseSteps();
    // Sends the displayed frequency unless it comes to nothing (an empty cell with no offset).
    void sendIfPositive();

    PanelModel& m_model;
};

} // namespace orvane

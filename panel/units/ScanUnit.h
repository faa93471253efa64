// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

namespace orvane {

class Clock;
class PanelModel;
class Timer;

// SCAN MEM: steps through the active band's memory cells, tuning to each occupied one for the
// dwell time chosen in the Program menu and passing over the empty ones, until SCAN is released.
class ScanUnit {
public:
    // A band with no occupied cell is looked at again as often as a pass over its twenty empty
    // cells one millisecond apart would come round, so a band change shows up at once.
    static constexpr int kEmptyBandRecheckMs = 20;

    ScanUnit(PanelModel& model, Clock& clock);
    ~ScanUnit();

    // SCAN pressed or released by the user.
    void scanClick(bool pressed);
    // One scan step: the next occupied cell is shown and sent, and stays for the dwell time.
    void scanNextCell();
    bool stepPending() const;

private:
    PanelModel& m_model;
    std::unique_ptr<Timer> m_nextCell; // Timer6
};

} // namespace orvane

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TimelineSeries.h"
#include "panel/model/MemoryCells.h"

#include <array>
#include <cstdint>

namespace orvane {

class Clock;
class PanelModel;

// SCAN MEM: steps through the active band's memory cells, tuning to each occupied one for the
// dwell time chosen in the Program menu and passing over the empty ones, until SCAN is released.
// The first cell is tuned at the press; the steps after it run on the card's timeline, so that a
// busy window delays none of them.
class ScanUnit {
public:
    // A band with no occupied cell is looked at again as often as a pass over its twenty empty
    // cells one millisecond apart would come round, so a band change shows up at once.
    static constexpr int kEmptyBandRecheckMs = 20;

    ScanUnit(PanelModel& model, Clock& clock, CardTimeline& timeline);

    // SCAN pressed or released by the user.
    void scanClick(bool pressed);
    // A dwell item chosen (or the stored dwell restored): a running scan keeps the cell it shows
    // for the dwell it began with, and the next cell for the new one.
    void setDwell(int milliseconds);
    bool stepPending() const;

private:
    // The scan's steps: from the cell last shown to the next occupied one, which stays for the
    // dwell time. Empty cells are passed over within the step, so they cost no time.
    class Cells final : public TimelineSource {
    public:
        std::array<std::int32_t, kMemoryCells> cells{};
        bool haveBand = false;
        int dwellMs = 0;
        int index = 0; // the cell last looked at; 0 before the first
        void startFrom(double display) override { m_display = display; }
        TimelineMove step() override;
        std::optional<TimePoint> nextDue(TimePoint now) override;

    private:
        double m_display = 0;
        bool m_found = false;
    };

    // The first step, at the press.
    void firstCell();
    // The cell a step stopped on, if any, on the display and in MemoryBox.
    void show(int cell);
    void sayStandingStill();
    void takeCells();

    PanelModel& m_model;
    Clock& m_clock;
    Cells m_cells;
    TimelineSeries m_series;
};

} // namespace orvane

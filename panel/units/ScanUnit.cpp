// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScanUnit.h"

#include "panel/model/PanelModel.h"
#include "toolkit/Timer.h"

#include <QCoreApplication>

namespace orvane {

ScanUnit::ScanUnit(PanelModel& model, Clock& clock, CardTimeline& timeline)
    : m_model(model), m_clock(clock), m_series(model, clock, timeline, m_cells)
{
    m_series.onShow = [this](const SeriesProgress& progress) {
        show(progress.cell);
        if (!progress.stepping)
            sayStandingStill();
    };
    m_series.onRefresh = [this] { takeCells(); };
    QObject::connect(&model, &PanelModel::modeChanged, &model, [this](PanelMode mode) {
        if (!isScanning(mode))
            m_series.stop();
    });
    QObject::connect(&model, &PanelModel::runEnding, &model, [this] { m_series.stop(); });
}

void ScanUnit::scanClick(bool pressed)
{
    PanelModel& m = m_model;
    if (pressed) {
        m.handle(ModeEvent::ScanPressed);
        m.state().vfoRegister = m.displayHertz();
        firstCell();
        m.reportActivity(PanelModel::Activity::Began);
        m.announce(QCoreApplication::translate("orvane::ScanUnit", "Scanning memory"));
        return;
    }
    // A scan may run with the panel switched off; the keys of a dark panel stay dead then, and
    // only PWR comes back.
    m.handle(ModeEvent::ScanReleased);
    m_series.stop();
    // The scan stops on the cell shown; CLR returns to the frequency from before the scan.
    m.tune(PanelModel::Send::IfPositive);
    m.setDecPoint();
    m.hideArea(TextArea::MemoryBox);
    m.reportActivity(PanelModel::Activity::Ended);
    m.announce(QCoreApplication::translate("orvane::ScanUnit", "Scan stopped"));
}

void ScanUnit::firstCell()
{
    PanelModel& m = m_model;
    takeCells();
    m_cells.index = 0; // the first step looks at cell 1
    m_cells.startFrom(m.displayValue());
    const TimelineMove move = m_cells.step();
    show(move.cell);
    if (move.send)
        m.tune(PanelModel::Send::IfPositive);
    const auto due = m_cells.nextDue(m_clock.now());
    if (!due) {
        sayStandingStill();
        return;
    }
    m_series.start(*due);
}

void ScanUnit::show(int cell)
{
    if (cell == 0)
        return; // no occupied cell: nothing changes until the band has one
    PanelModel& m = m_model;
    m.state().memReadIndex = cell;
    // Without a valid band there is no cell to show: the display keeps its value and is sent
    // again, once a dwell.
    m.showMemoryCell(cell);
    m.raiseArea(TextArea::MemoryBox);
    m.showArea(TextArea::MemoryBox);
    m.setDecPoint();
}

void ScanUnit::sayStandingStill()
{
    // A dwell of no time runs nothing: the scan stays on this cell, and says why.
    m_model.notify(QCoreApplication::translate(
        "orvane::ScanUnit", "Scan stands still: dwell time 0 ms. Choose one in Program > "
                            "Memory Scan Dwell Time."));
}

void ScanUnit::takeCells()
{
    const PanelModel& m = m_model;
    const int active = m.band().activeBand;
    m_cells.haveBand = BandTable::validSlot(active);
    for (int k = 1; k <= kMemoryCells; ++k)
        m_cells.cells[static_cast<std::size_t>(k - 1)] =
            m_cells.haveBand ? m.bands().slot(active).memCell(k) : 0;
    m_cells.dwellMs = m.state().dwellTime;
}

void ScanUnit::setDwell(int milliseconds)
{
    m_model.state().dwellTime = milliseconds;
    m_series.refresh();
}

bool ScanUnit::stepPending() const
{
    return m_series.pending();
}

TimelineMove ScanUnit::Cells::step()
{
    m_found = false;
    for (int examined = 0; examined < kMemoryCells && !m_found; ++examined) {
        index = cellAbove(index);
        m_found = !haveBand || cells[static_cast<std::size_t>(index - 1)] != 0;
    }
    if (!m_found)
        return {std::nullopt, m_display, 0};
    if (haveBand)
        m_display = cells[static_cast<std::size_t>(index - 1)];
    return {m_display, m_display, index, true};
}

std::optional<ScanUnit::Cells::TimePoint> ScanUnit::Cells::nextDue(TimePoint now)
{
    if (!m_found)
        return now + std::chrono::milliseconds(kEmptyBandRecheckMs);
    if (dwellMs <= 0)
        return std::nullopt;
    return now + std::chrono::milliseconds(dwellMs);
}

} // namespace orvane

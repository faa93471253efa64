// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScanUnit.h"

#include "panel/model/MemoryCells.h"
#include "panel/model/PanelModel.h"
#include "toolkit/Timer.h"

#include <QCoreApplication>

namespace orvane {

ScanUnit::ScanUnit(PanelModel& model, Clock& clock)
    : m_model(model), m_nextCell(clock.createTimer())
{
    m_nextCell->onTick = [this] {
        m_nextCell->stop();
        scanNextCell();
    };
    QObject::connect(&model, &PanelModel::modeChanged, &model, [this](PanelMode mode) {
        if (!isScanning(mode))
            m_nextCell->stop();
    });
    QObject::connect(&model, &PanelModel::runEnding, &model, [this] { m_nextCell->stop(); });
}

ScanUnit::~ScanUnit() = default;

void ScanUnit::scanClick(bool pressed)
{
    PanelModel& m = m_model;
    if (pressed) {
        m.handle(ModeEvent::ScanPressed);
        m.state().vfoRegister = m.displayHertz();
        m.state().memReadIndex = 0; // the first step looks at cell 1
        scanNextCell();
        m.reportActivity(PanelModel::Activity::Began);
        m.announce(QCoreApplication::translate("orvane::ScanUnit", "Scanning memory"));
        return;
    }
    // A scan may run with the panel switched off; the keys of a dark panel stay dead then, and
    // only PWR comes back.
    m.handle(ModeEvent::ScanReleased);
    m_nextCell->stop();
    // The scan stops on the cell shown; CLR returns to the frequency from before the scan.
    m.tune(PanelModel::Send::IfPositive);
    m.setDecPoint();
    m.hideArea(TextArea::MemoryBox);
    m.reportActivity(PanelModel::Activity::Ended);
    m.announce(QCoreApplication::translate("orvane::ScanUnit", "Scan stopped"));
}

void ScanUnit::scanNextCell()
{
    PanelModel& m = m_model;
    PanelState& s = m.state();
    const bool haveBand = BandTable::validSlot(m.band().activeBand);
    // Empty cells are passed over within this one step, so they cost no time.
    bool found = false;
    for (int examined = 0; examined < kMemoryCells && !found; ++examined) {
        s.memReadIndex = cellAbove(s.memReadIndex);
        found = !haveBand || m.bands().slot(m.band().activeBand).memCell(s.memReadIndex) != 0;
    }
    if (!found) {
        m_nextCell->start(kEmptyBandRecheckMs);
        return;
    }
    // Without a valid band there is no cell to show: the display keeps its value and is sent
    // again, once a dwell.
    m.showMemoryCell(s.memReadIndex);
    m.raiseArea(TextArea::MemoryBox);
    m.showArea(TextArea::MemoryBox);
    m.tune(PanelModel::Send::IfPositive);
    m.setDecPoint();
    // A dwell of no time runs nothing: the scan stays on this cell, and says why.
    if (s.dwellTime <= 0) {
        m.notify(QCoreApplication::translate(
            "orvane::ScanUnit", "Scan stands still: dwell time 0 ms. Choose one in Program > "
                                "Memory Scan Dwell Time."));
        return;
    }
    m_nextCell->start(s.dwellTime);
}

bool ScanUnit::stepPending() const
{
    return m_nextCell->isEnabled();
}

} // namespace orvane

#include "ScanUnit.h"

#include "DisplayControl.h"
#include "FrontPanel.h"
#include "MemoryUnit.h"
#include "panel/model/MemoryCells.h"
#include "panel/toolkit/PushKey.h"
#include "panel/toolkit/Timer.h"

#include <QLabel>

#include <algorithm>

namespace orvane {

ScanUnit::ScanUnit(FrontPanel& panel) : m_panel(panel), m_nextCell(panel.clock.createTimer())
{
    m_nextCell->onTick = [this] {
        m_nextCell->stop();
        scanNextCell();
    };
    QObject::connect(&panel.model(), &PanelModel::modeChanged, &panel, [this](PanelMode mode) {
        if (!isScanning(mode))
            m_nextCell->stop();
    });
}

ScanUnit::~ScanUnit() = default;

ChoiceMenu::Choices ScanUnit::dwellChoices()
{
    return {
        {"mnuScan1sec", "&1 Sec.", 1000}, {"mnuScan2sec", "&2 Sec.", 2000},
        {"mnuScan3sec", "&3 Sec.", 3000}, {"mnuScan4sec", "&4 Sec.", 4000},
        {"mnuScan5sec", "&5 Sec.", 5000}, {"mnuScan6sec", "&6 Sec.", 6000},
        {"mnuScan7sec", "&7 Sec.", 7000}, {"mnuScan8sec", "&8 Sec.", 8000},
        {"mnuScan9sec", "&9 Sec.", 9000}, {"mnuScan10sec", "&10 Sec.", 10000},
    };
}

void ScanUnit::scanClick(bool pressed)
{
    FrontPanel& p = m_panel;
    PanelModel& m = p.model();
    if (pressed) {
        m.handle(ModeEvent::ScanPressed);
        m.state().vfoRegister = m.displayHertz();
        m.state().memReadIndex = 0; // the first step looks at cell 1
        scanNextCell();
        m.reportActivity(PanelModel::Activity::Began);
        p.glintar1->announce(QStringLiteral("Scanning memory"));
        return;
    }
    // A scan may run with the panel switched off; the keys of a dark panel stay dead then, and
    // only PWR comes back.
    m.handle(ModeEvent::ScanReleased);
    m_nextCell->stop();
    // The scan stops on the cell shown; CLR returns to the frequency from before the scan.
    m.tune(PanelModel::Send::IfPositive);
    m.setDecPoint();
    p.memoryBox->hide();
    m.reportActivity(PanelModel::Activity::Ended);
    p.glintar1->announce(QStringLiteral("Scan stopped"));
}

void ScanUnit::scanNextCell()
{
    FrontPanel& p = m_panel;
    PanelModel& m = p.model();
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
    p.memory->showMemoryCell(s.memReadIndex);
    FrontPanel::bringToFront(p.memoryBox);
    p.memoryBox->show();
    m.tune(PanelModel::Send::IfPositive);
    m.setDecPoint();
    m_nextCell->start(std::max(s.dwellTime, 1)); // a hand-edited dwell of 0 would stall the scan
}

bool ScanUnit::stepPending() const
{
    return m_nextCell->isEnabled();
}

} // namespace orvane

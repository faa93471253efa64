// SPDX-License-Identifier: GPL-3.0-or-later
#include "PanelMode.h"

namespace orvane {

namespace {

// A standby, scan or sweep that ends gives back every key it took, SCAN MEM included, also
// to a V>M that had taken SCAN MEM away when it began.
PanelMode resumed(PanelMode mode)
{
    switch (mode) {
    case PanelMode::MemoryWrite: return PanelMode::MemoryWriteScanUsable;
    case PanelMode::MemoryReadWriteAfterScan: return PanelMode::MemoryReadWriteScanUsable;
    default: return mode;
    }
}

// A scan's release gives back what its press took, M>V's keys too: with M>V still pressed,
// every control answers.
PanelMode resumedAfterScan(PanelMode mode)
{
    return mode == PanelMode::MemoryReadScanUsable ? PanelMode::MemoryReadAfterScan : resumed(mode);
}

// The keys M>V took that the mode has given back since: digits, CLR, STBY and SWP.
bool givenBackAfterScan(PanelMode mode)
{
    return mode == PanelMode::MemoryReadAfterScan || mode == PanelMode::MemoryReadWriteAfterScan ||
           mode == PanelMode::MemoryReadWriteScanUsable;
}

ModeState enter(PanelMode mode, PanelMode from)
{
    return {mode, from};
}

} // namespace

ModeState nextMode(ModeState state, ModeEvent event)
{
    using M = PanelMode;
    const M mode = state.mode;
    const auto usable = [mode](Control control) { return isEnabled(mode, control); };
    switch (event) {
    case ModeEvent::PowerOn: return mode == M::Off ? enter(M::Normal, M::Normal) : state;
    case ModeEvent::PowerOff:
        // Power-off ends every mode, a V>M still choosing its cell included. PWR itself is taken
        // away while scanning and sweeping; the sequence run from code still ends them.
        return isSwitchedOn(mode) ? enter(M::Off, M::Off) : state;
    case ModeEvent::StandbyPressed:
        return usable(Control::StandbyButton) && isSwitchedOn(mode) ? enter(M::Standby, mode)
                                                                    : state;
    case ModeEvent::StandbyReleased:
        return mode == M::Standby ? enter(resumed(state.resume), M::Normal) : state;
    case ModeEvent::MemoryReadPressed:
        if (!usable(Control::MemoryButton) || isMemoryRead(mode))
            return state;
        return enter(isMemoryWrite(mode) ? M::MemoryReadWrite : M::MemoryRead, M::Normal);
    case ModeEvent::MemoryReadReleased:
        if (isMemoryRead(mode) && isMemoryWrite(mode))
            return enter(M::MemoryWriteScanUsable, M::Normal);
        return isMemoryRead(mode) ? enter(M::Normal, M::Normal) : state;
    case ModeEvent::MemoryWriteBegun:
        if (!usable(Control::MWButton))
            return state;
        if (givenBackAfterScan(mode))
            return enter(M::MemoryReadWriteAfterScan, M::Normal);
        return enter(isMemoryRead(mode) ? M::MemoryReadWrite : M::MemoryWrite, M::Normal);
    case ModeEvent::MemoryWriteEnded:
        if (mode == M::MemoryReadWrite)
            return enter(M::MemoryReadScanUsable, M::Normal);
        if (givenBackAfterScan(mode) && isMemoryWrite(mode))
            return enter(M::MemoryReadAfterScan, M::Normal);
        return isMemoryWrite(mode) ? enter(M::Normal, M::Normal) : state;
    case ModeEvent::ScanPressed:
        if (mode == M::Off)
            return enter(M::OffScan, M::Off);
        return usable(Control::ScanButton) && !isScanning(mode) ? enter(M::Scan, mode) : state;
    case ModeEvent::ScanReleased:
        if (mode == M::OffScan)
            return enter(M::Off, M::Off);
        return mode == M::Scan ? enter(resumedAfterScan(state.resume), M::Normal) : state;
    case ModeEvent::SweepPressed:
        return usable(Control::SweepButton) && mode != M::Sweep ? enter(M::Sweep, mode) : state;
    case ModeEvent::SweepReleased:
        return mode == M::Sweep ? enter(resumed(state.resume), M::Normal) : state;
    }
    return state;
}

} // namespace orvane

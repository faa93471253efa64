// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>

namespace orvane {

// The panel's one mode. Each mode says on its own which controls answer and which latching keys
// show pressed (kModeFaces below), so no handler keeps a list of keys to switch on and off.
enum class PanelMode {
    Off,        // switched off: PWR answers, and SCAN MEM, which a power-off leaves usable
    OffScan,    // a scan started while switched off
    Normal,     // switched on, no mode running
    Standby,    // STBY pressed
    MemoryRead, // M>V pressed
    MemoryReadScanUsable,  // M>V still pressed after a V>M begun inside it ended
    MemoryWrite,           // V>M choosing its cell
    MemoryWriteScanUsable, // V>M still choosing after another mode over it ended
    MemoryReadWrite,       // V>M begun while M>V is pressed
    // A scan's release gives back every control its press took, M>V's included:
    MemoryReadAfterScan,       // M>V still pressed after a scan over it ended
    MemoryReadWriteAfterScan,  // V>M begun there
    MemoryReadWriteScanUsable, // that V>M still choosing after another mode over it ended
    Scan,                      // SCAN MEM pressed while switched on
    Sweep,                     // SWP pressed
};
inline constexpr std::size_t kPanelModes = 14;

// The controls whose state the mode decides, by their names on the form. The ten digit keys
// KeyPad(0)..KeyPad(9) always go together.
enum class Control {
    KeyPadDigits,
    KeyPadEnter, // KeyPad(10)
    KeyPadUp,    // KeyPad(11)
    KeyPadDown,  // KeyPad(12)
    KeyPadClear, // KeyPad(13)
    PwrButton,
    StandbyButton,
    ScanButton,
    SweepButton,
    StepButton,
    MemoryButton, // M>V
    MWButton,     // V>M
};
inline constexpr std::size_t kControls = 12;

// The control of keypad key KeyPad(index), 0..13.
constexpr Control keyPadControl(int index)
{
    return index <= 9    ? Control::KeyPadDigits
           : index == 10 ? Control::KeyPadEnter
           : index == 11 ? Control::KeyPadUp
           : index == 12 ? Control::KeyPadDown
                         : Control::KeyPadClear;
}

// How a latching key shows in a mode. Kept: as it was when the mode began (M>V stays pressed
// under a scan started while it was pressed).
enum class Latch { Released, Pressed, Kept };

// The latching keys, in the order of ModeFace::latches.
enum class LatchControl { StandbyButton, ScanButton, SweepButton, MemoryButton };
inline constexpr std::size_t kLatchControls = 4;

struct ModeFace {
    std::array<bool, kControls> enabled;
    std::array<Latch, kLatchControls> latches;

    constexpr bool isEnabled(Control control) const
    {
        return enabled[static_cast<std::size_t>(control)];
    }
    constexpr Latch latch(LatchControl control) const
    {
        return latches[static_cast<std::size_t>(control)];
    }
};

// Which controls answer in each mode, and which latching keys show pressed. Entering a mode
// takes away what the mode's row has not; leaving it gives back what the next mode's row has.
// clang-format off
inline constexpr std::array<ModeFace, kPanelModes> kModeFaces = [] {
    constexpr bool Y = true, n = false;
    constexpr Latch up = Latch::Released, down = Latch::Pressed, kept = Latch::Kept;
    //                                   Digits Enter Up Down Clear  Pwr Stby Scan Swp Step M>V V>M    Stby  Scan  Swp   M>V
    return std::array<ModeFace, kPanelModes>{{
        /* Off                   */ {{  n,    n,   n,  n,   n,     Y,   n,   Y,   n,  n,   n,  n },  { up,   up,   up,   up   }},
        /* OffScan               */ {{  n,    n,   n,  n,   n,     n,   n,   Y,   n,  n,   n,  n },  { up,   down, up,   up   }},
        /* Normal                */ {{  Y,    Y,   Y,  Y,   Y,     Y,   Y,   Y,   Y,  Y,   Y,  Y },  { up,   up,   up,   up   }},
        /* Standby               */ {{  n,    n,   n,  n,   n,     Y,   Y,   n,   n,  n,   n,  n },  { down, up,   up,   kept }},
        /* MemoryRead            */ {{  n,    Y,   Y,  Y,   n,     Y,   n,   n,   n,  Y,   Y,  Y },  { up,   up,   up,   down }},
        /* MemoryReadScanUsable  */ {{  n,    Y,   Y,  Y,   n,     Y,   n,   Y,   n,  Y,   Y,  Y },  { up,   up,   up,   down }},
        /* MemoryWrite           */ {{  Y,    Y,   Y,  Y,   Y,     Y,   Y,   n,   Y,  Y,   Y,  Y },  { up,   up,   up,   up   }},
        /* MemoryWriteScanUsable */ {{  Y,    Y,   Y,  Y,   Y,     Y,   Y,   Y,   Y,  Y,   Y,  Y },  { up,   up,   up,   up   }},
        /* MemoryReadWrite       */ {{  n,    Y,   Y,  Y,   n,     Y,   n,   n,   n,  Y,   Y,  Y },  { up,   up,   up,   down }},
        /* MemoryReadAfterScan   */ {{  Y,    Y,   Y,  Y,   Y,     Y,   Y,   Y,   Y,  Y,   Y,  Y },  { up,   up,   up,   down }},
        /* MemoryReadWriteAfterScan  */ {{ Y, Y,   Y,  Y,   Y,     Y,   Y,   n,   Y,  Y,   Y,  Y },  { up,   up,   up,   down }},
        /* MemoryReadWriteScanUsable */ {{ Y, Y,   Y,  Y,   Y,     Y,   Y,   Y,   Y,  Y,   Y,  Y },  { up,   up,   up,   down }},
        /* Scan                  */ {{  n,    n,   n,  n,   n,     n,   n,   Y,   n,  n,   n,  n },  { up,   down, up,   kept }},
        /* Sweep                 */ {{  n,    n,   n,  n,   n,     n,   n,   n,   Y,  n,   n,  n },  { up,   up,   down, kept }},
    }};
}();
// clang-format on

constexpr const ModeFace& faceOf(PanelMode mode)
{
    return kModeFaces[static_cast<std::size_t>(mode)];
}

constexpr bool isEnabled(PanelMode mode, Control control)
{
    return faceOf(mode).isEnabled(control);
}

// What ends or begins a mode.
enum class ModeEvent {
    PowerOn,
    PowerOff,
    StandbyPressed,
    StandbyReleased,
    MemoryReadPressed,
    MemoryReadReleased, // by the user or by ENTER's commit
    MemoryWriteBegun,
    MemoryWriteEnded, // ENTER stored the cell or CLR abandoned it
    ScanPressed,
    ScanReleased,
    SweepPressed,
    SweepReleased,
};

// The mode and the one a standby, scan or sweep returns to when it ends.
struct ModeState {
    PanelMode mode = PanelMode::Off;
    PanelMode resume = PanelMode::Off;
    friend constexpr bool operator==(const ModeState&, const ModeState&) = default;
};

// The mode after an event. An event the mode's controls would not let happen leaves the state
// as it is.
ModeState nextMode(ModeState state, ModeEvent event);

// Mode queries the handlers ask instead of looking at the keys.
constexpr bool isSwitchedOn(PanelMode mode)
{
    return mode != PanelMode::Off && mode != PanelMode::OffScan;
}
constexpr bool isMemoryWrite(PanelMode mode)
{
    return mode == PanelMode::MemoryWrite || mode == PanelMode::MemoryWriteScanUsable ||
           mode == PanelMode::MemoryReadWrite || mode == PanelMode::MemoryReadWriteAfterScan ||
           mode == PanelMode::MemoryReadWriteScanUsable;
}
constexpr bool isMemoryRead(PanelMode mode)
{
    return mode == PanelMode::MemoryRead || mode == PanelMode::MemoryReadScanUsable ||
           mode == PanelMode::MemoryReadWrite || mode == PanelMode::MemoryReadAfterScan ||
           mode == PanelMode::MemoryReadWriteAfterScan ||
           mode == PanelMode::MemoryReadWriteScanUsable;
}
constexpr bool isScanning(PanelMode mode)
{
    return mode == PanelMode::Scan || mode == PanelMode::OffScan;
}

} // namespace orvane

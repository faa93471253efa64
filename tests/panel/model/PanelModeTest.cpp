// SPDX-License-Identifier: GPL-3.0-or-later
// The mode table against the panel's enabling rules: each mode key disables its list of
// controls when it begins and enables the same list when it ends. A replay of those lists along
// every sequence of clicks must land on the row of the mode the model reaches.

#include "panel/model/PanelMode.h"

#include <bitset>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <vector>

namespace orvane::test {
namespace {

using C = Control;
using Controls = std::bitset<kControls>;

Controls controls(std::initializer_list<Control> list)
{
    Controls set;
    for (Control c : list)
        set.set(static_cast<std::size_t>(c));
    return set;
}

const Controls kKeypad =
    controls({C::KeyPadDigits, C::KeyPadEnter, C::KeyPadUp, C::KeyPadDown, C::KeyPadClear});
// What each mode takes away while it lasts.
const Controls kStandbyTakes = kKeypad | controls({C::StepButton, C::MemoryButton, C::MWButton,
                                                   C::ScanButton, C::SweepButton});
const Controls kMemoryReadTakes =
    controls({C::KeyPadDigits, C::KeyPadClear, C::StandbyButton, C::SweepButton, C::ScanButton});
const Controls kMemoryWriteTakes = controls({C::ScanButton});
const Controls kScanTakes = kKeypad | controls({C::PwrButton, C::StandbyButton, C::StepButton,
                                                C::MemoryButton, C::SweepButton, C::MWButton});
const Controls kSweepTakes = kKeypad | controls({C::PwrButton, C::StepButton, C::ScanButton,
                                                 C::StandbyButton, C::MemoryButton, C::MWButton});
// Power-off takes the keypad and the mode keys; PWR and SCAN MEM stay usable.
const Controls kPowerOffTakes = kKeypad | controls({C::SweepButton, C::StepButton, C::MemoryButton,
                                                    C::StandbyButton, C::MWButton});

// The user's clicks, each allowed only on an enabled key.
enum class Click { Pwr, Stby, MemoryRead, MemoryWrite, Enter, Clear, Scan, Sweep };
constexpr Click kClicks[] = {Click::Pwr,   Click::Stby,  Click::MemoryRead, Click::MemoryWrite,
                             Click::Enter, Click::Clear, Click::Scan,       Click::Sweep};

// The panel as the rules describe it: an enabled set changed by each click's list, and the
// latching keys' states.
struct Replay {
    Controls enabled = controls({C::PwrButton, C::ScanButton}); // started switched off
    bool on = false, standby = false, memoryRead = false, memoryWrite = false, scan = false,
         sweep = false;

    bool can(Control c) const { return enabled.test(static_cast<std::size_t>(c)); }
    void take(const Controls& set) { enabled &= ~set; }
    void give(const Controls& set) { enabled |= set; }

    // Applies the click; false when its key is disabled or it means nothing now.
    bool apply(Click click)
    {
        switch (click) {
        case Click::Pwr:
            if (!can(C::PwrButton))
                return false;
            if (on) {
                take(kPowerOffTakes);
                give(controls({C::ScanButton}));
                // Power-off ends standby, M>V and a V>M still choosing its cell.
                on = standby = memoryRead = memoryWrite = false;
            } else {
                give(kKeypad | controls({C::StandbyButton, C::SweepButton, C::MemoryButton,
                                         C::StepButton, C::MWButton, C::ScanButton}));
                on = true;
            }
            return true;
        case Click::Stby:
            if (!can(C::StandbyButton))
                return false;
            standby ? give(kStandbyTakes) : take(kStandbyTakes);
            standby = !standby;
            return true;
        case Click::MemoryRead:
            if (!can(C::MemoryButton))
                return false;
            memoryRead ? give(kMemoryReadTakes) : take(kMemoryReadTakes);
            memoryRead = !memoryRead;
            return true;
        case Click::MemoryWrite:
            if (!can(C::MWButton))
                return false;
            take(kMemoryWriteTakes);
            memoryWrite = true;
            return true;
        case Click::Enter:
            // ENTER stores a V>M (which comes first) or commits an M>V.
            if (!can(C::KeyPadEnter) || !(memoryWrite || memoryRead))
                return false;
            if (memoryWrite) {
                give(kMemoryWriteTakes);
                memoryWrite = false;
            } else {
                give(kMemoryReadTakes);
                memoryRead = false;
            }
            return true;
        case Click::Clear:
            if (!can(C::KeyPadClear) || !memoryWrite)
                return false;
            give(kMemoryWriteTakes);
            memoryWrite = false;
            return true;
        case Click::Scan:
            if (!can(C::ScanButton))
                return false;
            if (!scan) {
                take(kScanTakes);
            } else if (!on) {
                give(controls({C::PwrButton})); // the keys of a dark panel stay dead
            } else {
                give(kScanTakes);
            }
            scan = !scan;
            return true;
        case Click::Sweep:
            if (!can(C::SweepButton))
                return false;
            sweep ? give(kSweepTakes) : take(kSweepTakes);
            sweep = !sweep;
            return true;
        }
        return false;
    }

    // The model's event for the click just applied.
    ModeEvent event(Click click) const
    {
        switch (click) {
        case Click::Pwr: return on ? ModeEvent::PowerOn : ModeEvent::PowerOff;
        case Click::Stby: return standby ? ModeEvent::StandbyPressed : ModeEvent::StandbyReleased;
        case Click::MemoryRead:
            return memoryRead ? ModeEvent::MemoryReadPressed : ModeEvent::MemoryReadReleased;
        case Click::MemoryWrite: return ModeEvent::MemoryWriteBegun;
        case Click::Enter:
        case Click::Clear: return ModeEvent::MemoryWriteEnded; // fixed below for a commit
        case Click::Scan: return scan ? ModeEvent::ScanPressed : ModeEvent::ScanReleased;
        case Click::Sweep: return sweep ? ModeEvent::SweepPressed : ModeEvent::SweepReleased;
        }
        return ModeEvent::PowerOff;
    }
};

const char* clickName(Click click)
{
    constexpr const char* names[] = {"PWR", "STBY", "M>V", "V>M", "ENTER", "CLR", "SCAN", "SWP"};
    return names[static_cast<int>(click)];
}

struct Walk {
    std::vector<Click> clicks;
    Replay replay;
    ModeState state;
    bool memoryReadShown = false; // M>V's latch as the table last showed it
};

std::string describe(const std::vector<Click>& clicks)
{
    std::string text = "after";
    for (Click c : clicks)
        text += std::string(" ") + clickName(c);
    return text;
}

TEST(ModeTable, EveryClickSequenceLandsOnTheRowTheEnablingRulesGive)
{
    std::vector<Walk> frontier{Walk{}};
    std::bitset<kPanelModes> reached;
    reached.set(static_cast<std::size_t>(PanelMode::Off));
    // Nine clicks reach every mode (PWR M>V V>M ENTER SCAN SCAN V>M STBY STBY the last).
    for (int depth = 0; depth < 9; ++depth) {
        std::vector<Walk> next;
        for (const Walk& walk : frontier) {
            for (Click click : kClicks) {
                Walk w = walk;
                const bool committing = click == Click::Enter && !w.replay.memoryWrite;
                if (!w.replay.apply(click))
                    continue;
                w.clicks.push_back(click);
                const ModeEvent event =
                    committing ? ModeEvent::MemoryReadReleased : w.replay.event(click);
                w.state = nextMode(w.state, event);
                SCOPED_TRACE(describe(w.clicks));
                const PanelMode mode = w.state.mode;
                reached.set(static_cast<std::size_t>(mode));
                const ModeFace& face = faceOf(mode);
                for (std::size_t c = 0; c < kControls; ++c)
                    EXPECT_EQ(face.enabled[c], w.replay.enabled.test(c)) << "control " << c;

                const Replay& r = w.replay;
                EXPECT_EQ(face.latch(LatchControl::StandbyButton) == Latch::Pressed, r.standby);
                EXPECT_EQ(face.latch(LatchControl::ScanButton) == Latch::Pressed, r.scan);
                EXPECT_EQ(face.latch(LatchControl::SweepButton) == Latch::Pressed, r.sweep);
                const Latch mv = face.latch(LatchControl::MemoryButton);
                if (mv != Latch::Kept)
                    w.memoryReadShown = mv == Latch::Pressed;
                EXPECT_EQ(w.memoryReadShown, r.memoryRead);

                EXPECT_EQ(isSwitchedOn(mode), r.on);
                EXPECT_EQ(isMemoryWrite(mode), r.memoryWrite && !r.scan && !r.sweep && !r.standby);
                if (!HasFailure())
                    next.push_back(std::move(w));
            }
        }
        if (HasFailure())
            return;
        frontier = std::move(next);
    }
    EXPECT_TRUE(reached.all()) << "modes reached: " << reached;
}

TEST(ModeTable, TheModesOwnRowsFollowThePartsLists)
{
    // The single modes straight from their lists; combinations are the walk's business.
    const Controls all = Controls().set();
    const struct {
        PanelMode mode;
        Controls enabled;
    } rows[] = {
        {PanelMode::Off, controls({C::PwrButton, C::ScanButton})},
        {PanelMode::Normal, all},
        {PanelMode::Standby, all & ~kStandbyTakes},
        {PanelMode::MemoryRead, all & ~kMemoryReadTakes},
        {PanelMode::MemoryWrite, all & ~kMemoryWriteTakes},
        {PanelMode::Scan, all & ~kScanTakes},
        {PanelMode::Sweep, all & ~kSweepTakes},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.mode));
        for (std::size_t c = 0; c < kControls; ++c)
            EXPECT_EQ(faceOf(row.mode).enabled[c], row.enabled.test(c)) << "control " << c;
    }
}

TEST(ModeTable, EventsTheModeDoesNotAllowChangeNothing)
{
    const struct {
        PanelMode mode;
        ModeEvent event;
    } refused[] = {
        {PanelMode::Off, ModeEvent::StandbyPressed},
        {PanelMode::Off, ModeEvent::MemoryWriteBegun},
        {PanelMode::Standby, ModeEvent::ScanPressed},
        {PanelMode::MemoryRead, ModeEvent::SweepPressed},
        {PanelMode::MemoryWrite, ModeEvent::ScanPressed},
        {PanelMode::Sweep, ModeEvent::MemoryReadPressed},
        {PanelMode::Normal, ModeEvent::ScanReleased},
        {PanelMode::OffScan, ModeEvent::PowerOn},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(static_cast<int>(r.event));
        const ModeState state{r.mode, PanelMode::Normal};
        EXPECT_EQ(nextMode(state, r.event), state);
    }
}

} // namespace
} // namespace orvane::test

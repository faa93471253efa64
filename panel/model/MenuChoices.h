// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <array>
#include <span>
#include <string_view>

namespace orvane {

// One item of a menu that chooses a value (scan dwell, sweep step, sweep rate): its name and
// caption, its value, and for the sweep's the words it puts into SweepBox ("Sweep 1 Hz" followed
// by "/msec" reads Sweep 1 Hz/msec), translated there in the sweep unit's context.
struct MenuChoice {
    const char* item;
    const char* caption;
    int value;
    std::string_view boxCaption;
};

// Program > Memory Scan Dwell Time: milliseconds on each occupied cell.
inline constexpr std::array<MenuChoice, 10> kScanDwells = {{
    {"mnuScan1sec", QT_TRANSLATE_NOOP("orvane::ChoiceMenu", "&1 Sec."), 1000, {}},
    {"mnuScan2sec", QT_TRANSLATE_NOOP("orvane::ChoiceMenu", "&2 Sec."), 2000, {}},
    {"mnuScan3sec", QT_TRANSLATE_NOOP("orvane::ChoiceMenu", "&3 Sec."), 3000, {}},
    {"mnuScan4sec", QT_TRANSLATE_NOOP("orvane::ChoiceMenu", "&4 Sec."), 4000, {}},
    {"mnuScan5sec", QT_TRANSLATE_NOOP("orvane::ChoiceMenu", "&5 Sec."), 5000, {}},
    {"mnuScan6sec", QT_TRANSLATE_NOOP("orvane::ChoiceMenu", "&6 Sec."), 6000, {}},
    {"mnuScan7sec", QT_TRANSLATE_NOOP("orvane::ChoiceMenu", "&7 Sec."), 7000, {}},
    {"mnuScan8sec", QT_TRANSLATE_NOOP("orvane::ChoiceMenu", "&8 Sec."), 8000, {}},
    {"mnuScan9sec", QT_TRANSLATE_NOOP("orvane::ChoiceMenu", "&9 Sec."), 9000, {}},
    {"mnuScan10sec", QT_TRANSLATE_NOOP("orvane::ChoiceMenu", "&10 Sec."), 10000, {}},
}};

// Program > Sweep > Step: hertz a step.
inline constexpr std::array<MenuChoice, 6> kSweepSteps = {{
    {"mnuSweep1Hz", QT_TRANSLATE_NOOP("orvane::ChoiceMenu", "&1 Hz"), 1,
     QT_TRANSLATE_NOOP("orvane::SweepUnit", "Sweep 1 Hz")},
    {"mnuSweep10Hz", QT_TRANSLATE_NOOP("orvane::ChoiceMenu", "&10 Hz"), 10,
     QT_TRANSLATE_NOOP("orvane::SweepUnit", "Sweep 10 Hz")},
    {"mnuSweep100Hz", QT_TRANSLATE_NOOP("orvane::ChoiceMenu", "&100 Hz"), 100,
     QT_TRANSLATE_NOOP("orvane::SweepUnit", "Sweep 100 Hz")},
    {"mnuSweep1Khz", QT_TRANSLATE_NOOP("orvane::ChoiceMenu", "&1 kHz"), 1000,
     QT_TRANSLATE_NOOP("orvane::SweepUnit", "Sweep 1 kHz")},
    {"mnuSweep10Khz", QT_TRANSLATE_NOOP("orvane::ChoiceMenu", "&10 kHz"), 10000,
     QT_TRANSLATE_NOOP("orvane::SweepUnit", "Sweep 10 kHz")},
    {"mnuSweep100Khz", QT_TRANSLATE_NOOP("orvane::ChoiceMenu", "&100 kHz"), 100000,
     QT_TRANSLATE_NOOP("orvane::SweepUnit", "Sweep 100 kHz")},
}};

// Program > Sweep > Rate: milliseconds between steps.
inline constexpr std::array<MenuChoice, 6> kSweepRates = {{
    {"mnuStep1ms", QT_TRANSLATE_NOOP("orvane::ChoiceMenu", "&Sweep Step/1 msec"), 1,
     QT_TRANSLATE_NOOP("orvane::SweepUnit", "/msec")},
    {"mnuStep10ms", QT_TRANSLATE_NOOP("orvane::ChoiceMenu", "&Sweep Step/10 msec"), 10,
     QT_TRANSLATE_NOOP("orvane::SweepUnit", "/10 msec")},
    {"mnuStep100ms", QT_TRANSLATE_NOOP("orvane::ChoiceMenu", "&Sweep Step/100 msec"), 100,
     QT_TRANSLATE_NOOP("orvane::SweepUnit", "/100 msec")},
    {"mnuStep250ms", QT_TRANSLATE_NOOP("orvane::ChoiceMenu", "&Sweep Step/250 msec"), 250,
     QT_TRANSLATE_NOOP("orvane::SweepUnit", "/250 msec")},
    {"mnuStep500ms", QT_TRANSLATE_NOOP("orvane::ChoiceMenu", "&Sweep Step/500 msec"), 500,
     QT_TRANSLATE_NOOP("orvane::SweepUnit", "/500 msec")},
    {"mnuStepSec", QT_TRANSLATE_NOOP("orvane::ChoiceMenu", "&Sweep Step/1 sec"), 1000,
     QT_TRANSLATE_NOOP("orvane::SweepUnit", "/Sec")},
}};

// The SweepBox words for a value; empty for a stored value that is not on the menu.
constexpr std::string_view sweepCaption(std::span<const MenuChoice> menu, int value)
{
    for (const MenuChoice& choice : menu)
        if (choice.value == value)
            return choice.boxCaption;
    return {};
}

} // namespace orvane

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bands/BandFiles.h"
#include "panel/model/PanelModel.h"
#include "panel/units/CardTimeline.h"
#include "panel/units/KeypadUnit.h"
#include "panel/units/MemoryUnit.h"
#include "panel/units/PanelWindow.h"
#include "panel/units/PowerUnit.h"
#include "panel/units/ScanUnit.h"
#include "panel/units/SweepUnit.h"
#include "settings/SettingsStore.h"
#include "synth/portio/SimulatedCard.h"
#include "tests/support/ManualClock.h"
#include "tests/support/TempDir.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace orvane::test {

// The panel's model and feature units without a window: a simulated card, a manual clock, the
// settings and band files in a temporary folder. The panel is switched on, on a 40 m band
// (7,000,000..7,300,000 Hz) at 7,040,000 Hz, with cells 1, 2 and 20 occupied.
struct Panel {
    struct Window final : PanelWindow {
        void minimise() override { ++minimised; }
        void setCaption(const QString& text) override { caption = text; }
        int minimised = 0;
        QString caption;
    };

    Panel()
    {
        BandConfig band;
        band.bandNumber = 1;
        band.bandName = padBandName("40m");
        band.startFreq = 7000000;
        band.endFreq = 7300000;
        band.memCell(1) = 7010000;
        band.memCell(2) = 7020000;
        band.memCell(20) = 7200000;
        EXPECT_EQ(writeBandFile(bandFilePath(dir.path, 1), band), "");
        EXPECT_EQ(model.bands().readBandFile(1), "");
        model.activateBand(1);
        model.setDisplayValue(7040000);
        power.pwrClick();
        clock.advance(500);
    }

    // Works the keys as the window hands them on: digits, E(NTER), C(LR), U/D (UP/DN with the
    // left button), u/d (with the right button), M (M>V pressed or released), W (V>M), S (SCAN
    // MEM), P (PWR), B (STBY), X (SWP).
    void press(const std::string& keys)
    {
        for (char c : keys) {
            switch (c) {
            case 'E': tap(KeypadKeys::kEnter); break;
            case 'C': tap(KeypadKeys::kClear); break;
            case 'U': tap(KeypadKeys::kUp, MouseButton::Left); break;
            case 'u': tap(KeypadKeys::kUp, MouseButton::Right); break;
            case 'D': tap(KeypadKeys::kDown, MouseButton::Left); break;
            case 'd': tap(KeypadKeys::kDown, MouseButton::Right); break;
            case 'M': memory.memoryClick(!model.memoryReading()); break;
            case 'W': memory.mwClick(); break;
            case 'S': scan.scanClick(!isScanning(model.mode())); break;
            case 'P': power.pwrClick(); break;
            case 'B': power.standbyClick(!model.inStandby()); break;
            case 'X': sweep.sweepClick(model.mode() != PanelMode::Sweep); break;
            default: tap(c == '0' ? KeypadKeys::kDigitZero : c - '1'); break;
            }
        }
    }
    // A key as a person clicks it, if the panel's mode lets it answer.
    void tap(int index, MouseButton button = MouseButton::Left)
    {
        if (!isEnabled(model.mode(), keyPadControl(index)))
            return;
        keypad.mouseDown(index, button);
        keypad.mouseUp(index);
        keypad.click(index);
    }

    // The frequency the card puts out with the default 100 MHz crystal, in whole hertz.
    long long sentHz() { return std::llround(port.card(888).outputMHz(100.0) * 1e6); }
    int loads() { return port.card(888).updates(); }
    QString label() const
    {
        const AreaState& box = model.area(TextArea::MemoryBox);
        return box.shown ? box.text : QStringLiteral("(hidden)");
    }
    BandConfig stored(int slot)
    {
        BandTable fresh(dir.path);
        EXPECT_EQ(fresh.readBandFile(slot), "");
        return fresh.slot(slot);
    }

    TempDir dir;
    SimPortIo port;
    ManualClock clock;
    SettingsStore settings{dir.path / "Orvane.conf", [](const std::string&) {}};
    Window window;
    PanelModel model{port, dir.path};
    std::unique_ptr<Sleeper> sleeper = clock.createSleeper();
    CardTimeline timeline{model.port(), *sleeper};
    PowerUnit power{model, clock, settings, window, timeline};
    MemoryUnit memory{model};
    KeypadUnit keypad{model, clock, settings, memory, timeline};
    ScanUnit scan{model, clock, timeline};
    SweepUnit sweep{model, clock, timeline};
};

class Units : public testing::Test, public Panel {};

} // namespace orvane::test

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bands/BandFiles.h"
#include "panel/menus/BandMenus.h"
#include "panel/menus/RangeApp.h"
#include "panel/model/MenuChoices.h"
#include "panel/units/KeypadUnit.h"
#include "panel/units/PowerUnit.h"
#include "panel/units/SweepUnit.h"
#include "panel/window/FrontPanel.h"
#include "settings/SettingsStore.h"
#include "synth/portio/SimulatedCard.h"
#include "tests/support/FakeSystemServices.h"
#include "tests/support/ManualClock.h"
#include "tests/support/RecordingPortIo.h"
#include "tests/support/TempDir.h"
#include "toolkit/FramePacer.h"
#include "toolkit/PushKey.h"

#include <QAction>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>

namespace orvane::test {

// A band as the tests write it into a band file before start-up.
inline BandConfig bandRecord(int number, const std::string& name, std::int32_t start,
                             std::int32_t end, std::int32_t offset = 0, std::int32_t correction = 0)
{
    BandConfig band;
    band.bandNumber = static_cast<std::int16_t>(number);
    band.bandName = padBandName(name);
    band.startFreq = start;
    band.endFreq = end;
    band.offsetOn = offset != 0;
    band.offsetFreq = offset;
    band.vfoCorrection = correction;
    return band;
}

// The real main window on the offscreen platform, with a recording port, a manual clock,
// scripted message boxes and its settings and band files in a temporary folder. Tests prepare
// settings and band files, call start(), and then use the panel's keys as a user would.
class PanelTest : public testing::Test {
protected:
    void writeBand(int slot, const BandConfig& band)
    {
        ASSERT_EQ(writeBandFile(bandFilePath(bandFolder(), slot), band), "");
    }
    void writeSetting(std::string_view key, std::string_view text) { settings.write(key, text); }

    void start()
    {
        panel.emplace(
            FrontPanel::Environment{port, clock, system, settings, bandFolder(), portChoice});
        system.shown = [this](const QString& text) {
            if (panel) // not while it is being destroyed
                panel->showNotice(text);
        };
        panel->startUp();
        panel->show();
    }

    std::filesystem::path bandFolder() const { return dir.path / "bands"; }
    FrontPanel& p() { return *panel; }

    void click(QAbstractButton* key, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(key, button);
    }
    void press(QAbstractButton* key, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(key, button);
    }
    void release(QAbstractButton* key, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseRelease(key, button);
    }
    // The window's controls, found by their names on the form as a test of the UI would.
    template <class T = QWidget> T* control(const QString& name)
    {
        T* found = p().findChild<T*>(name);
        if (!found)
            ADD_FAILURE() << "no control named " << name.toStdString();
        return found;
    }
    PushKey* key(int index) { return control<PushKey>(QStringLiteral("KeyPad%1").arg(index)); }
    std::vector<QWidget*> keypadKeys()
    {
        std::vector<QWidget*> keys;
        for (int i = 0; i < 14; ++i)
            keys.push_back(key(i));
        return keys;
    }
    PushKey* pwrButton() { return control<PushKey>("PwrButton"); }
    PushKey* stepButton() { return control<PushKey>("StepButton"); }
    PushKey* mwButton() { return control<PushKey>("MWButton"); }
    LatchKey* standbyButton() { return control<LatchKey>("StandbyButton"); }
    LatchKey* scanButton() { return control<LatchKey>("ScanButton"); }
    LatchKey* sweepButton() { return control<LatchKey>("SweepButton"); }
    LatchKey* memoryButton() { return control<LatchKey>("MemoryButton"); }
    QLabel* standByBox() { return control<QLabel>("StandByBox"); }
    QLabel* sweepBox() { return control<QLabel>("SweepBox"); }
    QLabel* stepBox() { return control<QLabel>("StepBox"); }
    QLabel* overUnderFlowBox() { return control<QLabel>("OverUnderFlowBox"); }
    QLabel* memoryBox() { return control<QLabel>("MemoryBox"); }
    QLabel* offsetBox() { return control<QLabel>("OffsetBox"); }
    // The status line under the panel.
    QString noticeLine() { return control<QLabel>("NoticeLine")->text(); }
    QLabel* commaBox(int i) { return control<QLabel>(QStringLiteral("CommaBox%1").arg(i)); }
    QWidget* greyDisplayBox() { return control("GreyDisplayBox"); }
    QLineEdit* text1() { return control<QLineEdit>("Text1"); }
    QLineEdit* text2() { return control<QLineEdit>("Text2"); }
    QWidget* displayWidget() { return control("Glintar1"); }
    bool blinking() { return displayWidget()->property("blinkEnabled").toBool(); }
    QAction* item(const char* name) { return control<QAction>(name); }
    QMenu* menu(const char* name) { return control<QMenu>(name); }
    // The item of a choice menu (dwell, sweep step, sweep rate) that stands for `value`.
    QAction* choice(std::span<const MenuChoice> table, int value)
    {
        for (const MenuChoice& c : table)
            if (c.value == value)
                return item(c.item);
        ADD_FAILURE() << "no item for " << value;
        return nullptr;
    }
    RangeApp* rangeApp() { return p().findChild<RangeApp*>(); }
    // The pointer comes to rest on a key, as before a click.
    void hover(int index)
    {
        const QPointF at(2, 2);
        QEnterEvent event(at, at, key(index)->mapToGlobal(at));
        QApplication::sendEvent(key(index), &event);
    }
    // Types a frequency on the digit keys.
    void type(const std::string& digits)
    {
        for (char c : digits)
            click(key(c == '0' ? KeypadUnit::kDigitZero : c - '1'));
    }
    void enter() { click(key(KeypadUnit::kEnter)); }
    void switchOn()
    {
        click(pwrButton());
        clock.advance(500);
    }

    // One frame of the (offscreen, 60 Hz) screen passes, and the moment the panel learns where a
    // sweep stands: the model, the display and the word boxes catch up with the card.
    void nextFrame()
    {
        clock.advance(std::chrono::ceil<std::chrono::milliseconds>(SweepUnit::kFollow).count());
    }

    std::vector<PortWrite> takeWrites()
    {
        std::vector<PortWrite> writes;
        writes.swap(port.writes);
        return writes;
    }
    double display() { return p().model().displayValue(); }
    // The daughtercard on LPT1 as it decoded every write so far.
    const SimulatedCard& card() { return port.sim.card(888); }
    // The frequency the card puts out with the default 100 MHz crystal, in whole hertz.
    long long sentHz() { return std::llround(card().outputMHz(100.0) * 1e6); }

    // Records the writes and passes them to a simulated card; unreachable, it takes none, as a
    // port unplugged or unloaded does. Without a power line (an adapter's pin map that wires
    // none) the card runs on its own supply whatever the control latch says.
    struct Port final : PortIo {
        void out32(std::uint16_t address, std::uint8_t value) override
        {
            if (!reachable)
                return;
            writes.push_back({address, value});
            if (!powerWired && portRegisterOf(address) == PortRegister::Control)
                value = 0;
            sim.out32(address, value);
        }
        bool wentOut() const override { return reachable; }
        bool switchesSupply() const override { return powerWired; }
        std::vector<PortWrite> writes;
        SimPortIo sim;
        bool reachable = true;
        bool powerWired = true;
    };

    TempDir dir;
    Port port;
    ManualClock clock;
    FakeSystemServices system;
    SettingsStore settings{dir.path / "Orvane.conf", [](const std::string&) {}};
    PortChoice* portChoice = nullptr;
    std::optional<FrontPanel> panel;
};

// The panel switched on, on a 40 m band (7,000,000..7,300,000 Hz) at 7,040,000 Hz, with the
// writes of the power-on already taken.
class PoweredPanelTest : public PanelTest {
protected:
    void SetUp() override
    {
        writeBand(1, bandRecord(1, "40m", 7000000, 7300000));
        writeSetting("Last_Frequency", "7040000");
        start();
        switchOn();
        takeWrites();
    }
};

} // namespace orvane::test

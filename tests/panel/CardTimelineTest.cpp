// SPDX-License-Identifier: GPL-3.0-or-later
// The timed steps on the card's own thread against the real clock: a window thread that is busy
// holds none of them back. What the tests look at is what reached the card while the window's
// thread was blocked: which loads, in which order, never how long anything took.
#include "panel/units/CardTimeline.h"

#include "bands/BandFiles.h"
#include "panel/model/PanelModel.h"
#include "panel/units/KeypadUnit.h"
#include "panel/units/MemoryUnit.h"
#include "panel/units/PanelWindow.h"
#include "panel/units/PowerUnit.h"
#include "panel/units/ScanUnit.h"
#include "panel/units/SweepUnit.h"
#include "settings/SettingsStore.h"
#include "synth/portio/SimulatedCard.h"
#include "tests/support/TempDir.h"
#include "toolkit/QtClock.h"

#include <QCoreApplication>
#include <chrono>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace orvane::test {
namespace {

// The frequency of every load the card takes, in the order it took them.
struct LoadLog final : PortIo {
    void out32(std::uint16_t address, std::uint8_t value) override
    {
        sim.out32(address, value);
        SimulatedCard& card = sim.card(888);
        if (card.loads() != m_loads) {
            m_loads = card.loads();
            loads.push_back(std::llround(card.outputMHz(100.0) * 1e6));
        }
    }
    bool wentOut() const override { return true; }
    SimPortIo sim;
    std::vector<long long> loads;

private:
    int m_loads = 0;
};

// The panel's units on the real clock, on a 40 m band at 7,040,000 Hz with cells 1, 2 and 20
// occupied, switched off.
struct RealTimePanel {
    struct Window final : PanelWindow {
        void minimise() override {}
        void setCaption(const QString&) override {}
    };

    RealTimePanel()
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
    }

    // The window's thread is busy for a while (a menu held open, a slow repaint): the loads the
    // card took meanwhile.
    std::vector<long long> loadsWhileBusy(std::chrono::milliseconds busy)
    {
        const std::size_t before = loadsSoFar().size();
        std::this_thread::sleep_for(busy);
        const std::vector<long long> all = loadsSoFar();
        return {all.begin() + static_cast<std::ptrdiff_t>(before), all.end()};
    }
    std::vector<long long> loadsSoFar()
    {
        const auto held = model.port().hold();
        return log.loads;
    }
    // Lets the window's thread learn what the card did.
    void settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    TempDir dir;
    LoadLog log;
    QtClock clock;
    SettingsStore settings{dir.path / "Orvane.conf", [](const std::string&) {}};
    Window window;
    PanelModel model{log, dir.path};
    std::unique_ptr<Sleeper> sleeper = clock.createSleeper();
    CardTimeline timeline{model.port(), *sleeper};
    PowerUnit power{model, clock, settings, window, timeline};
    MemoryUnit memory{model};
    KeypadUnit keypad{model, clock, settings, memory, timeline};
    ScanUnit scan{model, clock, timeline};
    SweepUnit sweep{model, clock, timeline};
};

// Each load after the first is the one the series makes of the load before it.
void expectEachFollows(const std::vector<long long>& loads,
                       const std::function<long long(long long)>& next)
{
    for (std::size_t i = 1; i < loads.size(); ++i)
        EXPECT_EQ(loads[i], next(loads[i - 1])) << "load " << i;
}

TEST(CardTimeline, ABusyWindowHoldsBackNoScanStepNoRepeatAndNotThePowerOnLoad)
{
    using namespace std::chrono_literals;
    {
        SCOPED_TRACE("the power-on load");
        RealTimePanel panel;
        panel.power.pwrClick();
        // The all-zero word at once; the frequency half a second later, window or no window.
        const std::vector<long long> busy = panel.loadsWhileBusy(1500ms);
        EXPECT_EQ(busy, std::vector<long long>{7040000});
        EXPECT_FALSE(panel.power.powerOnLoadPending());
        panel.settle();
        EXPECT_EQ(panel.model.lastLoadedHz(), 7040000) << "the panel learns the load";
    }
    {
        SCOPED_TRACE("the scan's dwell");
        RealTimePanel panel;
        panel.power.pwrClick();
        panel.loadsWhileBusy(600ms);
        panel.model.state().dwellTime = 10;
        panel.scan.scanClick(true);
        EXPECT_EQ(panel.loadsSoFar().back(), 7010000);
        const std::vector<long long> busy = panel.loadsWhileBusy(300ms);
        ASSERT_GE(busy.size(), 2u) << "the cells came round while the window was busy";
        const auto nextCell = [](long long hz) {
            return hz == 7010000 ? 7020000 : hz == 7020000 ? 7200000 : 7010000;
        };
        EXPECT_EQ(busy.front(), 7020000);
        expectEachFollows(busy, nextCell);
        panel.scan.scanClick(false);
        // Released: the cell shown is sent once more, and nothing follows.
        const long long shown = panel.loadsSoFar().back();
        EXPECT_TRUE(panel.loadsWhileBusy(100ms).empty());
        panel.settle();
        EXPECT_EQ(panel.model.displayValue(), shown);
    }
    {
        SCOPED_TRACE("a held UP's repeat");
        RealTimePanel panel;
        panel.power.pwrClick();
        panel.loadsWhileBusy(600ms);
        panel.keypad.mouseDown(KeypadKeys::kUp, MouseButton::Left);
        EXPECT_EQ(panel.loadsSoFar().back(), 7040010);
        const std::vector<long long> busy = panel.loadsWhileBusy(400ms);
        ASSERT_GE(busy.size(), 1u) << "the repeat went on while the window was busy";
        EXPECT_EQ(busy.front(), 7040020);
        expectEachFollows(busy, [](long long hz) { return hz + 10; });
        panel.keypad.mouseUp(KeypadKeys::kUp);
        const long long last = panel.loadsSoFar().back();
        EXPECT_TRUE(panel.loadsWhileBusy(400ms).empty()) << "the release ends the repeat";
        panel.settle();
        EXPECT_EQ(panel.model.displayValue(), last);
        EXPECT_EQ(panel.model.state().vfoRegister, last);
    }
}

} // namespace
} // namespace orvane::test

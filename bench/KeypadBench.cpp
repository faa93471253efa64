// SPDX-License-Identifier: GPL-3.0-or-later
// From a click on a panel key to the last port write of its load: the whole handler on the real
// main window (offscreen), into the simulated daughtercard. The display follows on the event
// loop's next pass, after the load.

#include "bands/BandFiles.h"
#include "panel/units/KeypadUnit.h"
#include "panel/window/FrontPanel.h"
#include "settings/SettingsStore.h"
#include "synth/portio/SimulatedCard.h"
#include "toolkit/PushKey.h"
#include "toolkit/QtClock.h"
#include "toolkit/QtSystemServices.h"

#include <QApplication>
#include <QTest>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>

namespace {

using namespace orvane;
using Clock = std::chrono::steady_clock;

// The simulated card, noting when the last write arrived.
class TimedCard final : public PortIo {
public:
    void out32(std::uint16_t port, std::uint8_t value) override
    {
        sim.out32(port, value);
        lastWrite = Clock::now();
        ++writes;
    }
    SimPortIo sim;
    Clock::time_point lastWrite;
    long writes = 0;
};

struct Panel {
    Panel()
        : folder(std::filesystem::temp_directory_path() / "orvane-bench"),
          settings(folder / "Orvane.conf", [](const std::string&) {}),
          panel({port, clock, system, settings, folder})
    {
        BandConfig band;
        band.bandNumber = 1;
        band.bandName = padBandName("40m");
        band.startFreq = 7000000;
        band.endFreq = 7300000;
        writeBandFile(bandFilePath(folder, 1), band);
        settings.write("App_Number", "1");
        settings.write("AutoHide", "False");
        settings.write("Last_Frequency", "7040000");
        panel.startUp();
        panel.show();
        QTest::mouseClick(panel.findChild<PushKey*>("PwrButton"), Qt::LeftButton);
    }
    ~Panel() { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
    TimedCard port;
    QtClock clock;
    QtSystemServices system{nullptr};
    SettingsStore settings;
    FrontPanel panel;
};

// One UP click: press (the step and its load), release.
void UpClick(benchmark::State& state)
{
    Panel p;
    PushKey* up = p.panel.findChild<PushKey*>(QStringLiteral("KeyPad%1").arg(KeypadUnit::kUp));
    for (auto _ : state) {
        const long before = p.port.writes;
        const auto start = Clock::now();
        QTest::mousePress(up, Qt::LeftButton);
        const auto end = p.port.lastWrite;
        QTest::mouseRelease(up, Qt::LeftButton);
        if (p.port.writes - before != 124)
            state.SkipWithError("the click did not make one load");
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}

// Typing one digit and ENTER: the entry, the range check and the load.
void DigitAndEnter(benchmark::State& state)
{
    Panel p;
    PushKey* seven = p.panel.findChild<PushKey*>(QStringLiteral("KeyPad%1").arg(6));
    PushKey* zero =
        p.panel.findChild<PushKey*>(QStringLiteral("KeyPad%1").arg(KeypadUnit::kDigitZero));
    PushKey* enter =
        p.panel.findChild<PushKey*>(QStringLiteral("KeyPad%1").arg(KeypadUnit::kEnter));
    for (auto _ : state) {
        state.PauseTiming();
        QTest::mouseClick(seven, Qt::LeftButton);
        for (int i = 0; i < 6; ++i)
            QTest::mouseClick(zero, Qt::LeftButton);
        state.ResumeTiming();
        const auto start = Clock::now();
        QTest::mouseClick(enter, Qt::LeftButton);
        state.SetIterationTime(std::chrono::duration<double>(p.port.lastWrite - start).count());
    }
}

BENCHMARK(UpClick)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(DigitAndEnter)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

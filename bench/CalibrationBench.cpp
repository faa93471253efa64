// SPDX-License-Identifier: GPL-3.0-or-later
// How far from the displayed frequency an AD9850 whose 125 MHz oscillator really runs 47.3 ppm
// fast puts its output, worst case over 1 to 40 MHz: uncalibrated; with the crystal typed in the
// Reference Oscillator dialog and the program restarted (the single kept to 7 digits, the only
// remedy before the measured reference); calibrated by a counter reading at 10 MHz to 0.001 Hz;
// and by a WSJT-X FreqCal run over six stations with 0.2 Hz of noise on each. Each figure is
// given beside the typed crystal's, measured in the same run.

#include "settings/SettingsText.h"
#include "synth/DoTheMath.h"
#include "synth/FreqCalFile.h"
#include "synth/LineFit.h"
#include "synth/ReferenceCalibration.h"
#include "synth/portio/SimulatedCard.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <random>

namespace {

using namespace orvane;

constexpr double kNominalHz = 125e6;
constexpr double kTrueHz = kNominalHz * (1 + 47.3e-6);

enum class Calibration { None, TypedCrystal, Counter, FreqCal };

struct Card {
    SynthConfig config;
    SimPortIo port;
    Card()
    {
        config.refClockMHz = static_cast<float>(kNominalHz / 1e6);
        port.out32(890, 0);
    }
    double make(double hertz)
    {
        PortLink link(port, config);
        doTheMath(hertz / 1e6, config, link);
        return simulatedOutputHz(port.card(888), kTrueHz);
    }
};

struct Outcome {
    double worstHz = 0;
    double fitSigmaAt40MHz = 0; // FreqCal only
};

// The FreqCal measurement file of six stations, three measurements each, as WSJT-X writes it
// with this card as its receiver's oscillator (2 Hz of receiver offset besides).
std::string freqCalRun(Card& card)
{
    std::mt19937 random(47);
    std::normal_distribution<double> noise(0.0, 0.2);
    std::string text;
    int second = 0;
    for (int kHz : {2500, 5000, 7850, 10000, 15000, 20000}) {
        const double heard = kHz * 1e3 - card.make(kHz * 1e3) + 2.0;
        for (int i = 0; i < 3; ++i) {
            const double offset = heard + noise(random);
            char line[96];
            std::snprintf(line, sizeof line, "%06d %6d  1  1500 %9.3f %8.3f  -20  15\n",
                          120000 + second++, kHz, 1500 + offset, offset);
            text += line;
        }
    }
    return text;
}

Outcome calibrateAndSweep(Calibration how)
{
    Card card;
    Outcome outcome;
    switch (how) {
    case Calibration::None: break;
    case Calibration::TypedCrystal: {
        // Typed exactly, used as the nearest single, saved to 7 digits, read back at start-up.
        const float typed = static_cast<float>(kTrueHz / 1e6);
        card.config.refClockMHz = parseSingle(formatSingle(typed)).value_or(typed);
        break;
    }
    case Calibration::Counter: {
        const double reading = std::round(card.make(10e6) * 1e3) / 1e3;
        const double measured = referenceFromOutput(reading, card.port.card(888).tuningWord(), 1);
        card.config.measuredReferenceMilliHz =
            parseMilliHertz(formatMilliHertz(toMilliHertz(measured)));
        break;
    }
    case Calibration::FreqCal: {
        const FreqCalReading run = readFreqCal(freqCalRun(card));
        const std::vector<double> x = run.dialsMHz();
        const std::vector<double> y = run.offsetsHz();
        const auto fit = fitLine(x, y);
        if (!fit)
            return outcome;
        card.config.measuredReferenceMilliHz =
            toMilliHertz(referenceFromSlope(tuningClockMHz(card.config) * 1e6, fit->slope));
        outcome.fitSigmaAt40MHz = 40 * fit->slopeError;
        break;
    }
    }
    for (double hertz = 1e6; hertz <= 40e6; hertz += 999.983)
        outcome.worstHz = std::max(outcome.worstHz, std::abs(card.make(hertz) - hertz));
    outcome.worstHz = std::max(outcome.worstHz, std::abs(card.make(40e6) - 40e6));
    return outcome;
}

void BM_WorstErrorOneToFortyMHz(benchmark::State& state)
{
    const auto how = static_cast<Calibration>(state.range(0));
    Outcome outcome;
    for (auto _ : state)
        benchmark::DoNotOptimize(outcome = calibrateAndSweep(how));
    const double today = calibrateAndSweep(Calibration::TypedCrystal).worstHz;
    state.counters["worst_Hz"] = outcome.worstHz;
    state.counters["typed_crystal_Hz"] = today;
    state.counters["vs_typed_crystal"] = outcome.worstHz / today;
    state.counters["word_step_Hz"] = kNominalHz / 4294967296.0;
    if (how == Calibration::FreqCal)
        state.counters["fit_sigma_at_40MHz_Hz"] = outcome.fitSigmaAt40MHz;
}
BENCHMARK(BM_WorstErrorOneToFortyMHz)
    ->ArgName("none0_typed1_counter2_freqcal3")
    ->DenseRange(0, 3)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

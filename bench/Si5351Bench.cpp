// SPDX-License-Identifier: GPL-3.0-or-later
// The Si5351A's frequency plan: how close the registers come to the frequency asked for over
// 100,000 random frequencies and every starter band's edges, with the nominal crystals and with
// calibrated ones; the PLL resets across a 1 Hz sweep of each starter band; and one 1 Hz step's
// cost and bytes on the I2C bus beside an AD9850 load as the reference.

#include "panel/menus/StarterBands.h"
#include "synth/DoTheMath.h"
#include "synth/i2c/MpsseI2cBus.h"
#include "synth/si5351/Si5351Link.h"
#include "synth/si5351/Si5351Model.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <random>

namespace {

using namespace orvane;
using namespace orvane::si5351;

constexpr std::int64_t kMHz = 1'000'000'000;

// Takes every transfer and counts the bytes on the wire (address, register pointer and data)
// and what the FT232H's MPSSE would be sent for them over USB at 400 kHz.
class CountingBus final : public I2cBus {
public:
    I2cResult write(std::uint8_t address, std::uint8_t first,
                    std::span<const std::uint8_t> bytes) override
    {
        benchmark::DoNotOptimize(bytes.data());
        wireBytes += 2 + static_cast<std::int64_t>(bytes.size());
        usbBytes +=
            static_cast<std::int64_t>(MpsseI2cBus::commandsFor(address, first, bytes, 400).size());
        ++transfers;
        return I2cResult::Sent;
    }
    std::int64_t wireBytes = 0;
    std::int64_t usbBytes = 0;
    std::int64_t transfers = 0;
};

void accuracy()
{
    struct Crystal {
        const char* name;
        std::int64_t milliHz;
    };
    const Crystal crystals[] = {{"25 MHz nominal", 25 * kMHz},
                                {"27 MHz nominal", 27 * kMHz},
                                {"25 MHz calibrated 25000123.456 Hz", 25'000'123'456},
                                {"27 MHz calibrated 26999871.205 Hz", 26'999'871'205}};
    std::mt19937_64 random(37);
    std::uniform_int_distribution<std::int64_t> hertz(8'000, 160'000'000);
    std::vector<std::int64_t> asked;
    for (int i = 0; i < 100'000; ++i)
        asked.push_back(hertz(random) * 1000);
    for (const StarterBand& band : kStarterBands)
        asked.insert(asked.end(), {std::int64_t{band.start} * 1000, std::int64_t{band.end} * 1000});
    std::printf("Si5351A: the registers' frequency against the one asked for, %zu frequencies "
                "(100000 random whole hertz 8 kHz-160 MHz and the starter band edges)\n",
                asked.size());
    for (const Crystal& crystal : crystals) {
        double worst = 0;
        std::int64_t worstAt = 0;
        int over = 0;
        for (const std::int64_t milliHz : asked) {
            const auto plan = planFor(milliHz, crystal.milliHz);
            RegisterFile registers{};
            applyWrites(startWrites(*plan, {}), registers);
            const ExactHertz out = *clock0Frequency(registers, crystal.milliHz);
            const double error =
                std::abs(static_cast<double>(out.numerator * 1'000'000 -
                                             Wide{milliHz} * 1000 * out.denominator) /
                         static_cast<double>(out.denominator)) /
                1e6; // millihertz
            if (error > worst) {
                worst = error;
                worstAt = milliHz;
            }
            over += out.within(milliHz, 10) ? 0 : 1;
        }
        std::printf("  %-36s worst %.4f mHz (at %s Hz), over 10 mHz: %d\n", crystal.name, worst,
                    milliHertzText(worstAt).c_str(), over);
    }
}

void resets()
{
    std::printf("PLL resets across a 1 Hz sweep of each starter band (25 MHz crystal; the first "
                "load's reset not counted)\n");
    for (const StarterBand& band : kStarterBands) {
        CountingBus bus;
        Si5351Link link(bus, {});
        int steps = 0;
        for (std::int64_t hz = band.start; hz <= band.end; ++hz, ++steps)
            link.tune(hz * 1000, 25 * kMHz);
        std::printf("  %-5s %8d steps, divider %d, resets %d, per step: I2C bytes %.2f, MPSSE USB "
                    "bytes %.1f\n",
                    band.name, steps, link.plan()->divider.multisynth, link.pllResets() - 1,
                    static_cast<double>(bus.wireBytes) / steps,
                    static_cast<double>(bus.usbBytes) / steps);
    }
}

// One 1 Hz step of the 40 m sweep through the Si5351A link.
void Si5351Step(benchmark::State& state)
{
    CountingBus bus;
    Si5351Link link(bus, {});
    std::int64_t hz = 7'000'000;
    link.tune(hz * 1000, 25 * kMHz);
    const std::int64_t before = bus.wireBytes;
    std::int64_t steps = 0;
    for (auto _ : state) {
        if (++hz > 7'300'000)
            hz = 7'000'000;
        benchmark::DoNotOptimize(link.tune(hz * 1000, 25 * kMHz));
        ++steps;
    }
    state.counters["wire_bytes_per_step"] =
        static_cast<double>(bus.wireBytes - before) / static_cast<double>(steps);
}
BENCHMARK(Si5351Step);

class DiscardingPortIo final : public PortIo {
public:
    void out32(std::uint16_t port, std::uint8_t value) override
    {
        benchmark::DoNotOptimize(port);
        benchmark::DoNotOptimize(value);
    }
};

// The reference: one AD9850 load of the same sweep, its 124 port writes.
void Ad9850Load(benchmark::State& state)
{
    DiscardingPortIo io;
    SynthConfig config;
    PortLink link(io, config);
    double hz = 7'000'000;
    for (auto _ : state) {
        if (++hz > 7'300'000)
            hz = 7'000'000;
        benchmark::DoNotOptimize(doTheMath(hz / 1e6, config, link));
    }
}
BENCHMARK(Ad9850Load);

} // namespace

int main(int argc, char** argv)
{
    accuracy();
    resets();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}

// SPDX-License-Identifier: GPL-3.0-or-later
// One whole frequency change, as the panel makes it: calcVfoFreq, doTheMath and its 124 writes;
// and what the USB bit-bang and GPIO backends make of those writes.

#include "synth/DoTheMath.h"
#include "synth/portio/FtdiPortIo.h"
#include "synth/portio/GpioPortIo.h"
#include "synth/portio/SimulatedCard.h"
#include "tests/support/RecordingPortIo.h"

#include <benchmark/benchmark.h>

namespace {

using namespace orvane;

class DiscardingPortIo final : public PortIo {
public:
    void out32(std::uint16_t port, std::uint8_t value) override
    {
        benchmark::DoNotOptimize(port);
        benchmark::DoNotOptimize(value);
    }
};

// An adapter that is always there and takes every transfer, counting what crosses the bus.
struct BusCount {
    std::int64_t bytes = 0;
    std::int64_t transfers = 0;
};

class CountingUsb final : public UsbBitBang {
public:
    explicit CountingUsb(BusCount& count) : m_count(count) {}
    std::vector<UsbAdapter> list() override { return {{"FT232R USB UART", "BENCH", "1-1", {}}}; }
    AdapterStatus open(const UsbAdapter&, std::uint8_t, std::uint8_t, int) override { return {}; }
    AdapterStatus write(const std::vector<std::uint8_t>& states) override
    {
        benchmark::DoNotOptimize(states.data());
        m_count.bytes += static_cast<std::int64_t>(states.size());
        ++m_count.transfers;
        return {};
    }
    void close() override {}

private:
    BusCount& m_count;
};

class CountingGpio final : public GpioLines {
public:
    explicit CountingGpio(BusCount& count) : m_count(count) {}
    std::vector<GpioChip> list() override { return {}; }
    AdapterStatus open(const std::string&, const std::vector<unsigned>&,
                       const std::vector<int>&) override
    {
        return {};
    }
    AdapterStatus set(const std::vector<int>& levels) override
    {
        benchmark::DoNotOptimize(levels.data());
        ++m_count.transfers;
        return {};
    }
    void close() override {}

private:
    BusCount& m_count;
};

SynthConfig benchConfig()
{
    SynthConfig config;
    config.refClockMHz = 180;
    config.controlPrefix = kPrefixX6;
    return config;
}

template <class Port> void frequencyChange(benchmark::State& state)
{
    const SynthConfig config = benchConfig();
    Port port;
    port.out32(890, 0);
    PortLink link(port, config);
    link.setBand(5);
    double display = 14000000;
    for (auto _ : state) {
        display = display < 14350000 ? display + 10 : 14000000;
        const LoadResult result = updateVfo(display, -9000000, -150, config, link);
        benchmark::DoNotOptimize(result.tuningWord);
    }
}

void DiscardingBackend(benchmark::State& state)
{
    frequencyChange<DiscardingPortIo>(state);
}
void SimulatedCard(benchmark::State& state)
{
    frequencyChange<SimPortIo>(state);
}

// The 124 writes of one load, made once.
std::vector<PortWrite> oneLoad()
{
    const SynthConfig config = benchConfig();
    RecordingPortIo recorder;
    PortLink link(recorder, config);
    link.setBand(5);
    updateVfo(14074000, -9000000, -150, config, link);
    return recorder.writes;
}

// A load's writes turned into pin states and handed to the bus at the end of the event: the
// adapter's share of a frequency change, beside the parallel port's 124 writes.
template <class Adapter>
void adapterLoad(benchmark::State& state, Adapter& adapter, const BusCount& count)
{
    const std::vector<PortWrite> load = oneLoad();
    adapter.out32(890, 0);
    adapter.flush();
    const BusCount before = count;
    for (auto _ : state) {
        for (const PortWrite& write : load)
            adapter.out32(write.port, write.value);
        adapter.flush();
    }
    const auto loads = static_cast<double>(state.iterations());
    state.counters["bytes_per_load"] = static_cast<double>(count.bytes - before.bytes) / loads;
    state.counters["transfers_per_load"] =
        static_cast<double>(count.transfers - before.transfers) / loads;
}

void UsbBitBangEncode(benchmark::State& state)
{
    BusCount count;
    FtdiPortIo adapter(std::make_unique<CountingUsb>(count), {}, kUsbDefaultPins, {});
    adapterLoad(state, adapter, count);
    // On the wire the adapter clocks out one state per tick of its bit-bang rate.
    state.counters["wire_us_per_load"] =
        state.counters["bytes_per_load"] * 1e6 / FtdiPortIo::kStatesPerSecond;
}

void GpioEncode(benchmark::State& state)
{
    BusCount count;
    GpioPortIo adapter(std::make_unique<CountingGpio>(count), "gpiochip0", kGpioDefaultPins, {});
    adapterLoad(state, adapter, count);
}

BENCHMARK(DiscardingBackend);
BENCHMARK(SimulatedCard);
BENCHMARK(UsbBitBangEncode);
BENCHMARK(GpioEncode);

} // namespace

BENCHMARK_MAIN();

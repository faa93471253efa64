// SPDX-License-Identifier: GPL-3.0-or-later
// The decoder that every emulated device shares, fed the writes the program's own port link
// makes, at the pace of different wires.

#include "card/CardDecoder.h"

#include "synth/PortLink.h"
#include "tests/support/RecordingPortIo.h"

#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>

namespace orvane::devices {
namespace {

constexpr std::uint16_t kData = 888;

struct Event {
    Picoseconds at;
    std::string text;
};

// The writes of power-on and a load of `tuning` with `controlPrefix` on band `band`, as the
// program's port link makes them.
std::vector<PortWrite> powerOnAndLoad(double tuning, std::string_view controlPrefix, int band)
{
    RecordingPortIo port;
    const SynthConfig config;
    PortLink link(port, config);
    link.setBand(band);
    link.writeControl(0);
    link.loadZeroWord();
    link.strobeUpdateBand();
    link.shiftWord(splitLoadCells(serialLoadWord(tuning, controlPrefix)));
    return port.writes;
}

// Plays writes on the card, one every `tick`, and returns what it told.
std::vector<Event> play(const std::vector<PortWrite>& writes, Picoseconds tick)
{
    std::vector<Event> events;
    CardDecoder card([&](Picoseconds at, const std::string& text) {
        events.push_back({at, text});
    });
    std::uint8_t data = 0;
    std::uint8_t control = 1;
    Picoseconds at = 0;
    for (const PortWrite& write : writes) {
        (write.port == kData ? data : control) = write.value;
        card.set(at += tick, cardLevelsFromPort(data, control));
    }
    return events;
}

std::vector<std::string> texts(const std::vector<Event>& events)
{
    std::vector<std::string> all;
    for (const Event& event : events)
        all.push_back(event.text);
    return all;
}

TEST(CardDecoder, TellsPowerTheBandAndEachWordOfALoadPacedAsAParallelPort)
{
    const auto events = play(powerOnAndLoad(302365697, kPrefixX6, 5), 1000000);
    EXPECT_EQ(texts(events), (std::vector<std::string>{
                                 "power on", "band 5", "load tuning=0 control=0", "output 0.000 Hz",
                                 "load tuning=302365697 control=1", "output 12671999.973 Hz"}));
    // The word is taken at the FQ_UD edge: the 124th write of the load, 1 µs apart.
    EXPECT_EQ(events.back().at, Picoseconds{1 + 122 + 123} * 1000000);
}

TEST(CardDecoder, TellsWhatEachWordMakesFromTheOscillatorTheCardReallyHas)
{
    // An AD9850 on a 125 MHz oscillator 47.3 ppm fast, and an AD9851 with its 6x on a 30 MHz
    // crystal 20 ppm slow: the word worked out for the nominal clock comes out off by as much.
    const std::pair<double, std::string_view> cards[] = {{125e6 * (1 + 47.3e-6), kPrefixAllZero},
                                                         {30e6 * (1 - 20e-6), kPrefixX6}};
    for (const auto& [reference, prefix] : cards) {
        const double clock = prefix == kPrefixX6 ? reference * 6 : reference;
        std::vector<std::string> told;
        CardDecoder card([&](Picoseconds, const std::string& text) { told.push_back(text); }, {},
                         reference);
        std::uint8_t data = 0;
        std::uint8_t control = 1;
        Picoseconds at = 0;
        for (const PortWrite& write : powerOnAndLoad(241892558, prefix, 1)) {
            (write.port == kData ? data : control) = write.value;
            card.set(at += 1000000, cardLevelsFromPort(data, control));
        }
        char expected[64];
        std::snprintf(expected, sizeof expected, "output %.3f Hz",
                      241892558 * clock / 4294967296.0);
        EXPECT_EQ(told.back(), expected);
    }
}

TEST(CardDecoder, NamesEveryEdgeTooCloseForTheChipAndByHowMuch)
{
    const std::vector<std::string> events = texts(play(powerOnAndLoad(1, kPrefixAllZero, 1), 2000));
    for (const char* violation :
         {"timing data set-up before W_CLK 2.0 ns, 1.5 ns short of 3.5 ns",
          "timing W_CLK high 2.0 ns, 1.5 ns short of 3.5 ns",
          "timing FQ_UD high 2.0 ns, 5.0 ns short of 7.0 ns",
          "timing FQ_UD after W_CLK rising 4.0 ns, 3.0 ns short of 7.0 ns"}) {
        EXPECT_NE(std::find(events.begin(), events.end(), violation), events.end()) << violation;
    }
    // Too fast is still decoded: a violation is told, never hidden behind a missing word.
    EXPECT_NE(std::find(events.begin(), events.end(), "load tuning=1 control=0"), events.end());
    // A write every 7 ns gives FQ_UD its minimum exactly: nothing is told but the words.
    EXPECT_EQ(texts(play(powerOnAndLoad(1, kPrefixAllZero, 1), 7000)),
              (std::vector<std::string>{"power on", "band 1", "load tuning=0 control=0",
                                        "output 0.000 Hz", "load tuning=1 control=0",
                                        "output 0.023 Hz"}));
}

TEST(CardDecoder, DataMovingWithTheClockHasNoSetUpTime)
{
    std::vector<PortWrite> writes{{890, 0}};
    // Bit 1 put on D0 in the very write that raises W_CLK, as a careless encoder would.
    for (std::uint8_t value : {0, 3, 1, 0})
        writes.push_back({kData, value});
    const auto events = texts(play(writes, 1000000));
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1], "timing data set-up before W_CLK 0.0 ns, 3.5 ns short of 3.5 ns");
}

TEST(CardDecoder, AnUnpoweredChipSeesNothingAndForgetsWhatWasShifted)
{
    auto writes = powerOnAndLoad(302365697, kPrefixAllZero, 1);
    writes.erase(writes.begin()); // never switched on
    EXPECT_EQ(texts(play(writes, 1000000)), std::vector<std::string>{"power off"});

    // Switched off after 20 bits and on again: the update after the other 20 finds 20 bits.
    auto broken = powerOnAndLoad(302365697, kPrefixAllZero, 1);
    const std::size_t twentyBitsIn = 1 + 122 + 2 + 20 * 3;
    broken.insert(broken.begin() + twentyBitsIn, {{890, 1}, {890, 0}});
    const auto events = texts(play(broken, 1000000));
    EXPECT_EQ(events.back(), "fault update after 20 bits, not 40");
}

// Built without a power line, the card runs on its own supply: its loads are taken though no
// write switches it on, and the control latch switches nothing off.
TEST(CardDecoder, ACardWithoutAPowerLineRunsOnItsOwnSupply)
{
    PinMap wiring = kUsbDefaultPins;
    wiring[CardLine::Power] = PinMap::kNotWired;
    std::vector<std::string> told;
    CardDecoder card([&](Picoseconds, const std::string& text) { told.push_back(text); });
    auto writes = powerOnAndLoad(302365697, kPrefixAllZero, 1);
    writes.erase(writes.begin()); // never switched on
    writes.push_back({890, 1});
    std::uint8_t data = 0;
    std::uint8_t control = 1;
    Picoseconds at = 0;
    for (const PortWrite& write : writes) {
        (write.port == kData ? data : control) = write.value;
        card.set(at += 1000000, cardLevelsFromPins(wiring, pinLevels(wiring, data, control)),
                 cardLevelsFromPins(wiring, wiredPins(wiring)));
    }
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.front(), "power on");
    EXPECT_EQ(std::count(told.begin(), told.end(), "power on"), 1);
    EXPECT_EQ(std::count(told.begin(), told.end(), "power off"), 0);
    EXPECT_EQ(std::count(told.begin(), told.end(), "load tuning=302365697 control=0"), 1);
}

} // namespace
} // namespace orvane::devices

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvane {

// The card's lines as the parallel port drives them: D0 serial data, D1 W_CLK, D2 FQ_UD, D3..D6
// the band number, control bit 0 the supply (inverted by the port: 1 = pin low = card off). The
// chip's RESET is never pulsed by a load; an adapter holds it low when it is wired.
enum class CardLine { Data, WordClock, FrequencyUpdate, Reset, Power, Band1, Band2, Band3, Band4 };
inline constexpr std::size_t kCardLines = 9;

// The key of each line in the text form, in CardLine's order.
inline constexpr std::array<std::string_view, kCardLines> kCardLineKeys{
    "data", "clock", "update", "reset", "power", "band1", "band2", "band3", "band4"};

// Which adapter pin (FT232R/FT232H bit-bang bit 0..7) or GPIO line offset carries each card
// line; kNotWired for a line the adapter leaves alone.
struct PinMap {
    static constexpr int kNotWired = -1;
    std::array<int, kCardLines> pins{};

    int& operator[](CardLine line) { return pins[static_cast<std::size_t>(line)]; }
    int operator[](CardLine line) const { return pins[static_cast<std::size_t>(line)]; }
    friend bool operator==(const PinMap&, const PinMap&) = default;
};

// The highest pin an adapter has: eight bit-bang pins D0..D7; and the highest GPIO line a pin
// map can name, as the levels are one 64-bit mask.
inline constexpr int kHighestUsbPin = 7;
inline constexpr int kHighestGpioLine = 63;

// An FT232R module's eight bit-bang pins: D0 TXD data, D1 RXD W_CLK, D2 RTS FQ_UD, D3 CTS power,
// D4..D7 (DTR, DSR, DCD, RI) the band lines. RESET has no pin left; the card holds it low.
inline constexpr PinMap kUsbDefaultPins{{0, 1, 2, PinMap::kNotWired, 3, 4, 5, 6, 7}};
// A Raspberry Pi's gpiochip0 (BCM numbers), lines next to each other on the 40-pin header:
// GPIO17 (pin 11) data, 27 (13) W_CLK, 22 (15) FQ_UD, 23 (16) RESET, 24 (18) power, 5, 6, 13, 19
// (29, 31, 33, 35) band lines 1..4; ground on pin 9 or 39.
inline constexpr PinMap kGpioDefaultPins{{17, 27, 22, 23, 24, 5, 6, 13, 19}};

// The lines every load needs: without one of them no word reaches the chip.
inline constexpr std::array<CardLine, 3> kLoadLines{CardLine::Data, CardLine::WordClock,
                                                    CardLine::FrequencyUpdate};

// The keys of the load lines `map` leaves unwired, as "data, update"; empty when it has them all.
std::string unwiredLoadLines(const PinMap& map);

// "data=0,clock=1,...,reset=-": every line once, "-" for a line not wired.
std::string pinMapText(const PinMap& map);
// Reads the text form over `defaults`: lines not named keep their default. Nothing when the text
// names an unknown line, a pin outside 0..`highestPin` or one pin for two lines. (A map read may
// still leave a load line unwired: see unwiredLoadLines.)
std::optional<PinMap> parsePinMap(std::string_view text, const PinMap& defaults, int highestPin);

// The pin levels for the port's latches: bit n of the result is the level of pin n.
std::uint64_t pinLevels(const PinMap& map, std::uint8_t data, std::uint8_t control);
// Every wired pin, as a mask of the same form: the pins an adapter drives as outputs.
std::uint64_t wiredPins(const PinMap& map);

} // namespace orvane

// SPDX-License-Identifier: GPL-3.0-or-later
#include "synth/portio/PinMap.h"

#include "tests/portio/PortLatches.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(PinMap, DefaultsReadBackFromTheirTextForm)
{
    EXPECT_EQ(pinMapText(kUsbDefaultPins),
              "data=0,clock=1,update=2,reset=-,power=3,band1=4,band2=5,band3=6,band4=7");
    for (const PinMap& map : {kUsbDefaultPins, kGpioDefaultPins})
        EXPECT_EQ(parsePinMap(pinMapText(map), PinMap{}, 63), map);
}

TEST(PinMap, TextIsReadOverTheDefaultsAndRefusedWhenItCannotDriveTheCard)
{
    PinMap powerOnReset = kUsbDefaultPins;
    powerOnReset[CardLine::Power] = PinMap::kNotWired;
    powerOnReset[CardLine::Reset] = 3;
    struct Case {
        const char* text;
        std::optional<PinMap> expected;
    };
    const Case cases[] = {
        {"", kUsbDefaultPins},
        {" power = - , reset=3 ", powerOnReset},
        {"power=9", std::nullopt},         // beyond D7
        {"power=1", std::nullopt},         // W_CLK's pin
        {"supply=3", std::nullopt},        // no such line
        {"power", std::nullopt},           // no pin
        {"power=3x", std::nullopt},        // not a number
        {"power=-2", std::nullopt},        // negative
        {"data=0,,clock=1", std::nullopt}, // empty entry
    };
    for (const Case& c : cases)
        EXPECT_EQ(parsePinMap(c.text, kUsbDefaultPins, 7), c.expected) << c.text;
    EXPECT_EQ(parsePinMap("", kGpioDefaultPins, 7), std::nullopt)
        << "a default beyond the chip's lines is as unusable as a typed one";
}

TEST(PinMap, TheLinesEveryLoadNeedsAreNamedWhenUnwired)
{
    const struct {
        const char* text;
        const char* unwired;
    } cases[] = {
        {"", ""},
        {"power=-", ""},
        {"reset=-,band1=-", ""},
        {"data=-", "data"},
        {"clock=-,update=-", "clock, update"},
        {"data=-,clock=-,update=-,power=-", "data, clock, update"},
    };
    for (const auto& c : cases) {
        const auto map = parsePinMap(c.text, kGpioDefaultPins, kHighestGpioLine);
        ASSERT_TRUE(map) << c.text;
        EXPECT_EQ(unwiredLoadLines(*map), c.unwired) << c.text;
    }
}

TEST(PinMap, LevelsCarryTheLatchesAndDecodeBack)
{
    // Power is control bit 0 inverted; RESET is never raised; D7 is no card line.
    EXPECT_EQ(pinLevels(kUsbDefaultPins, 0, 1), 0u);
    EXPECT_EQ(pinLevels(kUsbDefaultPins, 0, 0), 1u << 3);
    EXPECT_EQ(pinLevels(kUsbDefaultPins, 0x80 | 0x7f, 1), 0xf7u);
    EXPECT_EQ(wiredPins(kGpioDefaultPins), (1u << 17) | (1u << 27) | (1u << 22) | (1u << 23) |
                                               (1u << 24) | (1u << 5) | (1u << 6) | (1u << 13) |
                                               (1u << 19));
    for (const PinMap& map : {kUsbDefaultPins, kGpioDefaultPins}) {
        for (int data : {0, 1, 2, 4, 9, 11, 120, 127}) {
            for (int control : {0, 1}) {
                const auto latches =
                    test::latchesFromPins(map, pinLevels(map, static_cast<std::uint8_t>(data),
                                                         static_cast<std::uint8_t>(control)));
                EXPECT_EQ(latches.data, data);
                EXPECT_EQ(latches.control, control);
            }
        }
    }
}

} // namespace
} // namespace orvane

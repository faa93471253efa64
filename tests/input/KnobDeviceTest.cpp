// SPDX-License-Identifier: GPL-3.0-or-later
// The real libevdev over an emulated jog/shuttle controller (the emulation is linked into this
// test, catching the C library's calls that reach /dev/input): what the device says it is, its
// reports as the panel reads them, and an unplug and plug.

#include "input/KnobDevice.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <linux/input-event-codes.h>
#include <poll.h>
#include <vector>

namespace orvane {
namespace {

using Kind = KnobEvent::Kind;

// Reads until `enough` says so, the device is gone or nothing came for ten seconds.
KnobDevice::Read readUntil(KnobDevice& device, std::vector<KnobEvent>& events,
                           const std::function<bool()>& enough)
{
    while (!enough()) {
        pollfd waiting{device.descriptor(), POLLIN, 0};
        if (::poll(&waiting, 1, 10'000) <= 0)
            return KnobDevice::Read::Drained;
        if (device.readPending(events, 64) == KnobDevice::Read::Gone)
            return KnobDevice::Read::Gone;
    }
    return KnobDevice::Read::Drained;
}

TEST(KnobDevice, AShuttleIsReadThroughLibevdevUntilItIsUnplugged)
{
    const std::vector<KnobInfo> found = listInputDevices("/dev/input");
    ASSERT_EQ(found.size(), 1u);
    const KnobInfo& info = found.front();
    EXPECT_EQ(info.path, "/dev/input/event7");
    EXPECT_EQ(info.identity(), "1209:0002 Emulated Jog Shuttle");
    EXPECT_TRUE(info.dial);
    EXPECT_TRUE(info.ring);
    EXPECT_FALSE(info.pointer);
    EXPECT_TRUE(info.looksLikeKnob());
    EXPECT_EQ(info.buttons, (std::vector<int>{BTN_0, BTN_1, BTN_2, BTN_3, BTN_4}));

    std::string error;
    const auto device = KnobDevice::open(info.path, error);
    ASSERT_TRUE(device) << error;
    EXPECT_TRUE(device->grab(true));

    std::vector<KnobEvent> events;
    const auto seen = [&](Kind kind) {
        return std::count_if(events.begin(), events.end(),
                             [kind](const KnobEvent& e) { return e.kind == kind; });
    };
    ASSERT_EQ(readUntil(*device, events, [&] { return seen(Kind::Ring) == 2; }),
              KnobDevice::Read::Drained);
    // Each report ends with its Report mark; the first two came at the same moment.
    std::vector<std::pair<Kind, int>> got;
    for (const KnobEvent& e : events)
        got.emplace_back(e.kind,
                         e.kind == Kind::Press || e.kind == Kind::Release ? e.code : e.value);
    const std::vector<std::pair<Kind, int>> expected = {
        {Kind::Turn, 1},        {Kind::Report, 0}, {Kind::Turn, 2},      {Kind::Report, 0},
        {Kind::Turn, -1},       {Kind::Report, 0}, {Kind::Press, BTN_2}, {Kind::Report, 0},
        {Kind::Release, BTN_2}, {Kind::Report, 0}, {Kind::Ring, 4},      {Kind::Report, 0},
        {Kind::Ring, 0},        {Kind::Report, 0}};
    EXPECT_EQ(got, expected);
    EXPECT_EQ(events[0].micros, events[2].micros);
    EXPECT_EQ(events[4].micros - events[0].micros, 50'000) << "stamped when they were due";

    EXPECT_EQ(readUntil(*device, events, [] { return false; }), KnobDevice::Read::Gone);
    EXPECT_TRUE(listInputDevices("/dev/input").empty());
}

} // namespace
} // namespace orvane

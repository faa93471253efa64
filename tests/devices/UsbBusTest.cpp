// SPDX-License-Identifier: GPL-3.0-or-later
// The USB backend as the program runs it, the real libftdi1 in between, over the stand-in libusb
// and its one emulated FT232R (serial OV232R01, socket 1-1).

#include "synth/portio/FtdiPortIo.h"
#include "tests/devices/ftdi/BusScans.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace orvane {
namespace {

constexpr std::uint16_t kControl = 0x37a;

// A look at the bus asks every device on it for its strings, and an adapter is reopened at each
// event after it was lost: one look an open, whichever way the adapter is named.
TEST(UsbBus, OpeningAnAdapterLooksAtTheBusOnce)
{
    // The card's events go nowhere: this test counts the looks, not what the card took.
    ::setenv("ORVANE_EMULATE_LOG", "/dev/null", 1);
    struct Case {
        const char* device;
        bool found;
    };
    for (const Case& c :
         {Case{"", true}, Case{"OV232R01", true}, Case{"1-1", true}, Case{"A10K3XYZ", false}}) {
        SCOPED_TRACE(c.device);
        std::vector<std::string> said;
        FtdiPortIo io(libFtdiBitBang(), c.device, kUsbDefaultPins,
                      [&](const std::string& text) { said.push_back(text); });
        const int before = orvane_emulated_bus_scans();
        io.out32(kControl, 0);
        EXPECT_EQ(io.wentOut(), c.found);
        EXPECT_EQ(said.empty(), c.found);
        io.flush();
        io.out32(kControl, 0);
        EXPECT_EQ(orvane_emulated_bus_scans() - before, c.found ? 1 : 2)
            << "an absent adapter is looked for again at the next event";
    }
}

} // namespace
} // namespace orvane

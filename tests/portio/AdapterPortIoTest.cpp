// SPDX-License-Identifier: GPL-3.0-or-later
// The USB bit-bang and GPIO backends at their seams: what they ask of libftdi and libgpiod, and
// what the card at the far end of the wire makes of it.

#include "AdapterRecorders.h"
#include "synth/DoTheMath.h"
#include "synth/portio/FtdiPortIo.h"
#include "synth/portio/GpioPortIo.h"
#include "synth/portio/PortIoFactory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace orvane {
namespace {

using test::cardAfter;
using test::GpioBoard;
using test::GpioRecorder;
using test::UsbBus;
using test::UsbRecorder;
using testing::HasSubstr;

constexpr std::uint16_t kControl = 890;
constexpr int kBand = 5;
constexpr double kMHz = 7.04;

const UsbAdapter kFt232r{"FT232R USB UART", "A10K3XYZ", "1-1.2", AdapterFault::None};
const UsbAdapter kFt232h{"FT232H", "FT5ZQ2M1", "3-2", AdapterFault::None};

// The panel's way to the card: switch it on, then one frequency load, each its own event.
struct Panel {
    explicit Panel(PortIo& io) : io(io), link(io, config) { link.setBand(kBand); }
    void powerOn()
    {
        link.writeControl(0);
        io.flush();
    }
    double load()
    {
        const double word = doTheMath(kMHz, config, link).tuningWord;
        io.flush();
        return word;
    }
    PortIo& io;
    SynthConfig config;
    PortLink link;
};

struct Notices {
    PortNotice sink()
    {
        return [this](const std::string& text) { said.push_back(text); };
    }
    std::vector<std::string> said;
};

class FtdiTest : public testing::Test {
protected:
    FtdiTest() { bus.adapters = {kFt232r}; }
    std::unique_ptr<FtdiPortIo> open(const std::string& device = {},
                                     const PinMap& pins = kUsbDefaultPins)
    {
        return std::make_unique<FtdiPortIo>(std::make_unique<UsbRecorder>(bus), device, pins,
                                            notices.sink());
    }
    UsbBus bus;
    Notices notices;
};

TEST_F(FtdiTest, OneLoadIsOneTransferTheCardDecodesIntoTheTuningWord)
{
    auto io = open();
    Panel panel(*io);
    panel.powerOn();
    const std::size_t before = bus.transfers.size();
    const double word = panel.load();

    ASSERT_EQ(bus.transfers.size(), before + 1);
    EXPECT_EQ(bus.transfers.back().size(), 124u) << "one pin state per port write";
    EXPECT_EQ(bus.outputs, 0xff) << "the default map wires all eight pins";
    EXPECT_EQ(bus.statesPerSecond, FtdiPortIo::kStatesPerSecond);
    const SimulatedCard card = cardAfter(kUsbDefaultPins, bus.wire);
    EXPECT_TRUE(card.powered());
    EXPECT_EQ(card.tuningWord(), static_cast<std::uint32_t>(word));
    EXPECT_EQ(card.bandLines(), kBand);
    EXPECT_TRUE(notices.said.empty());
}

TEST_F(FtdiTest, NothingReachesTheUsbBusBeforeTheEventEnds)
{
    auto io = open();
    io->out32(kControl, 0);
    io->out32(888, 4);
    EXPECT_TRUE(io->wentOut());
    EXPECT_TRUE(bus.transfers.empty());
    io->flush();
    ASSERT_EQ(bus.transfers.size(), 1u);
    io->flush();
    EXPECT_EQ(bus.transfers.size(), 1u) << "an event without writes sends nothing";
}

TEST_F(FtdiTest, PowerPinFollowsTheControlBitInvertedAsOnTheParallelPort)
{
    auto io = open();
    const auto powerPin = std::uint8_t(1u << kUsbDefaultPins[CardLine::Power]);
    io->out32(kControl, 0);
    io->flush();
    io->out32(kControl, 1);
    io->flush();
    ASSERT_EQ(bus.transfers.size(), 2u);
    EXPECT_EQ(bus.transfers[0].back() & powerPin, powerPin);
    EXPECT_EQ(bus.transfers[1].back() & powerPin, 0);
    EXPECT_FALSE(cardAfter(kUsbDefaultPins, bus.wire).powered());
}

TEST_F(FtdiTest, AMovedPinMapMovesTheLines)
{
    // RESET on D7 in place of band line 4, data and band line 3 swapped.
    const PinMap pins{{6, 1, 2, 7, 3, 4, 5, 0, PinMap::kNotWired}};
    auto io = open({}, pins);
    Panel panel(*io);
    panel.powerOn();
    const double word = panel.load();
    EXPECT_EQ(bus.outputs, 0xff);
    const SimulatedCard card = cardAfter(pins, bus.wire);
    EXPECT_EQ(card.tuningWord(), static_cast<std::uint32_t>(word));
    EXPECT_EQ(card.bandLines(), kBand);
    for (std::uint8_t state : bus.wire)
        EXPECT_EQ(state & 0x80, 0) << "RESET is held low";
}

TEST_F(FtdiTest, TheAdapterIsChosenBySerialOrBusPathAndSeveralAreSaid)
{
    bus.adapters = {kFt232r, kFt232h};
    struct Case {
        std::string device;
        std::string opened;
        bool severalSaid;
    };
    for (const Case& c :
         {Case{"FT5ZQ2M1", "3-2", false}, Case{"1-1.2", "1-1.2", false}, Case{"", "1-1.2", true}}) {
        notices.said.clear();
        auto io = open(c.device);
        io->out32(kControl, 1);
        EXPECT_TRUE(io->wentOut()) << c.device;
        EXPECT_EQ(bus.opened.busPath, c.opened) << c.device;
        EXPECT_EQ(notices.said.size(), c.severalSaid ? 1u : 0u) << c.device;
        if (c.severalSaid) {
            EXPECT_THAT(notices.said[0], HasSubstr("A10K3XYZ"));
        }
    }
}

TEST_F(FtdiTest, SeveralAdaptersAreSaidOnceNotAgainAfterALoss)
{
    bus.adapters = {kFt232r, kFt232h};
    auto io = open();
    Panel panel(*io);
    panel.powerOn();
    bus.writeAnswer = {AdapterFault::Lost, "usb bulk write failed"};
    panel.load();
    bus.writeAnswer = {};
    panel.load();
    EXPECT_TRUE(io->wentOut());
    ASSERT_EQ(notices.said.size(), 3u);
    EXPECT_THAT(notices.said[0], HasSubstr("Several USB adapters"));
    EXPECT_THAT(notices.said[1], HasSubstr("Lost"));
    EXPECT_THAT(notices.said[2], HasSubstr("is back"));
}

TEST_F(FtdiTest, EachFaultIsSaidOncePlainlyAndNothingIsSent)
{
    struct Case {
        const char* name;
        std::vector<UsbAdapter> adapters;
        AdapterStatus answer;
        std::vector<std::string> said;
    };
    const Case cases[] = {
        {"none plugged in", {}, {}, {"No USB adapter A10K3XYZ found", "plugged in"}},
        {"another serial number", {kFt232h}, {}, {"No USB adapter A10K3XYZ found"}},
        {"serial unreadable without permission",
         {{"", "", "1-1.2", AdapterFault::NoPermission}},
         {},
         {"No permission", "60-orvane-usb.rules", "socket 1-1.2"}},
        {"held by the serial driver",
         {kFt232r},
         {AdapterFault::Busy, "unable to claim usb device"},
         {"in use by another driver", "ftdi_sio", "unable to claim usb device"}},
        {"no permission",
         {kFt232r},
         {AdapterFault::NoPermission, "libusb_open() failed"},
         {"No permission", "60-orvane-usb.rules", "plugdev"}},
    };
    for (const Case& c : cases) {
        bus = {};
        bus.adapters = c.adapters;
        bus.openAnswer = c.answer;
        notices.said.clear();
        auto io = open("A10K3XYZ");
        for (int event = 0; event < 3; ++event) {
            io->out32(kControl, 0);
            EXPECT_FALSE(io->wentOut()) << c.name;
            io->flush();
        }
        EXPECT_TRUE(bus.transfers.empty()) << c.name;
        ASSERT_EQ(notices.said.size(), 1u) << c.name;
        for (const std::string& part : c.said)
            EXPECT_THAT(notices.said[0], HasSubstr(part)) << c.name;
    }
}

TEST_F(FtdiTest, APinBeyondTheAdapterIsRefusedNotMasked)
{
    PinMap pins = kUsbDefaultPins;
    pins[CardLine::Reset] = 12;
    auto io = open({}, pins);
    io->out32(kControl, 0);
    EXPECT_FALSE(io->wentOut());
    EXPECT_EQ(bus.opens, 0);
    ASSERT_EQ(notices.said.size(), 1u);
    EXPECT_THAT(notices.said[0], HasSubstr("above D7"));
}

TEST_F(FtdiTest, UnpluggedWhileRunningIsSaidAndTheNextLoadAfterReplugReachesTheCard)
{
    auto io = open();
    Panel panel(*io);
    panel.powerOn();
    panel.load();

    bus.writeAnswer = {AdapterFault::Lost, "usb bulk write failed"};
    bus.adapters.clear();
    panel.load();
    EXPECT_FALSE(io->wentOut());
    ASSERT_EQ(notices.said.size(), 1u);
    EXPECT_THAT(notices.said[0], HasSubstr("Lost USB adapter FT232R USB UART A10K3XYZ"));
    EXPECT_THAT(notices.said[0], HasSubstr("keeps its state"));
    EXPECT_EQ(bus.closes, 1);

    panel.load(); // still unplugged: dropped, nothing more said
    EXPECT_FALSE(io->wentOut());
    EXPECT_EQ(notices.said.size(), 1u);

    // Plugged in again: the card behind it starts unpowered, as its pull-down holds it.
    bus.writeAnswer = {};
    bus.adapters = {kFt232r};
    bus.wire.clear();
    const double word = panel.load();
    EXPECT_TRUE(io->wentOut());
    ASSERT_EQ(notices.said.size(), 2u);
    EXPECT_THAT(notices.said[1], HasSubstr("is back"));
    const SimulatedCard card = cardAfter(kUsbDefaultPins, bus.wire);
    EXPECT_TRUE(card.powered()) << "the power state the panel holds goes out first";
    EXPECT_EQ(card.tuningWord(), static_cast<std::uint32_t>(word));
}

TEST_F(FtdiTest, AnAdapterSwitchedInWhileRunningGetsThePowerStateAtOnce)
{
    PortSwitch port(std::make_unique<SimPortIo>());
    Panel panel(port);
    panel.powerOn();
    panel.load();
    EXPECT_TRUE(bus.wire.empty());

    port.use(open());
    ASSERT_EQ(bus.transfers.size(), 1u) << "the panel's power state, sent on its own";
    EXPECT_TRUE(cardAfter(kUsbDefaultPins, bus.wire).powered());
    const double word = panel.load();
    EXPECT_EQ(bus.transfers.size(), 2u);
    EXPECT_EQ(cardAfter(kUsbDefaultPins, bus.wire).tuningWord(), static_cast<std::uint32_t>(word));
}

class GpioTest : public testing::Test {
protected:
    std::unique_ptr<GpioPortIo> open(const PinMap& pins = kGpioDefaultPins)
    {
        return std::make_unique<GpioPortIo>(std::make_unique<GpioRecorder>(board), "gpiochip0",
                                            pins, notices.sink());
    }
    GpioBoard board;
    Notices notices;
};

TEST_F(GpioTest, TheWiredLinesAreSetTogetherAtEveryWriteAndTheCardDecodesTheLoad)
{
    auto io = open();
    Panel panel(*io);
    panel.powerOn();
    const int setsBefore = board.sets;
    const double word = panel.load();

    EXPECT_EQ(board.chip, "gpiochip0");
    EXPECT_THAT(board.offsets, testing::ElementsAre(17, 27, 22, 23, 24, 5, 6, 13, 19));
    EXPECT_EQ(board.sets - setsBefore, 124) << "one bulk set per port write";
    const SimulatedCard card = cardAfter(kGpioDefaultPins, board.wire);
    EXPECT_TRUE(card.powered());
    EXPECT_EQ(card.tuningWord(), static_cast<std::uint32_t>(word));
    EXPECT_EQ(card.bandLines(), kBand);
    for (std::uint64_t state : board.wire)
        EXPECT_EQ(state & (1u << 23), 0u) << "RESET is held low";
}

TEST_F(GpioTest, BusyAndLostLinesAreSaidAndTheLinesAreRequestedAgainLater)
{
    board.openAnswer = {AdapterFault::Busy, "Device or resource busy"};
    auto io = open();
    Panel panel(*io);
    panel.powerOn();
    ASSERT_EQ(notices.said.size(), 1u);
    EXPECT_THAT(notices.said[0], HasSubstr("GPIO chip gpiochip0 is in use"));
    // A GPIO chip has no serial driver to unload: the advice is the chip's own.
    EXPECT_THAT(notices.said[0], testing::Not(HasSubstr("serial")));
    EXPECT_THAT(notices.said[0], HasSubstr("gpioinfo gpiochip0"));

    board.openAnswer = {};
    panel.load();
    EXPECT_TRUE(io->wentOut());
    EXPECT_THAT(notices.said.back(), HasSubstr("is back"));

    board.setAnswer = {AdapterFault::Lost, "No such device"};
    panel.load();
    EXPECT_FALSE(io->wentOut());
    EXPECT_THAT(notices.said.back(), HasSubstr("Lost GPIO chip gpiochip0"));
    const int opens = board.opens;
    board.setAnswer = {};
    board.wire.clear();
    const double word = panel.load();
    EXPECT_EQ(board.opens, opens + 1);
    EXPECT_EQ(cardAfter(kGpioDefaultPins, board.wire).tuningWord(),
              static_cast<std::uint32_t>(word));
}

TEST_F(GpioTest, NoPermissionNamesTheRule)
{
    board.openAnswer = {AdapterFault::NoPermission, "Permission denied"};
    auto io = open();
    io->out32(kControl, 1);
    EXPECT_FALSE(io->wentOut());
    ASSERT_EQ(notices.said.size(), 1u);
    EXPECT_THAT(notices.said[0], HasSubstr("60-orvane-gpio.rules"));
}

} // namespace
} // namespace orvane

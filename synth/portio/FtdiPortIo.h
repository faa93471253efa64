// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AdapterPortIo.h"
#include "UsbBitBang.h"

#include <memory>
#include <vector>

namespace orvane {

// The card on an FT232R or FT232H adapter in asynchronous bit-bang mode. Each write becomes one
// byte of pin states; the writes of an event (a whole load) go out together as one USB transfer
// at flush(), which the programs call at the end of every event. The adapter then clocks the
// states out at kStatesPerSecond, so the card sees the same sequence a parallel port gives it,
// each state held 4 µs.
class FtdiPortIo final : public AdapterPortIo {
public:
    // 4 µs a state: the card was built for the ~1 µs writes of a PC parallel port, and every
    // state is held four times as long, margin for 3.3 V levels and long leads, while a
    // 124-state load still takes only half a USB frame on the wire.
    static constexpr int kStatesPerSecond = 250000;

    // `device` is a serial number or bus path; empty takes the first adapter found.
    FtdiPortIo(std::unique_ptr<UsbBitBang> usb, std::string device, const PinMap& pins,
               PortNotice notice);
    ~FtdiPortIo() override;
    FtdiPortIo(const FtdiPortIo&) = delete;
    FtdiPortIo& operator=(const FtdiPortIo&) = delete;

    void flush() override;

private:
    AdapterStatus open(std::uint64_t levels) override;
    AdapterStatus put(std::uint64_t levels) override;
    void close() override;
    std::string deviceName() const override;
    AdapterAdvice advice() const override
    {
        return {"60-orvane-usb.rules", "close that program (or unload the serial driver ftdi_sio)"};
    }

    std::unique_ptr<UsbBitBang> m_usb;
    std::string m_device;
    UsbAdapter m_adapter;
    bool m_toldSeveral = false;
    std::vector<std::uint8_t> m_states;
};

} // namespace orvane

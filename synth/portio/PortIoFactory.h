// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PortIo.h"

#include <memory>
#include <optional>
#include <string>

namespace orvane {

// The backend choice both programs make the same way, from ORVANE_PORTIO (auto, ppdev, direct,
// sim, ftdi, gpio, and i2c and mpsse for the Si5351A's I2C bus; auto when unset),
// ORVANE_PORT_DEVICE (the USB adapter's serial number or bus path, or the GPIO chip),
// ORVANE_PORT_PINS (the pin map's text form) and ORVANE_PORT_TRACE (a file that receives a trace of
// every write; a name ending in .vcd gets a Value Change Dump).
struct PortIoOptions {
    std::string mode = "auto";
    std::string device;
    std::string pins;
    std::string tracePath;
    // In auto mode, writes to a port the kernel does not offer go to the simulated card. Trellin
    // turns this off: it exists to switch real cards off, and a simulated one would only hide
    // that none was reached.
    bool simulatorFallback = true;
    static PortIoOptions fromEnvironment();
};

// The modes ORVANE_PORTIO and --port-io accept, the default first.
inline constexpr const char* kPortIoModes[] = {"auto", "ppdev", "direct", "sim",
                                               "ftdi", "gpio",  "i2c",    "mpsse"};
bool isPortIoMode(const std::string& mode);
// "auto, ppdev, direct, sim, ftdi, gpio, i2c, mpsse", for messages.
std::string portIoModeList();
// ftdi and gpio: one card hangs on a USB adapter or a GPIO chip, whatever the port address.
bool isAdapterMode(const std::string& mode);
// i2c and mpsse: the Si5351A on an I2C bus, which has none of the card's parallel lines.
bool isI2cMode(const std::string& mode);

// The backend alone, and the backend behind the trace the options ask for.
std::unique_ptr<PortIo> openBackend(const PortIoOptions& options, const PortNotice& notice);
std::unique_ptr<PortIo> withTrace(std::unique_ptr<PortIo> backend, const PortIoOptions& options,
                                  const PortNotice& notice);
std::unique_ptr<PortIo> openPortIo(const PortIoOptions& options, const PortNotice& notice);

// The backend in use, which the user may change while the program runs (the Port dialog). Sits
// under the trace, so one trace covers the whole run.
class PortSwitch final : public PortIo {
public:
    explicit PortSwitch(std::unique_ptr<PortIo> backend) : m_backend(std::move(backend)) {}
    // The new backend gets the last control write at once: a card switched on in the panel is
    // switched on where it now hangs, and a device that cannot be opened is said right away.
    void use(std::unique_ptr<PortIo> backend);

    void out32(std::uint16_t port, std::uint8_t value) override;
    bool wentOut() const override { return m_backend->wentOut(); }
    bool simulated() const override { return m_backend->simulated(); }
    bool switchesSupply() const override { return m_backend->switchesSupply(); }
    void flush() override { m_backend->flush(); }
    void fitChip(ChipKind chip) override;
    si5351::Si5351Link* si5351() override { return m_backend->si5351(); }

private:
    std::unique_ptr<PortIo> m_backend;
    std::optional<ChipKind> m_chip;
    std::optional<PortWrite> m_lastControl;
};

} // namespace orvane

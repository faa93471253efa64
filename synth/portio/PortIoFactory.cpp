// SPDX-License-Identifier: GPL-3.0-or-later
#include "PortIoFactory.h"

#include "AutoPortIo.h"
#include "DirectPortIo.h"
#include "FtdiPortIo.h"
#include "GpioPortIo.h"
#include "PpdevPortIo.h"
#include "SimulatedCard.h"
#include "TracePortIo.h"
#include "VcdTracePortIo.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace orvane {

namespace {

constexpr const char* kGpioConsumer = "orvane";
constexpr const char* kDefaultGpioChip = "gpiochip0";

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The pin map asked for, or the adapter's default when none is; one that cannot be read is
// said and replaced by the default rather than guessed at.
PinMap pinsFor(const PortIoOptions& options, const PinMap& defaults, int highestPin,
               const PortNotice& notice)
{
    const auto pins = parsePinMap(options.pins, defaults, highestPin);
    const std::string unwired = pins ? unwiredLoadLines(*pins) : std::string();
    if (pins && unwired.empty()) {
        if ((*pins)[CardLine::Power] == PinMap::kNotWired && notice)
            notice(
                "The pin map \"" + options.pins + "\" wires no power line: neither PWR nor " +
                "Trellin can switch the card's supply, which stays as its own wiring leaves it.");
        return *pins;
    }
    if (notice)
        notice("The pin map \"" + options.pins + "\" cannot be used (" +
               (pins ? "no pin for " + unwired + ", which every load needs"
                     : std::string("unknown line, pin out of range or a pin named twice")) +
               "); using the default " + pinMapText(defaults) + ".");
    return defaults;
}

// An I2C bus in place of the port: the card's parallel lines are not there, and a load meant
// for them is dropped and said once. There is no supply line either: the panel's power switches
// the Si5351A's output, and a control write has nothing to do.
class I2cOnlyPortIo final : public PortIo {
public:
    I2cOnlyPortIo(std::string mode, PortNotice notice)
        : m_mode(std::move(mode)), m_notice(std::move(notice))
    {
    }
    void out32(std::uint16_t port, std::uint8_t) override
    {
        m_wentOut = portRegisterOf(port) == PortRegister::Control;
        if (m_wentOut)
            return;
        if (!m_told && m_notice)
            m_notice("The port " + m_mode +
                     " is an I2C bus, which carries only the Si5351A: choose it in Program > DDS "
                     "Chip, or another port for this chip. Nothing was sent.");
        m_told = true;
    }
    bool wentOut() const override { return m_wentOut; }
    bool switchesSupply() const override { return false; }

private:
    std::string m_mode;
    PortNotice m_notice;
    bool m_told = false;
    bool m_wentOut = false;
};

} // namespace

PortIoOptions PortIoOptions::fromEnvironment()
{
    PortIoOptions options;
    if (const std::string mode = environment("ORVANE_PORTIO"); !mode.empty())
        options.mode = mode;
    options.device = environment("ORVANE_PORT_DEVICE");
    options.pins = environment("ORVANE_PORT_PINS");
    options.tracePath = environment("ORVANE_PORT_TRACE");
    return options;
}

bool isPortIoMode(const std::string& mode)
{
    return std::find(std::begin(kPortIoModes), std::end(kPortIoModes), mode) !=
           std::end(kPortIoModes);
}

std::string portIoModeList()
{
    std::string list;
    for (const char* mode : kPortIoModes)
        list += (list.empty() ? "" : ", ") + std::string(mode);
    return list;
}

bool isAdapterMode(const std::string& mode)
{
    return mode == "ftdi" || mode == "gpio";
}

bool isI2cMode(const std::string& mode)
{
    return mode == "i2c" || mode == "mpsse";
}

std::unique_ptr<PortIo> openBackend(const PortIoOptions& options, const PortNotice& notice)
{
    const std::string& mode = options.mode;
    if (mode == "sim")
        return std::make_unique<SimPortIo>(SimCardSetup::fromEnvironment(notice), notice);
    if (mode == "ppdev")
        return std::make_unique<PpdevPortIo>(findParports(), notice);
    if (mode == "direct")
        return std::make_unique<DirectPortIo>(notice);
    if (mode == "ftdi")
        return std::make_unique<FtdiPortIo>(
            libFtdiBitBang(), options.device,
            pinsFor(options, kUsbDefaultPins, kHighestUsbPin, notice), notice);
    if (mode == "gpio")
        return std::make_unique<GpioPortIo>(
            libGpiodLines(kGpioConsumer),
            options.device.empty() ? kDefaultGpioChip : options.device,
            pinsFor(options, kGpioDefaultPins, kHighestGpioLine, notice), notice);
    if (isI2cMode(mode))
        return std::make_unique<I2cOnlyPortIo>(mode, notice);
    if (mode != "auto" && notice)
        notice("ORVANE_PORTIO=" + mode + " is not one of " + portIoModeList() + "; using auto.");
    if (!options.simulatorFallback)
        return std::make_unique<PpdevPortIo>(findParports(), notice);
    return std::make_unique<AutoPortIo>(findParports(), notice,
                                        SimCardSetup::fromEnvironment(notice));
}

std::unique_ptr<PortIo> withTrace(std::unique_ptr<PortIo> backend, const PortIoOptions& options,
                                  const PortNotice& notice)
{
    const std::string& path = options.tracePath;
    if (path.empty())
        return backend;
    if (path.size() > 4 && path.compare(path.size() - 4, 4, ".vcd") == 0)
        return std::make_unique<VcdTracePortIo>(std::move(backend), path, notice);
    return std::make_unique<TracePortIo>(std::move(backend), path, notice);
}

std::unique_ptr<PortIo> openPortIo(const PortIoOptions& options, const PortNotice& notice)
{
    return withTrace(openBackend(options, notice), options, notice);
}

void PortSwitch::out32(std::uint16_t port, std::uint8_t value)
{
    m_backend->out32(port, value);
    if (portRegisterOf(port) == PortRegister::Control)
        m_lastControl = PortWrite{port, value};
}

void PortSwitch::use(std::unique_ptr<PortIo> backend)
{
    // What the old backend still holds goes out before it is let go.
    m_backend->flush();
    m_backend = std::move(backend);
    if (m_chip)
        m_backend->fitChip(*m_chip);
    if (m_lastControl) {
        m_backend->out32(m_lastControl->port, m_lastControl->value);
        m_backend->flush();
    }
}

void PortSwitch::fitChip(ChipKind chip)
{
    m_chip = chip;
    m_backend->fitChip(chip);
}

} // namespace orvane

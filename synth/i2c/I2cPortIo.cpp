// SPDX-License-Identifier: GPL-3.0-or-later
#include "I2cPortIo.h"

#include "I2cBusFactory.h"
#include "synth/si5351/Si5351Link.h"

namespace orvane {

namespace {

class PortAndBus final : public PortIo {
public:
    // m_chip is built from *m_bus after m_bus is set, because m_bus is declared first. Declaring
    // m_chip above m_bus would dereference an empty pointer.
    PortAndBus(std::unique_ptr<PortIo> port, std::unique_ptr<I2cBus> bus)
        : m_port(std::move(port)), m_bus(std::move(bus)), m_chip(*m_bus, {})
    {
    }
    void out32(std::uint16_t port, std::uint8_t value) override { m_port->out32(port, value); }
    bool wentOut() const override { return m_port->wentOut(); }
    bool simulated() const override { return m_port->simulated(); }
    bool switchesSupply() const override { return m_port->switchesSupply(); }
    void flush() override { m_port->flush(); }
    // Always the one Si5351Link owned here, on this object's bus. The backend's own si5351() is
    // never asked.
    si5351::Si5351Link* si5351() override { return &m_chip; }

private:
    std::unique_ptr<PortIo> m_port;
    std::unique_ptr<I2cBus> m_bus;
    si5351::Si5351Link m_chip;
};

} // namespace

std::unique_ptr<PortIo> openPortAndBus(const PortIoOptions& options, const PortNotice& notice)
{
    // The backend and the bus are opened independently from the same options, and each reports its
    // own trouble through notice.
    return std::make_unique<PortAndBus>(openBackend(options, notice), openI2cBus(options, notice));
}

} // namespace orvane

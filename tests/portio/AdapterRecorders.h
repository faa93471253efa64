// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Stand-ins for the libftdi and libgpiod calls: they record what the backends ask of the
// hardware and answer with the faults a test sets up.

#include "synth/portio/GpioLines.h"
#include "synth/portio/PinMap.h"
#include "synth/portio/SimulatedCard.h"
#include "synth/portio/UsbBitBang.h"
#include "tests/portio/PortLatches.h"

#include <memory>
#include <vector>

namespace orvane::test {

// What the bus holds and what went over it; kept by the test, shared with the recorder the
// backend owns.
struct UsbBus {
    std::vector<UsbAdapter> adapters;
    AdapterStatus openAnswer;
    AdapterStatus writeAnswer;
    UsbAdapter opened;
    std::uint8_t outputs = 0;
    int statesPerSecond = 0;
    int opens = 0;
    int closes = 0;
    // Every state the adapter put on its pins: the first levels at open, then each transfer.
    std::vector<std::uint8_t> wire;
    std::vector<std::vector<std::uint8_t>> transfers;
};

class UsbRecorder final : public UsbBitBang {
public:
    explicit UsbRecorder(UsbBus& bus) : m_bus(bus) {}
    std::vector<UsbAdapter> list() override { return m_bus.adapters; }
    AdapterStatus open(const UsbAdapter& adapter, std::uint8_t outputs, std::uint8_t levels,
                       int statesPerSecond) override
    {
        ++m_bus.opens;
        if (!m_bus.openAnswer.ok())
            return m_bus.openAnswer;
        m_bus.opened = adapter;
        m_bus.outputs = outputs;
        m_bus.statesPerSecond = statesPerSecond;
        m_bus.wire.push_back(levels);
        return {};
    }
    AdapterStatus write(const std::vector<std::uint8_t>& states) override
    {
        if (!m_bus.writeAnswer.ok())
            return m_bus.writeAnswer;
        m_bus.transfers.push_back(states);
        m_bus.wire.insert(m_bus.wire.end(), states.begin(), states.end());
        return {};
    }
    void close() override { ++m_bus.closes; }

private:
    UsbBus& m_bus;
};

struct GpioBoard {
    std::vector<GpioChip> chips;
    AdapterStatus openAnswer;
    AdapterStatus setAnswer;
    std::string chip;
    std::vector<unsigned> offsets;
    int opens = 0;
    int sets = 0;
    // The levels of every state, as a mask over line offsets.
    std::vector<std::uint64_t> wire;

    std::uint64_t mask(const std::vector<int>& levels) const
    {
        std::uint64_t m = 0;
        for (std::size_t i = 0; i < offsets.size(); ++i)
            m |= static_cast<std::uint64_t>(levels[i] != 0) << offsets[i];
        return m;
    }
};

class GpioRecorder final : public GpioLines {
public:
    explicit GpioRecorder(GpioBoard& board) : m_board(board) {}
    std::vector<GpioChip> list() override { return m_board.chips; }
    AdapterStatus open(const std::string& chip, const std::vector<unsigned>& offsets,
                       const std::vector<int>& levels) override
    {
        ++m_board.opens;
        if (!m_board.openAnswer.ok())
            return m_board.openAnswer;
        m_board.chip = chip;
        m_board.offsets = offsets;
        m_board.wire.push_back(m_board.mask(levels));
        return {};
    }
    AdapterStatus set(const std::vector<int>& levels) override
    {
        ++m_board.sets;
        if (!m_board.setAnswer.ok())
            return m_board.setAnswer;
        m_board.wire.push_back(m_board.mask(levels));
        return {};
    }
    void close() override {}

private:
    GpioBoard& m_board;
};

// The card on the far end of the wire: every state decoded back into the port's latches and fed
// to the simulated card, which takes its word the way the chip does.
template <class Levels> SimulatedCard cardAfter(const PinMap& pins, const Levels& wire)
{
    SimulatedCard card;
    for (const auto levels : wire) {
        const PortLatches latches = latchesFromPins(pins, levels);
        card.writeControl(latches.control);
        card.writeData(latches.data);
    }
    return card;
}

} // namespace orvane::test

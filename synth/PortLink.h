// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SynthConfig.h"
#include "TuningWord.h"
#include "synth/portio/PortIo.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace orvane {

// The daughtercard's wiring on the data port: D0 serial data, D1 W_CLK, D2 FQ_UD, D3..D6 the
// active band's number for the band-pass filters. Every pulse keeps the band lines steady and
// repeats the last data bit on D0. Control bit 0 switches the card's supply (1 = off).
class PortLink {
public:
    PortLink(PortIo& io, const SynthConfig& config) : m_io(io), m_config(config) {}

    // True when the configured port base is one (isPortBase); otherwise every operation below
    // sends nothing.
    bool addressable() const;
    // Whether the last write reached the port (none does when the port is not addressable, or
    // after close()); a backend that dropped one has said why.
    bool wentOut() const { return m_wentOut; }
    // Whether writeControl() switches the card's supply (see PortIo::switchesSupply).
    bool switchesSupply() const { return m_io.switchesSupply(); }

    // The band lines for band 1..15, or 0 before any band is active. Reaches the port with the
    // next write of any operation.
    void setBand(int bandNumber) { m_bandCode = bandNumber * 8; }
    int band() const { return m_bandCode / 8; }
    int bandCode() const { return m_bandCode; }
    int dataBit() const { return m_dataBit; }
    // The last data bit as another link on the same port left it: the next pulse repeats it.
    void setDataBit(int bit) { m_dataBit = bit; }

    // Called before every write of this link, and by claim(): another writer to the same card
    // (the card's timeline) stops and hands the port over first.
    void setBeforeUse(std::function<void()> yield) { m_beforeUse = std::move(yield); }
    // The port is about to be used for a decision taken on this link's side: the other writer
    // yields it now, before anything of the decision is worked out.
    void claim()
    {
        if (m_beforeUse)
            m_beforeUse();
    }

    void clockBit();
    void strobeUpdate();
    void strobeUpdateBand();
    void shiftWord(const LoadCells& cells);
    // 40 zero bits and an update: the chip's output goes to 0 Hz.
    void loadZeroWord();
    // One 16-bit frame for a chip with a three-wire serial port on the same lines (AD9833,
    // AD9834): D0 SDATA, W_CLK as SCLK, FQ_UD as FSYNC, both idle high. FSYNC falls with SCLK
    // high, each bit goes out MSB first and is taken on SCLK's falling edge, and FSYNC rises with
    // SCLK after the 16th. Two writes a bit: data moves with SCLK's rise, a whole write before
    // SCLK falls, so set-up and hold are each a write long.
    void shiftFrame(std::uint16_t frame);
    void writeData(int value);
    // True when the write reached the port.
    bool writeControl(int value);
    // CLK0 of the Si5351A on the port's I2C bus to `milliHz` from a crystal of `crystalMilliHz`,
    // and its output switched off or on; true when every write reached the chip. Nothing goes
    // out where the port offers no I2C bus (its backend has said so) or after close().
    bool tuneSi5351(std::int64_t milliHz, std::int64_t crystalMilliHz);
    bool switchSi5351(bool on);

    // The run's last word was said (the card switched off): nothing more reaches the port, so no
    // late event can switch a load through to a card that is off.
    void close();

private:
    // Writes the register at `offset` from the port base; true when it reached the port.
    bool out(int offset, int value);
    // `send` on the Si5351A, when the port offers one.
    bool onSi5351(const std::function<bool(si5351::Si5351Link&)>& send);

    PortIo& m_io;
    const SynthConfig& m_config;
    int m_bandCode = 0;
    int m_lastData = -1;                  // the last byte written to the data port, none yet
    std::optional<ChipKind> m_fittedChip; // the chip the port was last told of
    int m_dataBit = 0;
    bool m_closed = false;
    bool m_wentOut = false;
    std::function<void()> m_beforeUse;
};

} // namespace orvane

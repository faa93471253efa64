// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "synth/InheritingMutex.h"
#include "synth/portio/PortIo.h"

#include <mutex>

namespace orvane {

// The port as two threads share it: the window's and the card's timeline. Every write and flush
// takes the port in turn, and hold() keeps it for a whole load, so the writes of one decision
// are never split by another's and the order on the port is the order in which they were made.
class SharedPort final : public PortIo {
public:
    explicit SharedPort(PortIo& inner) : m_inner(inner) {}

    // The port kept for the calling thread until the lock goes; writes under it go straight on.
    [[nodiscard]] std::unique_lock<InheritingMutex> hold() { return std::unique_lock(m_mutex); }

    void out32(std::uint16_t port, std::uint8_t value) override
    {
        const std::lock_guard lock(m_mutex);
        m_inner.out32(port, value);
    }
    bool wentOut() const override
    {
        const std::lock_guard lock(m_mutex);
        return m_inner.wentOut();
    }
    bool switchesSupply() const override
    {
        const std::lock_guard lock(m_mutex);
        return m_inner.switchesSupply();
    }
    void flush() override
    {
        const std::lock_guard lock(m_mutex);
        m_inner.flush();
    }
    si5351::Si5351Link* si5351() override
    {
        const std::lock_guard lock(m_mutex);
        return m_inner.si5351();
    }

private:
    PortIo& m_inner;
    mutable InheritingMutex m_mutex{InheritingMutex::Kind::Recursive};
};

} // namespace orvane

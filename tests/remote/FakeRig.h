// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "panel/remote/RemoteRig.h"

#include <functional>
#include <vector>

namespace orvane::test {

// A panel as the remote control sees it: a band of 7.0 to 7.3 MHz, switched on and idle; off
// or busy, it refuses a frequency as the panel would. Records every frequency it was asked to
// take and every switch of PWR.
class FakeRig final : public RemoteRig {
public:
    std::int32_t frequencyHz() const override
    {
        if (onAsked)
            onAsked();
        return loadedHz;
    }
    bool isSwitchedOn() const override { return switchedOn; }
    bool switchesSupply() const override { return powerLineWired; }
    bool switchOn(bool on) override
    {
        if (on != switchedOn)
            ++pwrClicks;
        if (!cardReachable)
            return on == switchedOn;
        switchedOn = on;
        return true;
    }
    TuneResult tune(std::int32_t hz) override
    {
        asked.push_back(hz);
        if (!switchedOn)
            return TuneResult::SwitchedOff;
        if (busy)
            return TuneResult::Busy;
        if (hz < bandStart || hz > bandEnd)
            return TuneResult::OutOfBand;
        if (!cardReachable)
            return TuneResult::NotSent;
        loadedHz = hz;
        return TuneResult::Accepted;
    }

    std::int32_t loadedHz = 7100000;
    std::int32_t bandStart = 7000000;
    std::int32_t bandEnd = 7300000;
    bool switchedOn = true;
    bool busy = false;
    bool cardReachable = true; // false: the port takes no write (an unusable address)
    bool powerLineWired = true;
    int pwrClicks = 0;
    std::vector<std::int32_t> asked;
    // Runs whenever the frequency is read: lets a test act while a command is being answered.
    std::function<void()> onAsked;
};

} // namespace orvane::test

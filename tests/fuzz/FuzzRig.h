// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "panel/remote/RemoteRig.h"

#include <functional>

namespace orvane::fuzz {

// A panel with one band, 7.0 to 7.3 MHz, as the remote control sees it; off, it refuses a
// frequency as the panel does. One outside the band that it took would be a fault of the
// protocol, which the runs check.
class FuzzRig final : public RemoteRig {
public:
    std::int32_t frequencyHz() const override
    {
        if (onAsked)
            onAsked();
        return loaded;
    }
    bool isSwitchedOn() const override { return on; }
    bool switchesSupply() const override { return true; }
    bool switchOn(bool o) override
    {
        on = o;
        return true;
    }
    TuneResult tune(std::int32_t hz) override
    {
        if (!on)
            return TuneResult::SwitchedOff;
        if (hz < 7000000 || hz > 7300000)
            return TuneResult::OutOfBand;
        loaded = hz;
        return TuneResult::Accepted;
    }
    bool holdsABandFrequency() const { return loaded >= 7000000 && loaded <= 7300000; }

    std::int32_t loaded = 7100000;
    bool on = true;
    // Runs whenever the frequency is read, in the middle of answering a command.
    std::function<void()> onAsked;
};

} // namespace orvane::fuzz

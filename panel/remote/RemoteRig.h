// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace orvane {

// What a remote-control client may ask of the front panel. The panel implements it on top of
// its own handlers, so a remote change obeys every rule a change from the keypad or a menu
// obeys.
class RemoteRig {
public:
    enum class TuneResult {
        Accepted,   // the frequency is the new VFO register and was loaded
        OutOfBand,  // in no band the panel may take it in: nothing changed, no error shown
        Busy,       // standby, scanning, sweeping or a memory mode: nothing changed
        SwitchedOff // PWR is off: nothing changed
    };

    virtual ~RemoteRig() = default;

    // The panel's frequency in whole hertz: what it shows, or what it will load when switched
    // on; while an entry is half typed, the frequency the card was last loaded with.
    virtual std::int32_t frequencyHz() const = 0;
    // PWR is on.
    virtual bool isSwitchedOn() const = 0;
    // As a click on PWR when the panel is not already `on`.
    virtual void switchOn(bool on) = 0;
    // The panel would not take a typed frequency now: standby, scanning, sweeping, or M>V / V>M.
    virtual bool isBusy() const = 0;
    // As if `hz` had been typed on the keypad and ENTER pressed, without an out-of-range
    // display when it is refused; outside the active band, another stored band holding `hz`
    // may be loaded first, as Band > Load would.
    virtual TuneResult tune(std::int32_t hz) = 0;
};

} // namespace orvane

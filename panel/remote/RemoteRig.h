// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace orvane {

// The highest frequency the panel's nine digits can show.
inline constexpr std::int32_t kHighestTunableHz = 999'999'999;

// What the user lets station software do beyond tuning within the active band (the Remote
// Control dialog's options).
struct RemoteRules {
    // A frequency in another stored band loads that band.
    bool followBand = true;
    // A frequency while the panel is off switches it on, as a click on PWR, and is the one the
    // power-on load sends.
    bool switchOn = true;
    friend bool operator==(const RemoteRules&, const RemoteRules&) = default;
};

// What a remote-control client may ask of the front panel. The panel implements it on top of
// its own handlers, so a remote change obeys every rule a change from the keypad or a menu
// obeys.
class RemoteRig {
public:
    enum class TuneResult {
        Accepted,    // the frequency is the new VFO register and was loaded, or is the one the
                     // pending power-on load sends
        OutOfBand,   // in no band the panel may take it in: nothing changed, no error shown
        Busy,        // standby, scanning, sweeping, a memory mode or an entry being typed on the
                     // keypad: nothing changed
        SwitchedOff, // PWR is off and the client may not switch it on: nothing changed
        NotSent      // taken, but the card was not reached: it keeps its last frequency
    };

    virtual ~RemoteRig() = default;

    // The panel's frequency in whole hertz: what it shows, or what it will load when switched
    // on; while an entry is half typed, the frequency the card was last loaded with.
    virtual std::int32_t frequencyHz() const = 0;
    // PWR is on.
    virtual bool isSwitchedOn() const = 0;
    // Whether PWR switches the card's supply. Without a power line wired it only starts and
    // stops the panel: switched off, the card stays powered with its output at 0 Hz.
    virtual bool switchesSupply() const = 0;
    // As a click on PWR when the panel is not already `on`; false when the panel is not as
    // asked afterwards (a card that cannot be reached is not switched on).
    virtual bool switchOn(bool on) = 0;
    // As if `hz` had been typed on the keypad and ENTER pressed, without an out-of-range
    // display when it is refused; the panel decides, and says on its status line what it did
    // or why it refused. Every frequency above kHighestTunableHz arrives as the one next above it.
    virtual TuneResult tune(std::int32_t hz) = 0;
};

} // namespace orvane

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace orvane {

// What ENTER, CLR, UP and DN do while M>V or V>M is active, as the keypad hands them on.
class MemoryKeys {
public:
    virtual ~MemoryKeys() = default;
    // ENTER in M>V: the browsed cell becomes the VFO frequency and M>V is released.
    virtual void commit() = 0;
    // ENTER in V>M: the frequency kept at V>M goes into the chosen cell.
    virtual void store() = 0;
    // CLR in V>M: nothing is written.
    virtual void abortWrite() = 0;
    // UP (true) or DN while M>V is pressed: the next cell is shown and sent.
    virtual void stepReadIndex(bool up) = 0;
    // UP or DN in V>M: the next target cell is shown; nothing is sent.
    virtual void stepWriteIndex(bool up) = 0;
};

} // namespace orvane

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "panel/model/PanelMode.h"
#include "toolkit/MouseButton.h"

namespace orvane {

// The keypad's keys KeyPad(0)..KeyPad(13) and STEP as a person works them, for whatever stands
// in for the mouse (the keyboard, the wheel).
class KeypadKeys {
public:
    // Indexes of KeyPad(0)..KeyPad(13).
    static constexpr int kDigitZero = 9;
    static constexpr int kEnter = 10;
    static constexpr int kUp = 11;
    static constexpr int kDown = 12;
    static constexpr int kClear = 13;

    virtual ~KeypadKeys() = default;
    virtual void click(int index) = 0;
    virtual void mouseDown(int index, MouseButton button) = 0;
    virtual void mouseUp(int index) = 0;
    virtual void stepDown(MouseButton button) = 0;
    // A held UP or DN stops repeating without a release (the keyboard went elsewhere).
    virtual void endHold() = 0;
    // A key released and pressed again in the same moment by the window system's own repeat:
    // the hold goes on from its pending repeat, as if it had never been released.
    virtual void resumeHold(int index, MouseButton button) = 0;
};

// A press and release of keypad key `index`, as a click on it with the left button, where the
// panel's mode lets the key answer.
inline void tapKey(KeypadKeys& keys, PanelMode mode, int index)
{
    if (!isEnabled(mode, keyPadControl(index)))
        return;
    keys.mouseDown(index, MouseButton::Left);
    keys.click(index);
    keys.mouseUp(index);
}

} // namespace orvane

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/MouseButton.h"

#include <QObject>

namespace orvane {

class KeypadKeys;
class PanelModel;

// The panel from the keyboard and the mouse wheel: digits, Enter (ENTER), Esc and Backspace
// (CLR), Up and Down (UP/DN by the step, with Shift by 1 Hz, repeating while held), Page Up and
// Page Down (STEP), and the wheel over the display (UP/DN by the step). Each goes through the
// same handlers as the key it stands for, and only while that key is enabled.
class KeyboardUnit : public QObject {
    Q_OBJECT
public:
    // Keys go to `window`; the wheel turns over `display`.
    KeyboardUnit(QWidget& window, QWidget& display, const PanelModel& model, KeypadKeys& keypad);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // `timestamp` is the window system's moment of the event; 0 for none.
    bool keyPress(int key, Qt::KeyboardModifiers modifiers, quint64 timestamp);
    bool keyRelease(int key, quint64 timestamp = 0);
    bool usable(int index) const;
    // A press and release of keypad key `index`, as a click on it.
    void tap(int index);

    QWidget& m_window;
    QWidget& m_display;
    const PanelModel& m_model;
    KeypadKeys& m_keypad;
    int m_heldIndex = -1; // UP or DN held from the keyboard
    MouseButton m_heldButton = MouseButton::Left;
    // The last release of a held key, to tell the window system's repeat from a new press.
    int m_releasedIndex = -1;
    MouseButton m_releasedButton = MouseButton::Left;
    quint64 m_releasedAt = 0;
};

} // namespace orvane

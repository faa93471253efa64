// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KeypadKeys.h"

#include <QString>
#include <array>
#include <memory>

namespace orvane {

class Clock;
class MemoryKeys;
class PanelModel;
class SettingsStore;
class Timer;

// The keypad: digits into the display register, ENTER with the band's range check, CLR, UP and
// DN by the step or by 1 Hz with hold-to-repeat, STEP, and the keys' tooltips. In the memory
// modes ENTER, CLR, UP and DN are handed on to the memory keys.
class KeypadUnit final : public KeypadKeys {
public:
    KeypadUnit(PanelModel& model, Clock& clock, SettingsStore& settings, MemoryKeys& memory);
    ~KeypadUnit() override;

    void click(int index) override;
    void mouseDown(int index, MouseButton button) override;
    void mouseUp(int index) override;
    void stepDown(MouseButton button) override;
    void endHold() override;
    void resumeHold(int index, MouseButton button) override;
    // The tooltip key `index` shows in the present mode; empty for the digit keys.
    QString tooltip(int index) const;

    void digit(int d);
    void enter();
    void clear();
    // Digits have been typed and neither ENTER nor CLR has ended the entry yet.
    bool entryOpen() const;

private:
    void tune(int index, MouseButton button);

    PanelModel& m_model;
    SettingsStore& m_settings;
    MemoryKeys& m_memory;
    // Timer2..Timer5: UP by step, UP by 1 Hz, DN by step, DN by 1 Hz.
    std::array<std::unique_ptr<Timer>, 4> m_repeat;
};

} // namespace orvane

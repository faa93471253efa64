// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KeypadKeys.h"
#include "TimelineSeries.h"
#include "panel/model/HeldKeyStep.h"

#include <QString>
#include <chrono>
#include <optional>

namespace orvane {

class Clock;
class MemoryKeys;
class PanelModel;
class SettingsStore;

// The keypad: digits into the display register, ENTER with the band's range check, CLR, UP and
// DN by the step or by 1 Hz with hold-to-repeat, STEP, and the keys' tooltips. In the memory
// modes ENTER, CLR, UP and DN are handed on to the memory keys. A held UP or DN repeats on the
// card's timeline, so that a busy window delays no repeat; it ends exactly on the release.
class KeypadUnit final : public KeypadKeys {
public:
    KeypadUnit(PanelModel& model, Clock& clock, SettingsStore& settings, MemoryKeys& memory,
               CardTimeline& timeline);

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
    // A held key's repeats: one step a tick, the first one tick after the press.
    class Repeat final : public TimelineSource {
    public:
        HeldKeyPlan plan;
        std::chrono::milliseconds tick{0};
        void startFrom(double display) override { m_value = display; }
        TimelineMove step() override;
        std::optional<TimePoint> nextDue(TimePoint now) override { return now + tick; }

    private:
        double m_value = 0;
    };
    struct Held {
        int index = kUp;
        MouseButton button = MouseButton::Left;
    };

    void tune(int index, MouseButton button);
    HeldKeyPlan plan(const Held& held) const;

    PanelModel& m_model;
    Clock& m_clock;
    SettingsStore& m_settings;
    MemoryKeys& m_memory;
    Repeat m_repeat;
    TimelineSeries m_series;
    Held m_held;
    // The repeat a release took back, with the tick it was waiting for.
    std::optional<SeriesProgress> m_released;
};

} // namespace orvane

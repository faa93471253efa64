// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TimelineSeries.h"

#include <QString>
#include <memory>

namespace orvane {

class Clock;
class PanelModel;
class PanelWindow;
class SettingsStore;
class Timer;

// PWR, STBY and auto-hide: switching the daughtercard's supply and the panel on and off,
// silencing the output in standby with a blinking "Standby", and minimising the window after a
// minute without use.
class PowerUnit {
public:
    // Who clicked PWR: a switch-off by the person holds the panel off for station software.
    enum class By { Person, StationSoftware };

    PowerUnit(PanelModel& model, Clock& clock, SettingsStore& settings, PanelWindow& window,
              CardTimeline& timeline);
    ~PowerUnit();

    void pwrClick(By by = By::Person);
    void standbyClick(bool pressed);
    // Program > AutoHide, with its check mark as the click left it.
    void autoHideMenuClick(bool checked);
    // The window was minimised, or restored to the normal state.
    void windowMinimised();
    void windowRestored();
    // The help window opened or closed: reading the manual is use of the panel, so neither
    // countdown runs while it is open, and the idle one starts again when it closes.
    void helpShown(bool open);

    // The countdown that starts at start-up, on restore and when AutoHide is switched on.
    void armAutoHide();
    void disarmAutoHide();
    // The countdown restarted by keypad and mode activity.
    void armIdleHide();
    void disarmIdleHide();

    bool idleHideRunning() const;
    bool autoHideRunning() const;
    bool powerOnLoadPending() const;
    bool standbyBlinkRunning() const;

private:
    // The frequency's load half a second after the switch-on, on the card's timeline so that a
    // busy window does not hold it back: whatever the display shows by then.
    class OnLoad final : public TimelineSource {
    public:
        double value = 0;
        void startFrom(double display) override { value = display; }
        TimelineMove step() override { return {value, value}; }
        std::optional<TimePoint> nextDue(TimePoint) override { return std::nullopt; }
    };

    void switchOn();
    void switchOff(By by);
    // Stops standby blinking and the pending power-on load (the power-off sequence's timers).
    void stopTimers();
    // A key or mode began to be used: both countdowns stop.
    void holdAutoHide();
    void autoHideMinimise(Timer& expired);
    QString minimisedCaption() const;

    PanelModel& m_model;
    Clock& m_clock;
    SettingsStore& m_settings;
    PanelWindow& m_window;
    std::unique_ptr<Timer> m_standbyBlink; // Timer1
    OnLoad m_onLoad;
    TimelineSeries m_powerOnLoad;
    std::unique_ptr<Timer> m_idleHide; // Timer9
    std::unique_ptr<Timer> m_autoHide; // Timer10
    bool m_helpOpen = false;
};

} // namespace orvane

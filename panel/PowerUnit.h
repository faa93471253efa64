#pragma once

#include <QString>

#include <memory>

namespace orvane {

class FrontPanel;
class Timer;

// PWR, STBY and auto-hide: switching the daughtercard's supply and the panel on and off,
// silencing the output in standby with a blinking "Standby", and minimising the window after a
// minute without use.
class PowerUnit {
public:
    explicit PowerUnit(FrontPanel& panel);
    ~PowerUnit();

    void pwrClick();
    void standbyClick(bool pressed);
    void autoHideMenuClick();
    // The window went to the normal or the minimised state.
    void windowStateChanged();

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
    // Stops standby blinking and the pending power-on load (the power-off sequence's timers).
    void stopTimers();

private:
    void switchOn();
    void switchOff();
    // A key or mode began to be used: both countdowns stop; it ended: the idle one starts again.
    void holdAutoHide();
    void autoHideMinimise(Timer& expired);
    QString minimisedCaption() const;

    FrontPanel& m_panel;
    std::unique_ptr<Timer> m_standbyBlink; // Timer1
    std::unique_ptr<Timer> m_powerOnLoad;  // Timer8
    std::unique_ptr<Timer> m_idleHide;     // Timer9
    std::unique_ptr<Timer> m_autoHide;     // Timer10
};

} // namespace orvane

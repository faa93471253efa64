// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace orvane {

class PanelModel;
class SettingsStore;
class SystemServices;

// What start-up restores in the window besides the model, each part from its own settings.
class StartupHost {
public:
    virtual ~StartupHost() = default;
    // Program > AutoHide checked or not, and its countdown armed when checked.
    virtual void restoreAutoHide(bool on) = 0;
    // The synthesizer, dwell and sweep menus.
    virtual void restoreMenus() = 0;
    // All fifteen band files read, the band menus showing which bands exist.
    virtual void loadBandTable() = 0;
    virtual void restoreRemote() = 0;
};

// The main window's start-up, which restores the panel from the settings and the band files
// with the panel switched off, and its shutdown, which saves the run state and switches the
// daughtercard off.
class StartupShutdown {
public:
    StartupShutdown(QWidget& window, PanelModel& model, SettingsStore& settings,
                    const SystemServices& system, StartupHost& host)
        : m_window(window), m_model(model), m_settings(settings), m_system(system), m_host(host)
    {
    }

    void startUp();
    void shutDown();

private:
    void placeWindow();

    QWidget& m_window;
    PanelModel& m_model;
    SettingsStore& m_settings;
    const SystemServices& m_system;
    StartupHost& m_host;
};

} // namespace orvane

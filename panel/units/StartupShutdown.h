// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace orvane {

class PanelModel;
class SettingsStore;

// What start-up and shutdown ask of the window besides the model, each part from its own
// settings.
class StartupHost {
public:
    virtual ~StartupHost() = default;
    // The window where the last run left it, on a screen that is there.
    virtual void placeWindow() = 0;
    // Program > AutoHide checked or not, and its countdown armed when checked.
    virtual void restoreAutoHide(bool on) = 0;
    // The synthesizer, dwell and sweep menus.
    virtual void restoreMenus() = 0;
    // All fifteen band files read, the band menus showing which bands exist.
    virtual void loadBandTable() = 0;
    virtual void restoreRemote() = 0;
    // The window's place written among the run's settings (inside their one save).
    virtual void saveWindowPlace() = 0;
    // Every other window of the program closed, and the event loop told to end.
    virtual void closeAndQuit() = 0;
};

// The panel's start and end. Start-up restores the panel from the settings and the band files
// with the panel switched off; shutdown stops everything that is due for the card, saves the run
// state in one save and switches the daughtercard off, its last words on the port.
class StartupShutdown {
public:
    StartupShutdown(PanelModel& model, SettingsStore& settings, StartupHost& host)
        : m_model(model), m_settings(settings), m_host(host)
    {
    }

    void startUp();
    void shutDown();

private:
    PanelModel& m_model;
    SettingsStore& m_settings;
    StartupHost& m_host;
};

} // namespace orvane

// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and shutdown as a unit: what it asks of the window, in which order, and what it
// leaves in the settings and on the card.

#include "panel/units/StartupShutdown.h"

#include "UnitsFixture.h"
#include "settings/SettingsKeys.h"

#include <fstream>
#include <sstream>
#include <vector>

namespace orvane::test {
namespace {

// The window as start-up and shutdown see it: every call written down, with what the card and
// the settings file held at that moment where it matters.
struct RecordingHost final : StartupHost {
    explicit RecordingHost(Panel& panel) : panel(panel) {}
    void placeWindow() override { calls.push_back("place"); }
    void restoreAutoHide(bool on) override { calls.push_back(on ? "autohide on" : "autohide off"); }
    void restoreMenus() override { calls.push_back("menus"); }
    void loadBandTable() override { calls.push_back("bands"); }
    void restoreRemote() override { calls.push_back("remote"); }
    void saveWindowPlace() override
    {
        calls.push_back("save place");
        panel.settings.writeWhole(settings_keys::kFormLeft, 1234);
        fileWhenPlaceSaved = settingsText();
    }
    void closeAndQuit() override
    {
        calls.push_back(panel.port.card(888).powered() ? "close, card on" : "close, card off");
    }
    std::string settingsText() const
    {
        std::ifstream in(panel.dir.path / "Orvane.conf");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    Panel& panel;
    std::vector<std::string> calls;
    std::string fileWhenPlaceSaved;
};

class StartupShutdownUnit : public Units {
protected:
    RecordingHost host{*this};
    StartupShutdown lifecycle{model, settings, host};
};

TEST_F(StartupShutdownUnit, StartUpPlacesTheWindowFirstAndRestoresTheRemoteLast)
{
    settings.writeBool(settings_keys::kAutoHide, false);
    settings.writeDouble(settings_keys::kLastFrequency, 7123456);
    lifecycle.startUp();
    EXPECT_EQ(host.calls,
              (std::vector<std::string>{"place", "autohide off", "menus", "bands", "remote"}));
    EXPECT_EQ(model.displayValue(), 7123456);
    EXPECT_EQ(model.band().activeBand, 1) << "App_Number missing: band 1";
}

TEST_F(StartupShutdownUnit, ShutDownStopsTheSweepSavesOnceAndLeavesThePowerOffLast)
{
    press("X"); // sweeping on the card's timeline
    clock.advance(5);
    ASSERT_TRUE(sweep.stepPending());
    lifecycle.shutDown();

    EXPECT_FALSE(sweep.stepPending()) << "nothing due for the card any more";
    EXPECT_EQ(host.calls, (std::vector<std::string>{"save place", "close, card on"}))
        << "the other windows close before the card's last words";
    EXPECT_TRUE(host.fileWhenPlaceSaved.find("Form_Left") == std::string::npos)
        << "the window's place goes out in the run's one save, not on its own";
    const std::string saved = host.settingsText();
    EXPECT_NE(saved.find("Form_Left=1234"), std::string::npos) << saved;
    EXPECT_NE(saved.find("App_Number=1"), std::string::npos) << saved;
    EXPECT_NE(saved.find("Last_Frequency="), std::string::npos) << saved;

    EXPECT_FALSE(port.card(888).powered());
    EXPECT_EQ(port.card(888).dataLatch(), 0);
    const int loads = this->loads();
    clock.advance(100);
    EXPECT_EQ(this->loads(), loads) << "no step after the power-off";
}

} // namespace
} // namespace orvane::test

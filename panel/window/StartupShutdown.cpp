// SPDX-License-Identifier: GPL-3.0-or-later
#include "StartupShutdown.h"

#include "panel/model/PanelModel.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"
#include "toolkit/OnScreen.h"
#include "toolkit/SystemServices.h"
#include "toolkit/Twips.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>
#include <limits>

namespace orvane {

namespace {
constexpr int kAutoHideDelayMs = 60000;
constexpr int kControlPowerOff = 1;
// A position beyond what any screen has (Qt's 16-bit coordinates) was not saved by us.
constexpr float kFurthestTwips = 32767.0f * kTwipsPerPixel;
constexpr SettingLimits<float> kPositionLimits{-kFurthestTwips, kFurthestTwips};
} // namespace

void StartupShutdown::placeWindow()
{
    // Where the window system keeps places to itself (Wayland), the window goes where it puts
    // it, and the place stored by a run that knew it waits for the next such run.
    if (!m_system.windowPlacesKnown())
        return;
    // Positions are kept in twips. A missing or negative position (a minimised window may have
    // reported one) puts the window in the middle of the screen.
    const QScreen* screen = m_window.screen() ? m_window.screen() : QApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const QSize size = m_window.frameSize().expandedTo(m_window.size());
    const float centredLeft =
        static_cast<float>((area.width() - size.width()) / 2 * kTwipsPerPixel);
    const float centredTop =
        static_cast<float>((area.height() - size.height()) / 2 * kTwipsPerPixel);
    float left = m_settings.readSingle(settings_keys::kFormLeft, centredLeft, kPositionLimits);
    float top = m_settings.readSingle(settings_keys::kFormTop, centredTop, kPositionLimits);
    if (left < 0)
        left = centredLeft;
    if (top < 0)
        top = centredTop;
    const auto pixels = [](float twips) {
        return twipsToPixels(static_cast<int>(std::lround(twips)));
    };
    const QRect frame(area.topLeft() + QPoint(pixels(left), pixels(top)), size);
    // A window nobody can see is a window nobody can use: a position stored on a screen that has
    // gone (or typed by hand) is pulled back onto the nearest screen there is.
    QList<QRect> screens;
    for (const QScreen* each : QGuiApplication::screens())
        screens << each->availableGeometry();
    m_window.move(placeOnScreen(frame, screens));
}

void StartupShutdown::startUp()
{
    PanelModel& m = m_model;
    PanelState& s = m.state();
    placeWindow();
    s.digitCount = 0;
    s.memReadIndex = 1;
    s.memWriteIndex = 1;

    s.autoHideOn = m_settings.readBool(settings_keys::kAutoHide, true);
    s.autoHideDelay = kAutoHideDelayMs;
    m_host.restoreAutoHide(s.autoHideOn);
    m_host.restoreMenus();

    // The first port access of a run: an update strobe with no band lines yet.
    m.link().strobeUpdateBand();
    m_host.loadBandTable();

    const int n = m_settings.readInt16(settings_keys::kAppNumber, 1);
    if (BandTable::validSlot(n)) {
        m.activateBand(n);
    } else {
        m.applyStepLimit();
        m.showActivatedOffset();
    }
    // Frequencies are whole hertz in 32 bits everywhere else; nothing beyond was saved by us.
    m.setDisplayValue(m_settings.readDouble(
        settings_keys::kLastFrequency, 1000,
        {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()}));
    m_host.restoreRemote();
    // The panel starts switched off: only PWR and SCAN MEM answer (PanelMode::Off).
}

void StartupShutdown::shutDown()
{
    // Nothing may be due for the card once it is switched off: the sweep, the scan, held keys,
    // the standby blink and a pending power-on load stop first.
    m_model.endRun();
    const QPoint origin =
        m_window.screen() ? m_window.screen()->availableGeometry().topLeft() : QPoint();
    const QPoint at = m_window.pos() - origin;
    {
        const SettingsStore::Batch oneSave(m_settings);
        if (m_system.windowPlacesKnown()) {
            m_settings.writeSingle(settings_keys::kFormLeft,
                                   static_cast<float>(at.x()) * kTwipsPerPixel);
            m_settings.writeSingle(settings_keys::kFormTop,
                                   static_cast<float>(at.y()) * kTwipsPerPixel);
        }
        m_settings.writeWhole(settings_keys::kAppNumber, m_model.band().activeBand);
        m_settings.writeDouble(settings_keys::kLastFrequency, m_model.displayValue());
    }

    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != &m_window && window->isVisible())
            window->close();

    m_model.link().writeControl(kControlPowerOff);
    m_model.link().writeData(0);
    m_model.link().close();
    QApplication::quit();
}

} // namespace orvane

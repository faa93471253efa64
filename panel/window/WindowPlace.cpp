// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowPlace.h"

#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"
#include "toolkit/OnScreen.h"
#include "toolkit/SystemServices.h"
#include "toolkit/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace orvane {

namespace {
// A position beyond what any screen has (Qt's 16-bit coordinates) was not saved by us.
constexpr float kFurthestTwips = 32767.0f * kTwipsPerPixel;
constexpr SettingLimits<float> kPositionLimits{-kFurthestTwips, kFurthestTwips};
} // namespace

void restoreWindowPlace(QWidget& window, const SettingsStore& settings,
                        const SystemServices& system)
{
    // The place stored by a run that knew it waits for the next such run.
    if (!system.windowPlacesKnown())
        return;
    // A missing or negative position (a minimised window may have reported one) puts the window
    // in the middle of the screen.
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const QSize size = window.frameSize().expandedTo(window.size());
    const float centredLeft =
        static_cast<float>((area.width() - size.width()) / 2 * kTwipsPerPixel);
    const float centredTop =
        static_cast<float>((area.height() - size.height()) / 2 * kTwipsPerPixel);
    float left = settings.readSingle(settings_keys::kFormLeft, centredLeft, kPositionLimits);
    float top = settings.readSingle(settings_keys::kFormTop, centredTop, kPositionLimits);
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
    window.move(placeOnScreen(frame, screens));
}

void saveWindowPlace(const QWidget& window, SettingsStore& settings, const SystemServices& system)
{
    if (!system.windowPlacesKnown())
        return;
    const QPoint origin =
        window.screen() ? window.screen()->availableGeometry().topLeft() : QPoint();
    const QPoint at = window.pos() - origin;
    settings.writeSingle(settings_keys::kFormLeft, static_cast<float>(at.x()) * kTwipsPerPixel);
    settings.writeSingle(settings_keys::kFormTop, static_cast<float>(at.y()) * kTwipsPerPixel);
}

} // namespace orvane

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace orvane {

class SettingsStore;
class SystemServices;

// Where the main window goes at start-up, and what is kept of its place at the end of a run:
// its top left corner in twips from the top left of the screen's available area, as Form_Left
// and Form_Top. Where the window system keeps places to itself (Wayland), neither is done.
void restoreWindowPlace(QWidget& window, const SettingsStore& settings,
                        const SystemServices& system);
void saveWindowPlace(const QWidget& window, SettingsStore& settings, const SystemServices& system);

} // namespace orvane

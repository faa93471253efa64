// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "panel/model/SynthConfigMenu.h"

#include <QObject>
#include <array>
#include <functional>
#include <utility>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace orvane {

class ReferenceOscillatorDialog;
class SettingsStore;

// The Program menu's Port, DDS Chip, Ref Osc Frequency and Output Mode groups and the Reference
// Oscillator dialog, wired to the configuration model. Every change is saved at once; chip and
// clock changes then call `resend`, which sends the current frequency again with the new clock
// (CalcVfoFreq, SetDecPoint, DoTheMath). Port and output-mode changes send nothing.
class SynthConfigMenus : public QObject {
    Q_OBJECT
public:
    using Resend = std::function<void()>;

    // Adds the four groups to `programMenu`; the dialog belongs to `window`. `config` is the
    // configuration the port link reads; it must outlive this object.
    SynthConfigMenus(QWidget& window, QMenu& programMenu, SettingsStore& store, SynthConfig& config,
                     Resend resend);

    // Start-up: reads the stored configuration and sets menus and dialog. Sends nothing.
    void restore();

    const SynthMenuState& state() const { return m_model.state(); }
    // With the card on a USB adapter or GPIO chip no LPT item is checked.
    void setAdapterInUse(bool inUse);
    ReferenceOscillatorDialog& referenceOscillatorDialog() { return *m_dialog; }

signals:
    // The chip or the nominal clock changed, before the frequency is sent again with it: a
    // calibration of the old crystal may no longer apply.
    void clockSourceChanged();

private:
    QMenu* addGroup(QMenu& programMenu, const char* name, const char* caption);
    QAction* addItem(QMenu& group, const char* name, const char* caption);
    void apply(const SynthChange& change);
    void showMenuState();
    void showDialogOptions();
    void openCustomFrequency();
    void saveCrystal();

    SynthConfigMenu m_model;
    SettingsStore& m_store;
    Resend m_resend;
    ReferenceOscillatorDialog* m_dialog;
    std::array<QAction*, 3> m_portItems{};
    std::array<QAction*, 3> m_modeItems{};
    std::vector<std::pair<ChipKind, QAction*>> m_chipItems;
    QAction* m_standardItem;
    QAction* m_customItem;
    bool m_adapterInUse = false;
    // The chip and the oscillator the nominal clock stood for after the last change.
    std::pair<ChipKind, double> m_source;
};

} // namespace orvane

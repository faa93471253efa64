// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bands/BandDialogHost.h"
#include "bands/BandDialogs.h"

#include <QObject>
#include <array>
#include <string>

class QAction;
class QMenu;

namespace orvane {

class PanelModel;
class SystemServices;

// The Band menu's Load, New, Edit and Delete submenus, one entry per slot, and what they do to
// the band table and the active band.
class BandMenus : public QObject, public BandDialogHost {
    Q_OBJECT
public:
    // The menus go into `bandMenu`; the dialogs and the caption belong to `window`.
    BandMenus(PanelModel& model, SystemServices& system, QWidget& window, QMenu& bandMenu);

    // Start-up: reads all fifteen band files and shows which bands exist.
    void loadBandTable();
    // Slot n's four entries: enabled Load/Edit/Delete captioned with the band name, or only New
    // enabled, captioned "Band #n".
    void showBandPresent(int n, const QString& caption) override;
    void showBandAbsent(int n);
    // Band > Load > n: read the file, activate it, tune to its start and send.
    void loadBand(int n);
    // Slot n's file read again into the table, as Band > Load reads it; a fault on the status
    // line.
    void rereadBand(int n);
    // Band > Delete > n, after the user confirms.
    void deleteBand(int n);
    // The Edit dialog's Save: its band becomes the active one as typed, and is sent.
    void activateEditedBand(const EditedBandActivation& edited) override;
    // Whether slot `n` (1-based), or any slot, holds a band (its Load entry is enabled).
    bool bandPresent(int n) const;
    bool anyBandPresent() const;
    // A first start with no band: offers the usual amateur bands. Those the user keeps go into
    // slots 1, 2, ... in order, and the first becomes the active band, its start on the display;
    // nothing is sent. Nothing is written when the user cancels.
    void offerStarterBands();

signals:
    // A slot's band came or went.
    void presenceChanged();

public:
    BandDialogs& dialogs() { return m_dialogs; }

    QAction* loadItem(int n) const { return m_items[0][index(n)]; }
    QAction* newItem(int n) const { return m_items[1][index(n)]; }
    QAction* editItem(int n) const { return m_items[2][index(n)]; }
    QAction* deleteItem(int n) const { return m_items[3][index(n)]; }

private:
    static std::size_t index(int n) { return static_cast<std::size_t>(n - 1); }
    void reportFileError(const std::string& error);

    PanelModel& m_model;
    SystemServices& m_system;
    QWidget& m_window;
    BandDialogs m_dialogs;
    // Load, New, Edit, Delete.
    std::array<std::array<QAction*, 15>, 4> m_items{};
};

} // namespace orvane

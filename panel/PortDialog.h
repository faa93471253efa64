// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PortChoice.h"
#include "synth/portio/PinMap.h"

#include <QDialog>
#include <array>
#include <functional>

class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QSpinBox;

namespace orvane {

class SettingsStore;

// Program > Port > USB Adapter or GPIO...: lists the FT232R/FT232H adapters and GPIO chips
// attached (Refresh looks again), shows the pin map of the selected kind, and puts the selected
// one in use: Use keeps it (saved at once, as the menus do), Test also loads the displayed
// frequency through it. Choosing LPT1..3 in the menu goes back to the parallel port.
class PortDialog : public QDialog {
    Q_OBJECT
public:
    using Resend = std::function<void()>;

    // Adds its item to `portMenu`, whose LPT items it watches.
    PortDialog(QWidget& window, QMenu& portMenu, SettingsStore& store, PortChoice& choice,
               Resend resend);

    // Looks for adapters and chips again and lists them.
    void refresh();
    // Whether the card is on an adapter or chip now (no LPT item is then checked).
    bool adapterInUse() const { return m_inUse; }

signals:
    void adapterInUseChanged(bool inUse);

private:
    struct Entry {
        std::string kind; // "ftdi" or "gpio"
        std::string device;
        int highestPin;
    };

    void showSelected();
    void showPins(const std::string& kind, int highestPin);
    PinMap shownPins() const;
    // Saves the pin map and the choice and puts the selected device in use; false (and says why)
    // when the pin map cannot drive the card.
    bool useSelected();
    void useParallelPort();
    void setInUse(bool inUse, const QString& what);
    // What drives the card while no adapter is in use: the parallel port, or the simulated card.
    QString parallelPortInUse() const;

    SettingsStore& m_store;
    PortChoice& m_choice;
    Resend m_resend;
    QAction* m_item;
    QListWidget* m_list;
    QLabel* m_nothingFound;
    QLabel* m_inUseLabel;
    QLabel* m_pinTitle;
    QLabel* m_refusal;
    std::array<QSpinBox*, kCardLines> m_pinBoxes{};
    QPushButton* m_useButton;
    QPushButton* m_testButton;
    std::vector<Entry> m_entries;
    bool m_inUse = false;
};

} // namespace orvane

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PortChoice.h"
#include "synth/portio/PinMap.h"

#include <QDialog>
#include <array>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QSpinBox;

namespace orvane {

class Clock;
class SettingsStore;
class Timer;

// Program > Port > USB Adapter or GPIO...: lists the FT232R/FT232H adapters and GPIO chips
// attached (Refresh looks again), shows the pin map of the selected kind, and puts the selected
// one in use: Use keeps it (saved at once, as the menus do), Test also loads the displayed
// frequency through it. Choosing LPT1..3 in the menu goes back to the parallel port.
// Check Wiring walks the card's lines on the port in use (the adapter, or the parallel port),
// each held high alone for a second while the dialog names it and its pin, so that a builder
// with an LED or a meter finds a swapped or missing wire; then the panel's power state and the
// displayed frequency go out again.
class PortDialog : public QDialog {
    Q_OBJECT
public:
    using Resend = std::function<void()>;
    // What the wiring check drives: a write to the data (offset 0) or control (offset 2)
    // register of the port in use, and whether the panel has the card switched on.
    struct Wiring {
        std::function<void(int offset, int value)> write;
        std::function<bool()> switchedOn;
    };

    // Adds its item to `portMenu`, whose LPT items it watches.
    PortDialog(QWidget& window, QMenu& portMenu, SettingsStore& store, PortChoice& choice,
               Clock& clock, Wiring wiring, Resend resend);
    ~PortDialog() override;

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
    // `kind` is "ftdi" or "gpio" for an adapter, empty for the parallel port.
    void setInUse(const std::string& kind, const QString& what);
    void checkWiring();
    // Holds the next line of the walk high, or ends the walk.
    void wiringStep();
    // "W_CLK: adapter pin D1 (RXD)" for the port in use.
    QString lineAndPin(CardLine line) const;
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
    std::string m_inUseKind;

    Wiring m_wiring;
    std::unique_ptr<Timer> m_wiringTimer;
    QPushButton* m_checkButton;
    QLabel* m_wiringLabel;
    PinMap m_walkedPins; // the adapter's pin map while a walk runs
    std::vector<CardLine> m_walk;
    std::size_t m_walkStep = 0;
};

} // namespace orvane

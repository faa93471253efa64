// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KnobSettings.h"
#include "input/KnobDevice.h"

#include <QDialog>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QPushButton;
class QSocketNotifier;
class QSpinBox;

namespace orvane {

class KnobUnit;

// Program > Knob: which knob tunes (the devices found, with their names and USB ids, or the one
// turned now), how many detents make a step, the direction, the acceleration, whether the knob
// is kept from other windows, and the panel key each of its buttons presses. OK stores them.
class KnobDialog : public QDialog {
    Q_OBJECT
public:
    explicit KnobDialog(KnobUnit& unit, QWidget* parent = nullptr);
    ~KnobDialog() override;

    // The options as the dialog shows them.
    KnobOptions options() const;
    // OK: the options are stored and the knob works by them. Both end any listening.
    void accept() override;
    void reject() override;

private:
    void fillDevices();
    void showButtons();
    // Listens to every knob for the one turned first, which is chosen.
    void listen();
    void stopListening();

    KnobUnit& m_unit;
    std::vector<KnobInfo> m_devices;
    QComboBox* m_deviceBox = nullptr;
    QPushButton* m_turnNow = nullptr;
    QLabel* m_listenLine = nullptr;
    QSpinBox* m_detentsBox = nullptr;
    QComboBox* m_directionBox = nullptr;
    QComboBox* m_accelerationBox = nullptr;
    QCheckBox* m_grabCheck = nullptr;
    QFormLayout* m_buttonsForm = nullptr;
    std::vector<std::pair<int, QComboBox*>> m_buttonBoxes;
    // The knobs listened to, while "Turn it now" waits.
    std::vector<std::pair<std::unique_ptr<KnobDevice>, QSocketNotifier*>> m_listened;
};

} // namespace orvane

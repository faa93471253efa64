// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace orvane {

class PanelModel;
class SystemServices;

// "Sweep Range": the sweep's start and end frequency, in whole hertz. Modeless; Save takes both
// or, when either is not a whole number in the signed 32-bit range, says which and keeps the
// range as it was. Closes (and is deleted) on Save and Cancel.
class RangeApp : public QDialog {
    Q_OBJECT
public:
    RangeApp(PanelModel& model, SystemServices& system, QWidget* parent);

    // Named on the form Query2, Text2, Query3, Text3, CancelRange and AppRangeDone.
    QLabel* startLabel = nullptr;
    QLineEdit* startBox = nullptr;
    QLabel* endLabel = nullptr;
    QLineEdit* endBox = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* saveButton = nullptr; // "Save"

private:
    void save();

    PanelModel& m_model;
    SystemServices& m_system;
};

} // namespace orvane

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CalibrationAssistant.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>

class QAction;
class QMenu;
class QWidget;

namespace orvane {

class PanelModel;
class SettingsStore;
class SystemServices;

// The reference's calibration: kept in the settings beside the nominal clock, restored at
// start-up, offered again when the chip or the clock source changes, and found anew with the
// assistant from the Program menu. Saving it sends the displayed frequency again with it.
class CalibrationMenu : public QObject {
    Q_OBJECT
public:
    CalibrationMenu(QWidget& window, QMenu& programMenu, SettingsStore& store, PanelModel& model,
                    SystemServices& system);

    // Start-up, after the clock and chip are restored: the stored measurement, if it can be
    // used with them. One that cannot is said once and left in the file as it is.
    void restore();
    // The chip or the nominal clock changed: a calibration of the old crystal is kept only when
    // the user says it still applies (and it can), and is removed otherwise.
    void clockSourceChanged();
    // "Ref +47.300 ppm" while a calibration is in use; empty otherwise.
    QString mark() const;
    CalibrationAssistant* assistant() const { return m_assistant; }

signals:
    void markChanged(const QString& mark);

private:
    void openAssistant();
    void save(std::int64_t milliHz);
    void forget();

    QWidget& m_window;
    SettingsStore& m_store;
    PanelModel& m_model;
    SystemServices& m_system;
    QAction* m_item;
    QPointer<CalibrationAssistant> m_assistant;
};

} // namespace orvane

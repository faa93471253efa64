// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KnobSettings.h"
#include "input/KnobDevice.h"
#include "input/ShuttlePace.h"
#include "panel/model/PanelMode.h"

#include <QObject>
#include <QString>
#include <filesystem>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace orvane {

class Clock;
class KeypadKeys;
class PanelModel;
class SettingsStore;
class Timer;

// The tuning knob: a Linux input device with a dial, a wheel or a shuttle ring, whichever window
// has the focus. A turn is UP or DN by the step times the acceleration's factor, where the
// panel's mode lets UP and DN answer; every report waiting when the device wakes the program goes
// to the card as one load of the final frequency. A ring away from its rest tunes on by itself.
// The knob's buttons press the panel keys they are set to. Unplugged, it is said once and the
// panel goes on with mouse and keys; plugged in again, it is taken up again.
class KnobUnit : public QObject {
    Q_OBJECT
public:
    // `clickKey` clicks a key of the face (STBY, M>V, V>M) as the mouse would. `folder` holds the
    // input devices (/dev/input); empty, no knob is looked for.
    KnobUnit(PanelModel& model, KeypadKeys& keypad, std::function<void(Control)> clickKey,
             Clock& clock, SettingsStore& settings, std::filesystem::path folder,
             QObject* parent = nullptr);
    ~KnobUnit() override;

    // Reads the options and takes up the knob; watches for knobs plugged in.
    void start();
    const KnobOptions& options() const { return m_options; }
    // Stores the options and works by them from now on.
    void setOptions(const KnobOptions& options);
    // The input devices there are now, knobs or not.
    std::vector<KnobInfo> devices() const;
    // The knob in use, if one is.
    const KnobInfo* knob() const { return m_device ? &m_device->info() : nullptr; }
    // While a dialog listens to every knob for the one turned, the knob in use is not grabbed
    // and does not tune.
    void setListening(bool listening);
    const std::filesystem::path& folder() const { return m_folder; }

signals:
    void knobChanged();

private:
    void take();
    void lost();
    void readDevice();
    void readFolder();
    // Tunes `steps` steps up (positive) or down, as UP or DN would, with one load.
    void tuneBy(std::int64_t steps);
    void button(int code, bool down);
    void ring(int position);
    void releaseHeldKey();
    // Says `text` unless it was the last thing said about the knob.
    void say(const QString& text);
    QString nameOf(const std::string& identity) const;

    PanelModel& m_model;
    KeypadKeys& m_keypad;
    std::function<void(Control)> m_clickKey;
    SettingsStore& m_settings;
    std::filesystem::path m_folder;
    KnobOptions m_options;
    KnobTurns m_turns;
    std::unique_ptr<KnobDevice> m_device;
    QSocketNotifier* m_deviceNotifier = nullptr;
    int m_watch = -1; // the inotify descriptor on the folder
    QSocketNotifier* m_folderNotifier = nullptr;
    std::unique_ptr<Timer> m_shuttle;
    ShuttlePace m_pace;
    int m_frameDetents = 0; // of a report whose end has not been read yet
    int m_heldIndex = -1;   // UP or DN held by a button
    bool m_listening = false;
    std::string m_lostIdentity; // the knob that was unplugged, until it is back
    QString m_said;
};

} // namespace orvane

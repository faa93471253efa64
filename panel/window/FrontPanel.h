// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "panel/model/PanelModel.h"
#include "panel/units/PanelWindow.h"
#include "panel/units/StartupShutdown.h"

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <filesystem>
#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;

namespace orvane {

class BandMenus;
class CalibrationMenu;
class CardTimeline;
class ChoiceMenu;
class Clock;
class DisplayControl;
class KeyboardUnit;
class KnobUnit;
class NoticeLine;
class KeypadUnit;
class LatchKey;
class MemoryUnit;
class PacedReadouts;
class PortIo;
struct PortChoice;
class PowerUnit;
class PushKey;
class RangeApp;
class RemoteControl;
class RemoteTuning;
class ScanUnit;
class SettingsStore;
class Sleeper;
class StartupShutdown;
class SynthConfigMenus;
class SweepUnit;
class SystemServices;

// The main window, the panel's view: the instrument's face with its display, keys and menus,
// showing what the panel model announces and handing each key and menu to its feature unit. Its
// controls carry their names on the designed form as objectName ("PwrButton", "KeyPad0",
// "StepBox", "mnuViewOffset").
class FrontPanel : public QMainWindow, private PanelWindow, private StartupHost {
    Q_OBJECT
public:
    // What the panel is given from outside: the port, time, the system's beep and boxes, the
    // settings file and the band folder.
    struct Environment {
        PortIo& port;
        Clock& clock;
        SystemServices& system;
        SettingsStore& settings;
        std::filesystem::path bandFolder;
        // The USB adapters and GPIO chips to offer in the Port menu; none, no such item.
        PortChoice* portChoice = nullptr;
        // Where the tuning knobs' input devices are (/dev/input); empty, no knob is looked for.
        std::filesystem::path inputFolder = {};
    };

    explicit FrontPanel(const Environment& environment, QWidget* parent = nullptr);
    ~FrontPanel() override;

    PanelModel& model() { return m_model; }
    const PanelModel& model() const { return m_model; }

    // Restores the panel from the settings and the band files, switched off.
    void startUp();
    // A notice on the status line. It stays until the next one; a menu's hover text covers it
    // only while the menu is open.
    void showNotice(const QString& text);
    // A notice no longer true leaves the status line, unless another has taken its place.
    void withdrawNotice(const QString& text);

    // The units, for tests that look at their timers.
    PowerUnit& power() const { return *m_power; }
    const ScanUnit& scan() const { return *m_scan; }
    const SweepUnit& sweep() const { return *m_sweep; }
    BandMenus& bandMenus() const { return *m_bandMenus; }
    RemoteTuning& remoteTuning() const { return *m_remoteTuning; }
    KnobUnit& knob() const { return *m_knob; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildFace();
    void buildMenus();
    void buildUnits();
    void addKnob(const std::filesystem::path& inputFolder);
    void addPortDialog(PortChoice& choice);
    void connectKeys();
    void connectModel();
    void setTabOrder();
    // The one place the panel's mode reaches the keys: enabled and pressed as its row says.
    void applyMode(PanelMode mode);
    QWidget* control(Control which) const;
    LatchKey* latchKey(LatchControl which) const;
    QLabel* textArea(TextArea which) const;
    void showArea(TextArea which);
    void showRange();
    void fitToStatusLine();
    // Help > Orvane Help; auto-hide waits while the manual is open.
    void showHelp();
    void helpClosed();
    void setCaptionFromBandName();
    // With no band stored, the status line and the dark display say how to make one.
    void showBandPresence();

    // PanelWindow
    void minimise() override;
    void setCaption(const QString& caption) override;
    // StartupHost
    void placeWindow() override;
    void restoreAutoHide(bool on) override;
    void restoreMenus() override;
    void loadBandTable() override;
    void restoreRemote() override;
    void saveWindowPlace() override;
    void closeAndQuit() override;

    // First, so that it outlives the units that work on it.
    PanelModel m_model;
    Clock& m_clock;
    SystemServices& m_system;
    SettingsStore& m_settings;

    // Controls, named as on the designed form.
    std::unique_ptr<DisplayControl> m_display;     // Glintar1
    QLabel* m_displayCover = nullptr;              // GreyDisplayBox
    std::array<QLabel*, 2> m_separators{};         // CommaBox0 (thousands), CommaBox1
    std::array<QLabel*, kTextAreas> m_textAreas{}; // StandByBox .. OffsetBox
    QLineEdit* m_tuningWordBox = nullptr;          // Text1
    QLineEdit* m_loadWordBox = nullptr;            // Text2
    // The display and the two word boxes, at the screen's pace.
    std::unique_ptr<PacedReadouts> m_readouts;
    std::array<PushKey*, 14> m_keyPad{}; // KeyPad0 .. KeyPad13
    PushKey* m_pwrButton = nullptr;
    PushKey* m_stepButton = nullptr;
    PushKey* m_mwButton = nullptr; // V>M
    LatchKey* m_standbyButton = nullptr;
    LatchKey* m_scanButton = nullptr;
    LatchKey* m_sweepButton = nullptr;
    LatchKey* m_memoryButton = nullptr; // M>V

    QMenu* m_bandMenu = nullptr;         // mnuApplication
    QMenu* m_viewMenu = nullptr;         // mnuView
    QMenu* m_programMenu = nullptr;      // mnuProgram
    QAction* m_viewTuningWord = nullptr; // mnuViewTuneWord
    QAction* m_viewLoadWord = nullptr;   // mnuViewBinary
    QAction* m_viewOffset = nullptr;     // mnuViewOffset
    QAction* m_autoHideItem = nullptr;   // mnupgmautohide
    QAction* m_sweepRangeItem = nullptr; // mnuSweepRange
    QAction* m_helpItem = nullptr;       // mnuDDSHelp
    QAction* m_aboutItem = nullptr;      // mnuAbout
    NoticeLine* m_noticeLine = nullptr;
    QLabel* m_noBandLine = nullptr;
    QLabel* m_referenceMark = nullptr;
    // What the status bar adds round its line: its margins.
    int m_statusLineFrame = 0;

    // The card's own thread for the timed steps, before the units that hand it their series.
    std::unique_ptr<Sleeper> m_sleeper;
    std::unique_ptr<CardTimeline> m_timeline;
    // Feature units.
    std::unique_ptr<PowerUnit> m_power;
    std::unique_ptr<MemoryUnit> m_memory;
    std::unique_ptr<KeypadUnit> m_keypad;
    KeyboardUnit* m_keyboard = nullptr;
    KnobUnit* m_knob = nullptr;
    std::unique_ptr<ScanUnit> m_scan;
    std::unique_ptr<SweepUnit> m_sweep;
    std::unique_ptr<BandMenus> m_bandMenus;
    std::unique_ptr<SynthConfigMenus> m_synthMenus;
    CalibrationMenu* m_calibration = nullptr;
    std::unique_ptr<ChoiceMenu> m_dwellMenu;
    std::unique_ptr<ChoiceMenu> m_sweepStepMenu;
    std::unique_ptr<ChoiceMenu> m_sweepRateMenu;
    std::unique_ptr<RemoteTuning> m_remoteTuning;
    RemoteControl* m_remote = nullptr;
    std::unique_ptr<StartupShutdown> m_lifecycle;
    QPointer<RangeApp> m_rangeApp;
    bool m_closing = false;
};

} // namespace orvane

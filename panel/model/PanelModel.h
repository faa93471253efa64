// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PanelMode.h"
#include "PanelState.h"
#include "bands/BandDialogHost.h"
#include "bands/BandTable.h"
#include "synth/DoTheMath.h"
#include "synth/PortLink.h"
#include "synth/SharedPort.h"
#include "synth/SynthConfig.h"

#include <QObject>
#include <QString>
#include <array>
#include <filesystem>

namespace orvane {

class PortIo;

// The thousands and millions separators beside the display's digits.
struct Separators {
    bool thousands = false;
    bool millions = false;
    friend bool operator==(const Separators&, const Separators&) = default;
};

// The text areas over the display, by their names on the form.
enum class TextArea { StandByBox, SweepBox, StepBox, OverUnderFlowBox, MemoryBox, OffsetBox };
inline constexpr std::size_t kTextAreas = 6;

struct AreaState {
    QString text;
    bool shown = false;
};

// The front panel without its widgets: the display register with its separators, blinking and
// text areas, the panel's registers, the active band, the synthesizer configuration, the band
// table and the port link, and the panel's one mode. The feature units change the panel through
// it; the window shows what it announces.
class PanelModel : public QObject {
    Q_OBJECT
public:
    // Whether a load goes out for any output frequency, or only for one above 0 MHz (a memory
    // cell that is empty, with no offset, sends nothing).
    enum class Send { Always, IfPositive };
    // A key or mode began to be used (the auto-hide countdowns stop) or ended (the idle one
    // starts again).
    enum class Activity { Began, Ended };

    PanelModel(PortIo& port, std::filesystem::path bandFolder, QObject* parent = nullptr);

    PanelState& state() { return m_state; }
    const PanelState& state() const { return m_state; }
    ActiveBandRegisters& band() { return m_band; }
    const ActiveBandRegisters& band() const { return m_band; }
    SynthConfig& config() { return m_config; }
    BandTable& bands() { return m_bands; }
    const BandTable& bands() const { return m_bands; }
    PortLink& link() { return m_link; }
    // The port under the link, shared with the card's timeline.
    SharedPort& port() { return m_port; }

    // The display register, and the register as a whole number of hertz (nearest, ties to
    // even; beyond 32 bits clamped).
    double displayValue() const { return m_displayValue; }
    void setDisplayValue(double hertz);
    std::int32_t displayHertz() const;

    // --- The display register (DisplayRegister.cpp) ---
    // The separators the displayed value needs; a value outside the display's ranges (negative,
    // too large, a fraction between them) leaves them as they are.
    void setDecPoint();
    void hideSeparators();
    Separators separators() const { return m_separators; }
    // An entry outside the band: beep, the violated limit blinking, "Out of Range". Neither the
    // VFO register nor the synthesizer changes.
    void showRangeError(std::int32_t limit);
    // Ends the blinking and empties the error text; clears the range flags.
    void clearRangeError();
    bool blinking() const { return m_blinking; }
    // View > Frequency Offset: the offset's size in OffsetBox, or OffsetBox hidden.
    void showOffsetView(bool on);

    const AreaState& area(TextArea which) const { return m_areas[index(which)]; }
    void setAreaText(TextArea which, const QString& text);
    void showArea(TextArea which, bool shown = true);
    void hideArea(TextArea which) { showArea(which, false); }
    // In front of the areas that share its place.
    void raiseArea(TextArea which);

    // --- The way to the card ---
    // The one way to the card: the output frequency for the display value, the band's IF offset
    // and its correction, then the tuning word, the serial load word and the port writes. A
    // load that cannot be built is not sent, and the panel says why. True when a load went out.
    bool tune(Send when = Send::Always);
    // Makes the chip itself put out `outputHz`, whatever the band's offset and the output mode
    // say, for measuring it; the display and the registers keep their values, and the next
    // tune() brings the card back to them. True when the load went out.
    bool putOut(double outputHz);
    // Tunes to `hertz` as an accepted entry: display, VFO register, separators and the load.
    bool tuneTo(double hertz);
    // The same without the load, for a load already due (the power-on load).
    void accept(double hertz);
    double vfoFreqMHz() const { return m_vfoFreqMHz; }
    const LoadResult& lastLoad() const { return m_lastLoad; }
    // A load of `displayHz` (at `vfoFreqMHz`) that was attempted on the card's timeline: the
    // panel learns it as if tune() had made it. True when it went out.
    bool learnLoad(double displayHz, double vfoFreqMHz, const LoadResult& load);
    // The display value of the last load that went out.
    std::int32_t lastLoadedHz() const { return m_lastLoadedHz; }

    // --- Step, cells and band ---
    // StepIndex, and the step size and caption when the index is one of the list's.
    void setStep(int stepIndex);
    // Resets the step to 10 Hz when the active band's upper limit no longer allows it.
    void applyStepLimit();
    // Cell k of the active band on the display, its label in MemoryBox; nothing is sent. No
    // valid band or no such cell changes nothing.
    void showMemoryCell(int k);
    // The V>M commit: the displayed frequency into cell MemWriteIndex of the active band and its
    // file; V>M ends and MemoryBox empties and hides.
    void storeMemoryCell();
    // Makes slot n the active band from the table, without reading its file and without
    // sending; the sweep range follows, and the band lines and step limit.
    void activateBand(int n);
    // The range the sweep climbs over; a running sweep takes it from its next step.
    void setSweepRange(std::int32_t start, std::int32_t end);
    // The offset line a band activation writes into OffsetBox (its visibility is left alone).
    void showActivatedOffset();
    // The Edit dialog's Save: its band becomes the active one as typed, and its start is sent
    // with the band's offset and correction. The band lines, the sweep range, BandOffsetOn and
    // the step limit stay as they were.
    void activateEditedBand(const EditedBandActivation& edited);

    // --- The mode ---
    PanelMode mode() const { return m_mode.mode; }
    // Moves the mode on; false when the event does not apply in the present mode.
    bool handle(ModeEvent event);
    bool switchedOn() const { return isSwitchedOn(mode()); }
    bool inStandby() const { return mode() == PanelMode::Standby; }
    bool memoryReading() const { return isMemoryRead(mode()); }
    bool memoryWriting() const { return isMemoryWrite(mode()); }

    // --- What the window passes on ---
    void reportActivity(Activity activity) { emit userActivity(activity); }
    // The run is ending: every unit stops its timers, so nothing more is due for the card, and
    // loads a lost port did not take are counted out.
    void endRun()
    {
        emit runEnding();
        tellUnsentLoads();
    }
    // Tells assistive technology about a change of the panel's mode ("Standby", "Power off").
    void announce(const QString& text) { emit announced(text); }
    void beep() { emit beeped(); }
    // A notice on the status line and in the log.
    void notify(const QString& text) { emit notice(text); }

signals:
    void displayValueChanged(double hertz);
    void separatorsChanged(orvane::Separators separators);
    void blinkingChanged(bool on);
    void areaChanged(orvane::TextArea which);
    void areaRaised(orvane::TextArea which);
    void modeChanged(orvane::PanelMode mode);
    // The band's upper limit took the step back to 10 Hz (StepIndex 1).
    void stepLimitReset();
    // The sweep range changed.
    void sweepRangeChanged();
    // The active band's name changed (the window's caption).
    void bandNameChanged();
    // After every attempt to load, sent or refused.
    void loadAttempted(const orvane::LoadResult& load);
    // The panel is about to write to the card: whatever runs on the card's timeline stops first
    // and hands the card over, so that the panel's write works from where the card is.
    void portClaimed();
    void userActivity(orvane::PanelModel::Activity activity);
    void runEnding();
    void announced(const QString& text);
    void beeped();
    void notice(const QString& text);

private:
    static std::size_t index(TextArea which) { return static_cast<std::size_t>(which); }
    void showRefusal(bool refused);
    // Says how many loads a lost port did not take since the first of them was said.
    void tellUnsentLoads();

    PanelState m_state;
    ActiveBandRegisters m_band;
    SynthConfig m_config;
    BandTable m_bands;
    SharedPort m_port;
    PortLink m_link;
    double m_displayValue = 0;
    Separators m_separators;
    bool m_blinking = false;
    bool m_refusalShown = false;
    // The last load was refused for a port that did not take it, and that was said; the loads
    // refused so since.
    bool m_portLossSaid = false;
    int m_unsentLoads = 0;
    std::array<AreaState, kTextAreas> m_areas;
    double m_vfoFreqMHz = 0;
    LoadResult m_lastLoad;
    std::int32_t m_lastLoadedHz = 0;
    ModeState m_mode;
};

} // namespace orvane

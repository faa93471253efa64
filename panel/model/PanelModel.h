#pragma once

#include "PanelMode.h"
#include "bands/BandTable.h"
#include "panel/model/PanelState.h"
#include "synth/DoTheMath.h"
#include "synth/PortLink.h"
#include "synth/SynthConfig.h"

#include <QObject>
#include <filesystem>

namespace orvane {

class PortIo;

// The thousands and millions separators beside the display's digits.
struct Separators {
    bool thousands = false;
    bool millions = false;
    friend bool operator==(const Separators&, const Separators&) = default;
};

// The front panel without its widgets: the display register, the panel's registers and mode
// flags, the active band, the synthesizer configuration, the band table and the port link, and
// the panel's one mode. The feature units change the panel through it; the window shows what
// it announces.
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

    // The display register, and the register as a whole number of hertz (nearest, ties to
    // even; beyond 32 bits clamped).
    double displayValue() const { return m_displayValue; }
    void setDisplayValue(double hertz);
    std::int32_t displayHertz() const;

    // The separators the displayed value needs; a value outside the display's ranges (negative,
    // too large, a fraction between them) leaves them as they are.
    void setDecPoint();
    void hideSeparators();
    Separators separators() const { return m_separators; }

    // The one way to the card: the output frequency for the display value, the band's IF offset
    // and its correction, then the tuning word, the serial load word and the port writes. A
    // load that cannot be built is not sent. True when a load went out.
    bool tune(Send when = Send::Always);
    // Tunes to `hertz` as an accepted entry: display, VFO register, separators and the load.
    bool tuneTo(double hertz);
    double vfoFreqMHz() const { return m_vfoFreqMHz; }
    const LoadResult& lastLoad() const { return m_lastLoad; }
    // The display value of the last load that went out.
    std::int32_t lastLoadedHz() const { return m_lastLoadedHz; }

    // StepIndex, and the step size and caption when the index is one of the list's.
    void setStep(int stepIndex);

    PanelMode mode() const { return m_mode.mode; }
    // Moves the mode on; false when the event does not apply in the present mode.
    bool handle(ModeEvent event);
    bool switchedOn() const { return isSwitchedOn(mode()); }
    bool inStandby() const { return mode() == PanelMode::Standby; }
    bool memoryReading() const { return isMemoryRead(mode()); }
    bool memoryWriting() const { return isMemoryWrite(mode()); }

    void reportActivity(Activity activity);

signals:
    void displayValueChanged(double hertz);
    void separatorsChanged(orvane::Separators separators);
    void modeChanged(orvane::PanelMode mode);
    void stepCaptionChanged(const QString& caption);
    // After every attempt to load, sent or refused.
    void loadAttempted(const orvane::LoadResult& load);
    void userActivity(orvane::PanelModel::Activity activity);

private:
    PanelState m_state;
    ActiveBandRegisters m_band;
    SynthConfig m_config;
    BandTable m_bands;
    PortLink m_link;
    double m_displayValue = 0;
    Separators m_separators;
    double m_vfoFreqMHz = 0;
    LoadResult m_lastLoad;
    std::int32_t m_lastLoadedHz = 0;
    ModeState m_mode;
};

} // namespace orvane

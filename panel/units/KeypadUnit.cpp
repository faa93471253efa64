// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeypadUnit.h"

#include "MemoryKeys.h"
#include "panel/model/PanelModel.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"
#include "toolkit/Timer.h"

#include <chrono>

namespace orvane {

namespace {

constexpr int kMaxDigits = 9;
constexpr std::chrono::milliseconds kRepeatByStep{150};
constexpr std::chrono::milliseconds kRepeatByHertz{200};

} // namespace

KeypadUnit::KeypadUnit(PanelModel& model, Clock& clock, SettingsStore& settings, MemoryKeys& memory,
                       CardTimeline& timeline)
    : m_model(model), m_clock(clock), m_settings(settings), m_memory(memory),
      m_series(model, clock, timeline, m_repeat)
{
    m_series.onShow = [this](const SeriesProgress& progress) { m_model.accept(progress.display); };
    // A step chosen or a band changed while the key is held counts from the next repeat.
    m_series.onRefresh = [this] { m_repeat.plan = plan(m_held); };
    // A held UP or DN ends with any change of mode (a scan, a sweep, standby, power-off): what
    // the keys may do is decided anew, and no repeat tunes between a scan's or a sweep's loads.
    QObject::connect(&model, &PanelModel::modeChanged, &model, [this] { endHold(); });
    QObject::connect(&model, &PanelModel::runEnding, &model, [this] { endHold(); });
    // The band's upper limit took the step back to 10 Hz: that is the step from now on.
    QObject::connect(&model, &PanelModel::stepLimitReset, &model,
                     [this] { m_settings.writeWhole(settings_keys::kStepIndex, 1); });
}

void KeypadUnit::click(int index)
{
    if (m_model.inStandby())
        return;
    if (index <= kDigitZero)
        digit(index == kDigitZero ? 0 : index + 1);
    else if (index == kEnter)
        enter();
    else if (index == kClear)
        clear();
}

void KeypadUnit::digit(int d)
{
    PanelModel& m = m_model;
    PanelState& s = m.state();
    if (s.digitCount == 0) {
        m.setDisplayValue(0); // a new entry
    } else if (s.digitCount == kMaxDigits) {
        m.beep();
        return;
    }
    m.setDisplayValue(m.displayValue() * 10 + d);
    ++s.digitCount;
    m.setDecPoint();
}

void KeypadUnit::enter()
{
    PanelModel& m = m_model;
    PanelState& s = m.state();
    const ActiveBandRegisters& band = m.band();
    s.digitCount = 0;
    if (m.memoryWriting()) {
        m_memory.store();
        return;
    }
    if (m.memoryReading()) {
        m_memory.commit();
        return;
    }
    const double v = m.displayValue();
    if (v > band.bandEnd) {
        s.overRange = true;
        m.showRangeError(band.bandEnd);
    } else if (v >= band.bandStart) {
        m.tuneTo(v);
    } else {
        s.underRange = true;
        m.showRangeError(band.bandStart);
    }
}

void KeypadUnit::clear()
{
    PanelModel& m = m_model;
    // The entry ends before the display changes, so that whoever watches the display sees it
    // ended.
    m.state().digitCount = 0;
    if (m.memoryWriting())
        m_memory.abortWrite();
    m.clearRangeError();
    m.setDisplayValue(m.state().vfoRegister);
    m.setDecPoint();
    m.tune();
}

bool KeypadUnit::entryOpen() const
{
    return m_model.state().digitCount > 0;
}

void KeypadUnit::mouseDown(int index, MouseButton button)
{
    PanelModel& m = m_model;
    if (m.inStandby())
        return;
    m.reportActivity(PanelModel::Activity::Began);
    if (index != kUp && index != kDown)
        return;
    // In both memory modes any button steps the cell once, without repeat; V>M comes first.
    if (m.memoryWriting())
        m_memory.stepWriteIndex(index == kUp);
    else if (m.memoryReading())
        m_memory.stepReadIndex(index == kUp);
    else if (button != MouseButton::Other) // tuning is by the left and right buttons only
        tune(index, button);
}

void KeypadUnit::tune(int index, MouseButton button)
{
    PanelModel& m = m_model;
    m.state().keyHeld = true;
    m_held = {index, button};
    m.tuneTo(heldKeyStep(m.displayValue(), plan(m_held)));
    m_released.reset();
    m_repeat.tick = button == MouseButton::Left ? kRepeatByStep : kRepeatByHertz;
    m_series.start(m_clock.now() + m_repeat.tick);
}

HeldKeyPlan KeypadUnit::plan(const Held& held) const
{
    const ActiveBandRegisters& band = m_model.band();
    HeldKeyPlan plan;
    plan.up = held.index == kUp;
    plan.byStep = held.button == MouseButton::Left;
    plan.step = plan.byStep ? m_model.state().stepSize : 1;
    plan.bandStart = band.bandStart;
    plan.bandEnd = band.bandEnd;
    return plan;
}

TimelineMove KeypadUnit::Repeat::step()
{
    m_value = heldKeyStep(m_value, plan);
    return {m_value, m_value};
}

void KeypadUnit::mouseUp(int index)
{
    m_model.reportActivity(PanelModel::Activity::Ended);
    if (index != kUp && index != kDown)
        return;
    // Not a step after the release; the tick it was waiting for is kept for a window system that
    // repeats a held key as a release and a press.
    m_model.state().keyHeld = false;
    m_released = m_series.stop();
}

QString KeypadUnit::tooltip(int index) const
{
    const bool memoryRead = m_model.memoryReading();
    const bool memoryWrite = m_model.memoryWriting();
    QString tip;
    switch (index) {
    case kEnter:
        tip = memoryWrite  ? "Click to Load Frequency into Memory Cell"
              : memoryRead ? "Click to Load Memory into Display Register"
                           : "Loads Frequency into VFO Register";
        break;
    case kUp:
        tip = memoryRead || memoryWrite
                  ? "Left Click to Increment Memory Location"
                  : "Right Click Tunes Up 1 Hz, Left Click Tunes Up by STEP Setting";
        break;
    case kDown:
        tip = memoryRead || memoryWrite
                  ? "Left Click to Decrement Memory Location"
                  : "Right Click Tunes Down 1 Hz, Left Click Tunes Down by STEP Setting";
        break;
    case kClear:
        tip = memoryWrite ? "Clears Write to Memory Function" : "Clears Display and Errors";
        break;
    default: break; // digit keys carry no tooltip
    }
    return tip;
}

void KeypadUnit::stepDown(MouseButton button)
{
    PanelModel& m = m_model;
    const PanelState& s = m.state();
    const int largest = m.band().stepLimit - 1;
    if (button == MouseButton::Left)
        m.setStep(s.stepIndex == largest ? 1 : s.stepIndex + 1);
    else if (button == MouseButton::Right)
        m.setStep(s.stepIndex == 1 ? largest : s.stepIndex - 1);
    // Saved on any button, also one that changed nothing.
    m_settings.writeWhole(settings_keys::kStepIndex, s.stepIndex);
}

void KeypadUnit::resumeHold(int index, MouseButton button)
{
    const std::optional<SeriesProgress> released = std::exchange(m_released, std::nullopt);
    const bool sameKey = m_held.index == index && m_held.button == button;
    // Its repeat came due while the key seemed released: the hold starts again from here.
    if (!released || !released->stepping || !sameKey || m_clock.now() >= released->due) {
        mouseDown(index, button);
        return;
    }
    m_model.reportActivity(PanelModel::Activity::Began);
    m_model.state().keyHeld = true;
    m_series.resume(released->due);
}

void KeypadUnit::endHold()
{
    m_model.state().keyHeld = false;
    m_released.reset();
    m_series.stop();
}

} // namespace orvane

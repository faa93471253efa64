// SPDX-License-Identifier: GPL-3.0-or-later
#include "KnobUnit.h"

#include "panel/model/PanelModel.h"
#include "panel/model/UpDownRule.h"
#include "panel/units/KeypadKeys.h"
#include "settings/SettingsStore.h"
#include "toolkit/Timer.h"

#include <QSocketNotifier>
#include <algorithm>
#include <sys/inotify.h>
#include <unistd.h>

namespace orvane {

namespace {

// Reports read in one go before the window gets its turn again: a device that floods the program
// is read on from the next pass of the event loop, nothing dropped.
constexpr std::size_t kReportsAtOnce = 4096;

} // namespace

KnobUnit::KnobUnit(PanelModel& model, KeypadKeys& keypad, std::function<void(Control)> clickKey,
                   Clock& clock, SettingsStore& settings, std::filesystem::path folder,
                   QObject* parent)
    : QObject(parent), m_model(model), m_keypad(keypad), m_clickKey(std::move(clickKey)),
      m_settings(settings), m_folder(std::move(folder)), m_shuttle(clock.createTimer())
{
    // Each tick tunes by the steps of the ring's current pace, which ring() sets before starting
    // the timer.
    m_shuttle->onTick = [this] { tuneBy(m_pace.steps); };
    // A ring held through a change of mode tunes again only where UP and DN answer; a button
    // holding UP or DN lets go as a held key does.
    connect(&model, &PanelModel::runEnding, this, [this] {
        m_shuttle->stop();
        // The held index is only forgotten, with no mouseUp, so a later release of that button
        // finds nothing held and sends nothing.
        m_heldIndex = -1;
    });
}

KnobUnit::~KnobUnit()
{
    // The notifiers are children of this object and go with it; the inotify descriptor does not
    // and is closed here.
    if (m_watch >= 0)
        ::close(m_watch);
}

void KnobUnit::start()
{
    // Options come first so the turn setup is in place before any knob is taken.
    m_options = readKnobOptions(m_settings);
    m_turns.setSetup(m_options.setup);
    if (m_folder.empty())
        return;
    // If the watch cannot be set up, take() still runs once; only knobs plugged in later go
    // unseen.
    m_watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    // A node appears when a device is plugged in, and is opened once udev has given it its
    // owner and permissions.
    if (m_watch >= 0 && ::inotify_add_watch(m_watch, m_folder.c_str(),
                                            IN_CREATE | IN_ATTRIB | IN_MOVED_TO | IN_DELETE) >= 0) {
        m_folderNotifier = new QSocketNotifier(m_watch, QSocketNotifier::Read, this);
        connect(m_folderNotifier, &QSocketNotifier::activated, this, &KnobUnit::readFolder);
    }
    take();
}

void KnobUnit::setOptions(const KnobOptions& options)
{
    writeKnobOptions(m_settings, options);
    // Compared before m_options is overwritten, as the checks below need the old values.
    const bool otherDevice = options.device != m_options.device;
    const bool otherGrab = options.grab != m_options.grab;
    m_options = options;
    m_turns.setSetup(options.setup);
    // The old knob is dropped without lost(), so no "unplugged" is said; m_said is cleared so the
    // message take() gives next is said even if it was the last one.
    if (otherDevice && m_device) {
        delete m_deviceNotifier;
        m_deviceNotifier = nullptr;
        m_device.reset();
        m_said.clear();
    } else if (otherGrab && m_device && !m_listening) {
        m_device->grab(options.grab);
    }
    // Forgetting the lost knob lets take() say "not plugged in" for a new choice, and "Tuning
    // with" rather than "is back".
    m_lostIdentity.clear();
    take();
    emit knobChanged();
}

std::vector<KnobInfo> KnobUnit::devices() const
{
    return m_folder.empty() ? std::vector<KnobInfo>{} : listInputDevices(m_folder);
}

void KnobUnit::setListening(bool listening)
{
    m_listening = listening;
    // The grab is released while listening only if the options ask for one.
    if (m_device && m_options.grab)
        m_device->grab(!listening);
    // Reads pause while listening, so the dialog's turn does not also tune.
    if (m_deviceNotifier)
        m_deviceNotifier->setEnabled(!listening);
}

QString KnobUnit::nameOf(const std::string& identity) const
{
    return QString::fromStdString(identity);
}

void KnobUnit::say(const QString& text)
{
    if (text == m_said)
        return;
    m_said = text;
    m_model.notify(text);
}

void KnobUnit::take()
{
    // A knob already held is kept; take() only ever opens one.
    if (m_device || m_folder.empty())
        return;
    const std::vector<KnobInfo> found = listInputDevices(m_folder);
    const KnobInfo* chosen = nullptr;
    if (!m_options.device.empty()) {
        const auto stored = std::find_if(found.begin(), found.end(), [&](const KnobInfo& info) {
            return info.identity() == m_options.device;
        });
        if (stored == found.end()) {
            // After an unplug the "unplugged" message already said it, so this one is kept back.
            if (m_lostIdentity.empty())
                say(tr("Knob %1 is not plugged in: the panel is tuned with mouse and keys until "
                       "it is")
                        .arg(nameOf(m_options.device)));
            return;
        }
        if (!stored->looksLikeKnob()) {
            say(tr("%1 has no dial, wheel or shuttle ring to tune with: Program > Knob chooses "
                   "another")
                    .arg(nameOf(m_options.device)));
            return;
        }
        chosen = &*stored;
    } else {
        const auto first = std::find_if(found.begin(), found.end(),
                                        [](const KnobInfo& info) { return info.looksLikeKnob(); });
        if (first == found.end())
            return;
        chosen = &*first;
    }
    std::string error;
    m_device = KnobDevice::open(chosen->path, error);
    // m_device stays empty, so the next change in the folder tries again.
    if (!m_device) {
        say(tr("Knob %1 cannot be opened (%2): the udev rule that comes with Orvane lets the "
               "user at the seat open it")
                .arg(nameOf(chosen->identity()), QString::fromStdString(error)));
        return;
    }
    // Said through the model directly rather than say(), so it is not checked against the last
    // message and does not become it.
    if (m_options.grab && !m_listening && !m_device->grab(true))
        m_model.notify(tr("Knob %1 is held by another program: it also reaches other windows")
                           .arg(nameOf(chosen->identity())));
    m_deviceNotifier = new QSocketNotifier(m_device->descriptor(), QSocketNotifier::Read, this);
    m_deviceNotifier->setEnabled(!m_listening);
    connect(m_deviceNotifier, &QSocketNotifier::activated, this, &KnobUnit::readDevice);
    const QString name = nameOf(m_device->info().identity());
    // The same identity coming back after lost() is announced as back; any other knob as a new
    // one.
    say(m_lostIdentity == m_device->info().identity() ? tr("Knob %1 is back").arg(name)
                                                      : tr("Tuning with knob %1").arg(name));
    m_lostIdentity.clear();
    emit knobChanged();
}

void KnobUnit::lost()
{
    // Copied before the device is reset, as the info goes with it.
    const std::string identity = m_device->info().identity();
    // The notifier goes before the device so nothing waits on a closed descriptor.
    delete m_deviceNotifier;
    m_deviceNotifier = nullptr;
    m_device.reset();
    m_turns.reset();
    m_frameDetents = 0;
    m_shuttle->stop();
    m_pace = {};
    // A button holding UP or DN lets go, so the key is not left pressed with no knob to release
    // it.
    releaseHeldKey();
    m_lostIdentity = identity;
    say(tr("Knob %1 unplugged: the panel is tuned with mouse and keys until it is back")
            .arg(nameOf(identity)));
    emit knobChanged();
}

void KnobUnit::readFolder()
{
    // The events are only drained; any change in the folder leads to the checks below.
    alignas(inotify_event) char buffer[4096];
    while (::read(m_watch, buffer, sizeof buffer) > 0) {
    }
    if (m_device) {
        // A device gone says so on its own node; a node that vanished says it too.
        if (!std::filesystem::exists(m_device->info().path))
            readDevice();
        // No new knob is taken while one is held.
        return;
    }
    take();
}

void KnobUnit::readDevice()
{
    if (!m_device)
        return;
    std::vector<KnobEvent> events;
    const KnobDevice::Read read = m_device->readPending(events, kReportsAtOnce);
    std::int64_t steps = 0;
    for (const KnobEvent& event : events) {
        switch (event.kind) {
        // Detents add up until the report that ends their frame; a frame split across two reads
        // carries over in m_frameDetents.
        case KnobEvent::Kind::Turn: m_frameDetents += event.value; break;
        case KnobEvent::Kind::Report:
            // The whole frame goes to m_turns with its time, so acceleration sees one turn per
            // report; the steps are summed for a single tune.
            steps += m_turns.turn(m_frameDetents, event.micros);
            m_frameDetents = 0;
            break;
        case KnobEvent::Kind::Press:
        case KnobEvent::Kind::Release:
            // What was turned before the button goes out before the key does.
            tuneBy(steps);
            steps = 0;
            button(event.code, event.kind == KnobEvent::Kind::Press);
            break;
        case KnobEvent::Kind::Ring:
            tuneBy(steps);
            steps = 0;
            ring(event.value);
            break;
        }
    }
    tuneBy(steps);
    // lost() comes after the loop, so events read before the device went are still applied.
    if (read == KnobDevice::Read::Gone)
        lost();
}

void KnobUnit::tuneBy(std::int64_t steps)
{
    // Zero steps or a listening dialog leave the panel untouched.
    if (steps == 0 || m_listening)
        return;
    PanelModel& m = m_model;
    const bool up = steps > 0;
    const int index = up ? KeypadKeys::kUp : KeypadKeys::kDown;
    // Where UP and DN do not answer (off, standby, a scan, a sweep) the knob does not either.
    if (!isEnabled(m.mode(), keyPadControl(index)))
        return;
    const std::int64_t count = up ? steps : -steps;
    if (m.memoryReading() || m.memoryWriting()) {
        // The knob moves through the memory cells as UP and DN do, a cell a step.
        for (std::int64_t i = 0; i < count; ++i) {
            m_keypad.mouseDown(index, MouseButton::Left);
            m_keypad.mouseUp(index);
        }
        return;
    }
    m.reportActivity(PanelModel::Activity::Began);
    const ActiveBandRegisters& band = m.band();
    const double step = m.state().stepSize;
    double value = m.displayValue();
    // The value is stepped in memory and loaded once: for steps = -3, `up` is false, count is 3,
    // steppedDown runs three times and tuneTo is called a single time.
    for (std::int64_t i = 0; i < count; ++i)
        value = up ? steppedUp(value, step, band.bandStart, band.bandEnd)
                   : steppedDown(value, step, true, band.bandStart, band.bandEnd);
    m.tuneTo(value);
    m.reportActivity(PanelModel::Activity::Ended);
}

void KnobUnit::button(int code, bool down)
{
    if (m_listening)
        return;
    // The map is rebuilt on each button event from the options, or from the knob's own button list
    // when none are stored.
    const ButtonMap map =
        m_options.buttons ? *m_options.buttons : defaultButtons(m_device->info().buttons);
    const auto found = map.find(code);
    if (found == map.end())
        return;
    const PanelMode mode = m_model.mode();
    // Held keys: a press takes UP or DN only when no key is held and the mode allows it; a release
    // lets go only if that same key is the one held.
    const auto hold = [&](int index, MouseButton mouse) {
        if (!down) {
            if (m_heldIndex == index)
                releaseHeldKey();
        } else if (m_heldIndex < 0 && isEnabled(mode, keyPadControl(index))) {
            m_heldIndex = index;
            m_keypad.mouseDown(index, mouse);
        }
    };
    switch (found->second) {
    case PanelKey::Up: hold(KeypadKeys::kUp, MouseButton::Left); return;
    case PanelKey::Down: hold(KeypadKeys::kDown, MouseButton::Left); return;
    // The one-hertz variants hold the same key with the right mouse button instead of the left.
    case PanelKey::UpOneHertz: hold(KeypadKeys::kUp, MouseButton::Right); return;
    case PanelKey::DownOneHertz: hold(KeypadKeys::kDown, MouseButton::Right); return;
    default: break;
    }
    // The other keys act on the press alone; their release does nothing.
    if (!down)
        return;
    switch (found->second) {
    case PanelKey::Step:
        if (isEnabled(mode, Control::StepButton))
            m_keypad.stepDown(MouseButton::Left);
        break;
    case PanelKey::Enter: tapKey(m_keypad, mode, KeypadKeys::kEnter); break;
    case PanelKey::Clear: tapKey(m_keypad, mode, KeypadKeys::kClear); break;
    // These face keys are clicked through the callback, as the mouse would click them.
    case PanelKey::Standby: m_clickKey(Control::StandbyButton); break;
    case PanelKey::MemoryToVfo: m_clickKey(Control::MemoryButton); break;
    case PanelKey::VfoToMemory: m_clickKey(Control::MWButton); break;
    default: break;
    }
}

void KnobUnit::releaseHeldKey()
{
    if (m_heldIndex < 0)
        return;
    m_keypad.mouseUp(m_heldIndex);
    m_heldIndex = -1;
}

void KnobUnit::ring(int position)
{
    // The pace replaces the previous one, so a change of ring position also restarts the timer
    // below at the new interval.
    m_pace = ShuttlePace::at(position);
    if (m_pace.atRest()) {
        m_shuttle->stop();
        return;
    }
    // A step at once, as a key's press makes one, then at the ring's pace.
    tuneBy(m_pace.steps);
    m_shuttle->start(m_pace.intervalMs);
}

} // namespace orvane

// SPDX-License-Identifier: GPL-3.0-or-later
#include "CalibrationMenu.h"

#include "CalibrationAssistant.h"
#include "panel/model/PanelModel.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"
#include "synth/ReferenceCalibration.h"
#include "toolkit/SystemServices.h"

#include <QAction>
#include <QMenu>

namespace orvane {

// Parented to the window so that it lives as long as the window does. The menu item is created
// here, once, in the Program menu.
CalibrationMenu::CalibrationMenu(QWidget& window, QMenu& programMenu, SettingsStore& store,
                                 PanelModel& model, SystemServices& system)
    : QObject(&window), m_window(window), m_store(store), m_model(model), m_system(system),
      m_item(programMenu.addAction(tr("Calibrate &Reference...")))
{
    m_item->setObjectName("mnuCalibrate");
    connect(m_item, &QAction::triggered, this, &CalibrationMenu::openAssistant);
}

void CalibrationMenu::restore()
{
    SynthConfig& config = m_model.config();
    // The measured value is cleared first. An absent or rejected stored value then leaves the
    // nominal clock in use, not whatever was set before.
    config.measuredReferenceMilliHz.reset();
    const auto text = m_store.read(settings_keys::kReferenceMeasuredHz);
    if (text) {
        const auto milliHz = parseMilliHertz(*text);
        // The store keeps millihertz, and the check is done in hertz. For example, 125000047300
        // mHz / 1e3 = 125000047.3 Hz, which is then weighed against the nominal clock of the
        // current config.
        if (milliHz && plausibleReference(*milliHz / 1e3, nominalReferenceHz(config)))
            config.measuredReferenceMilliHz = milliHz;
        else
            m_model.notify(tr("The stored reference calibration \"%1\" is not a frequency within "
                              "%2 ppm of the %3 Hz clock; the nominal clock is used, and the "
                              "setting is left as it is.")
                               .arg(QString::fromStdString(*text))
                               .arg(kMostReferenceErrorPpm, 0, 'f', 0)
                               .arg(nominalReferenceHz(config), 0, 'f', 0));
    }
    // This is sent even when nothing is stored, so the mark shown becomes empty.
    emit markChanged(mark());
}

QString CalibrationMenu::mark() const
{
    const SynthConfig& config = m_model.config();
    if (!config.measuredReferenceMilliHz)
        return {};
    const double ppm =
        referenceErrorPpm(*config.measuredReferenceMilliHz / 1e3, nominalReferenceHz(config));
    // A positive or zero error gets an explicit "+", and a negative one brings its own minus. For
    // example, 47.3 gives "Ref +47.300 ppm" and -2.5 gives "Ref -2.500 ppm".
    return tr("Ref %1%2 ppm").arg(ppm >= 0 ? "+" : "").arg(ppm, 0, 'f', 3);
}

void CalibrationMenu::clockSourceChanged()
{
    const SynthConfig& config = m_model.config();
    if (!config.measuredReferenceMilliHz)
        return;
    const QString measured =
        QString::fromStdString(formatMilliHertz(*config.measuredReferenceMilliHz));
    // A value that cannot fit the new nominal clock is removed without asking.
    if (!plausibleReference(*config.measuredReferenceMilliHz / 1e3, nominalReferenceHz(config))) {
        m_model.notify(tr("The reference calibration (%1 Hz) belongs to another crystal and has "
                          "been removed.")
                           .arg(measured));
        forget();
        return;
    }
    const auto answer = m_system.ask(
        tr("Reference calibration"),
        tr("The reference was measured as %1 Hz on the crystal used before. Is that still the "
           "crystal on the card?")
            .arg(measured),
        SystemServices::Icon::Question, SystemServices::Buttons::YesNo);
    // Any answer but Yes removes the calibration, including a dismissed question.
    if (answer != SystemServices::Answer::Yes)
        forget();
    // forget() emits too; this line covers the case where the calibration is kept.
    emit markChanged(mark());
}

void CalibrationMenu::forget()
{
    m_model.config().measuredReferenceMilliHz.reset();
    // Unlike restore(), this also deletes the stored text, so it is not offered again at the next
    // start.
    m_store.remove(settings_keys::kReferenceMeasuredHz);
    emit markChanged(mark());
}

void CalibrationMenu::save(std::int64_t milliHz)
{
    m_model.config().measuredReferenceMilliHz = milliHz;
    m_store.write(settings_keys::kReferenceMeasuredHz, formatMilliHertz(milliHz));
    emit markChanged(mark());
    // The frequency shown is now made with the measured reference.
    if (m_model.switchedOn()) {
        // Only while the card is on; when it is off there is nothing to send again.
        m_model.setDecPoint();
        m_model.tune();
    }
}

void CalibrationMenu::openAssistant()
{
    // Only one assistant at a time. The QPointer goes null once a closed assistant deletes itself
    // (WA_DeleteOnClose), so the next call builds a fresh one.
    if (m_assistant) {
        m_assistant->raise();
        m_assistant->activateWindow();
        return;
    }
    const SynthConfig& config = m_model.config();
    CalibrationAssistant::Host host;
    host.nominalHz = nominalReferenceHz(config);
    host.factor = referenceFactor(config);
    // This is the reference per multiplier step that the tuning words assume. For example, a 180
    // MHz tuning clock with a factor of 6 gives 30000000 Hz.
    host.inUseHz = tuningClockMHz(config) * 1e6 / host.factor;
    // Each failure returns no word. When the card is off, the user is told why here.
    host.putOut = [this](double hertz) -> std::optional<std::uint32_t> {
        if (!m_model.switchedOn()) {
            m_system.notify(tr("Switch the panel on first: the card is off."));
            return std::nullopt;
        }
        if (!m_model.putOut(hertz))
            return std::nullopt;
        // The tuning word of the load just sent, narrowed to the chip's 32 bits.
        return static_cast<std::uint32_t>(m_model.lastLoad().tuningWord);
    };
    m_assistant = new CalibrationAssistant(std::move(host), &m_window);
    m_assistant->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_assistant, &CalibrationAssistant::saved, this, &CalibrationMenu::save);
    // Cancel retunes the card to the displayed frequency. Save does the same inside save().
    connect(m_assistant, &QDialog::rejected, this, [this] {
        // Back to the frequency shown, which the measuring moved away from.
        if (m_model.switchedOn())
            m_model.tune();
    });
    m_assistant->show();
}

} // namespace orvane

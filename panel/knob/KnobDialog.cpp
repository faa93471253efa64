// SPDX-License-Identifier: GPL-3.0-or-later
#include "KnobDialog.h"

#include "KnobUnit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSocketNotifier>
#include <QSpinBox>
#include <QVBoxLayout>
#include <libevdev/libevdev.h>

namespace orvane {

namespace {

// Vendor and product are printed as four lowercase hex digits, zero-padded, so vendor 0x1a and
// product 0x2b read "name (001a:002b)".
QString describe(const KnobInfo& info)
{
    return QStringLiteral("%1 (%2:%3)")
        .arg(QString::fromStdString(info.name))
        .arg(info.vendor, 4, 16, QLatin1Char('0'))
        .arg(info.product, 4, 16, QLatin1Char('0'));
}

// The evdev name of a key code such as BTN_0; a code libevdev has no name for is shown as its
// decimal number. The result also goes into object names.
QString buttonName(int code)
{
    const char* name = libevdev_event_code_get_name(EV_KEY, static_cast<unsigned>(code));
    return name ? QString::fromLatin1(name) : QString::number(code);
}

} // namespace

// The device list is filled and the button rows built once before currentIndexChanged is
// connected, so filling the combo box does not rebuild the rows on each added item.
KnobDialog::KnobDialog(KnobUnit& unit, QWidget* parent) : QDialog(parent), m_unit(unit)
{
    setObjectName("KnobDialog");
    setWindowTitle(tr("Tuning Knob"));
    const KnobOptions& options = unit.options();

    auto* form = new QFormLayout;
    m_deviceBox = new QComboBox(this);
    m_deviceBox->setObjectName("KnobDeviceBox");
    form->addRow(tr("&Knob:"), m_deviceBox);
    m_turnNow = new QPushButton(tr("&Turn it now"), this);
    m_turnNow->setObjectName("KnobTurnNow");
    m_turnNow->setToolTip(tr("Click, then turn the knob you want to tune with"));
    m_listenLine = new QLabel(this);
    m_listenLine->setObjectName("KnobListenLine");
    auto* turnRow = new QHBoxLayout;
    turnRow->addWidget(m_turnNow);
    turnRow->addWidget(m_listenLine, 1);
    form->addRow(QString(), turnRow);

    m_detentsBox = new QSpinBox(this);
    m_detentsBox->setObjectName("KnobDetentsBox");
    // The same range readKnobOptions clamps the stored value to.
    m_detentsBox->setRange(1, KnobOptions::kMostDetents);
    m_detentsBox->setValue(options.setup.detentsPerStep);
    form->addRow(tr("&Detents per step:"), m_detentsBox);
    m_directionBox = new QComboBox(this);
    m_directionBox->setObjectName("KnobDirectionBox");
    m_directionBox->addItems({tr("Clockwise tunes up"), tr("Clockwise tunes down")});
    // Index 1 is read back as reversed by options().
    m_directionBox->setCurrentIndex(options.setup.reversed ? 1 : 0);
    form->addRow(tr("D&irection:"), m_directionBox);
    m_accelerationBox = new QComboBox(this);
    m_accelerationBox->setObjectName("KnobAccelerationBox");
    m_accelerationBox->addItems({tr("Off"), tr("Gentle"), tr("Fast")});
    // The combo index is the Acceleration value and options() casts it back, so these items have
    // to stay in the enum's order.
    m_accelerationBox->setCurrentIndex(static_cast<int>(options.setup.acceleration));
    m_accelerationBox->setToolTip(tr("A knob turned fast tunes by several steps a detent"));
    form->addRow(tr("&Acceleration:"), m_accelerationBox);
    m_grabCheck = new QCheckBox(tr("Keep the knob to Orvane (other windows do not see it)"), this);
    m_grabCheck->setObjectName("KnobGrabCheck");
    m_grabCheck->setChecked(options.grab);
    form->addRow(QString(), m_grabCheck);

    auto* buttons = new QGroupBox(tr("The knob's buttons press"), this);
    m_buttonsForm = new QFormLayout(buttons);

    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(box, &QDialogButtonBox::accepted, this, &KnobDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &KnobDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    layout->addWidget(box);

    fillDevices();
    showButtons();
    connect(m_deviceBox, &QComboBox::currentIndexChanged, this, &KnobDialog::showButtons);
    connect(m_turnNow, &QPushButton::clicked, this, &KnobDialog::listen);
}

// Ends any listening left running so the unit grabs and tunes again even when the dialog goes
// without OK or Cancel.
KnobDialog::~KnobDialog()
{
    stopListening();
}

// Only devices that look like knobs are listed, each with its identity as item data; the first
// item carries an empty identity, meaning the first knob found.
void KnobDialog::fillDevices()
{
    const std::string stored = m_unit.options().device;
    m_devices.clear();
    for (const KnobInfo& info : m_unit.devices())
        if (info.looksLikeKnob())
            m_devices.push_back(info);
    m_deviceBox->clear();
    m_deviceBox->addItem(tr("The first knob found"), QString());
    // An empty stored identity counts as found, so no "(not plugged in)" item is added for it.
    bool storedFound = stored.empty();
    for (const KnobInfo& info : m_devices) {
        m_deviceBox->addItem(describe(info), QString::fromStdString(info.identity()));
        storedFound = storedFound || info.identity() == stored;
    }
    // The knob chosen before stays chosen while it is unplugged.
    if (!storedFound)
        m_deviceBox->addItem(tr("%1 (not plugged in)").arg(QString::fromStdString(stored)),
                             QString::fromStdString(stored));
    // findData gives -1 when nothing matches; max turns that into the first item.
    m_deviceBox->setCurrentIndex(
        std::max(0, m_deviceBox->findData(QString::fromStdString(stored))));
}

void KnobDialog::showButtons()
{
    // removeRow also deletes the row's widgets, so the old combo boxes in m_buttonBoxes are gone
    // before the list is cleared.
    while (m_buttonsForm->rowCount() > 0)
        m_buttonsForm->removeRow(0);
    m_buttonBoxes.clear();
    // The buttons of the knob chosen, or of the first knob, or those set before.
    const std::string identity = m_deviceBox->currentData().toString().toStdString();
    const KnobInfo* device = nullptr;
    // With an empty identity the first listed knob is taken, since `!device` only holds until one
    // is set; otherwise the knob with that identity.
    for (const KnobInfo& info : m_devices)
        if (info.identity() == identity || (identity.empty() && !device))
            device = &info;
    const std::optional<ButtonMap>& stored = m_unit.options().buttons;
    std::vector<int> codes;
    if (device)
        codes = device->buttons;
    else if (stored)
        for (const auto& [code, key] : *stored)
            codes.push_back(code);
    // A stored map applies to any knob; without one each shown code gets its default key.
    const ButtonMap map = stored ? *stored : defaultButtons(codes);
    for (const int code : codes) {
        auto* keyBox = new QComboBox(this);
        keyBox->setObjectName("KnobButton_" + buttonName(code));
        keyBox->addItem(tr("(nothing)"));
        for (const PanelKey key : kPanelKeys)
            keyBox->addItem(QString::fromLatin1(panelKeyName(key).data(),
                                                static_cast<int>(panelKeyName(key).size())));
        const auto found = map.find(code);
        // Index 0 is "(nothing)" and a key sits at its enum value plus one, so kPanelKeys has to
        // list PanelKey in enum order for options() to read back the same key.
        keyBox->setCurrentIndex(found == map.end() ? 0 : static_cast<int>(found->second) + 1);
        m_buttonsForm->addRow(buttonName(code) + ':', keyBox);
        m_buttonBoxes.emplace_back(code, keyBox);
    }
    // With no rows m_buttonBoxes stays empty, and options() then keeps the unit's stored buttons.
    if (codes.empty())
        m_buttonsForm->addRow(new QLabel(tr("No buttons"), this));
}

KnobOptions KnobDialog::options() const
{
    KnobOptions options = m_unit.options();
    options.device = m_deviceBox->currentData().toString().toStdString();
    options.setup.detentsPerStep = m_detentsBox->value();
    options.setup.reversed = m_directionBox->currentIndex() == 1;
    options.setup.acceleration = static_cast<Acceleration>(m_accelerationBox->currentIndex());
    options.grab = m_grabCheck->isChecked();
    // Once rows are shown a map is always stored, even an empty one where every button presses
    // nothing, which differs from having no map and taking the defaults.
    if (!m_buttonBoxes.empty()) {
        ButtonMap map;
        for (const auto& [code, keyBox] : m_buttonBoxes)
            if (keyBox->currentIndex() > 0)
                map[code] = kPanelKeys[keyBox->currentIndex() - 1];
        options.buttons = map;
    }
    return options;
}

void KnobDialog::listen()
{
    // A second click first closes the devices and notifiers of the first.
    stopListening();
    // The unit lets go of its grab and stops tuning before every knob is opened here, the one in
    // use included.
    m_unit.setListening(true);
    for (const KnobInfo& info : m_devices) {
        std::string error;
        auto device = KnobDevice::open(info.path, error);
        // A knob that cannot be opened is left out of listening without a word.
        if (!device)
            continue;
        auto* notifier = new QSocketNotifier(device->descriptor(), QSocketNotifier::Read, this);
        KnobDevice* read = device.get();
        // `read` points into the unique_ptr held in m_listened, which keeps the device alive until
        // stopListening clears it.
        connect(notifier, &QSocketNotifier::activated, this, [this, read] {
            std::vector<KnobEvent> events;
            const bool gone = read->readPending(events, 4096) == KnobDevice::Read::Gone;
            // Only a turn of the dial or the ring chooses a knob; button presses do not.
            const bool turned = std::any_of(events.begin(), events.end(), [](const KnobEvent& e) {
                return e.kind == KnobEvent::Kind::Turn || e.kind == KnobEvent::Kind::Ring;
            });
            if (turned) {
                const KnobInfo info = read->info();
                m_deviceBox->setCurrentIndex(
                    m_deviceBox->findData(QString::fromStdString(info.identity())));
                m_listenLine->setText(tr("Turned: %1").arg(describe(info)));
                // Nothing touches `read` after this, as stopListening closes that device.
                stopListening();
            } else if (gone) {
                // An unplugged knob's notifier is switched off so it stops waking the dialog; its
                // entry stays until listening ends.
                for (auto& [listened, notifier] : m_listened)
                    if (listened.get() == read)
                        notifier->setEnabled(false);
            }
        });
        m_listened.emplace_back(std::move(device), notifier);
    }
    m_listenLine->setText(m_listened.empty() ? tr("No knob is plugged in")
                                             : tr("Turn the knob to tune with..."));
}

void KnobDialog::stopListening()
{
    // Returning early keeps setListening(false) from reaching the unit when nothing was listening,
    // as after OK the destructor calls this again.
    if (m_listened.empty())
        return;
    for (auto& [device, notifier] : m_listened)
        notifier->deleteLater();
    m_listened.clear();
    // Called after the devices are closed, so the unit grabs its knob again only once these
    // handles are gone.
    m_unit.setListening(false);
}

void KnobDialog::accept()
{
    // Listening has to end first: setOptions applies a changed grab only while the unit is not
    // listening.
    stopListening();
    m_unit.setOptions(options());
    QDialog::accept();
}

void KnobDialog::reject()
{
    // Nothing is stored; only the listening ends.
    stopListening();
    QDialog::reject();
}

} // namespace orvane

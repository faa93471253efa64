// SPDX-License-Identifier: GPL-3.0-or-later
#include "PortDialog.h"

#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"
#include "synth/portio/PortIo.h"
#include "toolkit/Timer.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace orvane {

namespace {

namespace keys = settings_keys;

// Runs the Port menu's adapter dialog. It lists the USB adapters and GPIO chips that the
// PortChoice callbacks find, edits a pin map stored for each adapter kind, and switches the
// backend through PortChoice::use. m_entries runs parallel to the list's rows, so a row index
// gives the kind, device and highest pin that showPins and useSelected work from. setInUse keeps
// m_inUse, the menu's check mark, the in-use label and the adapterInUseChanged signal in step.
// Choosing an LPT item undoes an adapter choice. The wiring check raises the card's lines one
// timer tick at a time through m_wiring, then restores the outputs and resends the frequency.
constexpr const char* kLptItems[] = {"mnuSetLpt1", "mnuSetLpt2", "mnuSetLpt3"};

// The rows of the pin map, in CardLine's order.
constexpr std::array<const char*, kCardLines> kLineCaptions{
    QT_TRANSLATE_NOOP("orvane::PortDialog", "Serial data"),
    QT_TRANSLATE_NOOP("orvane::PortDialog", "Word clock W_CLK"),
    QT_TRANSLATE_NOOP("orvane::PortDialog", "Frequency update FQ_UD"),
    QT_TRANSLATE_NOOP("orvane::PortDialog", "Chip reset RESET (held low)"),
    QT_TRANSLATE_NOOP("orvane::PortDialog", "Card power (high = on)"),
    QT_TRANSLATE_NOOP("orvane::PortDialog", "Band line 1"),
    QT_TRANSLATE_NOOP("orvane::PortDialog", "Band line 2"),
    QT_TRANSLATE_NOOP("orvane::PortDialog", "Band line 3"),
    QT_TRANSLATE_NOOP("orvane::PortDialog", "Band line 4")};

// The short names the wiring check says, in CardLine's order.
constexpr std::array<const char*, kCardLines> kLineNames{
    QT_TRANSLATE_NOOP("orvane::PortDialog", "Serial data"),
    "W_CLK",
    "FQ_UD",
    "RESET",
    QT_TRANSLATE_NOOP("orvane::PortDialog", "Card power"),
    QT_TRANSLATE_NOOP("orvane::PortDialog", "Band line 1"),
    QT_TRANSLATE_NOOP("orvane::PortDialog", "Band line 2"),
    QT_TRANSLATE_NOOP("orvane::PortDialog", "Band line 3"),
    QT_TRANSLATE_NOOP("orvane::PortDialog", "Band line 4")};

// The walk, in the order of the card's connector. RESET has no port bit: the adapters hold it
// low, and a parallel port has no pin for it.
constexpr std::array kWalk{CardLine::Data,  CardLine::WordClock, CardLine::FrequencyUpdate,
                           CardLine::Power, CardLine::Band1,     CardLine::Band2,
                           CardLine::Band3, CardLine::Band4};

// The data-port bit of each line (the power line is the control port's bit 0, inverted).
constexpr std::array<int, kCardLines> kDataBits{1, 2, 4, 0, 0, 8, 16, 32, 64};

// A parallel port's connector pins for each line: D0..D6 on pins 2..8, the supply on pin 1.
constexpr std::array<int, kCardLines> kConnectorPins{2, 3, 4, 0, 1, 5, 6, 7, 8};

// The serial-port names an FT232R/FT232H module prints beside its bit-bang pins D0..D7.
constexpr std::array<const char*, kHighestUsbPin + 1> kUsbPinNames{"TXD", "RXD", "RTS", "CTS",
                                                                   "DTR", "DSR", "DCD", "RI"};

// The 40-pin header pin of a Raspberry Pi's GPIO0..GPIO27 (BCM numbers).
constexpr std::array<int, 28> kPiHeaderPins{27, 28, 3,  5,  7,  29, 31, 26, 24, 21, 19, 23, 32, 33,
                                            8,  10, 36, 11, 12, 35, 38, 40, 15, 16, 18, 22, 37, 13};

// How long each line stays high during the wiring check before the next step.
constexpr int kWiringHoldMs = 1000;

// The note appended to a device's list entry. Faults that all mean the device cannot be opened
// share one note, and None adds nothing.
QString faultNote(AdapterFault fault)
{
    switch (fault) {
    case AdapterFault::None: return {};
    case AdapterFault::NoPermission:
        return PortDialog::tr(" (no permission: see the udev rules in the manual)");
    case AdapterFault::Busy: return PortDialog::tr(" (in use)");
    case AdapterFault::NoDevice:
    case AdapterFault::Lost:
    case AdapterFault::Failed: return PortDialog::tr(" (cannot be opened)");
    }
    return {};
}

QString fromStd(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

// The LPT actions are looked up by object name in portMenu, so they must already be there when the
// dialog is built; an action that is not found is simply left unconnected.
PortDialog::PortDialog(QWidget& window, QMenu& portMenu, SettingsStore& store, PortChoice& choice,
                       Clock& clock, Wiring wiring, Resend resend)
    : QDialog(&window), m_store(store), m_choice(choice), m_resend(std::move(resend)),
      m_wiring(std::move(wiring)), m_wiringTimer(clock.createTimer())
{
    setObjectName("PortDialog");
    setWindowTitle(tr("USB Adapter or GPIO"));

    portMenu.addSeparator();
    m_item = portMenu.addAction(tr("&USB Adapter or GPIO..."));
    m_item->setObjectName("mnuSetAdapter");
    m_item->setCheckable(true);
    connect(m_item, &QAction::triggered, this, [this] {
        m_item->setChecked(m_inUse); // the dialog decides, not the click
        refresh();
        show();
        raise();
    });
    for (const char* name : kLptItems) {
        if (auto* lpt = portMenu.findChild<QAction*>(QString::fromLatin1(name)))
            connect(lpt, &QAction::triggered, this, &PortDialog::useParallelPort);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("USB adapters and GPIO chips found:")));
    m_list = new QListWidget;
    m_list->setObjectName("AdapterList");
    layout->addWidget(m_list);
    m_nothingFound = new QLabel(
        tr("No USB adapter (FT232R, FT232H) and no GPIO chip found. Plug the adapter in, or run "
           "Orvane on a board with GPIO pins, and press Refresh."));
    m_nothingFound->setObjectName("NothingFoundLabel");
    m_nothingFound->setWordWrap(true);
    layout->addWidget(m_nothingFound);

    m_pinTitle = new QLabel;
    m_pinTitle->setObjectName("PinMapTitle");
    layout->addWidget(m_pinTitle);
    auto* pins = new QFormLayout;
    // There is one spin box per card line, in CardLine order, so m_pinBoxes[i] and map.pins[i]
    // name the same line. The box's minimum is PinMap::kNotWired, which it shows as "not wired".
    for (std::size_t i = 0; i < kCardLines; ++i) {
        auto* box = new QSpinBox;
        box->setObjectName(QStringLiteral("Pin_%1").arg(
            QLatin1String(kCardLineKeys[i].data(), kCardLineKeys[i].size())));
        box->setMinimum(PinMap::kNotWired);
        box->setSpecialValueText(tr("not wired"));
        pins->addRow(tr(kLineCaptions[i]), box);
        m_pinBoxes[i] = box;
    }
    layout->addLayout(pins);
    m_refusal = new QLabel;
    m_refusal->setObjectName("PinMapRefusal");
    m_refusal->setWordWrap(true);
    layout->addWidget(m_refusal);

    m_inUseLabel = new QLabel;
    m_inUseLabel->setObjectName("PortInUseLabel");
    m_inUseLabel->setWordWrap(true);
    layout->addWidget(m_inUseLabel);
    m_wiringLabel = new QLabel;
    m_wiringLabel->setObjectName("WiringLabel");
    m_wiringLabel->setWordWrap(true);
    layout->addWidget(m_wiringLabel);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    auto* refreshButton = buttons->addButton(tr("&Refresh"), QDialogButtonBox::ResetRole);
    refreshButton->setObjectName("RefreshButton");
    m_testButton = buttons->addButton(tr("&Test"), QDialogButtonBox::ActionRole);
    m_testButton->setObjectName("TestButton");
    m_testButton->setToolTip(tr("Use the selected port and load the displayed frequency"));
    m_useButton = buttons->addButton(tr("&Use"), QDialogButtonBox::ApplyRole);
    m_useButton->setObjectName("UseButton");
    m_checkButton = buttons->addButton(tr("&Check Wiring"), QDialogButtonBox::ActionRole);
    m_checkButton->setObjectName("CheckWiringButton");
    m_checkButton->setToolTip(tr("Hold each of the card's lines high in turn on the port in use, "
                                 "one second each"));
    layout->addWidget(buttons);

    connect(refreshButton, &QPushButton::clicked, this, &PortDialog::refresh);
    connect(m_list, &QListWidget::currentRowChanged, this, &PortDialog::showSelected);
    connect(m_useButton, &QPushButton::clicked, this, &PortDialog::useSelected);
    // Test resends only when useSelected actually switched, so a refused pin map loads nothing.
    connect(m_testButton, &QPushButton::clicked, this, [this] {
        if (useSelected() && m_resend)
            m_resend();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::hide);
    connect(m_checkButton, &QPushButton::clicked, this, &PortDialog::checkWiring);
    m_wiringTimer->onTick = [this] { wiringStep(); };

    // The dialog starts out showing the backend the program started with: an adapter mode shows
    // its kind and device, and anything else gets the parallel-port text. The pin boxes show the
    // USB layout until a row is selected.
    const std::string started = m_choice.started.mode;
    const bool onAdapter = isAdapterMode(started);
    setInUse(onAdapter ? started : std::string(),
             onAdapter ? fromStd(started + " " + m_choice.started.device) : QString());
    showPins("ftdi", kHighestUsbPin);
}

PortDialog::~PortDialog() = default;

// m_entries and the list are rebuilt together, so row i always describes entry i. A chip that
// reports 0 lines gets kHighestGpioLine as its limit; a chip with 28 lines allows offsets 0 to 27.
void PortDialog::refresh()
{
    m_entries.clear();
    m_list->clear();
    for (const UsbAdapter& usb :
         m_choice.findUsb ? m_choice.findUsb() : std::vector<UsbAdapter>{}) {
        // A serial number names the adapter wherever it is plugged in; without one, its socket.
        const std::string device = usb.serial.empty() ? usb.busPath : usb.serial;
        m_entries.push_back({"ftdi", device, kHighestUsbPin});
        m_list->addItem(tr("USB adapter %1, serial %2, bus %3%4")
                            .arg(fromStd(usb.description.empty() ? "FTDI" : usb.description),
                                 fromStd(usb.serial.empty() ? "-" : usb.serial),
                                 fromStd(usb.busPath), faultNote(usb.fault)));
    }
    for (const GpioChip& chip : m_choice.findGpio ? m_choice.findGpio() : std::vector<GpioChip>{}) {
        m_entries.push_back(
            {"gpio", chip.name, chip.lines > 0 ? chip.lines - 1 : kHighestGpioLine});
        m_list->addItem(tr("GPIO chip %1 [%2], %3 lines%4")
                            .arg(fromStd(chip.name), fromStd(chip.label))
                            .arg(chip.lines)
                            .arg(faultNote(chip.fault)));
    }
    m_nothingFound->setVisible(m_entries.empty());
    m_list->setVisible(!m_entries.empty());
    // setCurrentRow fires currentRowChanged only when the row actually changes, so showSelected is
    // also called directly. That call also handles the empty list.
    if (!m_entries.empty())
        m_list->setCurrentRow(0);
    showSelected();
    if (!m_inUse)
        m_inUseLabel->setText(parallelPortInUse()); // the backend may have fallen back since
}

// Use and Test are enabled only for a valid row. With no row selected, the pin boxes keep whatever
// they showed before.
void PortDialog::showSelected()
{
    const int row = m_list->currentRow();
    const bool selected = row >= 0 && row < static_cast<int>(m_entries.size());
    m_useButton->setEnabled(selected);
    m_testButton->setEnabled(selected);
    if (selected)
        showPins(m_entries[static_cast<std::size_t>(row)].kind,
                 m_entries[static_cast<std::size_t>(row)].highestPin);
}

// The kind's stored map is parsed against this row's highest pin; text that is missing or does not
// parse shows the kind's defaults instead. The maximum is set before the value so that QSpinBox
// does not clamp a pin to the previous device's limit.
void PortDialog::showPins(const std::string& kind, int highestPin)
{
    const bool usb = kind == "ftdi";
    m_pinTitle->setText(usb ? tr("Pin map (adapter pins D0..D7):")
                            : tr("Pin map (line offsets of the chip):"));
    // The adapter's pins are named D0..D7 on its data sheet and module; a chip's lines by number.
    const QString prefix = usb ? QStringLiteral("D") : QString();
    const PinMap defaults = usb ? kUsbDefaultPins : kGpioDefaultPins;
    const std::string stored = m_store.read(pinsKey(kind)).value_or("");
    const PinMap map = parsePinMap(stored, defaults, highestPin).value_or(defaults);
    for (std::size_t i = 0; i < kCardLines; ++i) {
        m_pinBoxes[i]->setMaximum(highestPin);
        m_pinBoxes[i]->setPrefix(prefix);
        m_pinBoxes[i]->setValue(map.pins[i]);
    }
    m_refusal->clear();
}

// Reads the boxes back in CardLine order, with kNotWired for any box left at "not wired".
PinMap PortDialog::shownPins() const
{
    PinMap map;
    for (std::size_t i = 0; i < kCardLines; ++i)
        map.pins[i] = m_pinBoxes[i]->value();
    return map;
}

// Refuses a map in which two lines share a pin (found by turning the map into text and parsing it
// back against the entry's limit), and a map that leaves a line needed for loading unwired; the
// reason goes under the pin map. The two settings writes share one Batch scope, which ends before
// the backend is switched.
bool PortDialog::useSelected()
{
    const int row = m_list->currentRow();
    if (row < 0 || row >= static_cast<int>(m_entries.size()))
        return false;
    const Entry& entry = m_entries[static_cast<std::size_t>(row)];
    const PinMap map = shownPins();
    if (!parsePinMap(pinMapText(map), map, entry.highestPin)) {
        m_refusal->setText(tr("Each pin can carry only one line. Change the pin map and try "
                              "again."));
        return false;
    }
    if (const std::string unwired = unwiredLoadLines(map); !unwired.empty()) {
        m_refusal->setText(tr("Every load needs a pin for %1. Change the pin map and try again.")
                               .arg(QString::fromStdString(unwired)));
        return false;
    }
    m_refusal->clear();
    {
        SettingsStore::Batch batch(m_store);
        m_store.write(pinsKey(entry.kind), pinMapText(map));
        m_store.write(keys::kPortAdapter, entry.kind + ":" + entry.device);
    }
    if (m_choice.use)
        m_choice.use(adapterOptions(entry.kind, entry.device, m_store, m_choice.started));
    // The in-use caption is the list entry's own text, including any fault note.
    setInUse(entry.kind, m_list->currentItem()->text());
    return true;
}

// Does nothing unless an adapter is in use. Clearing the stored adapter means a later start left
// at auto takes no adapter, and a started ftdi or gpio mode is turned to auto so the backend
// leaves the adapter.
void PortDialog::useParallelPort()
{
    if (!m_inUse)
        return;
    m_store.write(keys::kPortAdapter, "");
    PortIoOptions options = m_choice.started;
    if (isAdapterMode(options.mode))
        options.mode = "auto";
    if (m_choice.use)
        m_choice.use(options);
    setInUse({}, {});
}

// With no simulated callback set, the text names the parallel port.
QString PortDialog::parallelPortInUse() const
{
    if (m_choice.simulated && m_choice.simulated())
        return tr("In use: the simulated daughtercard, as no parallel port can be used.");
    return tr("In use: the parallel port chosen in the Port menu.");
}

// An empty kind stands for the parallel port, and `what` is then ignored.
void PortDialog::setInUse(const std::string& kind, const QString& what)
{
    const bool inUse = !kind.empty();
    m_inUse = inUse;
    m_inUseKind = kind;
    m_item->setChecked(inUse);
    m_inUseLabel->setText(inUse ? tr("In use: %1").arg(what) : parallelPortInUse());
    emit adapterInUseChanged(inUse);
}

void PortDialog::checkWiring()
{
    m_walk.clear();
    if (m_inUse) {
        const bool usb = m_inUseKind == "ftdi";
        const PinMap defaults = usb ? kUsbDefaultPins : kGpioDefaultPins;
        const std::string stored = m_store.read(pinsKey(m_inUseKind)).value_or("");
        m_walkedPins = parsePinMap(stored, defaults, usb ? kHighestUsbPin : kHighestGpioLine)
                           .value_or(defaults);
    }
    for (CardLine line : kWalk) {
        // A line the adapter leaves unwired has nothing to show.
        if (!m_inUse || m_walkedPins[line] != PinMap::kNotWired)
            m_walk.push_back(line);
    }
    m_walkStep = 0;
    m_checkButton->setEnabled(false);
    wiringStep();
}

void PortDialog::wiringStep()
{
    // After the last line, every line goes low, the card's power is put back as the panel has it,
    // and the displayed frequency is resent, because the walk has overwritten what the card held.
    if (m_walkStep == m_walk.size()) {
        m_wiringTimer->stop();
        m_wiring.write(0, 0);
        m_wiring.write(2, m_wiring.switchedOn() ? 0 : kControlCardOff);
        if (m_resend)
            m_resend();
        m_checkButton->setEnabled(true);
        m_wiringLabel->setText(tr("Wiring check done: every line low again, the card's power as "
                                  "the panel has it, and the displayed frequency loaded."));
        return;
    }
    // The line alone high: the card off unless the line is its power.
    const CardLine line = m_walk[m_walkStep++];
    const auto index = static_cast<std::size_t>(line);
    m_wiring.write(2, line == CardLine::Power ? 0 : kControlCardOff);
    m_wiring.write(0, kDataBits[index]);
    m_wiringLabel->setText(tr("%1 is high").arg(lineAndPin(line)));
    m_wiringTimer->start(kWiringHoldMs);
}

QString PortDialog::lineAndPin(CardLine line) const
{
    const auto index = static_cast<std::size_t>(line);
    const QString name = tr(kLineNames[index]);
    if (!m_inUse)
        return tr("%1: connector pin %2").arg(name).arg(kConnectorPins[index]);
    const int pin = m_walkedPins[line];
    if (m_inUseKind == "ftdi")
        return tr("%1: adapter pin D%2 (%3)")
            .arg(name)
            .arg(pin)
            .arg(QLatin1String(kUsbPinNames[static_cast<std::size_t>(pin)]));
    if (pin < static_cast<int>(kPiHeaderPins.size()))
        return tr("%1: GPIO%2 (header pin %3)")
            .arg(name)
            .arg(pin)
            .arg(kPiHeaderPins[static_cast<std::size_t>(pin)]);
    return tr("%1: GPIO line %2").arg(name).arg(pin);
}

} // namespace orvane

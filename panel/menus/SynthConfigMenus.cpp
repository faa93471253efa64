// SPDX-License-Identifier: GPL-3.0-or-later
#include "SynthConfigMenus.h"

#include "ReferenceOscillatorDialog.h"
#include "SynthSettings.h"
#include "settings/ParseNumber.h"
#include "settings/SettingsText.h"
#include "synth/ReferenceCalibration.h"
#include "synth/portio/PpdevPortIo.h"

#include <QAction>
#include <QMenu>

namespace orvane {

namespace {

// `name` becomes the item's object name; `caption` is the text passed through tr().
struct MenuItem {
    const char* name;
    const char* caption;
};

// An item's index is cast straight to LptPort, so this order must match the enum's values; the
// same holds for kModeItems and OutputMode.
constexpr std::array<MenuItem, 3> kPortItems{
    {{"mnuSetLpt1", "LPT1"}, {"mnuSetLpt2", "LPT2"}, {"mnuSetLpt3", "LPT3"}}};
constexpr std::array<MenuItem, 3> kModeItems{
    {{"mnuSetX1", "X1"}, {"mnuSetX2", "X2"}, {"mnuSetX4", "X4"}}};

} // namespace

// The dialog is parented to the window, which deletes it. The model starts from `config`, which
// must outlive this object.
SynthConfigMenus::SynthConfigMenus(QWidget& window, QMenu& programMenu, SettingsStore& store,
                                   SynthConfig& config, Resend resend)
    : QObject(&window), m_model(config, formatSingle), m_store(store), m_resend(std::move(resend)),
      m_dialog(new ReferenceOscillatorDialog(&window))
{
    QMenu* port = addGroup(programMenu, "mnuSetPort", QT_TR_NOOP("&Port"));
    for (std::size_t i = 0; i < kPortItems.size(); ++i) {
        m_portItems[i] = addItem(*port, kPortItems[i].name, kPortItems[i].caption);
        connect(m_portItems[i], &QAction::triggered, this,
                [this, i] { apply(m_model.selectPort(static_cast<LptPort>(i))); });
    }

    QMenu* chipGroup = addGroup(programMenu, "mnuPgmChipType", QT_TR_NOOP("&DDS Chip"));
    for (const ChipSpec& chip : chipTable()) {
        // The std::string temporaries live until the end of the full expression, so the c_str()
        // pointers stay valid throughout addItem.
        QAction* item = addItem(*chipGroup, std::string(chip.itemName).c_str(),
                                std::string(chip.menuName).c_str());
        // showMenuState uses these pairs to check the item of the configured chip.
        m_chipItems.emplace_back(chip.kind, item);
        connect(item, &QAction::triggered, this,
                [this, kind = chip.kind] { apply(m_model.selectChip(kind)); });
    }

    QMenu* clock = addGroup(programMenu, "mnuPgmOscFreq", QT_TR_NOOP("&Ref Osc Frequency"));
    m_standardItem = addItem(*clock, "mnuPgmStandardFreq", QT_TR_NOOP("&Standard Frequency"));
    m_customItem = addItem(*clock, "mnuPgmCustFreq", QT_TR_NOOP("&Custom Frequency"));
    connect(m_standardItem, &QAction::triggered, this,
            [this] { apply(m_model.selectStandardFrequency()); });
    // This item opens the dialog instead of applying a change; the change comes later, from
    // saveCrystal.
    connect(m_customItem, &QAction::triggered, this, &SynthConfigMenus::openCustomFrequency);

    QMenu* mode = addGroup(programMenu, "mnuSetMode", QT_TR_NOOP("&Output Mode"));
    for (std::size_t i = 0; i < kModeItems.size(); ++i) {
        m_modeItems[i] = addItem(*mode, kModeItems[i].name, kModeItems[i].caption);
        connect(m_modeItems[i], &QAction::triggered, this,
                [this, i] { apply(m_model.selectOutputMode(static_cast<OutputMode>(i))); });
    }

    connect(m_dialog, &ReferenceOscillatorDialog::saveClicked, this,
            &SynthConfigMenus::saveCrystal);
    // The menus show the model's initial state until restore() loads the stored one.
    showMenuState();
}

QMenu* SynthConfigMenus::addGroup(QMenu& programMenu, const char* name, const char* caption)
{
    QMenu* group = programMenu.addMenu(tr(caption));
    group->setObjectName(QString::fromLatin1(name));
    // The submenu and its action both get the name, so either one can be found by object name.
    group->menuAction()->setObjectName(QString::fromLatin1(name));
    return group;
}

QAction* SynthConfigMenus::addItem(QMenu& group, const char* name, const char* caption)
{
    QAction* item = group.addAction(tr(caption));
    item->setObjectName(QString::fromLatin1(name));
    item->setCheckable(true);
    return item;
}

void SynthConfigMenus::restore()
{
    m_model.restore(readSynthSettings(m_store, findParports()));
    showMenuState();
    showDialogOptions();
    m_dialog->setCrystalText(QString::fromStdString(state().crystalText));
    // The source is recorded without emitting, so start-up raises no clockSourceChanged and the
    // first apply compares against the stored state.
    m_source = {chipOf(m_model.config()), nominalReferenceHz(m_model.config())};
}

// The order is fixed: save, update the menus, signal a new clock source, refresh the dialog
// options, then resend, so listeners hear of the new source before the frequency goes out with it.
void SynthConfigMenus::apply(const SynthChange& change)
{
    // Saved before anything is sent, so a setting is kept even if the send goes wrong.
    for (SynthSetting setting : change.saved)
        saveSynthSetting(m_store, setting, m_model.config());
    showMenuState();
    const std::pair source{chipOf(m_model.config()), nominalReferenceHz(m_model.config())};
    // The pair compares chip and clock together; changing only the chip, with the nominal clock
    // the same, still makes them differ and emits the signal.
    if (source != m_source) {
        m_source = source;
        emit clockSourceChanged();
    }
    if (change.pllOptionsSet)
        showDialogOptions();
    if (change.resend && m_resend)
        m_resend();
}

void SynthConfigMenus::showMenuState()
{
    // Qt toggles a checkable item when it is triggered; the model decides what stays checked.
    const SynthMenuState& s = state();
    for (std::size_t i = 0; i < m_portItems.size(); ++i)
        m_portItems[i]->setChecked(!m_adapterInUse && s.port == static_cast<LptPort>(i));
    for (std::size_t i = 0; i < m_modeItems.size(); ++i)
        m_modeItems[i]->setChecked(s.mode == static_cast<OutputMode>(i));
    for (const auto& [kind, item] : m_chipItems)
        item->setChecked(kind == chipOf(m_model.config()));
    m_standardItem->setChecked(s.standardChecked);
    m_customItem->setChecked(s.customChecked);
    // The model's own captions are in the catalogue; one with the typed crystal shows as it is.
    m_standardItem->setText(tr(s.standardCaption.c_str()));
    m_customItem->setText(tr(s.customCaption.c_str()));
}

void SynthConfigMenus::setAdapterInUse(bool inUse)
{
    m_adapterInUse = inUse;
    showMenuState();
}

void SynthConfigMenus::showDialogOptions()
{
    m_dialog->setOptions(state().pllOptionsEnabled, m_model.config().x6);
}

void SynthConfigMenus::openCustomFrequency()
{
    // The X1/X6 option stays as the user left it, also after Cancel.
    if (m_model.openCustomFrequency(m_dialog->x6Selected()))
        showDialogOptions();
    showMenuState();
    // The box is refilled from the model on each opening, so text typed and then cancelled is
    // replaced.
    m_dialog->setCrystalText(QString::fromStdString(state().crystalText));
    m_dialog->showForEntry();
}

void SynthConfigMenus::saveCrystal()
{
    const std::string typed = m_dialog->crystalText().toStdString();
    // The model gets both the parsed number and the raw text; an empty result means the value was
    // refused and nothing was saved.
    const auto change = m_model.saveCrystal(parseNumber(typed), typed, m_dialog->x6Selected());
    if (!change) {
        m_dialog->showRefusal(tr("Enter a crystal frequency above 0 MHz that gives a clock of at "
                                 "most %1 MHz.")
                                  .arg(double(kHighestClockMHz), 0, 'f', 3));
        return;
    }
    apply(*change);
    // The dialog hides only after a successful apply; after a refusal it stays open with the
    // message.
    m_dialog->hide();
}

} // namespace orvane

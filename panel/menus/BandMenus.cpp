// SPDX-License-Identifier: GPL-3.0-or-later
#include "BandMenus.h"

#include "StarterBands.h"
#include "bands/BandConfig.h"
#include "panel/model/PanelModel.h"
#include "panel/units/BandCaption.h"
#include "toolkit/Latin1.h"
#include "toolkit/SystemServices.h"

#include <QLabel>
#include <QMenu>

namespace orvane {

namespace {

// Builds the Band menu's four submenus, with one action per slot, and uses them as the record of
// which slots hold a band: bandPresent is true when a slot's Load entry is enabled. The Load and
// Delete actions go to the model's band table, and the New and Edit actions go to the dialogs.
// Every file operation returns an error string, and reportFileError shows it when it is not empty.
// Loading or editing a band makes it the model's active band, and presenceChanged fires each time
// a slot's entries are redrawn.
struct Submenu {
    const char* name;
    const char* caption;
    const char* itemPrefix;
};

// Row order is Load, New, Edit, Delete, the same order loadItem, newItem, editItem and deleteItem
// index by. Object names end in the slot number, so slot 2's Delete entry is mnuDelete2.
constexpr Submenu kSubmenus[4] = {
    {"mnuLoadApp", QT_TRANSLATE_NOOP("orvane::BandMenus", "&Load"), "mnuLoadProj"},
    {"mnuNewApp", QT_TRANSLATE_NOOP("orvane::BandMenus", "&New"), "mnuConf"},
    {"mnuEditExisting", QT_TRANSLATE_NOOP("orvane::BandMenus", "&Edit"), "mnuEditConf"},
    {"mnuDeleteApp", QT_TRANSLATE_NOOP("orvane::BandMenus", "&Delete"), "mnuDelete"},
};

} // namespace

// Every action of every submenu is created before any slot is drawn, because showBandAbsent sets
// all four rows of a slot. Each lambda captures n by value, so slot 3's Load entry always calls
// loadBand(3).
BandMenus::BandMenus(PanelModel& model, SystemServices& system, QWidget& window, QMenu& bandMenu)
    : QObject(&window), m_model(model), m_system(system), m_window(window),
      m_dialogs(model.bands(), *this, system, &window)
{
    for (std::size_t kind = 0; kind < 4; ++kind) {
        QMenu* submenu = bandMenu.addMenu(tr(kSubmenus[kind].caption));
        submenu->setObjectName(kSubmenus[kind].name);
        for (int n = 1; n <= BandTable::kSlots; ++n) {
            QAction* item = submenu->addAction(QString());
            item->setObjectName(QStringLiteral("%1%2").arg(kSubmenus[kind].itemPrefix).arg(n));
            m_items[kind][index(n)] = item;
        }
    }
    for (int n = 1; n <= BandTable::kSlots; ++n) {
        showBandAbsent(n);
        connect(loadItem(n), &QAction::triggered, this, [this, n] { loadBand(n); });
        connect(newItem(n), &QAction::triggered, this, [this, n] { m_dialogs.configureBand(n); });
        connect(editItem(n), &QAction::triggered, this, [this, n] { m_dialogs.editBand(n); });
        connect(deleteItem(n), &QAction::triggered, this, [this, n] { deleteBand(n); });
    }
}

// All four entries take the trimmed name and are enabled, and then New is switched off again, so
// only an empty slot offers New.
void BandMenus::showBandPresent(int n, const QString& caption)
{
    for (const auto& kind : m_items) {
        QAction* item = kind[index(n)];
        item->setText(caption.trimmed()); // without the padding the band file keeps
        item->setEnabled(true);
    }
    newItem(n)->setEnabled(false);
    emit presenceChanged();
}

// The mirror image of showBandPresent: Load, Edit and Delete are off and only New is on, all four
// captioned with the slot number.
void BandMenus::showBandAbsent(int n)
{
    const QString caption = tr("Band #%1").arg(n);
    for (const auto& kind : m_items) {
        QAction* item = kind[index(n)];
        item->setText(caption);
        item->setEnabled(false);
    }
    newItem(n)->setEnabled(true);
    emit presenceChanged();
}

// A read error is reported without stopping the loop. Only bands whose presentAtStart holds are
// redrawn; every other slot keeps the absent entries the constructor set.
void BandMenus::loadBandTable()
{
    for (int n = 1; n <= BandTable::kSlots; ++n) {
        reportFileError(m_model.bands().readBandFile(n));
        const BandConfig& band = m_model.bands().slot(n);
        if (band.presentAtStart())
            showBandPresent(n, fromLatin1(band.bandName));
    }
}

void BandMenus::activateEditedBand(const EditedBandActivation& edited)
{
    // The caption is the name as typed, before its Latin-1 bytes are kept.
    m_model.activateEditedBand(edited);
    m_window.setWindowTitle(bandCaption(edited.activeBandName));
}

// The file is read again first, so changes made to it since start-up take effect. A read error is
// reported, but activation still goes ahead with whatever the table holds for slot n. The display
// is set to the band's start before setDecPoint and tune, so the card is tuned to that start.
void BandMenus::loadBand(int n)
{
    rereadBand(n);
    m_model.activateBand(n);
    PanelModel& m = m_model;
    m.setDisplayValue(m.band().bandStart);
    m.setDecPoint();
    m.tune();
}

void BandMenus::rereadBand(int n)
{
    reportFileError(m_model.bands().readBandFile(n));
}

// Cancel leaves both the file and the menu untouched. The entries turn absent only when deleteBand
// returns no error, so a file that could not be removed still shows as present.
void BandMenus::deleteBand(int n)
{
    m_system.beep();
    const auto answer =
        m_system.ask(tr("Delete This Band"), tr("Delete Band %1?").arg(n),
                     SystemServices::Icon::Question, SystemServices::Buttons::OkCancel);
    if (answer != SystemServices::Answer::Ok)
        return;
    const std::string error = m_model.bands().deleteBand(n);
    reportFileError(error);
    if (error.empty())
        showBandAbsent(n);
    // The active band stays as it is, even when it was this one.
}

// Reads presence from the menu rather than from the table, so it reflects the last showBandPresent
// or showBandAbsent call for that slot.
bool BandMenus::bandPresent(int n) const
{
    return loadItem(n)->isEnabled();
}

bool BandMenus::anyBandPresent() const
{
    for (int n = 1; n <= BandTable::kSlots; ++n)
        if (bandPresent(n))
            return true;
    return false;
}

// Slots are filled from 1 upward, in the order chooseSome lists the chosen indices. For example,
// if it returns {2, 5}, starter band 2 goes into slot 1 and starter band 5 into slot 2. Indices
// outside the starter list are skipped, and so is any choice left over once every slot is filled.
void BandMenus::offerStarterBands()
{
    QStringList items;
    for (const StarterBand& band : kStarterBands)
        items << tr("%1: %2 to %3 Hz")
                     .arg(QString::fromLatin1(band.name),
                          QString::fromStdString(formatGrouped(band.start)),
                          QString::fromStdString(formatGrouped(band.end)));
    const std::vector<int> chosen = m_system.chooseSome(
        tr("Create Bands"),
        tr("There is no band yet. Create these amateur bands, one to a slot? Band > Edit changes "
           "them later."),
        items, tr("Create"));
    // slot counts the bands written so far: slot + 1 is the next slot to fill, and after the
    // increment it is the slot just written.
    int slot = 0;
    for (const int i : chosen) {
        if (i < 0 || i >= static_cast<int>(kStarterBands.size()) || slot == BandTable::kSlots)
            continue;
        const BandConfig band =
            starterBandRecord(kStarterBands[static_cast<std::size_t>(i)], slot + 1);
        const std::string error = m_model.bands().replaceSlot(slot + 1, band);
        reportFileError(error);
        if (!error.empty())
            break; // the folder cannot be written; the next file would fail the same way
        ++slot;
        showBandPresent(slot, fromLatin1(band.bandName));
    }
    // When nothing was written, neither the active band nor the display changes.
    if (slot == 0)
        return;
    // Like Band > Load, but the panel is off: the card hears of it at PWR.
    m_model.activateBand(1);
    // Unlike loadBand, there is no tune call here.
    m_model.setDisplayValue(m_model.band().bandStart);
    m_model.setDecPoint();
}

// An empty string means the operation succeeded.
void BandMenus::reportFileError(const std::string& error)
{
    if (!error.empty())
        m_system.notify(QString::fromStdString(error));
}

} // namespace orvane

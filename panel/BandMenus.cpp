#include "BandMenus.h"

#include "bands/BandConfig.h"
#include "panel/model/PanelModel.h"
#include "toolkit/Latin1.h"
#include "toolkit/SystemServices.h"

#include <QLabel>
#include <QMenu>

namespace orvane {

namespace {

struct Submenu {
    const char* name;
    const char* caption;
    const char* itemPrefix;
};

constexpr Submenu kSubmenus[4] = {
    {"mnuLoadApp", "&Load", "mnuLoadProj"},
    {"mnuNewApp", "&New", "mnuConf"},
    {"mnuEditExisting", "&Edit", "mnuEditConf"},
    {"mnuDeleteApp", "&Delete", "mnuDelete"},
};

} // namespace

BandMenus::BandMenus(PanelModel& model, SystemServices& system, QWidget& window, QMenu& bandMenu)
    : QObject(&window), m_model(model), m_system(system), m_window(window),
      m_dialogs(model.bands(), *this, system, &window)
{
    for (std::size_t kind = 0; kind < 4; ++kind) {
        QMenu* submenu = bandMenu.addMenu(kSubmenus[kind].caption);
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

void BandMenus::showBandPresent(int n, const QString& caption)
{
    for (const auto& kind : m_items) {
        QAction* item = kind[index(n)];
        item->setText(caption);
        item->setEnabled(true);
    }
    newItem(n)->setEnabled(false);
}

void BandMenus::showBandAbsent(int n)
{
    const QString caption = QStringLiteral("Band #%1").arg(n);
    for (const auto& kind : m_items) {
        QAction* item = kind[index(n)];
        item->setText(caption);
        item->setEnabled(false);
    }
    newItem(n)->setEnabled(true);
}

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
    m_window.setWindowTitle(edited.activeBandName);
}

void BandMenus::loadBand(int n)
{
    reportFileError(m_model.bands().readBandFile(n));
    m_model.activateBand(n);
    PanelModel& m = m_model;
    m.setDisplayValue(m.band().bandStart);
    m.setDecPoint();
    m.tune();
}

void BandMenus::deleteBand(int n)
{
    m_system.beep();
    const auto answer =
        m_system.ask("Delete This Band", QStringLiteral("Delete Band %1?").arg(n),
                     SystemServices::Icon::Question, SystemServices::Buttons::OkCancel);
    if (answer != SystemServices::Answer::Ok)
        return;
    const std::string error = m_model.bands().deleteBand(n);
    reportFileError(error);
    if (error.empty())
        showBandAbsent(n);
    // The active band stays as it is, even when it was this one.
}

void BandMenus::reportFileError(const std::string& error)
{
    if (!error.empty())
        m_system.notify(QString::fromStdString(error));
}

} // namespace orvane

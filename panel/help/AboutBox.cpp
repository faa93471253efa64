// SPDX-License-Identifier: GPL-3.0-or-later
#include "AboutBox.h"

#include "OrvaneVersion.h"

#include <QCoreApplication>

namespace orvane {

std::unique_ptr<QMessageBox> makeAboutBox(QWidget* parent)
{
    // The length is given explicitly, so the version text needs no terminator. The context string
    // stands in for tr(), which this free function does not have.
    auto box = std::make_unique<QMessageBox>(
        QMessageBox::NoIcon,
        QCoreApplication::translate("orvane::AboutBox", "Orvane V%1")
            .arg(QLatin1String(kVersion.data(), static_cast<qsizetype>(kVersion.size()))),
        QCoreApplication::translate("orvane::AboutBox",
                                    "The front panel for AD9850 and AD9851 DDS VFOs."),
        QMessageBox::Ok, parent);
    box->setInformativeText(QCoreApplication::translate(
        "orvane::AboutBox",
        "Orvane is free software under the GNU General Public License, version 3 or later "
        "(GPL-3.0-or-later); its display widget libglintar is under the GNU Lesser General "
        "Public License, version 3 or later (LGPL-3.0-or-later). There is no warranty."));
    // Gives the box a name by which it can be looked up.
    box->setObjectName(QStringLiteral("AboutBox"));
    return box;
}

void showAbout(QWidget* parent)
{
    // exec() blocks until OK. The temporary unique_ptr then deletes the box.
    makeAboutBox(parent)->exec();
}

} // namespace orvane

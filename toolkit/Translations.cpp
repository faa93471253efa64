// SPDX-License-Identifier: LGPL-3.0-or-later
#include "Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QStandardPaths>
#include <QTranslator>

namespace orvane {

QStringList translationFolders()
{
    QStringList folders{QDir(QCoreApplication::applicationDirPath())
                            .absoluteFilePath(QStringLiteral("../share/orvane/translations"))};
    folders << QStandardPaths::locateAll(QStandardPaths::GenericDataLocation,
                                         QStringLiteral("orvane/translations"),
                                         QStandardPaths::LocateDirectory);
    return folders;
}

int installTranslations(const QLocale& locale, const QStringList& folders)
{
    int installed = 0;
    const auto install = [&](const QString& name, const QStringList& where) {
        for (const QString& folder : where) {
            auto* translator = new QTranslator(QCoreApplication::instance());
            if (translator->load(locale, name, QStringLiteral("_"), folder) &&
                QCoreApplication::installTranslator(translator)) {
                ++installed;
                return;
            }
            delete translator;
        }
    };
    // Qt's first: the one installed last is asked first, so Orvane's own words win.
    install(QStringLiteral("qtbase"), {QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
    install(QStringLiteral("orvane"), folders);
    return installed;
}

} // namespace orvane

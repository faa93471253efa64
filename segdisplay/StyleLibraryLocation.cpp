// SPDX-License-Identifier: LGPL-3.0-or-later
#include "segdisplay/StyleLibraryLocation_p.h"
#include "segdisplay/styles/StyleLibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <dlfcn.h>

namespace glintar {

namespace {

// The folders an earlier install kept the library in: the program's, and the one of the loaded
// shared library that holds this function when that is not the program.
QStringList formerFolders()
{
    QStringList folders{QCoreApplication::applicationDirPath()};
    Dl_info info{};
    if (::dladdr(reinterpret_cast<void*>(&styleLibraryFolder), &info) != 0 && info.dli_fname) {
        const QFileInfo own(QFile::decodeName(info.dli_fname));
        if (own.isAbsolute() && !folders.contains(own.absolutePath()))
            folders << own.absolutePath();
    }
    return folders;
}

} // namespace

QString styleLibraryFolder()
{
    const QString user = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                         QStringLiteral("/Glintar");
    QDir().mkpath(user);
    const QString library =
        user + QLatin1Char('/') + QLatin1String(styles::StyleLibrary::kFileName);
    if (!QFileInfo::exists(library)) {
        for (const QString& folder : formerFolders()) {
            const QString former =
                folder + QLatin1Char('/') + QLatin1String(styles::StyleLibrary::kFileName);
            if (QFileInfo::exists(former) &&
                styles::copyStyleFile(QFile::encodeName(former).toStdString(),
                                      QFile::encodeName(library).toStdString()))
                break;
        }
    }
    return user;
}

} // namespace glintar

// SPDX-License-Identifier: LGPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QStringList>

namespace orvane {

// Where Orvane's compiled catalogues are looked for, in order: share/orvane/translations under the
// prefix the program runs from, then in the XDG data folders.
QStringList translationFolders();

// Installs into the application the catalogues of `locale`'s language that exist: Qt's own (its
// standard buttons and boxes) and Orvane's from the first of `folders` that has one. Returns how
// many were installed; with none, every text shows as written.
int installTranslations(const QLocale& locale, const QStringList& folders);

} // namespace orvane

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/Latin1.h"

#include <QCoreApplication>
#include <string_view>

namespace orvane {

// The main window's title for the loaded band: its name without the spaces its file pads it
// with, then the program's name ("160m — Orvane"); the program's name alone while none is loaded.
// Task bars, window switchers and screen readers show it as it is.
inline QString bandCaption(const QString& bandName)
{
    const QString name = bandName.trimmed();
    return name.isEmpty()
               ? QStringLiteral("Orvane")
               : QCoreApplication::translate("orvane::PanelWindow", "%1 — Orvane").arg(name);
}

inline QString bandCaption(std::string_view latin1Name)
{
    return bandCaption(fromLatin1(latin1Name));
}

} // namespace orvane

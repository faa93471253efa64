// SPDX-License-Identifier: LGPL-3.0-or-later
#pragma once

// Between a display and a style: a snapshot of every property a style keeps, and a style applied
// back through the display's setters, so their range and mode rules hold (a style's Value takes
// effect only in digital mode, its AlphaText only in alpha mode). Texts are stored in Latin-1,
// the 8-bit code page of the library files; characters outside it become '?'.

#include "segdisplay/styles/StyleRecord.h"

#include <QFont>
#include <QString>

namespace glintar {

class Glintar;

styles::StyleRecord takeSnapshot(Glintar& control, const QString& description,
                                 const QString& notes);
void applyStyle(Glintar& control, const styles::StyleRecord& style);

styles::StyleFont toStyleFont(const QFont& font);
QFont fromStyleFont(const styles::StyleFont& font);

std::string toStyleText(const QString& text);
QString fromStyleText(const std::string& text);

} // namespace glintar

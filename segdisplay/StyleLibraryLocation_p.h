// SPDX-License-Identifier: LGPL-3.0-or-later
#pragma once

// Where the style library lives: in the user's data folder, $XDG_DATA_HOME/Glintar (by default
// ~/.local/share/Glintar), created when missing; never in the working folder or beside a
// program, where it would be shared by every user or written as root into /usr/bin. A library an
// earlier install kept beside the program (or beside the shared library holding the control's
// code) is copied there once, while the user has none of their own, so its styles stay.

#include <QString>

namespace glintar {

QString styleLibraryFolder();

} // namespace glintar

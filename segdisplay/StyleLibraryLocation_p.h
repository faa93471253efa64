#pragma once

// Where the style library lives: in the folder of the file that holds the control's code, as the
// library file of the control's own folder (the property pages that open it are private, so that
// is the style designer's program); when that folder cannot be written (a system-wide install),
// in the user's data folder, $XDG_DATA_HOME/Glintar (by default ~/.local/share/Glintar), created
// when missing.

#include <QString>

namespace glintar {

QString styleLibraryFolder();

} // namespace glintar

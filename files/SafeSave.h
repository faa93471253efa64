// SPDX-License-Identifier: LGPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::files {

// The one way this program replaces a file of its own. The new contents go to a temporary file
// beside the target, every write and the flush to disk are checked, and only a complete file is
// renamed over the old one, after which the folder is flushed too: a crash, a kill or a full disk
// at any moment leaves either the old file or the new one, never a short one.
//
// A symbolic link is written through to the file it names; the file keeps its permissions. A file
// without write permission (for anybody, the superuser included) or in a folder that cannot be
// written is not replaced: the save is refused. So is a save where another user could have put
// the file or a link on the way there: one owned by another user, or one in a folder that others
// may write without the sticky bit (a shared or mis-set home), so that nobody can steer a save,
// the superuser's least of all, into a file of somebody else's.
//
// Returns an empty text when the new contents are in place, else a sentence saying why not; the
// old file is then untouched.
std::string saveFile(const std::filesystem::path& file, std::string_view bytes);

// Removes the temporary files that saves of `file` killed half-way left beside it.
void removeLeftoverTemporaries(const std::filesystem::path& file);
// The same for several files, looking through each folder they are in once.
void removeLeftoverTemporaries(const std::vector<std::filesystem::path>& files);

} // namespace orvane::files

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// Setting keys match without regard to ASCII letter case.
bool sameSettingKey(std::string_view a, std::string_view b);

// The text of the settings file: section [StartUp] of an INI file, its keys matched without
// regard to letter case, one entry a key. Everything else in the file (other sections, comments,
// blank lines, the case a key was first written in) is kept as it was. No toolkit, no file.
class SettingsDocument {
public:
    // Reads any text; lines ending in CR LF and a leading byte-order mark are taken too.
    static SettingsDocument parse(std::string_view text);

    // The value of the first entry of the key, or nullopt.
    std::optional<std::string> read(std::string_view key) const;
    // A key and value that keep the file's line structure: no line break, and a key that is not
    // blank and holds nothing that would read as a section, comment or value.
    static bool isStorable(std::string_view key, std::string_view text);
    // Replaces the key's entry (removing any duplicates) or adds it at the end of the first
    // [StartUp] section, or in a new one. Only for a storable key and text.
    void write(std::string_view key, std::string_view text);
    // Removes every entry of the key; false when there was none.
    bool remove(std::string_view key);
    // The file's text, with LF line ends.
    std::string text() const;

private:
    std::vector<std::string> m_lines;
};

} // namespace orvane

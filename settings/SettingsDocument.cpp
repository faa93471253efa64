// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsDocument.h"

#include "SettingsText.h"
#include "text/Trimmed.h"

namespace orvane {

namespace {

constexpr std::string_view kSection = "StartUp";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

} // namespace

bool sameSettingKey(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

namespace {

// Within a line: spaces and tabs.
std::string_view trimmed(std::string_view text)
{
    return orvane::trimmed(text, " \t");
}

// "[Name]" gives Name; any other line nullopt.
std::optional<std::string_view> sectionName(std::string_view line)
{
    const auto t = trimmed(line);
    if (t.size() < 2 || t.front() != '[' || t.back() != ']')
        return std::nullopt;
    return trimmed(t.substr(1, t.size() - 2));
}

struct Entry {
    std::string_view key;
    std::string_view value;
};

// "key = value" gives both, trimmed; comments, blank lines and section headers nullopt.
std::optional<Entry> entry(std::string_view line)
{
    const auto t = trimmed(line);
    if (t.empty() || t.front() == ';' || t.front() == '#' || t.front() == '[')
        return std::nullopt;
    const auto equals = t.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    return Entry{trimmed(t.substr(0, equals)), trimmed(t.substr(equals + 1))};
}

// Visits every entry of every [StartUp] section (written in any case) with its line index.
template <typename Visit>
void forEachStartUpEntry(const std::vector<std::string>& lines, Visit visit)
{
    bool inSection = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (const auto name = sectionName(lines[i])) {
            inSection = sameSettingKey(*name, kSection);
            continue;
        }
        if (!inSection)
            continue;
        if (const auto e = entry(lines[i]))
            visit(i, *e);
    }
}

} // namespace

SettingsDocument SettingsDocument::parse(std::string_view text)
{
    SettingsDocument document;
    std::string_view rest = text;
    // Editors on other systems put a byte-order mark in front of the first section.
    while (rest.starts_with(kByteOrderMark))
        rest.remove_prefix(kByteOrderMark.size());
    while (!rest.empty()) {
        const auto end = rest.find('\n');
        auto line = rest.substr(0, end);
        while (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        document.m_lines.emplace_back(line);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    }
    return document;
}

bool SettingsDocument::isStorable(std::string_view key, std::string_view text)
{
    return !trimmed(key).empty() && key.find_first_of("=[;#\r\n") == key.npos &&
           text.find_first_of("\r\n") == text.npos;
}

std::optional<std::string> SettingsDocument::read(std::string_view key) const
{
    std::optional<std::string> found;
    forEachStartUpEntry(m_lines, [&](std::size_t, const Entry& e) {
        if (!found && sameSettingKey(e.key, key))
            found = std::string(e.value);
    });
    return found;
}

bool SettingsDocument::remove(std::string_view key)
{
    std::vector<std::size_t> found;
    forEachStartUpEntry(m_lines, [&](std::size_t index, const Entry& e) {
        if (sameSettingKey(e.key, key))
            found.push_back(index);
    });
    for (auto it = found.rbegin(); it != found.rend(); ++it)
        m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(*it));
    return !found.empty();
}

void SettingsDocument::write(std::string_view key, std::string_view text)
{
    const std::string newLine = std::string(key) + "=" + std::string(text);
    std::optional<std::size_t> replaced;
    std::vector<std::size_t> duplicates;
    forEachStartUpEntry(m_lines, [&](std::size_t index, const Entry& e) {
        if (!sameSettingKey(e.key, key))
            return;
        if (replaced)
            duplicates.push_back(index);
        else
            replaced = index;
    });
    if (replaced) {
        // The key keeps the spelling it was first written with.
        const auto e = entry(m_lines[*replaced]);
        m_lines[*replaced] = std::string(e->key) + "=" + std::string(text);
        for (auto it = duplicates.rbegin(); it != duplicates.rend(); ++it)
            m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(*it));
    } else {
        // After the last entry of the first [StartUp] section, or in a new section at the end.
        std::optional<std::size_t> insertAt;
        bool inSection = false;
        for (std::size_t i = 0; i < m_lines.size(); ++i) {
            if (const auto name = sectionName(m_lines[i])) {
                if (insertAt)
                    break;
                inSection = sameSettingKey(*name, kSection);
                if (inSection)
                    insertAt = i + 1;
            } else if (inSection && !trimmed(m_lines[i]).empty()) {
                insertAt = i + 1;
            }
        }
        if (insertAt) {
            m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(*insertAt), newLine);
        } else {
            if (!m_lines.empty() && !trimmed(m_lines.back()).empty())
                m_lines.emplace_back();
            m_lines.push_back("[" + std::string(kSection) + "]");
            m_lines.push_back(newLine);
        }
    }
}

std::string SettingsDocument::text() const
{
    std::string content;
    for (const auto& line : m_lines)
        content += line + "\n";
    return content;
}

} // namespace orvane

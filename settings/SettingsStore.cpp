// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsStore.h"

#include "SettingsDocument.h"
#include "SettingsText.h"
#include "files/ReadFile.h"
#include "files/SafeSave.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <algorithm>

// Messages of the settings store.
Q_LOGGING_CATEGORY(lcSettings, "orvane.settings")

namespace orvane {

namespace {

// Fifteen short keys take well under a kilobyte; anything near this is not our file.
constexpr std::size_t kMaxFileSize = 1 << 20;

} // namespace

SettingsStore::SettingsStore(std::filesystem::path file, TellUser tellUser)
    : m_file(std::move(file)), m_tellUser(std::move(tellUser))
{
}

std::filesystem::path SettingsStore::defaultPath()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return std::filesystem::path(base.toStdString()) / "Orvane" / "Orvane.conf";
}

std::optional<SettingsDocument>& SettingsStore::document() const
{
    if (m_loaded)
        return m_document;
    m_loaded = true;
    files::removeLeftoverTemporaries(m_file);
    const files::FileRead file = files::readFile(m_file, kMaxFileSize);
    switch (file.outcome) {
    case files::FileRead::Outcome::Missing: m_document.emplace(); return m_document;
    case files::FileRead::Outcome::Unreadable: fail(file.error); return m_document;
    case files::FileRead::Outcome::Read: break;
    }
    m_document = SettingsDocument::parse(file.bytes);
    return m_document;
}

std::optional<std::string> SettingsStore::read(std::string_view key) const
{
    const auto& document = this->document();
    if (!document)
        return std::nullopt;
    return document->read(key);
}

namespace {
// The stored value converted by `parse`, or the fallback, saying why when the text is unusable.
template <typename T, typename Parse>
T readConverted(const SettingsStore& store, std::string_view key, T fallback, Parse parse)
{
    const std::optional<std::string> text = store.read(key);
    if (!text)
        return fallback;
    if (const auto value = parse(*text))
        return *value;
    store.reportUnusable(key, "which is not usable");
    return fallback;
}

template <typename T, typename Parse>
T readWithin(const SettingsStore& store, std::string_view key, T fallback, SettingLimits<T> limits,
             Parse parse)
{
    const T value = readConverted(store, key, fallback, parse);
    // Written so that NaN, which compares false, is outside too.
    if (value >= limits.lowest && value <= limits.highest)
        return value;
    store.reportUnusable(key, "outside what it can be");
    return fallback;
}
} // namespace

void SettingsStore::reportUnusable(std::string_view key, std::string_view why,
                                   std::string_view instead) const
{
    // One report for all spellings of a key.
    if (std::ranges::any_of(m_unusableTold,
                            [&](const std::string& told) { return sameSettingKey(told, key); }))
        return;
    m_unusableTold.emplace_back(key);
    const std::string text = read(key).value_or("");
    qCWarning(lcSettings, "Setting %.*s holds \"%s\", %.*s; %.*s", int(key.size()), key.data(),
              text.c_str(), int(why.size()), why.data(), int(instead.size()), instead.data());
}

bool SettingsStore::readBool(std::string_view key, bool fallback) const
{
    return readConverted(*this, key, fallback, parseBool);
}

std::int32_t SettingsStore::readInt32(std::string_view key, std::int32_t fallback,
                                      SettingLimits<std::int32_t> limits) const
{
    return readWithin(*this, key, fallback, limits, parseInt32);
}

std::int16_t SettingsStore::readInt16(std::string_view key, std::int16_t fallback,
                                      SettingLimits<std::int16_t> limits) const
{
    return readWithin(*this, key, fallback, limits, parseInt16);
}

float SettingsStore::readSingle(std::string_view key, float fallback,
                                SettingLimits<float> limits) const
{
    return readWithin(*this, key, fallback, limits, parseSingle);
}

double SettingsStore::readDouble(std::string_view key, double fallback,
                                 SettingLimits<double> limits) const
{
    return readWithin(*this, key, fallback, limits, parseDouble);
}

bool SettingsStore::write(std::string_view key, std::string_view text)
{
    if (!SettingsDocument::isStorable(key, text)) {
        qCWarning(lcSettings, "Refusing to store a malformed setting %.*s", int(key.size()),
                  key.data());
        return false;
    }
    // Without the current content the other entries would be lost, so an unreadable file is
    // left as it is.
    auto& document = this->document();
    if (!document)
        return false;

    document->write(key, text);
    m_unsaved = true;
    return m_batchDepth > 0 || save();
}

bool SettingsStore::remove(std::string_view key)
{
    auto& document = this->document();
    if (!document)
        return false;
    if (!document->remove(key))
        return true;
    m_unsaved = true;
    return m_batchDepth > 0 || save();
}

bool SettingsStore::save()
{
    std::error_code error;
    std::filesystem::create_directories(m_file.parent_path(), error);
    if (error) {
        fail("Cannot write " + m_file.string() + ": its folder cannot be created (" +
             error.message() + ").");
        return false;
    }
    if (const std::string why = files::saveFile(m_file, m_document->text()); !why.empty()) {
        fail(why);
        return false;
    }
    m_unsaved = false;
    return true;
}

SettingsStore::Batch::~Batch()
{
    if (--m_store.m_batchDepth == 0 && m_store.m_unsaved && m_store.m_document)
        m_store.save();
}

bool SettingsStore::writeBool(std::string_view key, bool value)
{
    return write(key, formatBool(value));
}

bool SettingsStore::writeWhole(std::string_view key, long long value)
{
    return write(key, formatWhole(value));
}

bool SettingsStore::writeSingle(std::string_view key, float value)
{
    return write(key, formatSingle(value));
}

bool SettingsStore::writeDouble(std::string_view key, double value)
{
    return write(key, formatDouble(value));
}

void SettingsStore::fail(const std::string& what) const
{
    qCWarning(lcSettings, "%s", what.c_str());
    if (m_told)
        return;
    m_told = true;
    if (m_tellUser)
        m_tellUser(what + " " +
                   QCoreApplication::translate("orvane::SettingsStore",
                                               "Orvane runs on with default settings where "
                                               "needed, and changes made now may not be kept.")
                       .toStdString());
}

} // namespace orvane

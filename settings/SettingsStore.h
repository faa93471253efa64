// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SettingsDocument.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// The values a stored number may take, both ends included.
template <class T> struct SettingLimits {
    T lowest = std::numeric_limits<T>::lowest();
    T highest = std::numeric_limits<T>::max();
};

// The program's options and a little run state, kept between runs as text values in section
// [StartUp] of a per-user INI file. Key names match without regard to letter case, and a key has
// one entry whatever case it is written in.
//
// The file is read once, on the first use, and held in memory; every change is written through
// at once by replacing the whole file crash-safely, so a crash or a full disk leaves either the
// old or the new file. Several changes made together can be written as one (`Batch`).
//
// A file that cannot be read or written does not stop the program: readers get their defaults,
// the user is told once, through the callback, and a file that could not be read is never
// overwritten. A change that could not be written stays in memory and goes out with the next
// write that succeeds.
class SettingsStore {
public:
    using TellUser = std::function<void(const std::string& message)>;

    SettingsStore(std::filesystem::path file, TellUser tellUser);

    // $XDG_CONFIG_HOME/Orvane/Orvane.conf, with ~/.config when XDG_CONFIG_HOME is not set.
    static std::filesystem::path defaultPath();

    const std::filesystem::path& path() const { return m_file; }

    // The stored text, or nullopt when the key is absent or the file cannot be read.
    std::optional<std::string> read(std::string_view key) const;

    // Typed readers: the stored value, or `fallback` when the key is absent or its text does not
    // hold a value of the type.
    // Numbers also fall back when outside `limits` (inclusive), with a line in the log: a hand-
    // edited value never reaches the program as a number it cannot work with.
    bool readBool(std::string_view key, bool fallback) const;
    std::int32_t readInt32(std::string_view key, std::int32_t fallback,
                           SettingLimits<std::int32_t> limits = {}) const;
    std::int16_t readInt16(std::string_view key, std::int16_t fallback,
                           SettingLimits<std::int16_t> limits = {}) const;
    float readSingle(std::string_view key, float fallback, SettingLimits<float> limits = {}) const;
    double readDouble(std::string_view key, double fallback,
                      SettingLimits<double> limits = {}) const;

    // Says in the log that the stored text of `key` cannot be used (`why`) and what the program
    // does instead: once a key and run, however often the value is read.
    void reportUnusable(std::string_view key, std::string_view why,
                        std::string_view instead = "using its default") const;

    // Creates or replaces the entry at once (at the end of the batch when one is open). Returns
    // false when it did not reach the file.
    bool write(std::string_view key, std::string_view text);
    bool writeBool(std::string_view key, bool value);
    bool writeWhole(std::string_view key, long long value);
    bool writeSingle(std::string_view key, float value);
    bool writeDouble(std::string_view key, double value);
    // Takes the key out of the file, so that it reads as absent again. True when the file holds
    // no such key afterwards.
    bool remove(std::string_view key);

    // Writes made while a Batch lives reach the file together, in one save, when it ends.
    class Batch {
    public:
        explicit Batch(SettingsStore& store) : m_store(store) { ++m_store.m_batchDepth; }
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        SettingsStore& m_store;
    };

private:
    // The file's text, read on the first call; nullopt when the file cannot be read.
    std::optional<SettingsDocument>& document() const;
    bool save();
    void fail(const std::string& what) const;

    std::filesystem::path m_file;
    TellUser m_tellUser;
    mutable bool m_loaded = false;
    mutable std::optional<SettingsDocument> m_document;
    int m_batchDepth = 0;
    bool m_unsaved = false;
    mutable bool m_told = false;
    mutable std::vector<std::string> m_unusableTold;
};

} // namespace orvane

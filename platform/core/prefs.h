#pragma once
// The settings store: typed int, float and string values by key, kept across runs. Prefs is a static
// facade over one backend: the SQLite store in the data folder for the game, memory for tests.
// Main-thread use; calls are serialised by a mutex so SDK callbacks on other threads may read too.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using PrefValue = std::variant<int, float, std::string>;

class PrefsBackend {
public:
    virtual ~PrefsBackend() = default;
    // The stored value, valid until the next change; null when the key is not set.
    virtual const PrefValue* Find(std::string_view key) const = 0;
    virtual void Set(std::string_view key, PrefValue value) = 0;
    virtual void Delete(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    virtual void Save() = 0;
};

class Prefs {
public:
    // A read of a key stored with another type gives the default.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Every set is already stored when it returns; this only folds the store's log into its file.
    static void Save();

    // Opens the SQLite store at `path` (the game uses "prefs.db" in its data folder). A file that
    // cannot be used is reported and moved aside; one that can be read but not written gives its
    // values, and changes hold for the run; when no store can be had at all, the settings are kept
    // in memory for the run. Each of these is logged as an error.
    static void Open(const std::filesystem::path& path);
    static void UseMemory();
    static void UseBackend(std::unique_ptr<PrefsBackend> backend);
    // Closes the store. Later calls keep their values in memory, with a warning.
    static void Close();
};

}  // namespace engine

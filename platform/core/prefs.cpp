#include "platform/core/prefs.h"

#include <mutex>

#include "platform/core/log.h"
#include "platform/core/prefs_memory.h"
#include "platform/core/prefs_sqlite.h"

namespace engine {

namespace {

std::mutex& Mutex() {
    static std::mutex mutex;
    return mutex;
}

std::unique_ptr<PrefsBackend>& Installed() {
    static std::unique_ptr<PrefsBackend> backend;
    return backend;
}

// The backend in use; called with the mutex held.
PrefsBackend& Current() {
    std::unique_ptr<PrefsBackend>& backend = Installed();
    if (!backend) {
        Log::Warning("Prefs: used while no store is open; settings are kept in memory for this run");
        backend = std::make_unique<MemoryPrefs>();
    }
    return *backend;
}

template <class T>
T Get(std::string_view key, T defaultValue) {
    std::lock_guard lock(Mutex());
    const PrefValue* value = Current().Find(key);
    if (const T* typed = value ? std::get_if<T>(value) : nullptr) return *typed;
    return defaultValue;
}

void Set(std::string_view key, PrefValue value) {
    std::lock_guard lock(Mutex());
    Current().Set(key, std::move(value));
}

}  // namespace

int Prefs::GetInt(std::string_view key, int defaultValue) { return Get(key, defaultValue); }

float Prefs::GetFloat(std::string_view key, float defaultValue) { return Get(key, defaultValue); }

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Get(key, std::string(defaultValue));
}

void Prefs::SetInt(std::string_view key, int value) { Set(key, value); }

void Prefs::SetFloat(std::string_view key, float value) { Set(key, value); }

void Prefs::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool Prefs::HasKey(std::string_view key) {
    std::lock_guard lock(Mutex());
    return Current().Find(key) != nullptr;
}

void Prefs::DeleteKey(std::string_view key) {
    std::lock_guard lock(Mutex());
    Current().Delete(key);
}

void Prefs::DeleteAll() {
    std::lock_guard lock(Mutex());
    Current().DeleteAll();
}

void Prefs::Save() {
    std::lock_guard lock(Mutex());
    Current().Save();
}

void Prefs::Open(const std::filesystem::path& path) {
    Close();
    Result<std::unique_ptr<PrefsBackend>> opened = SqlitePrefs::Open(path);
    if (opened) {
        UseBackend(*std::move(opened));
        return;
    }
    Log::Error("Prefs: " + opened.error() + "; settings are kept in memory for this run");
    UseMemory();
}

void Prefs::UseMemory() { UseBackend(std::make_unique<MemoryPrefs>()); }

void Prefs::UseBackend(std::unique_ptr<PrefsBackend> backend) {
    {
        std::lock_guard lock(Mutex());
        Installed().swap(backend);
    }
    // The previous backend closes here, outside the lock.
}

void Prefs::Close() { UseBackend(nullptr); }

}  // namespace engine

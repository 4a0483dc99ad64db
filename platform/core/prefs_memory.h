#pragma once
// Settings held in memory only: the backend for tests, and the fallback when no store can be opened.
#include <map>

#include "platform/core/prefs.h"

namespace engine {

class MemoryPrefs final : public PrefsBackend {
public:
    const PrefValue* Find(std::string_view key) const override;
    void Set(std::string_view key, PrefValue value) override;
    void Delete(std::string_view key) override;
    void DeleteAll() override;
    void Save() override {}

private:
    std::map<std::string, PrefValue, std::less<>> values_;
};

}  // namespace engine

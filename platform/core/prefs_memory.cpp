#include "platform/core/prefs_memory.h"

namespace engine {

const PrefValue* MemoryPrefs::Find(std::string_view key) const {
    auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

void MemoryPrefs::Set(std::string_view key, PrefValue value) {
    auto found = values_.find(key);
    if (found == values_.end())
        values_.emplace(std::string(key), std::move(value));
    else
        found->second = std::move(value);
}

void MemoryPrefs::Delete(std::string_view key) {
    auto found = values_.find(key);
    if (found != values_.end()) values_.erase(found);
}

void MemoryPrefs::DeleteAll() { values_.clear(); }

}  // namespace engine

#pragma once
// Settings in one SQLite database, table prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value NOT NULL)
// with kind 'int', 'float' or 'string', so a player can read a save with the sqlite3 shell. Every
// change is committed at once (WAL journal, one small transaction), so a crash of the game loses
// nothing that was set; synchronous=NORMAL means only a power cut may lose the last changes, never
// the database. Reads are answered from a copy in memory loaded at open.
#include <filesystem>
#include <memory>
#include <string>

#include "platform/base/result.h"
#include "platform/core/prefs_memory.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqlitePrefs final : public PrefsBackend {
public:
    // Opens the store at `path`, creating it when missing; the error says why there is no store. A
    // file that is not a usable store (not a database, damaged, another layout, cannot be opened) is
    // reported and renamed to "<path>.corrupt-<UTC time>" — never overwritten or deleted — and a
    // fresh store takes its place.
    // A store this run can read but not write (the file or its folder is read-only) is read without
    // creating or changing anything; the store handed back keeps changes in memory, and this is
    // logged once.
    static Result<std::unique_ptr<PrefsBackend>> Open(const std::filesystem::path& path);
    ~SqlitePrefs() override;
    SqlitePrefs(const SqlitePrefs&) = delete;
    SqlitePrefs& operator=(const SqlitePrefs&) = delete;

    const PrefValue* Find(std::string_view key) const override;
    void Set(std::string_view key, PrefValue value) override;
    void Delete(std::string_view key) override;
    void DeleteAll() override;
    void Save() override;

private:
    struct Attempt;
    // Read-only, the values are loaded, the file is closed, and the store is a memory one.
    static Attempt TryOpen(const std::filesystem::path& path, bool writable);
    explicit SqlitePrefs(std::filesystem::path path);
    // Both give an SQLite result code.
    int Prepare();
    int Load();
    // Runs a prepared change and resets it; logs the failure naming `what`.
    void Run(sqlite3_stmt* statement, std::string_view what);

    std::filesystem::path path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    MemoryPrefs cache_;
};

}  // namespace engine

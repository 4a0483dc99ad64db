#include "platform/core/prefs_sqlite.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/text.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* kCreateTable = "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value NOT NULL)";
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM prefs";
constexpr const char* kSelectAll = "SELECT key, kind, value FROM prefs";

// A float that is not a number is kept as this text: SQLite would store NaN as NULL.
constexpr std::string_view kNaNText = "NaN";

// GCC 12 at -O2 and above reports an overlap in this string concatenation that cannot happen.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
std::string Quoted(const fs::path& path) { return "\"" + path.string() + "\""; }
#pragma GCC diagnostic pop

// Binds text by length; an empty view may carry no pointer, which SQLite would take as NULL.
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::string KeyText(std::string_view key) { return "key \"" + std::string(key) + "\""; }

// Failures that say the file itself cannot serve as a store, as opposed to a passing condition
// (locked by another process, no permission, disk full, out of memory) that must not cost the
// player their file. Opened for reading only, a file that cannot be opened is not blamed either:
// the cause is its permissions.
bool MeansUnusableFile(int code, bool writable) {
    switch (code & 0xFF) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
            return true;
        case SQLITE_CANTOPEN:
            return writable;
        default:
            return false;
    }
}

struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

// The prefs table as this store creates it: name, declared type, NOT NULL, primary key.
struct ColumnLayout {
    std::string_view name;
    std::string_view type;
    int notNull;
    int primaryKey;
};
constexpr ColumnLayout kLayout[] = {{"key", "TEXT", 0, 1}, {"kind", "TEXT", 1, 0}, {"value", "", 1, 0}};

std::string UtcStamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    return stamp;
}

fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
    fs::path out = path;
    out += std::string(suffix);
    return out;
}

fs::path FolderOf(const fs::path& path) { return path.has_parent_path() ? path.parent_path() : fs::path("."); }

// A log or index that SQLite created beside a read-only database took its permissions and, left
// behind, would keep every later run from writing. Once the database and its folder are writable
// again, such files of this user are made writable too.
void RestoreLogPermissions(const fs::path& path) {
    if (::access(FolderOf(path).c_str(), W_OK) != 0 || ::access(path.c_str(), W_OK) != 0) return;
    for (std::string_view suffix : {"-wal", "-shm"}) {
        const fs::path file = WithSuffix(path, suffix);
        struct stat info {};
        if (::lstat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid() ||
            ::access(file.c_str(), W_OK) == 0)
            continue;
        if (::chmod(file.c_str(), (info.st_mode & 07777) | S_IWUSR) == 0)
            Log::Info("Prefs: made " + Quoted(file) + " writable again, as its database is");
    }
}

// Why this run cannot write the store at `path`, or empty when it can. SQLite creates its log
// ("-wal") and index ("-shm") beside the database and removes them at close, so the folder must
// take new files and those already there must be writable.
std::string WhyNotWritable(const fs::path& path) {
    const fs::path folder = FolderOf(path);
    // A missing folder or file is not a permission matter: opening reports it.
    auto check = [](const fs::path& target) {
        if (::access(target.c_str(), W_OK) == 0 || errno == ENOENT) return std::string();
        return Quoted(target) + " is not writable: " + std::strerror(errno);
    };
    std::string reason = check(folder);
    for (std::string_view suffix : {"", "-wal", "-shm"})
        if (reason.empty()) reason = check(WithSuffix(path, suffix));
    return reason;
}

bool HoldsData(const fs::path& path) {
    std::error_code code;
    return fs::file_size(path, code) > 0 && !code;
}

// How to open a store for reading without creating anything beside it (a log or index made now
// would keep their owner's permissions and block a later run that may write).
struct ReadOnlySource {
    std::string uri;
    bool logUnread = false;  // the log holds changes that cannot be read this run
};

// A database whose log holds changes is read through its existing index; without the index the
// log cannot be read, and the file is read as it stands ("immutable": no index, no log, no locks).
ReadOnlySource ReadOnlySourceOf(const fs::path& path) {
    std::error_code code;
    const fs::path absolute = fs::absolute(path, code);
    std::string uri = "file:";
    for (char c : (code ? path : absolute).string()) {
        if (c == '%' || c == '?' || c == '#') {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
            uri += escaped;
        } else {
            uri += c;
        }
    }
    const bool logHoldsChanges = HoldsData(WithSuffix(path, "-wal"));
    const bool logUnread = logHoldsChanges && !fs::exists(WithSuffix(path, "-shm"), code);
    return {uri + (logHoldsChanges && !logUnread ? "?mode=ro" : "?immutable=1"), logUnread};
}

// Renames the database and its log files to a free "<path>.corrupt-<stamp>" name, all or nothing:
// a log left beside a fresh database would be dropped or, worse, applied to it by SQLite.
std::optional<fs::path> SetAside(const fs::path& path, std::string& error) {
    const fs::path base = WithSuffix(path, ".corrupt-" + UtcStamp());
    fs::path aside = base;
    std::error_code code;
    // GCC 12 at -O2 and above reports an overlap in this string concatenation that cannot happen.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
    for (int n = 2; fs::exists(fs::symlink_status(aside, code)); ++n) aside = WithSuffix(base, "-" + std::to_string(n));
#pragma GCC diagnostic pop

    std::vector<std::pair<fs::path, fs::path>> moved;
    for (std::string_view suffix : {"-wal", "-shm", "-journal", ""}) {
        fs::path from = WithSuffix(path, suffix);
        if (!suffix.empty() && !fs::exists(fs::symlink_status(from, code))) continue;
        fs::path to = WithSuffix(aside, suffix);
        fs::rename(from, to, code);
        if (code) {
            error = "renaming " + Quoted(from) + " failed: " + code.message();
            for (auto it = moved.rbegin(); it != moved.rend(); ++it) fs::rename(it->second, it->first, code);
            return std::nullopt;
        }
        moved.emplace_back(from, to);
    }
    return aside;
}

}  // namespace

struct SqlitePrefs::Attempt {
    std::unique_ptr<PrefsBackend> store;
    std::string reason;
    bool fileUnusable = false;
};

SqlitePrefs::SqlitePrefs(fs::path path) : path_(std::move(path)) {}

SqlitePrefs::~SqlitePrefs() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(delete_);
    sqlite3_finalize(deleteAll_);
    sqlite3_close_v2(db_);
}

SqlitePrefs::Attempt SqlitePrefs::TryOpen(const fs::path& path, bool writable) {
    std::unique_ptr<SqlitePrefs> store(new SqlitePrefs(path));
    sqlite3* db = nullptr;
    const ReadOnlySource source = writable ? ReadOnlySource{} : ReadOnlySourceOf(path);
    int code = writable ? sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
                        : sqlite3_open_v2(source.uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    store->db_ = db;
    auto failed = [&](int failure, std::string reason) {
        return Attempt{nullptr, std::move(reason), MeansUnusableFile(failure, writable)};
    };
    auto sqliteFailure = [&](int failure) {
        return failed(failure, db ? sqlite3_errmsg(db) : sqlite3_errstr(failure));
    };
    if (code != SQLITE_OK) return sqliteFailure(code);
    sqlite3_busy_timeout(db, 2000);
    // Until the file has proved usable, closing must not fold its log into it or delete the log:
    // an unusable file is set aside as it was found.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    // Runs a statement that is a constant of this file and hands back its rows.
    auto query = [&](const char* sql, std::vector<std::vector<std::string>>& rows) {
        sqlite3_stmt* raw = nullptr;
        int result = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
        Statement statement(raw);
        if (result != SQLITE_OK) return result;
        while ((result = sqlite3_step(raw)) == SQLITE_ROW) {
            auto& row = rows.emplace_back();
            for (int column = 0; column < sqlite3_column_count(raw); ++column) row.push_back(ColumnText(raw, column));
        }
        return result == SQLITE_DONE ? SQLITE_OK : result;
    };

    std::vector<std::vector<std::string>> rows;
    if ((code = query("PRAGMA integrity_check", rows)) != SQLITE_OK) return sqliteFailure(code);
    if (rows.empty() || rows[0].empty() || rows[0][0] != "ok")
        return failed(SQLITE_CORRUPT, "integrity check failed: " + (rows.empty() || rows[0].empty() ? "" : rows[0][0]));

    rows.clear();
    if ((code = query("PRAGMA table_info(prefs)", rows)) != SQLITE_OK) return sqliteFailure(code);
    const bool hasTable = !rows.empty();
    if (!hasTable) {
        std::vector<std::vector<std::string>> tables;
        if ((code = query("SELECT name FROM sqlite_master WHERE type = 'table'", tables)) != SQLITE_OK)
            return sqliteFailure(code);
        if (!tables.empty()) return failed(SQLITE_CORRUPT, "it holds other tables but no prefs table");
        if (writable && (code = sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr)) != SQLITE_OK)
            return sqliteFailure(code);
    } else {
        bool matches = rows.size() == std::size(kLayout);
        for (size_t i = 0; matches && i < rows.size(); ++i) {
            const ColumnLayout& expected = kLayout[i];
            matches = rows[i].size() >= 6 && rows[i][1] == expected.name &&
                      text::ToUpperInvariant(rows[i][2]) == expected.type &&
                      rows[i][3] == std::to_string(expected.notNull) &&
                      rows[i][5] == std::to_string(expected.primaryKey);
        }
        if (!matches) return failed(SQLITE_CORRUPT, "its prefs table has another layout");
    }

    if (!writable) {
        // An empty database holds no settings yet; the connection is done once the values are read.
        if (hasTable && (code = store->Load()) != SQLITE_OK) return sqliteFailure(code);
        if (source.logUnread)
            Log::Warning("Prefs: the latest changes to " + Quoted(path) + ", in its log " +
                         Quoted(WithSuffix(path, "-wal")) + ", cannot be read without its index; they stay there");
        return {std::make_unique<MemoryPrefs>(std::move(store->cache_)), {}, false};
    }

    rows.clear();
    if ((code = query("PRAGMA journal_mode=WAL", rows)) != SQLITE_OK) return sqliteFailure(code);
    if (rows.empty() || rows[0].empty() || text::ToLowerInvariant(rows[0][0]) != "wal")
        Log::Warning("Prefs: " + Quoted(path) +
                     " could not switch to a write-ahead log; changes are still committed at once");
    if ((code = sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr)) != SQLITE_OK)
        return sqliteFailure(code);

    if ((code = store->Prepare()) != SQLITE_OK || (code = store->Load()) != SQLITE_OK) return sqliteFailure(code);
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return {std::move(store), {}, false};
}

Result<std::unique_ptr<PrefsBackend>> SqlitePrefs::Open(const fs::path& path) {
    RestoreLogPermissions(path);
    const std::string unwritable = WhyNotWritable(path);
    Attempt first = TryOpen(path, unwritable.empty());
    if (first.store) {
        if (!unwritable.empty())
            Log::Error("Prefs: the settings store " + Quoted(path) + " can be read but not written (" + unwritable +
                       "); changes hold for this run only");
        return std::move(first.store);
    }
    const std::string problem = "the settings store " + Quoted(path) + " cannot be used (" + first.reason +
                                (unwritable.empty() ? "" : "; " + unwritable) + ")";
    std::error_code code;
    if (!first.fileUnusable || !fs::exists(fs::symlink_status(path, code))) return problem;

    std::string error;
    std::optional<fs::path> aside = SetAside(path, error);
    if (!aside) return problem + " and could not be moved aside: " + error;
    Attempt fresh = TryOpen(path, true);
    if (!fresh.store)
        return problem + "; it was moved to " + Quoted(*aside) + ", but a fresh store could not be created: " +
               fresh.reason;
    Log::Error("Prefs: " + problem + "; it was moved to " + Quoted(*aside) + " and a fresh store was created");
    return std::move(fresh.store);
}

int SqlitePrefs::Prepare() {
    int code = SQLITE_OK;
    for (auto [sql, statement] : {std::pair{kUpsert, &upsert_}, {kDelete, &delete_}, {kDeleteAll, &deleteAll_}}) {
        code = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
        if (code != SQLITE_OK) break;
    }
    return code;
}

int SqlitePrefs::Load() {
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(db_, kSelectAll, -1, &raw, nullptr);
    Statement select(raw);
    if (code != SQLITE_OK) return code;
    while ((code = sqlite3_step(raw)) == SQLITE_ROW) {
        const std::string key = ColumnText(raw, 0);
        const std::string kind = ColumnText(raw, 1);
        const int type = sqlite3_column_type(raw, 2);
        std::optional<PrefValue> value;
        if (kind == "int" && type == SQLITE_INTEGER) {
            sqlite3_int64 number = sqlite3_column_int64(raw, 2);
            if (number >= INT_MIN && number <= INT_MAX) value = static_cast<int>(number);
        } else if (kind == "float" && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
            value = static_cast<float>(sqlite3_column_double(raw, 2));
        } else if (kind == "float" && type == SQLITE_TEXT) {
            if (auto number = text::ParseFloat(ColumnText(raw, 2), text::DigitGroups::Rejected)) value = *number;
        } else if (kind == "string" && type == SQLITE_TEXT) {
            value = ColumnText(raw, 2);
        }
        if (sqlite3_column_type(raw, 0) == SQLITE_NULL || !value) {
            Log::Warning("Prefs: ignoring the stored " + KeyText(key) + " in " + Quoted(path_) + ": kind \"" + kind +
                         "\" with the value \"" + ColumnText(raw, 2) + "\" cannot be read");
            continue;
        }
        cache_.Set(key, std::move(*value));
    }
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

void SqlitePrefs::Run(sqlite3_stmt* statement, std::string_view what) {
    int code = sqlite3_step(statement);
    if (code != SQLITE_DONE)
        Log::Error("Prefs: could not store " + std::string(what) + " in " + Quoted(path_) + ": " + sqlite3_errmsg(db_) +
                   "; the change holds for this run only");
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

const PrefValue* SqlitePrefs::Find(std::string_view key) const { return cache_.Find(key); }

void SqlitePrefs::Set(std::string_view key, PrefValue value) {
    BindText(upsert_, 1, key);
    if (const int* number = std::get_if<int>(&value)) {
        BindText(upsert_, 2, "int");
        sqlite3_bind_int(upsert_, 3, *number);
    } else if (const float* real = std::get_if<float>(&value)) {
        BindText(upsert_, 2, "float");
        if (std::isnan(*real))
            BindText(upsert_, 3, kNaNText);
        else
            sqlite3_bind_double(upsert_, 3, *real);
    } else {
        BindText(upsert_, 2, "string");
        BindText(upsert_, 3, std::get<std::string>(value));
    }
    Run(upsert_, KeyText(key));
    cache_.Set(key, std::move(value));
}

void SqlitePrefs::Delete(std::string_view key) {
    BindText(delete_, 1, key);
    Run(delete_, "the removal of " + KeyText(key));
    cache_.Delete(key);
}

void SqlitePrefs::DeleteAll() {
    Run(deleteAll_, "the removal of all keys");
    cache_.DeleteAll();
}

void SqlitePrefs::Save() {
    if (sqlite3_exec(db_, "PRAGMA wal_checkpoint(PASSIVE)", nullptr, nullptr, nullptr) != SQLITE_OK)
        Log::Warning("Prefs: could not fold the log of " + Quoted(path_) + " into it: " + sqlite3_errmsg(db_));
}

}  // namespace engine

#include "platform/core/prefs.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <grp.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/core/files.h"
#include "platform/core/log.h"
#include "tests/support/test_world.h"

namespace fs = std::filesystem;
using engine::LogLevel;
using engine::Prefs;

namespace {

// --- both backends ----------------------------------------------------------------------------

struct MemoryStore {
    static void Open(const fs::path&) { Prefs::UseMemory(); }
    static void Restart(const fs::path&) {}
};

struct SqliteStore {
    static void Open(const fs::path& folder) { Prefs::Open(folder / "prefs.db"); }
    static void Restart(const fs::path& folder) {
        Prefs::Close();
        Open(folder);
    }
};

template <class Store>
class PrefsStore : public ::testing::Test {
protected:
    PrefsStore() { Store::Open(folder_.path()); }
    ~PrefsStore() override {
        Prefs::Close();
        EXPECT_EQ(log_.Count(LogLevel::Error) + log_.Count(LogLevel::Warning), 0u);
    }
    // For the SQLite store: close and reopen the file, as a new run of the game does.
    void Restart() { Store::Restart(folder_.path()); }

private:
    testing_support::TempFolder folder_;
    engine::LogCapture log_;
};

struct StoreNames {
    template <class T>
    static std::string GetName(int) {
        return std::is_same_v<T, MemoryStore> ? "Memory" : "Sqlite";
    }
};
using Stores = ::testing::Types<MemoryStore, SqliteStore>;
TYPED_TEST_SUITE(PrefsStore, Stores, StoreNames);

TYPED_TEST(PrefsStore, MissingKeysGiveTheDefaults) {
    EXPECT_FALSE(Prefs::HasKey("level"));
    EXPECT_EQ(Prefs::GetInt("level"), 0);
    EXPECT_EQ(Prefs::GetInt("level", 7), 7);
    EXPECT_EQ(Prefs::GetFloat("volume"), 0.0f);
    EXPECT_EQ(Prefs::GetFloat("volume", 0.5f), 0.5f);
    EXPECT_EQ(Prefs::GetString("name"), "");
    EXPECT_EQ(Prefs::GetString("name", "Player"), "Player");
}

TYPED_TEST(PrefsStore, ValuesReadBackExactlyAfterARestart) {
    const int ints[] = {0, -1, 42, INT_MAX, INT_MIN};
    const float floats[] = {0.1f,
                            1.0f / 3.0f,
                            -0.0f,
                            123456789.0f,
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN()};
    const std::string strings[] = {"", "Ünïcödé 車", std::string("nul\0inside", 10), "'); DROP TABLE prefs; --"};
    const std::string keys[] = {"plain", "with space", "quote'\"", std::string("k\0ey", 4), "", "ключ"};

    for (size_t i = 0; i < std::size(ints); ++i) Prefs::SetInt("int" + std::to_string(i), ints[i]);
    for (size_t i = 0; i < std::size(floats); ++i) Prefs::SetFloat("float" + std::to_string(i), floats[i]);
    for (size_t i = 0; i < std::size(strings); ++i) Prefs::SetString("string" + std::to_string(i), strings[i]);
    for (size_t i = 0; i < std::size(keys); ++i) Prefs::SetInt(keys[i], static_cast<int>(i) + 100);

    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "before restart" : "after restart");
        for (size_t i = 0; i < std::size(ints); ++i) EXPECT_EQ(Prefs::GetInt("int" + std::to_string(i), 99), ints[i]);
        for (size_t i = 0; i < std::size(floats); ++i) {
            float back = Prefs::GetFloat("float" + std::to_string(i), 99.0f);
            if (std::isnan(floats[i]))
                EXPECT_TRUE(std::isnan(back));
            else
                EXPECT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(floats[i])) << floats[i];
        }
        for (size_t i = 0; i < std::size(strings); ++i)
            EXPECT_EQ(Prefs::GetString("string" + std::to_string(i), "?"), strings[i]);
        for (size_t i = 0; i < std::size(keys); ++i) EXPECT_EQ(Prefs::GetInt(keys[i]), static_cast<int>(i) + 100);
        this->Restart();
    }
}

TYPED_TEST(PrefsStore, AReadOfAnotherTypeGivesTheDefault) {
    Prefs::SetInt("coins", 5);
    Prefs::SetString("label", "5");
    Prefs::SetFloat("speed", 2.5f);
    Prefs::SetInt("changed", 1);
    Prefs::SetFloat("changed", 1.5f);
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "before restart" : "after restart");
        EXPECT_EQ(Prefs::GetFloat("coins", -1.0f), -1.0f);
        EXPECT_EQ(Prefs::GetString("coins", "none"), "none");
        EXPECT_EQ(Prefs::GetInt("label", -1), -1);
        EXPECT_EQ(Prefs::GetInt("speed", -1), -1);
        EXPECT_EQ(Prefs::GetInt("changed", -1), -1);
        EXPECT_EQ(Prefs::GetFloat("changed"), 1.5f);
        EXPECT_TRUE(Prefs::HasKey("coins"));
        this->Restart();
    }
}

TYPED_TEST(PrefsStore, DeletedKeysStayDeleted) {
    Prefs::SetInt("a", 1);
    Prefs::SetString("b", "two");
    Prefs::SetFloat("c", 3.0f);
    Prefs::DeleteKey("b");
    Prefs::DeleteKey("never set");
    this->Restart();
    EXPECT_TRUE(Prefs::HasKey("a"));
    EXPECT_FALSE(Prefs::HasKey("b"));
    EXPECT_EQ(Prefs::GetString("b", "gone"), "gone");
    EXPECT_TRUE(Prefs::HasKey("c"));

    Prefs::DeleteAll();
    Prefs::Save();
    this->Restart();
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_FALSE(Prefs::HasKey("c"));
    Prefs::SetInt("a", 9);
    this->Restart();
    EXPECT_EQ(Prefs::GetInt("a"), 9);
}

// --- the SQLite store -------------------------------------------------------------------------

// Direct access to a database file, as a player with the sqlite3 shell would have.
class Database {
public:
    explicit Database(const fs::path& path) { sqlite3_open(path.c_str(), &db_); }
    ~Database() { sqlite3_close(db_); }
    // Closing then leaves the changes in the log and its index beside the file, as a killed writer does.
    void KeepLogOnClose() { sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr); }
    void Exec(const std::string& sql) {
        ASSERT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    }
    std::vector<std::string> Column(const std::string& sql) {
        std::vector<std::string> values;
        sqlite3_stmt* statement = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sql;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            values.emplace_back(value ? value : "NULL");
        }
        sqlite3_finalize(statement);
        return values;
    }

private:
    sqlite3* db_ = nullptr;
};

class PrefsSqlite : public ::testing::Test {
protected:
    ~PrefsSqlite() override { Prefs::Close(); }
    fs::path db() const { return folder_.path() / "prefs.db"; }
    const fs::path& folder() const { return folder_.path(); }
    // The databases that were moved aside as unusable (without their log files).
    std::vector<fs::path> SetAside() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(folder())) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("prefs.db.corrupt-") && !name.ends_with("-wal") && !name.ends_with("-shm"))
                found.push_back(entry.path());
        }
        return found;
    }
    // Opens the store over an unusable file and checks it was reported, kept and replaced.
    void ExpectSetAsideAndReplaced(const std::string& reason) {
        const std::vector<std::uint8_t> before = *engine::ReadFile(db());
        engine::LogCapture log;
        Prefs::Open(db());
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
        EXPECT_TRUE(log.Contains(LogLevel::Error, db().string())) << "the message names the file";
        EXPECT_TRUE(log.Contains(LogLevel::Error, reason)) << "the message gives the reason: " << reason;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "moved to"));
        auto aside = SetAside();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(*engine::ReadFile(aside[0]), before) << "the old file is kept as it was";

        EXPECT_FALSE(Prefs::HasKey("coins"));
        Prefs::SetInt("coins", 250);
        Prefs::Close();
        Prefs::Open(db());
        EXPECT_EQ(Prefs::GetInt("coins"), 250);
        EXPECT_EQ(log.Count(LogLevel::Error), 1u) << "the fresh store opens cleanly";
    }

private:
    testing_support::TempFolder folder_;
};

TEST_F(PrefsSqlite, StoreIsOnePlainTable) {
    Prefs::Open(db());
    Prefs::SetInt("coins", 12);
    Prefs::SetFloat("volume", 0.75f);
    Prefs::SetString("name", "Ace");
    Prefs::Close();

    Database database(db());
    EXPECT_EQ(database.Column("SELECT sql FROM sqlite_master WHERE type = 'table'"),
              std::vector<std::string>{"CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value NOT NULL)"});
    EXPECT_EQ(
        database.Column("SELECT key || '|' || kind || '|' || typeof(value) || '|' || value FROM prefs ORDER BY key"),
        (std::vector<std::string>{"coins|int|integer|12", "name|string|text|Ace", "volume|float|real|0.75"}));
    EXPECT_EQ(database.Column("PRAGMA journal_mode"), std::vector<std::string>{"wal"});
}

// A child process sets keys one by one and reports each set that returned; it is killed in the
// middle. Every reported key must be in the store afterwards.
TEST_F(PrefsSqlite, KilledWriterLosesNoValueItHadSet) {
    int channel[2];
    ASSERT_EQ(pipe(channel), 0);
    // The child blocks once the pipe is full, so it cannot finish before the kill.
    const int killAfter = 300;
    const int writes = killAfter + fcntl(channel[1], F_GETPIPE_SZ) / static_cast<int>(sizeof(int)) + 1000;

    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(channel[0]);
        Prefs::Open(db());
        for (int i = 0; i < writes; ++i) {
            Prefs::SetInt("key" + std::to_string(i), i * 7 + 1);
            if (write(channel[1], &i, sizeof i) != sizeof i) _exit(2);
        }
        _exit(0);
    }
    close(channel[1]);
    std::vector<int> acknowledged;
    bool killed = false;
    for (;;) {
        pollfd ready{channel[0], POLLIN, 0};
        if (poll(&ready, 1, 20'000) <= 0) {
            ADD_FAILURE() << "the writer stopped reporting";
            break;
        }
        int index = 0;
        if (read(channel[0], &index, sizeof index) != sizeof index) break;  // closed: the child is gone
        acknowledged.push_back(index);
        if (!killed && static_cast<int>(acknowledged.size()) == killAfter) killed = kill(child, SIGKILL) == 0;
    }
    close(channel[0]);
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer must die in the middle of its writes";
    ASSERT_GE(acknowledged.size(), static_cast<size_t>(killAfter));
    ASSERT_LT(acknowledged.size(), static_cast<size_t>(writes));

    engine::LogCapture log;
    Prefs::Open(db());
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    for (int index : acknowledged) ASSERT_EQ(Prefs::GetInt("key" + std::to_string(index), -1), index * 7 + 1) << index;
}

TEST_F(PrefsSqlite, GarbageFileIsSetAsideAndAFreshStoreWorks) {
    std::mt19937 random(7);
    std::string garbage(8192, '\0');
    for (char& c : garbage) c = static_cast<char>(random());
    ASSERT_TRUE(engine::WriteFileAtomic(db(), garbage));
    // Its log goes with it: SQLite would drop a stale log found beside the fresh database.
    ASSERT_TRUE(engine::WriteFileAtomic(fs::path(db().string() + "-wal"), "old log"));
    ExpectSetAsideAndReplaced("file is not a database");
    auto oldLog = engine::ReadTextFile(SetAside().at(0).string() + "-wal");
    ASSERT_TRUE(oldLog) << oldLog.error();
    EXPECT_EQ(*oldLog, "old log");
}

TEST_F(PrefsSqlite, DamagedPagesAreSetAside) {
    Prefs::Open(db());
    for (int i = 0; i < 300; ++i) Prefs::SetString("key" + std::to_string(i), std::string(100, 'v'));
    Prefs::Close();
    {
        std::fstream file(db(), std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(2 * 4096);
        std::string damage(2 * 4096, '\xA5');
        file.write(damage.data(), static_cast<std::streamsize>(damage.size()));
    }
    ExpectSetAsideAndReplaced("cannot be used");
}

TEST_F(PrefsSqlite, ForeignLayoutIsSetAside) {
    Database(db()).Exec("CREATE TABLE prefs(a, b)");
    ExpectSetAsideAndReplaced("another layout");
}

TEST_F(PrefsSqlite, OtherDatabaseIsSetAside) {
    Database(db()).Exec("CREATE TABLE scores(name, points)");
    ExpectSetAsideAndReplaced("no prefs table");
}

// A row edited by hand into something the store cannot read is skipped with a warning and kept.
TEST_F(PrefsSqlite, UnreadableRowsAreSkippedAndKept) {
    {
        Database database(db());
        database.Exec("CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value NOT NULL)");
        database.Exec(
            "INSERT INTO prefs VALUES('word', 'int', 'seven'), ('huge', 'int', 99999999999), "
            "('odd', 'colour', 'red'), ('coins', 'int', 40)");
    }
    engine::LogCapture log;
    Prefs::Open(db());
    EXPECT_EQ(log.Count(LogLevel::Warning), 3u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "key \"word\""));
    EXPECT_EQ(Prefs::GetInt("word", -1), -1);
    EXPECT_FALSE(Prefs::HasKey("huge"));
    EXPECT_EQ(Prefs::GetInt("coins"), 40);
    Prefs::Close();
    EXPECT_EQ(Database(db()).Column("SELECT count(*) FROM prefs"), std::vector<std::string>{"4"});
}

TEST_F(PrefsSqlite, WithoutAnyStoreSettingsLiveInMemory) {
    engine::LogCapture log;
    Prefs::Open(folder() / "missing" / "prefs.db");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "missing/prefs.db"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "kept in memory"));
    Prefs::SetInt("coins", 3);
    EXPECT_EQ(Prefs::GetInt("coins"), 3);
    EXPECT_FALSE(fs::exists(folder() / "missing"));

    Prefs::Close();
    Prefs::SetInt("late", 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no store is open"));
    EXPECT_EQ(Prefs::GetInt("late"), 1);
}

// --- stores this run cannot write --------------------------------------------------------------

// Tests run as root, which file permissions do not stop; these run their checks in a child process
// that has become an unprivileged user, in a folder of that user's.
class PrefsUnwritable : public ::testing::Test {
protected:
    static constexpr uid_t kPlayer = 65534;

    PrefsUnwritable() {
        fs::permissions(root_.path(), fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
        fs::create_directory(folder());
        if (geteuid() == 0 && chown(folder().c_str(), kPlayer, kPlayer) != 0) ADD_FAILURE() << "chown failed";
    }
    const fs::path& folder() const { return folder_; }
    fs::path db() const { return folder_ / "prefs.db"; }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder())) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    void ClearFolder() const {
        for (const auto& entry : fs::directory_iterator(folder())) fs::remove(entry.path());
    }
    static void SetMode(const fs::path& path, mode_t mode) { ASSERT_EQ(chmod(path.c_str(), mode), 0) << path; }

    // Runs `checks` in the child, which prints its own failures. False when this process is root
    // but cannot become the unprivileged user.
    [[nodiscard]] bool AsPlayer(const std::function<void()>& checks) {
        constexpr int kCannotDrop = 77;
        std::fflush(nullptr);  // else the child would print what is still buffered here once more
        pid_t child = fork();
        if (child < 0) {
            ADD_FAILURE() << "fork failed";
            return true;
        }
        if (child == 0) {
            if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(kPlayer) != 0 || setuid(kPlayer) != 0))
                _exit(kCannotDrop);
            checks();
            Prefs::Close();
            std::fflush(nullptr);
            _exit(::testing::Test::HasFailure() ? 1 : 0);
        }
        int status = 0;
        EXPECT_EQ(waitpid(child, &status, 0), child);
        if (WIFEXITED(status) && WEXITSTATUS(status) == kCannotDrop) return false;
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the unprivileged checks failed (see above)";
        return true;
    }

private:
    testing_support::TempFolder root_;
    fs::path folder_ = root_.path() / "player";
};

#define AS_PLAYER(checks) \
    if (!AsPlayer(checks)) GTEST_SKIP() << "cannot switch to the unprivileged user " << kPlayer << " here"

// The store that the last run left: closed cleanly, or killed with its latest changes still in the
// log (with or without the log's index).
enum class LastRun { Closed, Killed, KilledIndexLost };

struct UnwritableCase {
    const char* name;
    bool folderReadOnly;  // else the file is
    LastRun lastRun;
    int coinsReadOnly;    // what the read-only run reads
};

// A store with coins 176 in the file and, unless the last run closed cleanly, 352 in its log.
void LeaveStore(const fs::path& db, LastRun lastRun) {
    Prefs::Open(db);
    Prefs::SetInt("coins", lastRun == LastRun::Closed ? 352 : 176);
    Prefs::SetString("name", "Ace");
    Prefs::Close();
    if (lastRun == LastRun::Closed) return;
    Database database(db);
    database.KeepLogOnClose();
    database.Exec("UPDATE prefs SET value = 352 WHERE key = 'coins'");
}

TEST_F(PrefsUnwritable, ReadOnlyStoreKeepsItsValuesAndWritesAgainOnceWritable) {
    const UnwritableCase cases[] = {
        {"read-only file", false, LastRun::Closed, 352},
        {"read-only folder", true, LastRun::Closed, 352},
        {"read-only file, killed run", false, LastRun::Killed, 352},
        {"read-only folder, killed run", true, LastRun::Killed, 352},
        // The log cannot be read without its index: the file's own values, and the log is kept.
        {"read-only folder, killed run, index lost", true, LastRun::KilledIndexLost, 176},
    };
    AS_PLAYER([&] {
        for (const UnwritableCase& c : cases) {
            SCOPED_TRACE(c.name);
            ClearFolder();
            LeaveStore(db(), c.lastRun);
            if (c.lastRun == LastRun::KilledIndexLost) fs::remove(db().string() + "-shm");
            const std::vector<std::string> files = Names();
            const std::vector<std::uint8_t> bytes = *engine::ReadFile(db());
            const fs::path locked = c.folderReadOnly ? folder() : db();
            SetMode(locked, c.folderReadOnly ? 0555 : 0444);
            {
                engine::LogCapture log;
                Prefs::Open(db());
                EXPECT_EQ(Prefs::GetInt("coins"), c.coinsReadOnly);
                EXPECT_EQ(Prefs::GetString("name"), "Ace");
                Prefs::SetInt("coins", 500);
                Prefs::DeleteKey("name");
                Prefs::Save();
                EXPECT_EQ(Prefs::GetInt("coins"), 500) << "changes hold for the run";
                EXPECT_FALSE(Prefs::HasKey("name"));
                Prefs::Close();
                EXPECT_EQ(log.Count(LogLevel::Error), 1u);
                EXPECT_TRUE(log.Contains(LogLevel::Error, "can be read but not written"));
                EXPECT_TRUE(log.Contains(LogLevel::Error, locked.string() + "\" is not writable"));
                EXPECT_TRUE(log.Contains(LogLevel::Error, "changes hold for this run only"));
                EXPECT_EQ(log.Count(LogLevel::Warning), c.lastRun == LastRun::KilledIndexLost ? 1u : 0u);
                EXPECT_EQ(Names(), files) << "nothing is created, removed or set aside";
                EXPECT_EQ(*engine::ReadFile(db()), bytes);
            }
            SetMode(locked, c.folderReadOnly ? 0755 : 0644);
            {
                engine::LogCapture log;
                Prefs::Open(db());
                EXPECT_EQ(Prefs::GetInt("coins"), 352) << "the next run reads the file and its log";
                EXPECT_EQ(Prefs::GetString("name"), "Ace");
                Prefs::SetInt("coins", 600);
                Prefs::Close();
                Prefs::Open(db());
                EXPECT_EQ(Prefs::GetInt("coins"), 600) << "and writes again";
                Prefs::Close();
                EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Warning), 0u);
                EXPECT_EQ(Names(), std::vector<std::string>{"prefs.db"});
            }
        }
    });
}

// A log and index that SQLite once created with a read-only database's permissions do not keep
// the store read-only once the database is writable again.
TEST_F(PrefsUnwritable, ReadOnlyLogLeftoversAreMadeWritableWithTheirDatabase) {
    AS_PLAYER([&] {
        LeaveStore(db(), LastRun::Killed);
        for (const char* suffix : {"-wal", "-shm"}) SetMode(db().string() + suffix, 0444);
        engine::LogCapture log;
        Prefs::Open(db());
        EXPECT_EQ(Prefs::GetInt("coins"), 352);
        Prefs::SetInt("coins", 600);
        Prefs::Close();
        Prefs::Open(db());
        EXPECT_EQ(Prefs::GetInt("coins"), 600);
        EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Warning), 0u);
    });
}

// Only a file that is not a store is set aside; one that cannot be read or moved stays as it is.
TEST_F(PrefsUnwritable, OnlyUnusableFilesAreSetAside) {
    AS_PLAYER([&] {
        auto corrupt = [&] { ASSERT_TRUE(engine::WriteFileAtomic(db(), std::string(4096, 'x'))); };
        {
            SCOPED_TRACE("corrupt read-only file");
            corrupt();
            SetMode(db(), 0444);
            engine::LogCapture log;
            Prefs::Open(db());
            EXPECT_TRUE(log.Contains(LogLevel::Error, "moved to"));
            Prefs::SetInt("coins", 7);
            Prefs::Close();
            Prefs::Open(db());
            EXPECT_EQ(Prefs::GetInt("coins"), 7) << "a fresh store took its place";
            Prefs::Close();
            EXPECT_EQ(Names().size(), 2u);
        }
        ClearFolder();
        {
            SCOPED_TRACE("corrupt file in a read-only folder");
            corrupt();
            SetMode(folder(), 0555);
            engine::LogCapture log;
            Prefs::Open(db());
            EXPECT_TRUE(log.Contains(LogLevel::Error, "could not be moved aside"));
            EXPECT_TRUE(log.Contains(LogLevel::Error, "kept in memory"));
            EXPECT_EQ(Names(), std::vector<std::string>{"prefs.db"});
            SetMode(folder(), 0755);
        }
        fs::remove(db());
        {
            SCOPED_TRACE("unreadable store");
            Prefs::Open(db());
            Prefs::SetInt("coins", 352);
            Prefs::Close();
            SetMode(db(), 0);
            engine::LogCapture log;
            Prefs::Open(db());
            EXPECT_TRUE(log.Contains(LogLevel::Error, "kept in memory"));
            EXPECT_EQ(Names(), std::vector<std::string>{"prefs.db"});
            Prefs::Close();
            SetMode(db(), 0644);
            Prefs::Open(db());
            EXPECT_EQ(Prefs::GetInt("coins"), 352);
        }
    });
}

}  // namespace

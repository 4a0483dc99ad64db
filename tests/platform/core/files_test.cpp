#include "platform/core/files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/test_world.h"

namespace fs = std::filesystem;

namespace {

class Files : public ::testing::Test {
protected:
    const fs::path& folder() const { return folder_.path(); }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder())) names.push_back(entry.path().filename().string());
        return names;
    }

private:
    testing_support::TempFolder folder_;
};

TEST_F(Files, AtomicWriteCreatesAndReplacesLeavingNoTemporaryFile) {
    const fs::path path = folder() / "save.gd";
    const std::string first("first\0bytes", 11);
    ASSERT_TRUE(engine::WriteFileAtomic(path, first));
    EXPECT_EQ(*engine::ReadTextFile(path), first);

    const std::vector<std::uint8_t> second{0, 1, 2, 255};
    auto status = engine::WriteFileAtomic(path, second);
    ASSERT_TRUE(status) << status.error;
    EXPECT_EQ(*engine::ReadFile(path), second);
    EXPECT_EQ(Names(), std::vector<std::string>{"save.gd"});
}

// The write fails half-way (the file-size limit cuts it off), as a full disk would.
TEST_F(Files, FailedWriteLeavesTheOldFileWhole) {
    const fs::path path = folder() / "save.gd";
    ASSERT_TRUE(engine::WriteFileAtomic(path, "old content"));

    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        auto status = engine::WriteFileAtomic(path, std::string(64 * 1024, 'n'));
        _exit(status ? 1 : status.error.find(path.string()) != std::string::npos ? 0 : 2);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the write was reported as done; 2: its error does not name the file";
    EXPECT_EQ(*engine::ReadTextFile(path), "old content");
    EXPECT_EQ(Names(), std::vector<std::string>{"save.gd"});
}

// A writer killed between creating its temporary file and renaming it leaves the file behind.
TEST_F(Files, TemporaryFilesOfDeadWritersGoOnTheNextWriteOrRead) {
    pid_t dead = fork();
    ASSERT_GE(dead, 0);
    if (dead == 0) _exit(0);
    ASSERT_EQ(waitpid(dead, nullptr, 0), dead);
    const std::string deadPid = std::to_string(dead);
    const std::string livePid = std::to_string(getpid());

    const std::vector<std::string> stale{".save.gd.tmp-" + deadPid + "-0", ".save.gd.tmp-" + deadPid + "-17"};
    const std::vector<std::string> kept{
        "save.gd",
        ".save.gd.tmp-" + livePid + "-3",   // this process may be writing it now
        ".other.gd.tmp-" + deadPid + "-0",  // another file's
        ".save.gd.tmp-" + deadPid + "-0.bak",
        ".save.gd.tmp-" + deadPid,
        "save.gd.tmp-" + deadPid + "-0",
        ".save.gd.tmp--" + deadPid + "-0",
        ".save.gd.tmp-0-0",
        ".save.gd.tmp-x" + deadPid + "-0",
        ".save.gd.tmp-" + deadPid + "-1x",
    };
    const std::string deadFolder = ".save.gd.tmp-" + deadPid + "-2";  // not a file

    for (bool write : {true, false}) {
        SCOPED_TRACE(write ? "write" : "read");
        for (const auto& name : kept) ASSERT_TRUE(engine::WriteFileAtomic(folder() / name, "x"));
        for (const auto& name : stale) ASSERT_TRUE(engine::WriteFileAtomic(folder() / name, "half a save"));
        fs::create_directory(folder() / deadFolder);

        if (write)
            ASSERT_TRUE(engine::WriteFileAtomic(folder() / "save.gd", "x"));
        else
            ASSERT_TRUE(engine::ReadFile(folder() / "save.gd"));

        std::vector<std::string> expected = kept;
        expected.push_back(deadFolder);
        std::vector<std::string> names = Names();
        std::sort(expected.begin(), expected.end());
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, expected);
        fs::remove(folder() / deadFolder);
    }
}

TEST_F(Files, WriteErrorsAreReturned) {
    auto missingFolder = engine::WriteFileAtomic(folder() / "missing" / "save.gd", "x");
    EXPECT_FALSE(missingFolder);
    EXPECT_NE(missingFolder.error.find("missing/save.gd"), std::string::npos) << missingFolder.error;

    fs::create_directory(folder() / "taken");
    fs::path inside = folder() / "taken" / "keep.txt";
    ASSERT_TRUE(engine::WriteFileAtomic(inside, "kept"));
    EXPECT_FALSE(engine::WriteFileAtomic(folder() / "taken", "x"));
    EXPECT_EQ(*engine::ReadTextFile(inside), "kept");
    EXPECT_EQ(Names(), std::vector<std::string>{"taken"});
}

TEST_F(Files, ReadsReportMissingFilesAndTextDropsTheByteOrderMark) {
    auto missing = engine::ReadFile(folder() / "none.json");
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.error().find("none.json"), std::string::npos) << missing.error();
    EXPECT_FALSE(engine::ReadTextFile(folder()));

    const fs::path path = folder() / "table.json";
    ASSERT_TRUE(engine::WriteFileAtomic(path, "\xEF\xBB\xBF{}"));
    EXPECT_EQ(*engine::ReadTextFile(path), "{}");
    EXPECT_EQ(engine::ReadFile(path)->size(), 5u);
}

TEST(FilesSafePath, AcceptsPlainNamesOnly) {
    const fs::path folder = "/data/cars";
    for (const char* name : {"car_01", "Sport Car", "a..b", ".hidden", "名前.bin", "x(Clone)"}) {
        auto path = engine::SafeChildPath(folder, name);
        ASSERT_TRUE(path) << name << ": " << path.error();
        EXPECT_EQ(*path, folder / name);
    }
    for (std::string name :
         {std::string(""), std::string("."), std::string(".."), std::string("a/b"), std::string("/etc/passwd"),
          std::string("../x"), std::string("..\\x"), std::string("a\\b"), std::string("a\0b", 3),
          std::string("tab\there"), std::string("line\n"), std::string("\x7F")}) {
        auto path = engine::SafeChildPath(folder, name);
        EXPECT_FALSE(path) << '"' << name << '"';
        EXPECT_NE(path.error().find("/data/cars"), std::string::npos) << path.error();
    }
}

TEST(FilesSafePath, PrefixedPathJoinsWithoutSeparator) {
    auto path = engine::SafePrefixedPath("/data/car_", "Red");
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, fs::path("/data/car_Red"));
    EXPECT_FALSE(engine::SafePrefixedPath("/data/car_", "../../etc/passwd"));
    EXPECT_FALSE(engine::SafePrefixedPath("/data/car_", ""));
}

}  // namespace

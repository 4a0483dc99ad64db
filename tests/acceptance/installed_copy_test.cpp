// The game installed with `cmake --install` into a prefix of its own and started from another
// folder: it finds the content installed beside it; a --content-dir that holds no content is refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/application.h"
#include "tests/acceptance/game_process.h"
#include "tests/support/test_world.h"

using acceptance::RunProgram;

namespace {

namespace fs = std::filesystem;

// GoogleTest builds a new fixture for each test, so each one installs into a fresh prefix_ and
// sees no files left by another. Run then starts that copy with data_ as its data folder and
// elsewhere_ as its working folder.
class InstalledCopy : public ::testing::Test {
protected:
    void SetUp() override {
        // `cmake --install` copies what the build tree already holds and builds nothing, so the
        // game must be built before these tests run.
        const auto install = RunProgram(CMAKE_PROGRAM, {"--install", BUILD_TREE, "--prefix", prefix_.path().string()});
        // A fatal failure in SetUp keeps the test body from running, so a failed install is
        // reported once with its own output.
        ASSERT_EQ(install.exit_code, 0) << install.out << install.err;
    }

    fs::path Binary() const { return prefix_.path() / "bin" / "game"; }
    fs::path Content() const { return prefix_.path() / "share" / engine::Application::identifier() / "content"; }
    // Runs the installed game from a folder that is neither the prefix nor the source tree.
    acceptance::GameRun Run(std::vector<std::string> args) const {
        args.insert(args.end(), {"--data-dir", data_.path().string()});
        return RunProgram(Binary(), args, elsewhere_.path());
    }

private:
    testing_support::TempFolder prefix_, data_, elsewhere_;
};

TEST_F(InstalledCopy, PlaysTheDemoSessionWithTheContentInstalledBesideIt) {
    const auto run = Run({"--script", (Content() / "scripts" / "demo.json").string()});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    // The demo would play just as well with content from another place, so the logged path is what
    // proves the installed folder was used.
    EXPECT_NE(run.out.find("content from " + Content().string()), std::string::npos) << run.out;
    for (const char* seen : {"scene Home loaded", "scene Dock loaded", "] stunt ", "stored money"})
        EXPECT_NE(run.out.find(seen), std::string::npos) << seen << "\n" << run.out;
}

TEST_F(InstalledCopy, AGivenContentDirIsUsedInPlaceOfTheInstalledOne) {
    testing_support::TempFolder copy;
    // Copying onto an existing folder puts the contents straight into it, so copy.path() itself
    // becomes the content folder; `recursive` brings the subfolders along.
    fs::copy(Content(), copy.path(), fs::copy_options::recursive);
    const auto run = Run({"--content-dir", copy.path().string(), "--seconds", "1"});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_NE(run.out.find("content from " + copy.path().string()), std::string::npos) << run.out;
}

TEST_F(InstalledCopy, AContentDirWithoutContentIsRefusedWithExitTwo) {
    testing_support::TempFolder empty;
    struct Case {
        fs::path folder;
        std::string reason;
    };
    // Each case fails a different check: a path that does not exist, a path that exists but is a
    // file, and a real folder that lacks data/.
    for (const Case& c : std::vector<Case>{{empty.path() / "missing", "no such folder"},
                                           {Content() / "data" / "device.json", "not a folder"},
                                           {empty.path(), "not a content folder (it has no data/ folder)"}}) {
        const auto run = Run({"--content-dir", c.folder.string(), "--seconds", "1"});
        EXPECT_EQ(run.exit_code, 2) << c.folder;
        EXPECT_NE(run.err.find("game: --content-dir " + c.folder.string() + ": " + c.reason), std::string::npos) << run.err;
        EXPECT_EQ(run.out.find("starting"), std::string::npos) << run.out;  // refused before anything ran
    }
}

}  // namespace

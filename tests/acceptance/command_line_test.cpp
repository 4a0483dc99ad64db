#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

#include "tests/acceptance/game_process.h"
#include "tests/support/test_world.h"

using acceptance::RunGame;

namespace {

TEST(GameCommandLine, RunsTheLoadingSceneForTheGivenSecondsAndExitsZero) {
    testing_support::TempFolder data;
    auto run = RunGame({"--data-dir", data.path().string(), "--seconds", "5"});
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_NE(run.out.find("scene Loading loaded"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("quit after 300 frames"), std::string::npos) << run.out;
    EXPECT_TRUE(std::filesystem::exists(data.path() / "prefs.db"));
}

TEST(GameCommandLine, BadArgumentsSayWhatIsWrongAndExitTwo) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    for (const Case& c : std::vector<Case>{{{"--bogus"}, "unknown argument '--bogus'"},
                                           {{"--seconds"}, "--seconds needs a value"},
                                           {{"--seconds", "soon"}, "not 'soon'"},
                                           {{"--seconds", "-1"}, "not '-1'"},
                                           {{"--seconds", "NaN"}, "not 'NaN'"},
                                           {{"--data-dir", ""}, "--data-dir needs a folder"},
                                           {{"--content-dir"}, "--content-dir needs a value"},
                                           {{"--script"}, "--script needs a value"},
                                           {{"--device", ""}, "--device needs a file"}}) {
        auto run = RunGame(c.args);
        EXPECT_EQ(run.exit_code, 2) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
}

TEST(GameCommandLine, HelpPrintsUsage) {
    auto run = RunGame({"--help"});
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_NE(run.out.find("--data-dir"), std::string::npos);
}

TEST(GameCommandLine, TerminationSignalQuitsInOrder) {
    testing_support::TempFolder data;
    auto run = acceptance::RunGameAndSignal({"--data-dir", data.path().string(), "--realtime"}, "scene Loading loaded",
                                            SIGTERM);
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_NE(run.out.find("quit after"), std::string::npos) << run.out;
}

}  // namespace

// The level records are checked at start-up against the level scenes and their rules.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/acceptance/edited_content.h"
#include "tests/acceptance/game_process.h"
#include "tests/support/test_world.h"

namespace {

// Each case changes one text in a content copy of its own, so the expected message can only come
// from that edit.
TEST(LevelRecordsAtStartUp, ARecordNamingAnAbsentSceneOrBreakingARuleStopsStartUpWithFileEntryAndRule) {
    struct Case {
        std::string from, to, message;
    };
    // Indexes in the messages count from 0, so jumpChallengeDatas[1] is the second record. A time
    // of 0 tests the edge of the "above 0" rule.
    const Case cases[] = {
        {"\"Jump_Level_2\"", "\"Jump_Level_9\"",
         "vehicle_catalogue.json: jumpChallengeDatas[1].sceneName: \"Jump_Level_9\" is not a jump level scene"},
        {"\"Highway_Level_1\"", "\"MegaRamp_Level_1\"",
         "vehicle_catalogue.json: highwayModeChallengeDatas[0].sceneName: \"MegaRamp_Level_1\" is not a highway "
         "level scene"},
        {"\"time\": 75", "\"time\": 0", "vehicle_catalogue.json: highwayModeChallengeDatas[1].time: must be above 0"},
    };
    for (const Case& c : cases) {
        testing_support::TempFolder folder;
        // The last match: the highway records come last in the table.
        const std::filesystem::path content =
            acceptance::EditedContent(folder.path(), "vehicle_catalogue.json", c.from, c.to);

        // The run's data folder lies in the case's own temporary folder, so no case starts from
        // data another one saved.
        auto run = acceptance::RunGame({"--content-dir", content.string(), "--seconds", "1", "--data-dir",
                                        (folder.path() / "data").string()});
        EXPECT_EQ(run.exit_code, 1) << c.to;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        // Without "starting" in the output, the check is known to have stopped the game before the
        // session began.
        EXPECT_EQ(run.out.find("starting"), std::string::npos);
    }
}

}  // namespace

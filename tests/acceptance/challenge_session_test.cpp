// The challenges session (content/scripts/challenges.json): from free roam into a jump challenge's
// zone and through the level to its reward, a hunting invitation accepted and the hunt lost on its
// clock, the climb behind the spawn point (backed up, so no jump sets the car off its line) to its
// landing's checkpoint, a fall, the restart there, and home. The session log shows each step, in
// order; the stored money is what the session log says was paid.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/prefs.h"
#include "tests/acceptance/game_process.h"
#include "tests/support/test_world.h"

namespace {

const std::filesystem::path kSource = STUNT_SOURCE_DIR;

// The session log without its time stamps, one entry a line.
std::vector<std::string> Lines(const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        const size_t stamp = line.find("] ");
        if (line.rfind("[ ", 0) == 0 && stamp != std::string::npos) lines.push_back(line.substr(stamp + 2));
    }
    return lines;
}

// The index of the first line from `from` on that starts with `prefix`, or the line count.
size_t Find(const std::vector<std::string>& lines, const std::string& prefix, size_t from = 0) {
    for (size_t i = from; i < lines.size(); ++i)
        if (lines[i].rfind(prefix, 0) == 0) return i;
    return lines.size();
}

int Count(const std::vector<std::string>& lines, const std::string& prefix) {
    int n = 0;
    for (const std::string& line : lines) n += line.rfind(prefix, 0) == 0;
    return n;
}

// The money in a line ending "... money (TOTAL)".
int TotalOf(const std::string& line) {
    const size_t open = line.rfind('(');
    return std::stoi(line.substr(open + 1));
}

// The amount in a line "... +AMOUNT money (TOTAL)".
int AmountOf(const std::string& line) {
    const size_t plus = line.rfind('+');
    return std::stoi(line.substr(plus + 1));
}

TEST(ChallengeSession, PlaysAJumpLevelToItsRewardAHuntAndAClimbWithARestartAtItsCheckpointThenGoesHome) {
    testing_support::TempFolder data;
    auto run = acceptance::RunGame(
        {"--script", (kSource / "content/scripts/challenges.json").string(), "--data-dir", data.path().string()});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    EXPECT_EQ(Find(lines, "script step"), lines.size()) << "every touch found its element\n" << run.out;

    // The story, in order.
    const char* const story[] = {
        "scene Dock loaded",
        "challenge zones: JumpChalenge at (0, 420)",
        "slow motion x0.25",
        "challenge zone offers JUMP CHALLENGE - LEVEL 1",
        "time at full speed",
        "scene Jump_Level_1 loaded",
        "level finished",
        "reward line LEVEL PASSED +",
        "reward line JUMP ",
        "reward line PASS 5/5 +500",
        "reward paid +",
        "scene Dock loaded",
        "challenge invitation: HUNTING CHALLENEGE, Level 1/3",
        "invitation countdown: AD WILL BE SHOWN IN 9S",
        "challenge invitation closed",
        "hunting time 0:59",
        "hunting time 0:00",
        "level failed",
        "checkpoint reached",
        "climb time 4:59",
        "checkpoint reached",
        "fell off the climb: restart at the checkpoint offered",
        "car put back at ",
        "scene Home loaded",
        "home screen",
    };
    size_t at = 0;
    for (const char* step : story) {
        at = Find(lines, step, at);
        ASSERT_LT(at, lines.size()) << "\"" << step << "\" in its place\n" << run.out;
        ++at;
    }

    // Each reward line once, and the panel pays what its lines showed, once.
    EXPECT_EQ(Count(lines, "reward line LEVEL PASSED"), 1) << run.out;
    EXPECT_EQ(Count(lines, "reward line PASS 5/5"), 1) << run.out;
    EXPECT_EQ(Count(lines, "reward paid +"), 1) << run.out;
    int shown = 0;
    for (const std::string& line : lines)
        if (line.rfind("reward line ", 0) == 0) shown += AmountOf(line);
    EXPECT_EQ(AmountOf(lines[Find(lines, "reward paid +")]), shown) << run.out;

    // The slow motion is released each time, and the clocks count down, not per frame.
    EXPECT_EQ(Count(lines, "slow motion x"), Count(lines, "time at full speed")) << run.out;
    EXPECT_EQ(Count(lines, "hunting time "), 10) << run.out;

    // The respawn puts the car back on the landing's checkpoint, above the ground it fell to, on the
    // climb that rises behind the spawn point.
    const std::string back = lines[Find(lines, "car put back at ")];
    std::istringstream where(back.substr(back.find('(') + 1));
    float x = 0, y = 0, z = 0;
    char comma = 0;
    where >> x >> comma >> y >> comma >> z;
    EXPECT_GT(y, 1) << back;
    EXPECT_NEAR(x, 0, 1) << back;
    EXPECT_LT(z, -140) << back;

    // Money: every payment the log shows is in the total it shows last, and that is what is stored.
    int lastTotal = 0;
    for (const std::string& line : lines)
        if (line.find(" money (") != std::string::npos) lastTotal = TotalOf(line);
    EXPECT_NE(run.out.find("stored money " + std::to_string(lastTotal) + ","), std::string::npos) << run.out;
    engine::Prefs::Open(data.path() / "prefs.db");
    EXPECT_EQ(engine::Prefs::GetInt("Money"), lastTotal);
    EXPECT_EQ(engine::Prefs::GetInt("CurrentLevelJump"), 1) << "the jump level counted once";
    EXPECT_EQ(engine::Prefs::GetInt("CurrentLevelHunting"), 0) << "the lost hunt advanced nothing";
    engine::Prefs::Close();
}

}  // namespace

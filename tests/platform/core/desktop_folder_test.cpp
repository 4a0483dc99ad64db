#include "platform/core/desktop_folder.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/scoped_env.h"
#include "tests/support/test_world.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;
using testing_support::ScopedEnv;

class DesktopFolderTest : public testing_support::TestWorld {
protected:
    DesktopFolderTest()
        : home_env_("HOME", home_.path().string()), config_env_("XDG_CONFIG_HOME", (home_.path() / "config").string()) {
        ::unsetenv("XDG_DESKTOP_DIR");
        fs::create_directories(home_.path() / "config");
    }
    ~DesktopFolderTest() override { ::unsetenv("XDG_DESKTOP_DIR"); }

    fs::path Home() const { return home_.path(); }
    void UserDirs(const std::string& line) const { std::ofstream(home_.path() / "config" / "user-dirs.dirs") << line; }

private:
    testing_support::TempFolder home_;
    ScopedEnv home_env_;
    ScopedEnv config_env_;
};

TEST_F(DesktopFolderTest, FollowsTheXdgUserDirectoriesWhenTheFolderExists) {
    fs::create_directories(Home() / "Desktop");
    fs::create_directories(Home() / "Bureau");
    fs::create_directories(Home() / "direct");
    EXPECT_EQ(DesktopFolder(), Home() / "Desktop");  // the default
    UserDirs("# written by xdg-user-dirs-update\nXDG_DOCUMENTS_DIR=\"$HOME/Documents\"\nXDG_DESKTOP_DIR=\"$HOME/Bureau\"\n");
    EXPECT_EQ(DesktopFolder(), Home() / "Bureau");
    ScopedEnv direct("XDG_DESKTOP_DIR", (Home() / "direct").string());
    EXPECT_EQ(DesktopFolder(), Home() / "direct");
}

TEST_F(DesktopFolderTest, AMissingDesktopGivesTheDataFolder) {
    EXPECT_EQ(DesktopFolder(), fs::path(dataDir()));
    UserDirs("XDG_DESKTOP_DIR=\"$HOME/Nowhere\"\n");
    EXPECT_EQ(DesktopFolder(), fs::path(dataDir()));
}

}  // namespace
}  // namespace engine::test

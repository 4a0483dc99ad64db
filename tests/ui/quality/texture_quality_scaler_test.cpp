// Texture resolution under adaptive performance: each level skips one more mip level, within 0 to 4,
// and switching the scaler off puts the limit it found back.
#include "ui/quality/texture_quality_scaler.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/quality_settings.h"
#include "tests/ui/support/ui_state.h"

namespace {

using engine::AdaptivePerformance;
using engine::QualitySettings;
using QuavGame::Ultilities::TextureQualityScaler;

class TextureQualityScalerTest : public testing_support::TestWorld {};

TEST_F(TextureQualityScalerTest, LevelsMapToMipmapLimitsFromZeroToFour) {
    auto* scaler = engine::GameObject::Create("Scaler")->AddComponent<TextureQualityScaler>();
    EXPECT_EQ(scaler->maxLevel, 4);
    struct Case {
        int level, limit;
    };
    // The levels go up and down, so the limit has to follow both ways. Level 9 is above maxLevel
    // and is held at 4.
    for (const Case& c : {Case{2, 2}, Case{1, 1}, Case{4, 4}, Case{9, 4}, Case{3, 3}, Case{0, 0}}) {
        // The limit is read straight after the level is set, with no frame in between, so the
        // scaler must react within this call.
        AdaptivePerformance::SetLevel(c.level);
        EXPECT_EQ(QualitySettings::globalTextureMipmapLimit(), c.limit) << "level " << c.level;
    }
}

TEST_F(TextureQualityScalerTest, SwitchingOffRestoresTheLimitFoundAtSwitchingOn) {
    // Set before the scaler exists, because it remembers the limit it finds when it is switched
    // on.
    QualitySettings::SetGlobalTextureMipmapLimit(1);
    auto* scaler = engine::GameObject::Create("Scaler")->AddComponent<TextureQualityScaler>();
    AdaptivePerformance::SetLevel(3);
    // The level replaces the limit it found: the result is 3, not 1 + 3 = 4.
    EXPECT_EQ(QualitySettings::globalTextureMipmapLimit(), 3);
    scaler->SetEnabled(false);
    EXPECT_EQ(QualitySettings::globalTextureMipmapLimit(), 1);
    AdaptivePerformance::SetLevel(4);  // a switched-off scaler does not follow
    EXPECT_EQ(QualitySettings::globalTextureMipmapLimit(), 1);
}

// Destroying the object must also end its link to the shared performance level, which lives on
// after it.
TEST_F(TextureQualityScalerTest, ADestroyedScalerNoLongerFollowsTheLevel) {
    auto* scaler = engine::GameObject::Create("Scaler")->AddComponent<TextureQualityScaler>();
    AdaptivePerformance::SetLevel(2);
    engine::Destroy(&scaler->gameObject());
    Frames(1);
    // Puts a known limit in place, whatever the destroy left behind; a scaler still listening
    // would turn it into 4 on the next line.
    QualitySettings::SetGlobalTextureMipmapLimit(0);
    AdaptivePerformance::SetLevel(4);
    EXPECT_EQ(QualitySettings::globalTextureMipmapLimit(), 0);
}

}  // namespace

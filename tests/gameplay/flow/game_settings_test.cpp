// The sound settings panel's sliders: the stored levels shown from 0 to 1, and a moved slider stored.
#include <gtest/gtest.h>

#include "foundation/settings/game_datas.h"
#include "gameplay/flow/game_settings.h"
#include "platform/ui/slider.h"
#include "tests/gameplay/support/gameplay_world.h"

namespace gameplay_test {
namespace {

using GameSettingsTest = GameplayTest;

// Runs both directions of the conversion between a stored level and a slider position, for music
// and effects alike.
TEST_F(GameSettingsTest, TheSlidersShowTheStoredLevelsAndAMovedSliderStoresItsLevel) {
    engine::GameObject* panel = engine::GameObject::Create("Settings");
    auto* settings = panel->AddComponent<Q::GameSettings>();
    settings->musicSlider = engine::GameObject::Create("Music", &panel->transform())->AddComponent<engine::Slider>();
    settings->effectSlider = engine::GameObject::Create("Effect", &panel->transform())->AddComponent<engine::Slider>();
    struct Case {
        float stored, shown;
    };
    // The stored range -45 to 0 maps onto 0 to 1 as (stored + 45) / 45, so -22.5 gives 0.5. Values
    // outside it are clamped: -60 shows 0 and 6 shows 1.
    for (Case c : {Case{-45, 0}, Case{0, 1}, Case{-60, 0}, Case{-22.5f, 0.5f}, Case{6, 1}}) {
        Q::GameDatas::SetMusicValue(c.stored);
        Q::GameDatas::SetSoundValue(c.stored);
        // The panel reads the settings when it is enabled, so it is switched off and on to pick up
        // each new pair.
        panel->SetActive(false);
        panel->SetActive(true);
        EXPECT_FLOAT_EQ(settings->musicSlider->value(), c.shown) << c.stored;
        EXPECT_FLOAT_EQ(settings->effectSlider->value(), c.shown) << c.stored;
    }
    // Moves the slider without raising its change event, so the explicit call below is what stores
    // the level: 0.2 * 45 - 45 = -36.
    settings->musicSlider->SetValueWithoutNotify(0.2f);
    settings->SetMusicValue();
    EXPECT_FLOAT_EQ(Q::GameDatas::MusicValue(), -36);
    settings->effectSlider->SetValueWithoutNotify(1);
    settings->SetEffectValue();
    EXPECT_FLOAT_EQ(Q::GameDatas::SoundValue(), 0);
}

}  // namespace
}  // namespace gameplay_test

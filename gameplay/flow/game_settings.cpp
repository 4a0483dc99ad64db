/*
 * Fills the two sound sliders from the stored levels when the panel is enabled, and hands a
 * slider's new value to the sound service.
 */
#include "gameplay/flow/game_settings.h"

#include <algorithm>

#include "foundation/settings/game_datas.h"
#include "foundation/sound/sound_manager.h"
#include "platform/ui/slider.h"

namespace QuavGame::Ultilities {

namespace {

constexpr float kSilent = 45;  // dB below full level that the slider's 0 stands for

// A level of -22.5 gives 22.5 / 45 = 0.5; levels outside -45 to 0 are clamped to the slider's
// ends.
float SliderOf(float level) { return std::clamp((level + kSilent) / kSilent, 0.0f, 1.0f); }

}  // namespace

void GameSettings::OnEnable() {
    // Set without notifying, so showing the stored level does not write it back through
    // SetMusicValue().
    if (engine::Slider* music = musicSlider.get()) music->SetValueWithoutNotify(SliderOf(GameDatas::MusicValue()));
    if (engine::Slider* effect = effectSlider.get()) effect->SetValueWithoutNotify(SliderOf(GameDatas::SoundValue()));
}

void GameSettings::SetMusicValue() {
    if (engine::Slider* music = musicSlider.get()) SoundManager::Instance()->SetMusicValue(music->value());
}

void GameSettings::SetEffectValue() {
    if (engine::Slider* effect = effectSlider.get()) SoundManager::Instance()->SetSoundValue(effect->value());
}

}  // namespace QuavGame::Ultilities

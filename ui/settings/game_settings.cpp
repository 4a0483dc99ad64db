#include "ui/settings/game_settings.h"

#include <algorithm>

#include "foundation/settings/game_datas.h"
#include "foundation/sound/sound_manager.h"

namespace QuavGame::Ultilities {

float GameSettings::SliderValueOf(float decibels) { return std::clamp((decibels + 45) / 45, 0.0f, 1.0f); }

void GameSettings::OnEnable() {
    // Showing the stored level must not store it again: a level below the slider's range would be
    // raised to -45 dB just by opening the panel.
    if (engine::Slider* music = musicSlider.get()) music->SetValueWithoutNotify(SliderValueOf(GameDatas::MusicValue()));
    if (engine::Slider* effect = effectSlider.get())
        effect->SetValueWithoutNotify(SliderValueOf(GameDatas::SoundValue()));
}

void GameSettings::SetMusicValue() {
    if (engine::Slider* music = musicSlider.get()) SoundManager::Instance()->SetMusicValue(music->value());
}

void GameSettings::SetEffectValue() {
    if (engine::Slider* effect = effectSlider.get()) SoundManager::Instance()->SetSoundValue(effect->value());
}

}  // namespace QuavGame::Ultilities

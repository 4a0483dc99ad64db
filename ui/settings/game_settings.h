#pragma once
// The sound part of the settings panel: a music and an effects slider from 0 to 1. Opening the panel
// shows the stored levels on the sliders; moving a slider sets and stores its channel's level.
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/ui/slider.h"

namespace QuavGame::Ultilities {

class GameSettings : public engine::Behaviour {
public:
    engine::Ref<engine::Slider> musicSlider;
    engine::Ref<engine::Slider> effectSlider;

    // The slider position of a stored level in decibels: -45 dB or less is 0, 0 dB or more is 1.
    static float SliderValueOf(float decibels);

    // Bound to the sliders' change events: the slider's value becomes its channel's level.
    void SetMusicValue();
    void SetEffectValue();

    void OnEnable() override;
};

}  // namespace QuavGame::Ultilities

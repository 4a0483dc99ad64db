#pragma once
// The sound settings panel: two sliders from 0 to 1 for the music and the effects. A stored level of
// -45 dB or below shows as 0 and 0 dB or above as 1; moving a slider sets the level through the sound
// service.
#include "platform/core/behaviour.h"
#include "platform/core/object.h"

namespace engine {
class Slider;
}

namespace QuavGame::Ultilities {

class GameSettings : public engine::Behaviour {
public:
    engine::Ref<engine::Slider> musicSlider;
    engine::Ref<engine::Slider> effectSlider;

    // Bound to the sliders' change events.
    void SetMusicValue();
    void SetEffectValue();

protected:
    void OnEnable() override;
};

}  // namespace QuavGame::Ultilities

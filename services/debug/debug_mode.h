#pragma once
// The hidden debug switch and its small developer overlay. The switch is stored across runs under
// "DebugModeIsOn"; taps on the version label count towards it (a fixed number switches it on, the
// next tap off). Every write of the switch raises OnChanged, and so does the overlay's first frame,
// so listeners made earlier learn the stored state. While it is on, the analytics front sends no
// events, the remote fetch ignores its cache and the ads core logs verbosely.
//
// The overlay: a slow-motion toggle (time scale slowMotion while on, 1 while off), a show/hide
// toggle for the overlay's buttons and a button that adds 99 nitro to the player record.
#include <string_view>

#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/object.h"

namespace engine {
class Button;
class Toggle;
}  // namespace engine

namespace Base {

class DebugMode : public engine::Behaviour {
public:
    static constexpr std::string_view kStoredKey = "DebugModeIsOn";
    // Taps on the version label that switch debug mode on.
    static constexpr int kTapsToSwitchOn = 7;

    inline static engine::Ref<DebugMode> instance;
    // -1 until the stored switch is first read; then 1 for on, 0 for off.
    inline static int isOn = -1;
    inline static engine::Event<bool> OnChanged;

    int count = 0;
    engine::Ref<engine::Toggle> slowMotionToggle;
    engine::Ref<engine::Toggle> showHideToggle;
    engine::Ref<engine::Toggle> autoPlayToggle;
    engine::Ref<engine::Button> Nitro99;
    float slowMotion = 0.5f;

    // Taps counted in this run; 0 without an instance.
    static int Count();
    // Ignored without an instance. Reaching the tap count switches debug mode on; a count above it
    // starts over at 0 with debug mode off.
    static void SetCount(int value);

    static bool IsOn();
    // Stores the switch at once, logs it and raises OnChanged (also when it does not change).
    static void SetIsOn(bool on);

    // On the overlay's first child: its image at alpha 0.1 (active) or 0, and every child but the
    // named one shown or hidden.
    void ShowHideButtons(std::string_view buttonName, bool active);

    void Awake() override;
    void Start() override;
};

}  // namespace Base

/*
 * Keeps the debug switch in step between memory, the preference store and its listeners. SetCount
 * turns taps into calls of SetIsOn, which updates the cached isOn, saves it and raises OnChanged;
 * IsOn reads the store on first use and the cache afterwards. The switch is static and works
 * without an overlay, while the tap count lives on the instance registered in Awake.
 */
#include "services/debug/debug_mode.h"

#include <string>

#include "foundation/data/data_manager.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/prefs.h"
#include "platform/core/time.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/toggle.h"

namespace Base {

int DebugMode::Count() {
    DebugMode* live = instance.get();
    return live ? live->count : 0;
}

// A count of 7 switches on and stays at 7, so the next tap gives 8, which falls back to 0 and
// switches off.
void DebugMode::SetCount(int value) {
    DebugMode* live = instance.get();
    if (!live) return;
    live->count = value;
    if (value == kTapsToSwitchOn) {
        SetIsOn(true);
    } else if (value > kTapsToSwitchOn) {
        live->count = 0;
        SetIsOn(false);
    }
}

bool DebugMode::IsOn() {
    if (isOn < 0) isOn = engine::Prefs::GetInt(kStoredKey, 0) == 1 ? 1 : 0;
    return isOn == 1;
}

void DebugMode::SetIsOn(bool on) {
    // Switching off by any route also drops the taps, so 7 fresh ones are needed to switch on
    // again.
    if (!on)
        if (DebugMode* live = instance.get()) live->count = 0;
    isOn = on ? 1 : 0;
    engine::Prefs::SetInt(kStoredKey, isOn);
    engine::Prefs::Save();
    engine::Log::Info(std::string("Debug mode is ") + (on ? "ON" : "OFF"));
    OnChanged(on);
}

void DebugMode::ShowHideButtons(std::string_view buttonName, bool active) {
    if (transform().childCount() == 0) return;
    engine::Transform& panel = *transform().GetChild(0);
    if (auto* image = panel.gameObject().GetComponent<engine::Image>()) {
        engine::Color color = image->color();
        color.a = active ? 0.1f : 0.0f;
        image->SetColor(color);
    }
    // The named child is skipped so that the show/hide toggle, whose name Start passes, stays
    // within reach once the rest is hidden.
    for (engine::Transform* child : panel.children())
        if (child->gameObject().name() != buttonName) child->gameObject().SetActive(active);
}

void DebugMode::Awake() {
    if (instance && instance.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    instance = this;
    engine::DontDestroyOnLoad(&gameObject());
}

void DebugMode::Start() {
    OnChanged(IsOn());
    if (engine::Toggle* slow = slowMotionToggle.get())
        slow->onValueChanged.Subscribe(*this, [this](bool on) { engine::Time::SetTimeScale(on ? slowMotion : 1.0f); });
    if (engine::Toggle* showHide = showHideToggle.get()) {
        const std::string name = showHide->gameObject().name();
        showHide->onValueChanged.Subscribe(*this, [this, name](bool on) { ShowHideButtons(name, on); });
    }
    if (engine::Button* nitro = Nitro99.get())
        nitro->onClick.Subscribe(*this, [] {
            if (::DataManager::UserData) ::DataManager::UserData->nitro += 99;
        });
}

}  // namespace Base

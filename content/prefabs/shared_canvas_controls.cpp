/*
 * Fills the shared canvas's settings and garage windows with controls, ties the windows' scale to
 * the screen's shape, and supplies the commands that open and close the settings. Sliders and
 * quality buttons subscribe straight to components made beside them. The back and garage buttons
 * carry only a command name, so what a press does comes from a button manager's entry. The command
 * handlers look up the UI root at each press and keep no pointer to it.
 */
#include "content/prefabs/shared_canvas_controls.h"

#include <array>
#include <string>

#include "gameplay/flow/game_settings.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "ui/quality/quality_setting.h"
#include "ui/quality/screen_utils.h"
#include "ui/root/gui_manager.h"

namespace content {

namespace {

namespace Q = QuavGame::Ultilities;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;


Q::GUIManager* Root() { return dynamic_cast<Q::GUIManager*>(Q::GUIManagerInstance()); }
// Null when there is no root or it holds no shared canvas, so callers test the result.
Q::CanvasMultiScene* Shared() {
    Q::GUIManager* root = Root();
    return root ? root->canvasMultiScene.get() : nullptr;
}

void Label(const std::string& name, Transform& parent, Vector2 position, const std::string& text) {
    Element(name, parent, kCentre, position, {260, 60}).AddComponent<engine::Text>()->SetText(text);
}

// The name prefixes both objects and picks the caption: exactly "Music" gives MUSIC, anything else
// SOUND.
engine::Slider* VolumeSlider(const std::string& name, Transform& parent, float y) {
    Label(name + "Label", parent, {-250, y}, name == "Music" ? "MUSIC" : "SOUND");
    GameObject& object = Element(name + "Slider", parent, kCentre, {100, y}, {400, 40});
    object.AddComponent<engine::Image>();
    return object.AddComponent<engine::Slider>();
}

}  // namespace

void BuildSettingControls(Transform& window) {
    auto* sound = window.gameObject().AddComponent<Q::GameSettings>();
    engine::Slider* music = VolumeSlider("Music", window, 200);
    engine::Slider* effect = VolumeSlider("Effect", window, 100);
    sound->musicSlider = music;
    sound->effectSlider = effect;
    // The event's value is dropped: the setters take no argument, and the component was given both
    // sliders above.
    music->onValueChanged.Subscribe(*sound, [sound](float) { sound->SetMusicValue(); });
    effect->onValueChanged.Subscribe(*sound, [sound](float) { sound->SetEffectValue(); });

    Label("QualityLabel", window, {-250, -20}, "QUALITY");
    GameObject& picker = Element("Quality", window, kCentre, {100, -20}, {560, 100});
    auto* quality = picker.AddComponent<Q::QualitySetting>();
    Transform& items = Element("QualityItems", picker.transform(), kCentre, {0, 0}, {560, 100}).transform();
    quality->qualityItems = &items;
    constexpr std::array<const char*, 4> kTiers{"Low", "Medium", "High", "Ultra"};
    for (int tier = 0; tier < static_cast<int>(kTiers.size()); ++tier) {
        // Items sit 70, 210, 350 and 490 from the left edge; at 130 wide they leave 10 units
        // between neighbours.
        GameObject& item = Element(std::string("Quality") + kTiers[tier], items, {0, 0.5f}, {70.0f + 140.0f * tier, 0}, {130, 90});
        Element("Check", item.transform(), {1, 1}, {-15, -15}, {30, 30}).AddComponent<engine::Image>();
        Stretched("Label", item.transform()).AddComponent<engine::Text>()->SetText(kTiers[tier]);
        item.AddComponent<engine::Image>();
        // The index is the quality level passed on, so the order of kTiers matters. It is captured
        // by value because clicks come after the loop has ended.
        item.AddComponent<engine::Button>()->onClick.Subscribe(*quality, [quality, tier] { quality->SetQuality(tier); });
    }

    CommandButton("SettingBack", Q::ButtonName::BackToMain, window, kCentre, {0, -230}, {300, 100});
}

void BuildGarageButton(Transform& window) {
    CommandButton("GarageHome", Q::ButtonName::ToHome, window, kCentre, {0, 0}, {200, 100});
}

// One handler serves all four bands, scaling x and y by the event's value. It holds the windows'
// transform by reference, so the subscription is tied to that transform's own object.
void FitToScreen(GameObject& canvas, Transform& windows, const ScreenRatioTable& table) {
    auto* screen = canvas.AddComponent<ScreenUtils>();
    screen->deviceScreenRatioScales = table.rows;
    const auto scaleWindows = [&windows](float scale) { windows.SetLocalScale({scale, scale, 1}); };
    for (engine::Event<float>* band : {&screen->is129, &screen->is159, &screen->is189, &screen->is219})
        band->Subscribe(windows.gameObject(), scaleWindows);
}

ButtonCommands SharedCanvasCommands() {
    return {
        {Q::ButtonName::ToSetting,
         [] {
             if (Q::CanvasMultiScene* shared = Shared()) shared->ShowSettingPanel(true);
         }},
        {Q::ButtonName::BackToMain,
         [] {
             Q::GUIManager* root = Root();
             // Without this test, a back press outside the settings would still switch to the last
             // used panel.
             if (!root || root->currentPanel != Q::PANEL::Setting) return;
             root->SwitchPanel(root->lastUsedPanel);
             if (Q::CanvasMultiScene* shared = Shared()) shared->ShowSettingPanel(false);
         }},
    };
}

}  // namespace content

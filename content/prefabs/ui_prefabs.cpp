// The UI root and what it makes: the canvas templates (one per GUITEMPLATE, each with its canvas
// component and a popup engine), the loading background, the UI camera and the fly-to-counter bursts.
// The root itself sits under a persistent object of the "Loading" scene.
#include "content/content.h"
#include "content/prefabs/game_hud.h"
#include "content/prefabs/home_canvas.h"
#include "content/prefabs/native_ad_panel.h"
#include "content/prefabs/prefabs.h"
#include "content/prefabs/shared_canvas_controls.h"
#include "content/prefabs/ui_elements.h"
#include "content/tables.h"
#include "foundation/core/enum_names.h"
#include "gameplay/flow/game_manager.h"
#include "platform/anim/ui_particle_burst.h"
#include "platform/core/assets.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/safe_area_fitter.h"
#include "platform/ui/text.h"
#include "services/store/in_app_update.h"
#include "services/store/rate_gui.h"
#include "services/version/version_info.h"
#include "ui/canvas/canvas_base.h"
#include "ui/canvas/canvas_game.h"
#include "ui/canvas/canvas_multi_scene.h"
#include "ui/garage/canvas_home.h"
#include "ui/home/home_commands.h"
#include "ui/reward/playtime_reward.h"
#include "ui/reward/playtime_reward_item.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/ui/button.h"
#include "ui/popup/popup_gui.h"
#include "ui/popup/popup_table.h"
#include "ui/root/gui_manager.h"

namespace content {

namespace {

namespace Q = QuavGame::Ultilities;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

constexpr int kBackgroundSortingOrder = 100;  // over every canvas
constexpr int kNativeSortingOrder = 50;
constexpr int kUpdatePanelSortingOrder = 90;  // over the canvases, under the loading background
// The shared canvas's panels (settings, rewards) sit over the scene's canvas, which takes every touch
// on free space (the home canvas's drag surface).
constexpr int kSharedSortingOrder = 10;

engine::RectTransform& Rect(const std::string& name, Transform& parent, Vector2 anchor, Vector2 position, Vector2 size) {
    return engine::RectTransformOf(Element(name, parent, anchor, position, size));
}

// A canvas template: its canvas component and a popup engine.
template <class CanvasComponent>
GameObject* CanvasTemplate(Q::GUITEMPLATE kind, Transform* parent, int sortingOrder = 0) {
    GameObject* object = ScaledCanvas(CanvasTemplateName(kind), parent, sortingOrder);
    object->AddComponent<CanvasComponent>();
    object->AddComponent<Q::PopupGUI>();
    return object;
}

// The template's popup groups from its table; run once the members are built, before the engine wakes.
void ApplyPopups(GameObject& canvas, const Q::PopupTable& popups) {
    popups.ApplyTo(*canvas.GetComponent<Q::PopupGUI>(), canvas.transform());
}

// A popup member: hidden until its group is shown.
engine::RectTransform& Panel(const std::string& name, Transform& parent, Vector2 anchor, Vector2 position,
                             Vector2 size, const std::string& title) {
    engine::RectTransform& panel = Rect(name, parent, anchor, position, size);
    panel.gameObject().AddComponent<engine::Image>();
    Stretched("Title", panel).AddComponent<engine::Text>()->SetText(title);
    panel.gameObject().SetActive(false);
    return panel;
}

// The version label at the foot of the settings panel; its taps count towards the debug switch.
void VersionLabel(engine::RectTransform& settings) {
    GameObject& label = Element("VersionInfo", settings, {0.5f, 0}, {0, 40}, {600, 50});
    label.AddComponent<engine::Text>();
    label.AddComponent<engine::Button>();
    label.AddComponent<Base::VersionInfo>();
}

// The rating panel's rate and close buttons.
void RatePrompt(engine::RectTransform& panel) {
    auto* rate = panel.gameObject().AddComponent<Base::RateGUI>();
    LabelledButton("Rate", panel, {0.5f, 0}, {-160, 100}, {260, 110}, "RATE")
        .onClick.Subscribe(*rate, [rate] { rate->SubmitRate(); });
    LabelledButton("Close", panel, {0.5f, 0}, {160, 100}, {260, 110}, "LATER")
        .onClick.Subscribe(*rate, [rate] { rate->CloseRateButton(); });
}

// The update panel on a canvas of its own over every screen, hidden until the start-up shows it.
GameObject* BuildUpdatePanel(Transform* parent) {
    GameObject* object = ScaledCanvas(kUpdatePanelPrefab, parent, kUpdatePanelSortingOrder);
    auto* update = object->AddComponent<Base::InAppUpdate>();
    engine::RectTransform& panel = Rect("Content", object->transform(), {0.5f, 0.5f}, {0, 0}, {1000, 600});
    panel.gameObject().AddComponent<engine::Image>();
    Stretched("Title", panel).AddComponent<engine::Text>()->SetText("NEW VERSION AVAILABLE");
    update->content = &panel.gameObject();
    update->updateStatus =
        Rect("Status", panel, {0.5f, 0.5f}, {0, 40}, {900, 80}).gameObject().AddComponent<engine::Text>();
    update->updateButton = &LabelledButton("Update", panel, {0.5f, 0}, {-180, 100}, {300, 120}, "UPDATE");
    update->laterButton = &LabelledButton("Later", panel, {0.5f, 0}, {180, 100}, {300, 120}, "LATER");
    return object;
}

// One row per rung of the play-time ladder, with its texts, its icons and its claim button (shown once
// the reward is reached), and the panel's close button.
void BuildRewardRows(engine::RectTransform& panel, size_t rows) {
    Transform& list = Rect("Rows", panel, {0.5f, 1}, {0, -60}, {860, 0}).gameObject().transform();
    for (size_t i = 0; i < rows; ++i) {
        const std::string name = "RewardRow" + std::to_string(i + 1);
        Transform& row = Rect(name, list, {0.5f, 1}, {0, -50.0f - 100.0f * static_cast<float>(i)}, {840, 90})
                             .gameObject()
                             .transform();
        auto* item = row.gameObject().AddComponent<PlaytimeRewardItem>();
        item->timeText = Rect("Time", row, {0, 0.5f}, {120, 0}, {220, 60}).gameObject().AddComponent<engine::Text>();
        item->valueText = Rect("Value", row, {0.5f, 0.5f}, {0, 0}, {260, 60}).gameObject().AddComponent<engine::Text>();
        for (auto [icon, slot] : {std::pair{"MoneyIcon", &item->money}, std::pair{"DiamondIcon", &item->diamond},
                                  std::pair{"VehicleIcon", &item->vehicle}}) {
            GameObject& picture = Rect(icon, row, {0.5f, 0.5f}, {-180, 0}, {60, 60}).gameObject();
            picture.AddComponent<engine::Image>();
            picture.SetActive(false);
            *slot = &picture;
        }
        GameObject& claimed = Rect("Claimed", row, {1, 0.5f}, {-120, 0}, {200, 70}).gameObject();
        claimed.AddComponent<engine::Text>()->SetText("CLAIMED");
        claimed.SetActive(false);
        item->claimed = &claimed;
        GameObject& claim = Rect("Claim" + std::to_string(i + 1), row, {1, 0.5f}, {-120, 0}, {200, 70}).gameObject();
        claim.AddComponent<engine::Image>();
        const engine::Ref<PlaytimeRewardItem> row_item(item);
        claim.AddComponent<engine::Button>()->onClick += [row_item] {
            if (PlaytimeRewardItem* live = row_item.get()) live->Claimed();
        };
        claim.SetActive(false);
        item->claimButton = &claim;
    }
    GameObject& close = Rect("CloseReward", panel, {1, 1}, {-60, -60}, {90, 90}).gameObject();
    close.AddComponent<engine::Image>();
    close.AddComponent<engine::Button>()->onClick += [] { Q::HomeCommands::ShowPlayTimeReward(false); };
}

// The shared canvas: the reference rectangles sit under the safe-area element, one at its top edge
// and one at its left edge, so a cut-out moves them; the play-time reward's countdown and money
// target; the panels its popup groups show (settings, garage button, rate prompt, play-time reward
// and its pop, interstitial-loading notice) with their controls; the screen fitting.
GameObject* BuildMultiSceneCanvas(const Tables& tables, Transform* parent) {
    GameObject* object = CanvasTemplate<Q::CanvasMultiScene>(Q::GUITEMPLATE::MultiScene, parent, kSharedSortingOrder);
    auto* canvas = object->GetComponent<Q::CanvasMultiScene>();
    Transform& safe = Stretched("SafeArea", object->transform()).transform();
    safe.gameObject().AddComponent<engine::SafeAreaFitter>();
    canvas->offsetReffrenceVertical =
        &Rect("OffsetReffrenceVertical", safe, {0.5f, 1}, {0, 0}, {10, 10});
    canvas->offsetReffrenceHorizontal =
        &Rect("OffsetReffrenceHorizontal", safe, {0, 0.5f}, {0, 0}, {10, 10});
    canvas->nextRewardAfterText =
        Rect("NextRewardAfter", safe, {1, 1}, {-160, -60}, {280, 60}).gameObject().AddComponent<engine::Text>();
    canvas->targetMoney = &Rect("TargetMoney", safe, {0, 1}, {160, -60}, {60, 60});
    engine::RectTransform& settings = Panel("SettingPanel", safe, {0.5f, 0.5f}, {0, 0}, {900, 700}, "SETTINGS");
    BuildSettingControls(settings);
    VersionLabel(settings);
    BuildGarageButton(Panel("GarageButton", safe, {0, 1}, {160, -180}, {220, 120}, "GARAGE"));
    RatePrompt(Panel("RatePanel", safe, {0.5f, 0.5f}, {0, 0}, {900, 600}, "RATE US"));
    BuildRewardRows(Panel("PlaytimeReward", safe, {0.5f, 0.5f}, {0, 0}, {900, 700}, "PLAY-TIME REWARD"),
                    tables.playtimeRewards.rewards.size());
    Panel("PlaytimeRewardPop", safe, {1, 1}, {-160, -140}, {280, 100}, "REWARD READY");
    Panel("InterAdsLoading", safe, {0.5f, 0.5f}, {0, 0}, {700, 200}, "LOADING AD...");
    FitToScreen(*object, safe, tables.screenRatios);
    ApplyPopups(*object, tables.multiScenePopups);
    return object;
}

// The home canvas: the garage canvas with its content and the popup groups.
GameObject* BuildHomeCanvas(const Tables& tables, Transform* parent) {
    GameObject* object = CanvasTemplate<Q::CanvasHome>(Q::GUITEMPLATE::Home, parent);
    BuildHomeCanvasContent(*object, tables.catalogue);
    ApplyPopups(*object, tables.homePopups);
    return object;
}

// The in-game HUD and its popup groups.
GameObject* BuildGameCanvas(const Q::PopupTable& popups, Transform* parent) {
    GameObject* object = CanvasTemplate<Q::CanvasGame>(Q::GUITEMPLATE::Game, parent);
    BuildGameHud(*object);
    ApplyPopups(*object, popups);
    return object;
}

// A black screen over everything, faded by its group.
GameObject* BuildBackground(Transform* parent) {
    GameObject* object = ScaledCanvas(kBackgroundPrefab, parent, kBackgroundSortingOrder);
    object->AddComponent<engine::CanvasGroup>();
    Stretched("Cover", object->transform()).AddComponent<engine::Image>()->SetColor(engine::Color::black());
    return object;
}

GameObject* BuildUICamera(Transform* parent) {
    GameObject* object = GameObject::Create(kUICameraPrefab, parent);
    auto* camera = object->AddComponent<engine::Camera>();
    camera->renderType = engine::CameraRenderType::Overlay;
    camera->cullingMask = 1 << kUILayer;
    return object;
}

GameObject* Burst(const char* name, Transform* parent, int count) {
    GameObject* object = GameObject::Create(name, parent);
    engine::RectTransformOf(*object);
    auto* burst = object->AddComponent<engine::UIParticleBurst>();
    burst->count = count;
    return object;
}

GameObject* BuildUIRoot(const std::vector<Reward>& rewards, Transform* parent) {
    GameObject* object = GameObject::Create(kUIRootPrefab, parent);
    auto* gui = object->AddComponent<Q::GUIManager>();
    gui->BackGroundUI = Q::TemplateReference(kBackgroundPrefab);
    gui->HomeCanvas = Q::TemplateReference(CanvasTemplateName(Q::GUITEMPLATE::Home));
    gui->GameCanvas = Q::TemplateReference(CanvasTemplateName(Q::GUITEMPLATE::Game));
    gui->MultiSceneCanvas = Q::TemplateReference(CanvasTemplateName(Q::GUITEMPLATE::MultiScene));
    gui->moneyParticleEffect = engine::Prefab(kMoneyBurstPrefab);
    gui->diamondParticleEffect = engine::Prefab(kDiamondBurstPrefab);
    gui->unselectedSprite = PlainSprite("ItemUnselected");
    gui->selectedSprite = PlainSprite("ItemSelected");
    gui->unselectedSpriteTitle = PlainSprite("TabUnselected");
    gui->selectedSpriteTile = PlainSprite("TabSelected");
    // The play-time count lives with the UI root, so it outlasts the shared canvas of each scene.
    object->AddComponent<PlaytimeReward>()->rewards = rewards;
    GameObject* camera = BuildUICamera(&object->transform());
    gui->SetCameraUI(camera->GetComponent<engine::Camera>());
    GameObject* events = GameObject::Create("EventSystem", &object->transform());
    events->AddComponent<engine::EventSystem>();
    gui->EventSystem = events;
    // The native ad's area, hidden and letting touches through until an ad is shown in it.
    GameObject* native = ScaledCanvas("NativeCanvas", &object->transform(), kNativeSortingOrder);
    auto* group = native->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0);
    group->blocksRaycasts = false;
    gui->nativeCanvas = group;
    NativeAdPanel(*native);
    return object;
}

}  // namespace

std::string CanvasTemplateName(QuavGame::Ultilities::GUITEMPLATE kind) { return "Canvas" + Base::EnumName(kind); }

void CheckCanvasPopupTables() {
    // The copies sit under an inactive object, so none of their components wakes, and go with it at
    // the end of the first frame.
    GameObject* holder = GameObject::Create("CanvasPopupTableCheck");
    holder->SetActive(false);
    try {
        for (Q::GUITEMPLATE kind : {Q::GUITEMPLATE::Home, Q::GUITEMPLATE::Game, Q::GUITEMPLATE::MultiScene})
            engine::Instantiate(engine::Prefab(CanvasTemplateName(kind)), &holder->transform());
    } catch (...) {
        engine::Destroy(holder);
        throw;
    }
    engine::Destroy(holder);
}

void RegisterUiPrefabs(const std::shared_ptr<const Tables>& tables) {
    engine::Prefabs::Register(kUIRootPrefab, [tables](Transform* parent) {
        return BuildUIRoot(tables->playtimeRewards.rewards, parent);
    });
    engine::Prefabs::Register(kUICameraPrefab, BuildUICamera);
    engine::Prefabs::Register(kBackgroundPrefab, BuildBackground);
    engine::Prefabs::Register(CanvasTemplateName(Q::GUITEMPLATE::Loading), [](Transform* parent) {
        return CanvasTemplate<Q::CanvasBase>(Q::GUITEMPLATE::Loading, parent);
    });
    engine::Prefabs::Register(CanvasTemplateName(Q::GUITEMPLATE::Home), [tables](Transform* parent) {
        return BuildHomeCanvas(*tables, parent);
    });
    engine::Prefabs::Register(CanvasTemplateName(Q::GUITEMPLATE::Game), [tables](Transform* parent) {
        return BuildGameCanvas(tables->gamePopups, parent);
    });
    engine::Prefabs::Register(CanvasTemplateName(Q::GUITEMPLATE::MultiScene), [tables](Transform* parent) {
        return BuildMultiSceneCanvas(*tables, parent);
    });
    engine::Prefabs::Register(kUpdatePanelPrefab, BuildUpdatePanel);
    engine::Prefabs::Register(kMoneyBurstPrefab, [](Transform* parent) { return Burst(kMoneyBurstPrefab, parent, 10); });
    engine::Prefabs::Register(kDiamondBurstPrefab,
                              [](Transform* parent) { return Burst(kDiamondBurstPrefab, parent, 6); });
    RegisterRewardLine();
}

}  // namespace content

// The home canvas's creation, its small panel switches, texts, list geometry and arrows.
#include "ui/canvas/text_label.h"
#include "ui/garage/canvas_home.h"

#include "foundation/core/ultilities.h"
#include "foundation/settings/game_datas.h"
#include "foundation/vehicles/vehicle_catalogue.h"
#include "gameplay/flow/game_manager.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/ui/ui_tweens.h"
#include "ui/garage/upgrade_item.h"
#include "ui/garage/vehicle_item.h"
#include "ui/home/home_scene_data.h"
#include "ui/popup/popup_names.h"
#include "ui/popup_manager.h"
#include "ui/root/gui_manager.h"

namespace QuavGame::Ultilities {

namespace {

// Each child of a list by its name; a repeated name is a content error.
template <class Item>
void FillMap(std::map<std::string, engine::Ref<Item>>& map, engine::Transform* list) {
    // The map is rebuilt from nothing, so filling it again drops entries of items that are gone,
    // and a missing list leaves it empty rather than stale.
    map.clear();
    if (!list) return;
    for (int i = 0; i < list->childCount(); ++i) {
        engine::GameObject& child = list->GetChild(i)->gameObject();
        // emplace keeps the first entry: of two children with one name, the later is logged and
        // left out of the map, though it still counts as a child for TotalItems and the arrows.
        if (!map.emplace(child.name(), child.GetComponent<Item>()).second)
            engine::Log::Error("CanvasHome: two items named \"" + child.name() + "\" in one list");
    }
}

}  // namespace

// The cast yields null when the UI root has no home canvas or holds one of another class, so
// callers must check the result even when the UI root exists.
CanvasHome* HomeCanvas() {
    IGUIManager* gui = GUIManagerInstance();
    return gui ? dynamic_cast<CanvasHome*>(gui->canvasHome()) : nullptr;
}

// GameManager and DataManager must exist by now, since both instances are used unchecked. The
// change events only report later changes, so each text is also set once directly. The
// subscriptions are kept in members because their callbacks capture this canvas.
void CanvasHome::Awake() {
    CanvasBase::Awake();
    canvasGroup = GetComponent<engine::CanvasGroup>();
    GameManager* flow = GameManager::Instance();
    distanceChanged_ = flow->OnDistanceChanged.Scoped([this] { UpdateDistanceText(); });
    moneyChanged_ = flow->OnMoneyChanged.Scoped([this] { UpdateMoneyText(); });
    diamondChanged_ = flow->OnDiamondChanged.Scoped([this] { UpdateDiamondText(); });
    UpdateTotalCarUnlockText();
    UpdateDistanceText();
    UpdateMoneyText();
    UpdateDiamondText();
    if (panel) panel->SetActive(false);
    FillAll();
    // The setting is text, so it is compared with the word "false"; another value leaves the
    // groups in place. The drop is relative to the current position: a group at y 40 ends at -60,
    // and a second run would lower it again.
    if (GameDatas::UseNative() == "false")
        for (const auto& group : buttonGroup)
            if (engine::RectTransform* rect = group.get()) {
                engine::Vector3 at = rect->localPosition();
                rect->SetLocalPosition({at.x, at.y - kButtonGroupDrop, 0});
            }
}

void CanvasHome::FillAll() {
    FillMap(allVehicleItem, vehicleItemTransform.get());
    FillMap(allColorItem, colorItemTransform.get());
    FillMap(allSkinItem, skinItemTransform.get());
    FillMap(allRimItem, rimItemTransform.get());
    FillMap(allTireItem, tireItemTransform.get());
}

// Only full opacity counts, so the canvas reports false for as long as a fade is still on its way.
bool CanvasHome::IsCanvas() const { return canvasGroup && canvasGroup->alpha() == 1; }

// The result is null for an unassigned list as well as for a value outside the enum, so callers
// test it before use.
engine::Transform* CanvasHome::ListOf(UPGRADETYPE type) const {
    switch (type) {
        case UPGRADETYPE::Vehicle: return vehicleItemTransform.get();
        case UPGRADETYPE::Color: return colorItemTransform.get();
        case UPGRADETYPE::Skin: return skinItemTransform.get();
        case UPGRADETYPE::Rim: return rimItemTransform.get();
        case UPGRADETYPE::Tire: return tireItemTransform.get();
    }
    return nullptr;
}

engine::ScrollRect* CanvasHome::ScrollOf(UPGRADETYPE type) const {
    switch (type) {
        case UPGRADETYPE::Vehicle: return scrollRectVehicleItem.get();
        case UPGRADETYPE::Color: return scrollRectColorItem.get();
        case UPGRADETYPE::Skin: return scrollRectSkinItem.get();
        case UPGRADETYPE::Rim: return scrollRectRimItem.get();
        case UPGRADETYPE::Tire: return scrollRectTireItem.get();
    }
    return nullptr;
}

// Cars have no map here, because their items are of another type; asking for Vehicle falls through
// to the colour map, so call this with upgrade kinds only.
std::map<std::string, engine::Ref<UpgradeItem>>& CanvasHome::UpgradeMap(UPGRADETYPE type) {
    switch (type) {
        case UPGRADETYPE::Skin: return allSkinItem;
        case UPGRADETYPE::Rim: return allRimItem;
        case UPGRADETYPE::Tire: return allTireItem;
        default: return allColorItem;
    }
}

int CanvasHome::TotalItems(UPGRADETYPE type) const {
    const engine::Transform* list = ListOf(type);
    return list ? list->childCount() : 0;
}

// Searches the list's children rather than the maps, which lets one lookup serve cars and upgrades
// alike through their common base.
ItemBase* CanvasHome::ItemNamed(UPGRADETYPE type, const std::string& name) const {
    engine::Transform* list = ListOf(type);
    engine::Transform* child = list ? list->Find(name) : nullptr;
    return child ? child->gameObject().GetComponent<ItemBase>() : nullptr;
}

void CanvasHome::BlockCanvas(bool block) {
    if (canvasGroup) canvasGroup->blocksRaycasts = block;
}

void CanvasHome::ShowCanvasHome(bool show) {
    if (canvasGroup) canvasGroup->SetAlpha(show ? 1.0f : 0.0f);
}

// The tween carries GUIManager's blocking id, so it belongs to the group known by that id; keep
// the tag when changing the fade.
void CanvasHome::ShowCanvasHomeWithFade(bool show) {
    if (canvasGroup) engine::UiTweens::Fade(*canvasGroup, show ? 1.0f : 0.0f, kFadeTime).SetId(GUIManager::kBlockingTweenId);
}

void CanvasHome::ShowDragPanel(bool show) {
    if (dragPanel) dragPanel->raycastTarget = show;
}

// The engine sound needs the home scene and is skipped without it, while the start button is
// switched either way.
void CanvasHome::ShowStartGUI(bool show) {
    if (HomeSceneData* scene = HomeScene()) {
        if (show) {
            scene->PlayVehicleEngineRev();
        } else {
            scene->StopVehicleEngineRev();
        }
    }
    PopupManager::Popup().ShowOrClose(PopupHome::StartButton, show);
}

// Showing makes Main the current panel before the start button opens; hiding leaves the current
// panel as it is.
void CanvasHome::ShowInitHomeGUI(bool show) {
    if (show) GUIManager::Instance()->SwitchPanel(PANEL::Main);
    ShowStartGUI(show);
}

void CanvasHome::ShowCurrencyGUI(bool show) { PopupManager::Popup().ShowOrClose(PopupHome::CurrencyPanel, show); }
void CanvasHome::ShowInfoMainGUI(bool show) { PopupManager::Popup().ShowOrClose(PopupHome::InfoMain, show); }
void CanvasHome::ShowInfoGarageGUI(bool show) { PopupManager::Popup().ShowOrClose(PopupHome::InfoGarage, show); }
void CanvasHome::ShowInfoInspectorGUI(bool show) { PopupManager::Popup().ShowOrClose(PopupHome::InfoInspector, show); }

void CanvasHome::ShowCustomizeButton(bool show) {
    PopupManager::Popup().ShowOrClose(PopupHome::DriveNowGarage, show);
    PopupManager::Popup().ShowOrClose(PopupHome::Customize, show);
    PopupManager::Popup().ShowOrClose(PopupHome::RepairVehicleAds, show);
}

// With resize true the right edge sits at offset 0, the full width; with false it moves to -400,
// leaving 400 units free for the offers. The top edge is copied from the car list, so the lists
// line up, and falls back to the list's own when there is no car list.
void CanvasHome::ResizeScrollView(UPGRADETYPE type, bool resize) {
    engine::ScrollRect* view = ScrollOf(type);
    engine::ScrollRect* vehicles = ScrollOf(UPGRADETYPE::Vehicle);
    if (!view) return;
    engine::RectTransform& rect = engine::RectTransformOf(view->gameObject());
    const float top = vehicles ? engine::RectTransformOf(vehicles->gameObject()).offsetMax().y : rect.offsetMax().y;
    rect.SetOffsetMax({resize ? 0.0f : kOfferWidth, top});
}

void CanvasHome::ResetScrollPos(UPGRADETYPE type) {
    if (engine::ScrollRect* view = ScrollOf(type)) view->SetHorizontalNormalizedPosition(0);
}

void CanvasHome::SetScrollPosByItem(engine::RectTransform& item, UPGRADETYPE type) {
    engine::ScrollRect* view = ScrollOf(type);
    if (!view) return;
    StartCoroutine(Ultilities::FocusOnItemSequence(view, &item, kFocusSpeed));
}

// Inspect mode leaves before the pending car is read, so that name survives for the next normal
// visit to the garage.
void CanvasHome::FocusItem(bool inspectorMode, UPGRADETYPE type) {
    std::string name;
    if (type == UPGRADETYPE::Vehicle) {
        if (inspectorMode) return;
        GameManager* flow = GameManager::Instance();
        name = flow->potentialUnlockVehicle.empty() ? GameDatas::CurrentVehicle() : flow->potentialUnlockVehicle;
        // The pending car is used once: it wins over the current car this time, and later calls
        // focus the current car again.
        flow->potentialUnlockVehicle.clear();
    } else {
        name = SavedSelection(type);
    }
    if (ItemBase* item = ItemNamed(type, name)) SetScrollPosByItem(engine::RectTransformOf(item->gameObject()), type);
}

// Steps that would leave the list do nothing: with 5 items, index 4 and the right arrow give 5,
// which is refused. A missing list counts 0 items, so no step passes the check and ListOf can be
// used below without a null test.
void CanvasHome::ArrowPress(bool isLeftArrow) {
    const int count = TotalItems(currentUpgradePanel);
    const int next = currentArrowIndex + (isLeftArrow ? -1 : 1);
    if (next < 0 || next >= count) return;
    currentArrowIndex = next;
    if (auto* item = ListOf(currentUpgradePanel)->GetChild(next)->gameObject().GetComponent<ItemBase>())
        item->OnPressed();
    ArrowEnableCheck(count);
    // lastItem is read after the press, so a selection changed by OnPressed is the one scrolled
    // to.
    if (ItemBase* selected = lastItem.get())
        SetScrollPosByItem(engine::RectTransformOf(selected->gameObject()), currentUpgradePanel);
}

// With 5 items, index 0 shows only the right arrow and index 4 only the left. An empty list or a
// single item at index 0 hides both.
void CanvasHome::ArrowEnableCheck(int length) {
    onShowLeftArrow(currentArrowIndex > 0);
    onShowRightArrow(currentArrowIndex < length - 1);
}

// Awake subscribes no event for this text, so code that unlocks a car has to call it for the count
// to change.
void CanvasHome::UpdateTotalCarUnlockText() {
    const DataManager* catalogue = DataManager::Instance();
    const std::string unlocked = engine::text::Int(catalogue->TotalCarsUnlock());
    const std::string total = engine::text::Int(catalogue->TotalCars());
    SetLabel(totalCarUnlockButtonMainText, "Cars " + unlocked + "/" + total);
    SetLabel(totalCarUnlockButtonGarageText, unlocked + "/" + total);
}

void CanvasHome::UpdateDistanceText() {
    SetLabel(distanceText, engine::text::Format(DataManager::Instance()->GetTotalDistanceTravelInKiloMetres(), "0.00") + "km");
}

void CanvasHome::UpdateMoneyText() { SetLabel(moneyText, engine::text::Int(GameDatas::Money())); }
void CanvasHome::UpdateDiamondText() { SetLabel(diamondText, engine::text::Int(GameDatas::Diamond())); }

}  // namespace QuavGame::Ultilities

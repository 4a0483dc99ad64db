#pragma once
// The home scene's canvas: the main screen, the garage with its car list, advanced customisation with
// its colour, skin, rim and tire lists, inspect mode, the offers beside a locked item and the
// purchases with money, diamonds, distance and rewarded ads, the currency and distance texts and the
// list arrows. Panels are popup groups of this canvas; the open panel is the UI root's current panel.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "foundation/vehicles/unlock_types.h"
#include "gameplay/links/canvas_home_link.h"
#include "platform/core/event.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/core/transform.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "ui/canvas/canvas_base.h"

namespace QuavGame::Ultilities {

class ItemBase;
class TitleItem;
class UpgradeItem;
class VehicleItem;
class VehicleUnlockInfo;
class VehicleAdvanceUpgradeInfo;

class CanvasHome : public CanvasBase, public ICanvasHome {
public:
    static constexpr float kPanelDelay = 0.5f;
    static constexpr float kFadeTime = 0.5f;
    static constexpr float kOfferWidth = -400;
    static constexpr float kButtonGroupDrop = 100;
    static constexpr float kFocusSpeed = 5;
    static constexpr const char* kRewardPlacement = "ad_videoreward_getnitro";

    UPGRADETYPE currentUpgradePanel = UPGRADETYPE::Vehicle;
    bool isIspectMode = false;
    engine::Ref<ItemBase> lastItem;
    engine::Ref<TitleItem> lastTitleItem;
    engine::Ref<engine::Text> moneyTextBuyVehicle, diamondTextBuyVehicle, adsCountTextBuyVehicle;
    engine::Ref<engine::Text> percentTextDistanceKm, distanceTextNeedToUnlock;
    engine::Ref<engine::Image> fillPecentDistance;
    engine::Ref<engine::Transform> diamondButton, diamondIcon;
    engine::Ref<engine::Image> dragPanel;
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::ScrollRect> scrollRectVehicleItem, scrollRectColorItem, scrollRectSkinItem, scrollRectRimItem,
        scrollRectTireItem;
    engine::Ref<engine::Transform> vehicleItemTransform, colorItemTransform, skinItemTransform, rimItemTransform,
        tireItemTransform;
    engine::Ref<engine::Text> distanceText, moneyText, diamondText;
    engine::Ref<engine::Text> totalCarUnlockButtonMainText, totalCarUnlockButtonGarageText;
    std::vector<engine::Ref<TitleItem>> titleItems;
    std::map<std::string, engine::Ref<VehicleItem>> allVehicleItem;
    std::map<std::string, engine::Ref<UpgradeItem>> allColorItem, allSkinItem, allRimItem, allTireItem;
    int currentArrowIndex = 0;
    engine::Event<bool> onShowLeftArrow, onShowRightArrow;
    std::vector<engine::Ref<engine::RectTransform>> buttonGroup;
    engine::Ref<engine::CanvasGroup> canvasGroup;

    bool IsCanvas() const;
    int VehicleTotalItems() const { return TotalItems(UPGRADETYPE::Vehicle); }
    int ColorTotalItems() const { return TotalItems(UPGRADETYPE::Color); }
    int SkinTotalItems() const { return TotalItems(UPGRADETYPE::Skin); }
    int RimTotalItems() const { return TotalItems(UPGRADETYPE::Rim); }
    int TireTotalItems() const { return TotalItems(UPGRADETYPE::Tire); }
    int TotalItems(UPGRADETYPE type) const;
    // The children of the list of a kind (its items), in order.
    engine::Transform* ListOf(UPGRADETYPE type) const;

    // ICanvasHome
    void BlockCanvas(bool block) override;
    void ShowInitHomeGUI(bool show) override;
    void ShowGarageHomeGUI(bool show, bool inspectorMode) override;
    void ShowCurrencyGUI(bool show) override;
    void ShowInfoMainGUI(bool show) override;
    void ShowDragPanel(bool show) override;
    void ShowStartGUI(bool show) override;

    void ShowCanvasHome(bool show);
    void ShowCanvasHomeWithFade(bool show);
    void SwitchUpgradePanel(UPGRADETYPE type) { currentUpgradePanel = type; }
    void ShowInfoGarageGUI(bool show);
    void ShowInfoInspectorGUI(bool show);
    void ShowCustomizeButton(bool show);
    void ResizeScrollView(UPGRADETYPE type, bool resize);
    void ResetScrollPos(UPGRADETYPE type);
    void SetScrollPosByItem(engine::RectTransform& item, UPGRADETYPE type);
    void FocusItem(engine::RectTransform& item, UPGRADETYPE type) { SetScrollPosByItem(item, type); }
    // Scrolls a list to the car or the car's saved item of that kind.
    void FocusItem(bool inspectorMode, UPGRADETYPE type);
    void LeftArrow() { ArrowPress(true); }
    void RightArrow() { ArrowPress(false); }
    void ArrowPress(bool isLeftArrow);
    // Both arrows follow the position: hidden at their end of the list, shown elsewhere.
    void ArrowEnableCheck(int length);
    void UpdateTotalCarUnlockText();
    void UpdateDistanceText();
    void UpdateMoneyText();
    void UpdateDiamondText();

    void OnVechileItemInit(bool inspectorMode);
    // Customisation waits until the garage car is the current car, so its keys and its look agree.
    void ShowAdvanceGUI(bool show, bool toGarage, bool isInspector);
    void OnTitleItemInit(bool isInspector);
    // The list of a kind (Color, Skin, Rim, Tire): ShowColorCustomizeList and its siblings.
    void ShowCustomizeList(UPGRADETYPE type, bool show, bool isInspector);
    void ShowColorCustomizeList(bool show, bool isInspector) { ShowCustomizeList(UPGRADETYPE::Color, show, isInspector); }
    void ShowSkinCustomizeList(bool show, bool isInspector) { ShowCustomizeList(UPGRADETYPE::Skin, show, isInspector); }
    void ShowRimCustomizeList(bool show, bool isInspector) { ShowCustomizeList(UPGRADETYPE::Rim, show, isInspector); }
    void ShowTireCustomizeList(bool show, bool isInspector) { ShowCustomizeList(UPGRADETYPE::Tire, show, isInspector); }
    void OnUpgradeItemInit(UPGRADETYPE type, bool isInspector);

    // The offers of a locked car, or of an upgrade (MoneyAndAds only), beside the list; and closing them.
    void ShowOffers(const VehicleUnlockInfo& row);
    void CloseOffers(const VehicleUnlockInfo& row);
    void ShowOffers(const VehicleAdvanceUpgradeInfo& row, UPGRADETYPE type, int watched);
    void CloseOffers(const VehicleAdvanceUpgradeInfo& row);
    void SetUnlockDatasPanel(float km);
    static bool DistanceReached(float km);

    // The purchases of the selected item. An unlocked item is not sold again; a price not in hand
    // changes nothing; the balance and the unlock are stored together or not at all.
    void BuyItemWithMoney();
    void BuyItemWithDiamond();
    void UnlockVehicleButton();
    // The reward counts for the item it was asked for, even when another is selected meanwhile.
    void BuyItemWithAds();
    void UnlockPresentation(ItemBase& item, const std::string& typeText);

protected:
    void Awake() override;

private:
    engine::ScrollRect* ScrollOf(UPGRADETYPE type) const;
    std::map<std::string, engine::Ref<UpgradeItem>>& UpgradeMap(UPGRADETYPE type);
    // The item of the list with that name, or null.
    ItemBase* ItemNamed(UPGRADETYPE type, const std::string& name) const;
    // The car's saved item of a kind.
    static std::string SavedSelection(UPGRADETYPE type);
    void CloseOffersOfLastItem();
    engine::Routine IShowAdvanceGUI(bool isInspector);
    // Pays `price` from the balance and unlocks the item in one step; false, with nothing changed, when
    // the balance is short or a write fails.
    bool PayAndUnlock(ItemBase& item, bool diamonds, int price, const std::string& typeText);
    void RewardWatched(engine::Ref<ItemBase> item);
    void FillAll();

    engine::Subscription distanceChanged_, moneyChanged_, diamondChanged_;
    engine::RoutineHandle advance_;
};

// The home canvas of the UI root, or null.
CanvasHome* HomeCanvas();

}  // namespace QuavGame::Ultilities

// The offers beside a locked garage item and the purchases that unlock it.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "foundation/core/quav_helper.h"
#include "foundation/settings/game_datas.h"
#include "foundation/vehicles/vehicle_catalogue.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/links/ads_manager_link.h"
#include "platform/core/log.h"
#include "platform/core/prefs.h"
#include "platform/core/text.h"
#include "ui/canvas/text_label.h"
#include "ui/garage/canvas_home.h"
#include "ui/garage/item_base.h"
#include "ui/home/home_scene_data.h"
#include "ui/popup/popup_names.h"
#include "ui/popup_manager.h"

namespace QuavGame::Ultilities {

namespace {

std::string WatchedText(int watched, int needed) { return engine::text::Int(watched) + "/" + engine::text::Int(needed); }

// The prices and counts of an item's catalogue row, whichever table it comes from; an upgrade has no
// diamond price and asks its money price instead.
struct Price {
    ITEMUNLOCKTYPE unlockType = ITEMUNLOCKTYPE::None;
    int money = 0;
    int diamond = 0;
    int ads = 0;
};

// The item's kind picks the table and its name picks the row. A name without a row gives no price,
// and the callers then leave the item and the balance untouched.
std::optional<Price> PriceOf(const ItemBase& item) {
    const DataManager* catalogue = DataManager::Instance();
    if (item.upgradeType == UPGRADETYPE::Vehicle) {
        const auto& rows = catalogue->vehicleUnlockData->vehicleUnlockDics;
        auto row = rows.find(item.ItemName());
        if (row == rows.end()) return std::nullopt;
        // The values are matched to the fields of Price by position, here and in the upgrade
        // branch below, so reordering that struct means reordering both.
        return Price{row->second->unlockType, row->second->moneyPrice, row->second->diamondPrice, row->second->adsCount};
    }
    const auto& rows = catalogue->vehicleAdvanceUpgradeData->vehicleAdvanceUpgradeDics;
    auto row = rows.find(item.ItemName());
    if (row == rows.end()) return std::nullopt;
    return Price{row->second->unlockType, row->second->moneyPrice, row->second->moneyPrice, row->second->adsCount};
}

// The stored text of a key, to put back; none when the key was not there.
std::optional<std::string> Snapshot(const std::string& key) {
    // A missing key is told apart from one holding empty text, so that Restore can remove the key
    // again instead of leaving an entry that was never there.
    if (!engine::Prefs::HasKey(key)) return std::nullopt;
    return engine::Prefs::GetString(key);
}

void Restore(const std::string& key, const std::optional<std::string>& value) {
    if (value) {
        engine::Prefs::SetString(key, *value);
    } else {
        engine::Prefs::DeleteKey(key);
    }
}

}  // namespace

// The travelled distance is divided by 1000 to compare it with km, and the limit itself counts:
// 12000 travelled reaches a km of 12.
bool CanvasHome::DistanceReached(float km) { return km <= GameManager::Instance()->DistanceTravel() / 1000.0f; }

// Fills the progress text and bar of a distance unlock. With 2500 travelled and a km of 10 the
// ratio is 0.25, shown as 25%. Beyond the goal both stay at their maximum.
void CanvasHome::SetUnlockDatasPanel(float km) {
    const float ratio = GameManager::Instance()->DistanceTravel() / 1000.0f / km;
    const float percent = std::min(std::max(ratio * 100, 0.0f), 100.0f);
    // A km of 0 with nothing travelled makes the ratio 0/0. That NaN passes through min and max
    // unchanged and must be replaced before the cast, because converting it to int is undefined.
    // The cast cuts off decimals, so 99.9 still reads 99%.
    SetLabel(percentTextDistanceKm, engine::text::Int(static_cast<int>(std::isfinite(percent) ? percent : 100)) + "%");
    if (engine::Image* fill = fillPecentDistance.get())
        fill->SetFillAmount(km == 0 || ratio < 0 ? 0.0f : std::min(ratio, 1.0f));
    SetLabel(distanceTextNeedToUnlock, engine::text::Float(km) + "KM");
}

// Each unlock kind sets the list width and fills its labels before opening its popups, so a popup
// doesn't appear with the figures of the item selected before. Money and Km keep the list at full
// width; the other kinds that have offers narrow it.
void CanvasHome::ShowOffers(const VehicleUnlockInfo& row) {
    // The count of watched ads is stored per car, under the car's name followed by "WatchAds";
    // this key has to agree with the one the item itself counts under.
    const std::string watched = WatchedText(engine::Prefs::GetInt(row.vehicleName + "WatchAds"), row.adsCount);
    switch (row.unlockType) {
        case ITEMUNLOCKTYPE::None: return;
        case ITEMUNLOCKTYPE::Money:
            ResizeScrollView(UPGRADETYPE::Vehicle, true);
            SetLabel(moneyTextBuyVehicle, engine::text::Int(row.moneyPrice));
            PopupManager::Popup().ShowOrClose(PopupHome::BuyVehicleWithMoney, true);
            return;
        case ITEMUNLOCKTYPE::Diamond:
            ResizeScrollView(UPGRADETYPE::Vehicle, false);
            SetLabel(diamondTextBuyVehicle, engine::text::Int(row.diamondPrice));
            PopupManager::Popup().ShowOrClose(PopupHome::BuyVehicleWithDiamond, true);
            return;
        case ITEMUNLOCKTYPE::Ads:
            ResizeScrollView(UPGRADETYPE::Vehicle, false);
            SetLabel(adsCountTextBuyVehicle, watched);
            PopupManager::Popup().ShowOrClose(PopupHome::BuyVehicleWithAds, true);
            return;
        case ITEMUNLOCKTYPE::Km:
            ResizeScrollView(UPGRADETYPE::Vehicle, true);
            SetUnlockDatasPanel(row.km);
            PopupManager::Popup().ShowOrClose(PopupHome::UnlockStatus, true);
            // The status stays visible either way; the unlock button joins it once the distance is
            // reached.
            if (DistanceReached(row.km)) PopupManager::Popup().ShowOrClose(PopupHome::UnlockVehicle, true);
            return;
        case ITEMUNLOCKTYPE::KmAndAds:
            ResizeScrollView(UPGRADETYPE::Vehicle, false);
            SetUnlockDatasPanel(row.km);
            SetLabel(adsCountTextBuyVehicle, watched);
            PopupManager::Popup().ShowOrClose(PopupHome::UnlockStatus, true);
            // Distance and ads are alternatives here: once the distance is reached the free unlock
            // takes the place of the ad offer, so the two are not opened together.
            PopupManager::Popup().ShowOrClose(DistanceReached(row.km) ? PopupHome::UnlockVehicle : PopupHome::BuyVehicleWithAds, true);
            return;
        case ITEMUNLOCKTYPE::MoneyAndDiamond:
            ResizeScrollView(UPGRADETYPE::Vehicle, false);
            SetLabel(moneyTextBuyVehicle, engine::text::Int(row.moneyPrice));
            SetLabel(diamondTextBuyVehicle, engine::text::Int(row.diamondPrice));
            PopupManager::Popup().ShowOrClose(PopupHome::BuyVehicleWithDiamond, true);
            PopupManager::Popup().ShowOrClose(PopupHome::BuyVehicleWithMoney, true);
            return;
        case ITEMUNLOCKTYPE::MoneyAndAds:
            ResizeScrollView(UPGRADETYPE::Vehicle, false);
            SetLabel(moneyTextBuyVehicle, engine::text::Int(row.moneyPrice));
            SetLabel(adsCountTextBuyVehicle, watched);
            PopupManager::Popup().ShowOrClose(PopupHome::BuyVehicleWithMoney, true);
            PopupManager::Popup().ShowOrClose(PopupHome::BuyVehicleWithAds, true);
            return;
    }
}

// The counterpart of ShowOffers for the same row: a popup added to a kind there needs its closing
// here too. The list width is not put back; the next ResizeScrollView decides it.
void CanvasHome::CloseOffers(const VehicleUnlockInfo& row) {
    switch (row.unlockType) {
        case ITEMUNLOCKTYPE::None: return;
        case ITEMUNLOCKTYPE::Money: PopupManager::Popup().ShowOrClose(PopupHome::BuyVehicleWithMoney, false); return;
        case ITEMUNLOCKTYPE::Diamond: PopupManager::Popup().ShowOrClose(PopupHome::BuyVehicleWithDiamond, false); return;
        case ITEMUNLOCKTYPE::Ads: PopupManager::Popup().ShowOrClose(PopupHome::BuyVehicleWithAds, false); return;
        case ITEMUNLOCKTYPE::Km:
            PopupManager::Popup().ShowOrClose(PopupHome::UnlockStatus, false);
            if (DistanceReached(row.km)) PopupManager::Popup().ShowOrClose(PopupHome::UnlockVehicle, false);
            return;
        case ITEMUNLOCKTYPE::KmAndAds:
            PopupManager::Popup().ShowOrClose(PopupHome::UnlockStatus, false);
            PopupManager::Popup().ShowOrClose(DistanceReached(row.km) ? PopupHome::UnlockVehicle : PopupHome::BuyVehicleWithAds, false);
            return;
        case ITEMUNLOCKTYPE::MoneyAndDiamond:
            PopupManager::Popup().ShowOrClose(PopupHome::BuyVehicleWithDiamond, false);
            PopupManager::Popup().ShowOrClose(PopupHome::BuyVehicleWithMoney, false);
            return;
        case ITEMUNLOCKTYPE::MoneyAndAds:
            PopupManager::Popup().ShowOrClose(PopupHome::BuyVehicleWithMoney, false);
            PopupManager::Popup().ShowOrClose(PopupHome::BuyVehicleWithAds, false);
            return;
    }
}

// Upgrades of another unlock kind have no offers, and for them even the list width is left alone.
// The watched count comes from the caller, whereas the car overload reads it from the preferences
// itself.
void CanvasHome::ShowOffers(const VehicleAdvanceUpgradeInfo& row, UPGRADETYPE type, int watched) {
    if (row.unlockType != ITEMUNLOCKTYPE::MoneyAndAds) return;
    ResizeScrollView(type, false);
    SetLabel(moneyTextBuyVehicle, engine::text::Int(row.moneyPrice));
    PopupManager::Popup().ShowOrClose(PopupHome::BuyVehicleWithMoney, true);
    SetLabel(adsCountTextBuyVehicle, WatchedText(watched, row.adsCount));
    PopupManager::Popup().ShowOrClose(PopupHome::BuyVehicleWithAds, true);
}

void CanvasHome::CloseOffers(const VehicleAdvanceUpgradeInfo& row) {
    if (row.unlockType != ITEMUNLOCKTYPE::MoneyAndAds) return;
    PopupManager::Popup().ShowOrClose(PopupHome::BuyVehicleWithMoney, false);
    PopupManager::Popup().ShowOrClose(PopupHome::BuyVehicleWithAds, false);
}

// Runs in three stages: check the balance, store the unlock and the new balance, then announce and
// present. A balance equal to the price is enough: 500 against 500 buys the item and leaves 0.
bool CanvasHome::PayAndUnlock(ItemBase& item, bool diamonds, int price, const std::string& typeText) {
    GameManager* flow = GameManager::Instance();
    const int balance = diamonds ? GameDatas::Diamond() : GameDatas::Money();
    if (balance < price) {
        engine::Log::Info(diamonds ? "Not Enough Diamond" : "Not Enough Money");
        return false;
    }
    const std::string unlockKey = item.UnlockKey();
    // Taken before the first write, since afterwards the old state of the key could no longer be
    // told.
    const std::optional<std::string> unlockBefore = Snapshot(unlockKey);
    try {
        // Both writes share one try, so a failure in either leads to the same undo. With 800 in
        // hand and a price of 500, the key becomes "true" and the balance 300; if storing the 300
        // throws, the key's old state and the 800 are written back.
        engine::Prefs::SetString(unlockKey, "true");
        if (diamonds) {
            GameDatas::SetDiamond(balance - price);
        } else {
            GameDatas::SetMoney(balance - price);
        }
    } catch (const std::exception& e) {
        // Neither half stays: the balance and the unlock are as they were.
        engine::Log::Error(std::string("CanvasHome: the purchase of \"") + item.ItemName() + "\" was not stored: " + e.what());
        try {
            Restore(unlockKey, unlockBefore);
            if (diamonds) {
                GameDatas::SetDiamond(balance);
            } else {
                GameDatas::SetMoney(balance);
            }
        } catch (const std::exception&) {
        }
        return false;
    }
    // Listeners are told only after the new balance is stored, because the canvas's own texts read
    // it back from GameDatas when the event fires.
    if (diamonds) {
        flow->OnDiamondChanged();
    } else {
        flow->OnMoneyChanged();
    }
    UnlockPresentation(item, typeText);
    return true;
}

// A double press is harmless to the balance once the item reports itself unlocked, since the check
// comes before the price is even looked up.
void CanvasHome::BuyItemWithMoney() {
    ItemBase* item = lastItem.get();
    if (!item || item->isUnlock()) return;
    if (const std::optional<Price> price = PriceOf(*item)) PayAndUnlock(*item, false, price->money, "Money");
}

void CanvasHome::BuyItemWithDiamond() {
    ItemBase* item = lastItem.get();
    if (!item || item->isUnlock()) return;
    // For an upgrade this field holds its money price, so the same number is then taken from the
    // diamonds.
    if (const std::optional<Price> price = PriceOf(*item)) PayAndUnlock(*item, true, price->diamond, "Diamond");
}

void CanvasHome::UnlockVehicleButton() {
    ItemBase* item = lastItem.get();
    if (!item || item->isUnlock()) return;
    UnlockPresentation(*item, "Km");
}

void CanvasHome::BuyItemWithAds() {
    ItemBase* item = lastItem.get();
    if (!item || item->isUnlock()) return;
    // The selection can change while the ad plays, so the item is fixed now and handed to the
    // callback, instead of reading lastItem when the ad ends.
    const engine::Ref<ItemBase> asked(item);
    // With everything unlocked by the catalogue no ad is shown, but the press still goes through
    // the normal counting and so adds one watched ad.
    if (DataManager::Instance()->unlockAll) {
        RewardWatched(asked);
        return;
    }
    Base::Ads::IAdsManager* ads = AdsManagerInstance();
    if (!ads) {
        engine::Log::Warning("CanvasHome: no ads to watch");
        return;
    }
    // The answer may come after the canvas is gone, so the callback holds a reference and tests it
    // rather than capturing this directly. Statuses other than ShowSuccess count nothing.
    const engine::Ref<CanvasHome> self(this);
    ads->ShowVideoReward(
        [self, asked](Base::Ads::AdEvent status, Base::Ads::AdType) {
            if (status != Base::Ads::AdEvent::ShowSuccess) return;
            if (CanvasHome* canvas = self.get()) canvas->RewardWatched(asked);
        },
        kRewardPlacement, "default");
}

void CanvasHome::RewardWatched(engine::Ref<ItemBase> asked) {
    ItemBase* item = asked.get();
    // Checked again because the item may have vanished or been bought by other means between
    // asking for the ad and its reward.
    if (!item || item->isUnlock()) return;
    const std::optional<Price> price = PriceOf(*item);
    // Leaving before the count is stored means an item without a catalogue row collects no watched
    // ads.
    if (!price) return;
    const int watched = item->CurrentWatchedAds() + 1;
    item->SetCurrentWatchedAds(watched);
    // The offer beside the list is the selected item's.
    if (lastItem.get() == item) SetLabel(adsCountTextBuyVehicle, WatchedText(watched, price->ads));
    // With 3 ads needed and 2 already stored, this reward makes 3 and unlocks the item. The
    // comparison is not an equality, so a stored count already past the need still unlocks.
    if (watched >= price->ads) UnlockPresentation(*item, "Ads");
}

// The common end of the money, diamond, distance and ad routes. typeText names the route and goes
// into the analytics event, which is sent for cars alone.
void CanvasHome::UnlockPresentation(ItemBase& item, const std::string& typeText) {
    // The unlock comes before the early return below, so colours and skins are unlocked and their
    // buttons closed like the rest.
    item.Unlock();
    item.CloseVehicleButtonsItem();
    // A car, a rim or a tire is presented by its timeline behind the faded canvas; colours and skins
    // are not.
    const UPGRADETYPE type = item.upgradeType;
    if (type == UPGRADETYPE::Color || type == UPGRADETYPE::Skin) return;
    if (type == UPGRADETYPE::Vehicle) QuavHelper::LogFB("UnlockCar_" + item.ItemName(), "TypeUnlock", typeText);
    ShowCanvasHomeWithFade(false);
    // The delay equals the fade time, 0.5 each, so the timeline starts about when the canvas has
    // faded out. The kind is captured by value, so the callback doesn't depend on the item still
    // existing.
    GameManager::Instance()->DelayFucn(*this, kPanelDelay, [type] {
        HomeSceneData* home = HomeScene();
        // The scene is looked up when the delay ends, not before, as the player may have left the
        // home scene by then.
        if (!home) return;
        if (type == UPGRADETYPE::Vehicle) {
            home->ShowTimeLineVehicleUnlock();
        } else {
            home->ShowTimeLineRimAndTireUnlock();
        }
    });
}

}  // namespace QuavGame::Ultilities

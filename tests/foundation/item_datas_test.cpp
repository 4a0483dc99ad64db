#include "foundation/items/item_datas.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "foundation/items/upgrade_item.h"
#include "tests/foundation/foundation_fixture.h"

namespace foundation_test {
namespace {

using Base::CurrencyType;
using Base::ItemData;
using Base::ItemDatas;
using ::testing::ElementsAre;

class ItemDatasTest : public FoundationTest {
protected:
    static std::shared_ptr<ItemData> Item(std::string id, bool unlocked = false, CurrencyType unlock = CurrencyType::Level) {
        auto item = std::make_shared<ItemData>();
        item->name = "Item " + id;
        item->id = std::move(id);
        item->isUnlocked = unlocked;
        item->unlock = unlock;
        return item;
    }
    static std::vector<std::string> Ids(const std::vector<std::shared_ptr<ItemData>>& items) {
        std::vector<std::string> out;
        for (const auto& item : items) out.push_back(item->id);
        return out;
    }
    ItemDatas<ItemData> shop;
};

TEST_F(ItemDatasTest, CurrentFallsBackToTheFirstItemAndMarksItOwnedAndSelected) {
    shop.list = {Item("a"), Item("b"), Item("c")};
    auto current = shop.current();
    EXPECT_EQ(current->id, "a");
    EXPECT_TRUE(current->isOwner);
    EXPECT_TRUE(current->isSelected);

    ItemDatas<ItemData> owned;
    owned.list = {Item("a"), Item("b"), Item("c")};
    owned.list[1]->isOwner = true;
    owned.list[2]->isOwner = true;
    owned.list[2]->isSelected = true;
    EXPECT_EQ(owned.current()->id, "c") << "the selected and owned item comes first";

    EXPECT_EQ(ItemDatas<ItemData>().current(), nullptr);
}

TEST_F(ItemDatasTest, SettingTheCurrentItemMovesTheSelectionAndAnnouncesIt) {
    shop.list = {Item("a"), Item("b")};
    shop.current();
    std::vector<std::string> changed;
    auto subscription = ItemDatas<ItemData>::OnChanged.Scoped([&](std::shared_ptr<ItemData> item) { changed.push_back(item->id); });
    engine::LogCapture capture;
    shop.Setcurrent(shop.list[1]);
    shop.Setcurrent(shop.list[1]);
    EXPECT_FALSE(shop.list[0]->isSelected);
    EXPECT_TRUE(shop.list[1]->isSelected);
    EXPECT_THAT(changed, ElementsAre("b"));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "ItemData Current OnChanged b"));
}

TEST_F(ItemDatasTest, LookUpsFallBackToTheCurrentItem) {
    shop.list = {Item("a"), Item("b")};
    shop.list[0]->count = 3;
    shop.list[1]->count = 3;
    EXPECT_EQ(shop.GetById("b")->id, "b");
    EXPECT_EQ(shop.GetById("zzz")->id, "a");
    EXPECT_EQ(shop.GetByname("Item b")->id, "b");
    EXPECT_EQ(shop.favorite()->id, "a") << "the first of equal counts";
}

TEST_F(ItemDatasTest, LockedPicksHonourTheUnlockKindWithSoftMeaningAny) {
    shop.list = {Item("a", true), Item("b", false, CurrencyType::Level), Item("c", false, CurrencyType::Ad), Item("d", true, CurrencyType::Ad)};
    EXPECT_EQ(shop.GetNotUnlocked(false)->id, "b");
    EXPECT_EQ(shop.GetNotUnlockedBy(CurrencyType::Soft, false)->id, "b");
    EXPECT_EQ(shop.GetNotUnlockedBy(CurrencyType::Ad, false)->id, "c");
    EXPECT_EQ(shop.GetUnlockedBy(CurrencyType::Ad, false)->id, "d");
    EXPECT_EQ(shop.GetNotUnlockedBy(CurrencyType::Hard, true), nullptr);
    EXPECT_EQ(shop.GetOwnerBy(CurrencyType::Soft, false), nullptr);

    std::set<std::string> randomPicks;
    for (int i = 0; i < 50; ++i) randomPicks.insert(shop.GetNotUnlocked(true)->id);
    EXPECT_EQ(randomPicks, (std::set<std::string>{"b", "c"}));
}

TEST_F(ItemDatasTest, DifferentItemsExcludeTheGivenOne) {
    shop.list = {Item("a", true), Item("b", true), Item("c", false)};
    for (int i = 0; i < 20; ++i) EXPECT_EQ(shop.GetDiffirentBy(shop.list[0], true)->id, "b");
    EXPECT_EQ(shop.GetDiffirentBy(nullptr, false)->id, "c");
    EXPECT_EQ(shop.GetDiffirentBy(shop.list[2], false)->id, "a") << "none qualifies: the current item";
    auto others = Ids(shop.GetAllDiffirentBy(shop.list[1]));
    std::sort(others.begin(), others.end());
    EXPECT_THAT(others, ElementsAre("a", "c"));
}

TEST_F(ItemDatasTest, TheSaveListKeepsOnlyItemsWorthSavingAndRestoresThem) {
    shop.list = {Item("a", true), Item("b"), Item("c")};
    shop.list[1]->isOwnerPay = 200;
    shop.list[0]->count = 4;
    const auto saved = shop.saveList();
    EXPECT_THAT(Ids(saved), ElementsAre("a", "b"));

    ItemDatas<ItemData> restored;
    restored.list = {Item("a"), Item("b"), Item("c")};
    restored.UpdateFromSaveData(&saved);
    EXPECT_TRUE(restored.list[0]->isUnlocked);
    EXPECT_EQ(restored.list[0]->count, 4);
    EXPECT_EQ(restored.list[1]->isOwnerPay, 200);
    EXPECT_TRUE(restored.current()->isSelected);

    ItemDatas<ItemData> untouched;
    untouched.list = {Item("a")};
    untouched.UpdateFromSaveData(nullptr);
    EXPECT_FALSE(untouched.list[0]->isSelected);
}

TEST_F(ItemDatasTest, IdsIndicesAndReset) {
    shop.list = {Item("x", true), Item("y", true)};
    shop.list[0]->name = "Red Car-2";
    shop.list[1]->name = "Blue\t";
    shop.UpdateIdByName();
    shop.UpdateIndex();
    EXPECT_EQ(shop.list[0]->id, "red_car_2");
    EXPECT_EQ(shop.list[1]->id, "blue");
    EXPECT_EQ(shop.list[1]->index, 1);
    shop.list[0]->isOwner = true;
    shop.ResetData();
    EXPECT_FALSE(shop.list[0]->isUnlocked);
    EXPECT_FALSE(shop.list[0]->isOwner);
    EXPECT_EQ(shop.list[0]->count, 0);
}

TEST_F(ItemDatasTest, TrialTimeSurvivesARestartAndOnlyCountsWhileAhead) {
    const Base::DateTime end = Base::DateTime::Now().AddSeconds(3600);
    Item("rim_sport")->SettimeTrial(end);
    auto reread = Item("rim_sport");
    EXPECT_EQ(reread->timeTrial(), end);
    EXPECT_TRUE(reread->isTrial());
    Run(3601);
    EXPECT_FALSE(reread->isTrial());

    engine::Prefs::SetString("broken_trial", "soon");
    auto broken = Item("broken_trial");
    EXPECT_EQ(broken->timeTrial(), Base::DateTime::MinValue());
    EXPECT_FALSE(broken->isTrial());
    engine::Prefs::SetString("grouped", "638,000,000,000,000,000");
    EXPECT_EQ(Item("grouped")->timeTrial().ticks, 638'000'000'000'000'000);
}

TEST_F(ItemDatasTest, UpgradeItemCurves) {
    Base::UpgradeItem item;
    item.SetcurrentLevel(3);
    EXPECT_EQ(item.price(), 1300);
    EXPECT_EQ(item.lastPrice(), 1300);
    EXPECT_FLOAT_EQ(item.valueStep(), 2);
    EXPECT_FLOAT_EQ(item.currentValue(), 256);
    EXPECT_FLOAT_EQ(item.nextValue(), 258);
    EXPECT_FLOAT_EQ(item.changedValue(), 2);
    EXPECT_FLOAT_EQ(item.maxValue(), 270);
    EXPECT_FALSE(item.isMax());
    item.SetcurrentLevel(10);
    EXPECT_TRUE(item.isMax());

    item.maxLevel = 0;
    EXPECT_FLOAT_EQ(item.valueStep(), 0) << "no division by a maximum level of 0";
    EXPECT_FLOAT_EQ(item.currentValue(), 250);
}

}  // namespace
}  // namespace foundation_test

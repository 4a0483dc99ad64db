// The in-game HUD: its text formats, the nitro and money labels following their events, the per-mode
// layout of its popup groups, and the stunt display.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/settings/game_datas.h"
#include "foundation/vehicles/vehicle_catalogue.h"
#include "foundation/vehicles/vehicle_records.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/vehicle/vehicle_stunt_detect.h"
#include "platform/anim/animator.h"
#include "platform/core/time.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tests/ui/ui_root_world.h"
#include "ui/canvas/canvas_game.h"
#include "ui/popup/popup_names.h"

namespace ui_test {
namespace {

// Builds HUDs with just the parts the tests read, drives them through the game manager, direct
// calls and the virtual clock, and checks labels, colours, active objects and money. A HUD takes
// its settings and popup groups as it wakes, so whatever a test wants it to start with must be set
// before MakeHud. Shown reports the groups in the order of this list, so the expected layouts must
// be written in that order too.
const std::vector<std::string> kLayoutGroups{Q::PopupGame::GameButtons, Q::PopupGame::OnlyInFreeroam,
                                             Q::PopupGame::OnlyInGameMode, Q::PopupGame::HighwayMode,
                                             Q::PopupGame::TimeTutorial};

// MakeHud can be called again in the same test: hud, groups and the root's current popups then
// refer to the newest HUD, and destroying the earlier one is up to the test.
class CanvasGameTest : public UiRootWorld {
protected:
    // A HUD with one label or image in each slot the tests read, and a popup engine with one member
    // per layout group, set up before the HUD wakes.
    Q::CanvasGame* MakeHud() {
        engine::GameObject* object = engine::GameObject::Create("Hud");
        engine::RectTransformOf(*object);
        // The scope lasts until MakeHud returns, so the HUD wakes after its labels and popups are
        // in place. The caller gets a HUD that has already read the settings, such as a money
        // label showing 40.
        engine::ConstructionScope scope;
        object->AddComponent<engine::CanvasGroup>();
        hud = object->AddComponent<Q::CanvasGame>();
        auto* popups = object->AddComponent<Q::PopupGUI>();
        hud->totalMoneyText = Label("Money", *object);
        hud->nitroTexts = {Label("Nitro1", *object), Label("Nitro2", *object)};
        for (const char* name : {"Ads1", "Ads2"}) hud->adsNitroIcon.emplace_back(engine::GameObject::Create(name, &object->transform()));
        hud->textTotalDistance = Label("Distance", *object);
        hud->textDamage = Label("Damage", *object);
        hud->imageDamageHighway = engine::GameObject::Create("DamageImage", &object->transform())->AddComponent<engine::Image>();
        hud->textTimeHuntingMode = Label("HuntingTime", *object);
        hud->textKmDistanceUnlock = Label("Km", *object);
        hud->stuntText = Label("Stunt", *object);
        for (const std::string& name : kLayoutGroups) {
            engine::GameObject* member = engine::GameObject::Create(name, &object->transform());
            engine::RectTransformOf(*member);
            // Groups start hidden, so the ones Shown finds active were opened by the layout under
            // test.
            member->SetActive(false);
            auto data = std::make_shared<Q::PopupData>();
            data->popupObject = member;
            data->spawnPoint = &object->transform();
            Q::Settings step;
            // The same do-nothing step serves for opening and closing, which keeps the layout
            // checks independent of any animation.
            step.type = Q::EFFECT::Nothing;
            data->startEffect.Effect = {step};
            data->endEffect.Effect = {step};
            popups->Popups.push_back({name, {data}});
            groups[name] = member;
        }
        gui->currentPopupGUI = popups;
        return hud.get();
    }

    static engine::Ref<engine::Text> Label(const std::string& name, engine::GameObject& parent) {
        return engine::GameObject::Create(name, &parent.transform())->AddComponent<engine::Text>();
    }
    static std::string TextOf(const engine::Ref<engine::Text>& label) { return label->text(); }

    // Reads each group's own active flag, so the result does not depend on whether its parents are
    // active.
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (const std::string& name : kLayoutGroups)
            if (groups.at(name)->activeSelf()) shown.push_back(name);
        return shown;
    }

    engine::Ref<Q::CanvasGame> hud;
    // Refs by group name, so that a check can reach a member without searching the HUD.
    std::map<std::string, engine::Ref<engine::GameObject>> groups;
};

TEST_F(CanvasGameTest, TextFormats) {
    Q::CanvasGame* game = MakeHud();
    struct Case {
        std::function<void()> call;
        engine::Ref<engine::Text> label;
        std::string expected;
    };
    // The float nearest 1.005 is about 1.004999995, so rounding its exact value would give 1.00;
    // the expected 1.01 needs rounding of the decimal form. Minutes are unpadded and seconds take
    // two digits. Damage drops its fraction, 99.9 giving 99, and has no upper limit.
    const std::vector<Case> cases{
        {[game] { game->UpdateTextTotalDistance(1.005f); }, game->textTotalDistance, "1.01km"},
        {[game] { game->UpdateTextTotalDistance(0); }, game->textTotalDistance, "0.00km"},
        {[game] { game->UpdateTextTotalDistance(12.3456f); }, game->textTotalDistance, "12.35km"},
        {[game] { game->UpdateTimeHuntingMode(75.4f); }, game->textTimeHuntingMode, "1:15"},
        {[game] { game->UpdateTimeHuntingMode(5); }, game->textTimeHuntingMode, "0:05"},
        {[game] { game->UpdateTimeHuntingMode(600); }, game->textTimeHuntingMode, "10:00"},
        {[game] { game->UpdateDamageHighway(0.25f); }, game->textDamage, "DAMAGE 25%"},
        {[game] { game->UpdateDamageHighway(1.5f); }, game->textDamage, "DAMAGE 150%"},
        {[game] { game->UpdateDamageHighway(0.999f); }, game->textDamage, "DAMAGE 99%"},
    };
    for (const Case& c : cases) {
        // Several cases write to the same label, so each is checked before the next one runs.
        c.call();
        EXPECT_EQ(TextOf(c.label), c.expected);
    }
    game->UpdateDamageHighway(0.25f);
    // Red is 1 minus the damage and green is the damage, so 0.25 gives 0.75 and 0.25. At 1.5 the
    // colour stops at full green although the text goes on to 150%.
    EXPECT_EQ(game->imageDamageHighway->color(), engine::Color(0.75f, 0.25f, 0, 1));
    game->UpdateDamageHighway(1.5f);
    EXPECT_EQ(game->imageDamageHighway->color(), engine::Color(0, 1, 0, 1)) << "the tint is clamped";
}

TEST_F(CanvasGameTest, TheVehicleUnlockTextWritesTheKmTwiceInTheDefaultFloatFormAndIgnoresABadIndex) {
    auto* catalogue = engine::GameObject::Create("Catalogue")->AddComponent<Q::DataManager>();
    auto row = std::make_shared<Q::VehicleUnlockInfo>();
    row->km = 2.5f;
    auto whole = std::make_shared<Q::VehicleUnlockInfo>();
    whole->km = 10;
    // The two rows cover a fraction and a whole number, which must appear as 10 and not 10.0.
    catalogue->sortedVehicleInfoKm = {row, whole};
    Q::CanvasGame* game = MakeHud();
    game->SetVehicleUnlockText(0);
    EXPECT_EQ(TextOf(game->textKmDistanceUnlock), "2.5/2.5 km");
    game->SetVehicleUnlockText(1);
    EXPECT_EQ(TextOf(game->textKmDistanceUnlock), "10/10 km");
    // With two rows, 2 is the first index past the end. The text of the last good call must stay,
    // neither cleared nor changed.
    for (int bad : {-1, 2, 100}) {
        game->SetVehicleUnlockText(bad);
        EXPECT_EQ(TextOf(game->textKmDistanceUnlock), "10/10 km") << bad;
    }
}

TEST_F(CanvasGameTest, TheNitroLabelsFollowTheCountOnEnableAndAtEveryChange) {
    // Stored before the HUD exists, so the labels can get this count only by reading it when the
    // HUD is enabled.
    Q::GameDatas::SetNitro(0);
    Q::CanvasGame* game = MakeHud();
    Frames(1);
    // A count of 0 is shown as an empty label with the ad icon in its place, not as "x0".
    EXPECT_EQ(TextOf(game->nitroTexts[0]), "");
    EXPECT_EQ(TextOf(game->nitroTexts[1]), "");
    EXPECT_TRUE(game->adsNitroIcon[0]->activeSelf());
    EXPECT_TRUE(game->adsNitroIcon[1]->activeSelf());

    Q::GameManager::Instance()->SetNitro(3);
    // No frame runs between the change and this check, so the event itself has to update the
    // labels.
    EXPECT_EQ(TextOf(game->nitroTexts[0]), "x3");
    EXPECT_EQ(TextOf(game->nitroTexts[1]), "x3");
    EXPECT_FALSE(game->adsNitroIcon[0]->activeSelf());

    game->gameObject().SetActive(false);
    // The HUD misses this change, which is why enabling must read the count again and not rely on
    // the next event.
    Q::GameManager::Instance()->SetNitro(2);
    EXPECT_EQ(TextOf(game->nitroTexts[0]), "x3") << "not listening while disabled";
    game->gameObject().SetActive(true);
    EXPECT_EQ(TextOf(game->nitroTexts[0]), "x2") << "refreshed when enabled again";
}

TEST_F(CanvasGameTest, QueuedStuntsShowEveryThreePointThreeSecondsAndEachPaysTwoSecondsAfterItShows) {
    Q::GameDatas::SetMoney(40);
    Q::CanvasGame* game = MakeHud();
    EXPECT_EQ(TextOf(game->totalMoneyText), "40");
    const float start = engine::Time::time();
    std::vector<std::pair<std::string, float>> shown, paid;
    // The event comes when a stunt is paid, not when it appears, so its times are kept in paid;
    // the appearances are read from the label below.
    game->onStuntShown.Subscribe([&paid, start](const Q::StuntString& stunt) {
        paid.emplace_back(stunt.stuntName, engine::Time::time() - start);
    });
    game->ShowStunt({"JUMP", "38m", 76});
    game->ShowStunt({"BARREL ROLL", "x2", 100});
    game->ShowStunt({"FRONT FLIP", "x1", 50});
    // The first stunt is on the label before any frame has run, and the other two wait in the
    // queue.
    shown.emplace_back(TextOf(game->stuntText), 0.0f);
    // The third stunt shows at 6.6 s, pays at 8.6 s and is finished by 9.9 s, so 10.5 s covers the
    // whole queue.
    for (float t = 0; t < 10.5f; t += 0.05f) {
        Frames(1, 0.05f);
        // A new stunt is recognised by a changed label, which works because the three names
        // differ.
        if (TextOf(game->stuntText) != shown.back().first)
            shown.emplace_back(TextOf(game->stuntText), engine::Time::time() - start);
        if (engine::Time::time() - start < 1.9f) {
            EXPECT_EQ(Q::GameDatas::Money(), 40) << "nothing paid before 2 s";
        }
    }
    // Each wait ends on the first frame past it, so a later stunt may come a frame or two late.
    const std::vector<std::string> names{"JUMP", "BARREL ROLL", "FRONT FLIP"};
    ASSERT_EQ(shown.size(), 3u);
    ASSERT_EQ(paid.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(shown[i].first, names[i]);
        EXPECT_EQ(paid[i].first, names[i]);
        // The tolerance of 0.16 s allows for about three frames of 0.05 s.
        EXPECT_NEAR(shown[i].second, 3.3f * static_cast<float>(i), 0.16f) << names[i];
        EXPECT_NEAR(paid[i].second, 3.3f * static_cast<float>(i) + 2, 0.16f) << names[i];
    }
    // 40 to start with, plus 76, 100 and 50.
    EXPECT_EQ(Q::GameDatas::Money(), 266);
    EXPECT_EQ(TextOf(game->totalMoneyText), "266");
    EXPECT_FALSE(game->isShowingStuntUI());
}

TEST_F(CanvasGameTest, ADriftShowsItsMetresWhileItLastsAndPaysFivePerWholeMetreOrNothingWithoutItsElements) {
    Q::GameDatas::SetMoney(0);
    // The player car's stunt detector, without a car under it: the test drives its drift.
    auto* drift = engine::GameObject::Create("Car")->AddComponent<Q::VehicleStuntDetect>();
    Q::GameManager::Instance()->vehicleStuntDetect = drift;
    // The incomplete display goes first and pays nothing, so money is still 0 when the complete
    // one adds its 60.
    for (bool complete : {false, true}) {
        Q::CanvasGame* game = MakeHud();
        game->distanceText = Label("Distance", game->gameObject());
        game->moneyStuntText = Label("StuntMoney", game->gameObject());
        // These are the elements the display needs in order to finish and pay; without them it
        // only shows its texts.
        if (complete) {
            game->stuntNameAnim = game->gameObject().AddComponent<engine::Animator>();
            game->moneyAnim = game->distanceText->gameObject().AddComponent<engine::Animator>();
            game->moneyStuntIcon = &game->moneyStuntText->transform();
            game->totalMoneyIcon = &game->totalMoneyText->transform();
        }
        drift->drifting = true;
        drift->driftDist = 3;
        // The entry carries no distance and no score, because both texts are worked out from the
        // detector's driftDist.
        game->ShowDriftStunt({"DRIFT", "", 0});
        Frames(2, 0.05f);
        // The distance grows while the drift lasts, so the texts must follow it and not keep the 3
        // m they began with.
        drift->driftDist = 12.7f;
        Frames(2, 0.05f);
        EXPECT_EQ(TextOf(game->distanceText), "12.70m");
        // 12.7 m counts as 12 whole metres, and 12 times 5 is 60.
        EXPECT_EQ(TextOf(game->moneyStuntText), "+60");
        drift->drifting = false;
        // This frame lets the display notice that the drift is over before the two seconds are
        // counted.
        Frames(1, 0.05f);
        Frames(40, 0.05f);  // 2 s
        EXPECT_EQ(Q::GameDatas::Money(), complete ? 60 : 0) << complete;
        // Another 1.5 s gives the complete display time to close after paying.
        Frames(30, 0.05f);
        EXPECT_EQ(game->isShowingStuntUI(), !complete) << "a display without its elements stays up, holding the queue";
        // The detector and the manager serve both passes, so the old HUD has to go before the next
        // one is made.
        engine::Destroy(&game->gameObject());
        Frames(1);
    }
}

TEST_F(CanvasGameTest, TheCheckpointTextHidesOneAndAHalfSecondsAfterTheLatestShow) {
    Q::CanvasGame* game = MakeHud();
    engine::GameObject* text = engine::GameObject::Create("CheckPointText", &game->transform());
    game->checkPointTextEffect = text->AddComponent<engine::Animator>();
    // Hidden first, so that the check below proves the call itself shows the text.
    text->SetActive(false);
    game->PlayCheckPointTextEffect();
    EXPECT_TRUE(text->activeSelf());
    Run(1.0f);
    game->PlayCheckPointTextEffect();  // the first timer stops
    Run(1.0f);
    // Two seconds after the first show, its timer would have hidden the text at 1.5 s had it kept
    // running.
    EXPECT_TRUE(text->activeSelf());
    // The second show came at 1.0 s, so the text is due to hide at 2.5 s, and this reaches 2.6 s.
    Run(0.6f);
    EXPECT_FALSE(text->activeSelf());
}

TEST_F(CanvasGameTest, TheNitroCircleStartsAtItsFromAndFillsInGameTimeAndOutlivesNoImage) {
    Q::CanvasGame* game = MakeHud();
    engine::GameObject* circle = engine::GameObject::Create("Circle", &game->transform());
    game->fillNitroImage = {circle->AddComponent<engine::Image>()};
    // The arguments are the start fill, the end fill and the seconds. The start value is applied
    // inside the call, before any frame.
    game->CircleNitro(1, 0, 2);
    EXPECT_EQ(game->fillNitroImage[0]->fillAmount(), 1);
    engine::Time::SetTimeScale(0);
    Run(1.0f);
    EXPECT_EQ(game->fillNitroImage[0]->fillAmount(), 1) << "game time: paused, it waits";
    engine::Time::SetTimeScale(1);
    // One of the two seconds of game time has passed, as the paused second did not count.
    Run(1.0f);
    EXPECT_GT(game->fillNitroImage[0]->fillAmount(), 0);
    EXPECT_LT(game->fillNitroImage[0]->fillAmount(), 1);
    // That makes 2.1 s of game time, just past the end.
    Run(1.1f);
    EXPECT_EQ(game->fillNitroImage[0]->fillAmount(), 0);
    game->CircleNitro(0, 1, 2);
    engine::DestroyImmediate(&game->gameObject());
    Run(2.5f);  // the tween went with its image
}

TEST_F(CanvasGameTest, AHudGoneFirstLeavesTheFlowsEventsHarmless) {
    Q::CanvasGame* game = MakeHud();
    // The raw game pointer is dead from here on, and only the hud Ref may still be asked.
    engine::DestroyImmediate(&game->gameObject());
    Q::GameManager::Instance()->SetNitro(5);
    Q::GameManager::Instance()->SetMoney(7);
    EXPECT_FALSE(hud);
    // The HUD's handlers must be removed as it goes, or the two changes above would call into a
    // destroyed object.
    EXPECT_EQ(Q::GameManager::Instance()->OnMoneyChanged.count(), 0u);
    EXPECT_EQ(Q::GameManager::Instance()->OnNitroChanged.count(), 0u);
}

TEST_F(CanvasGameTest, AFlowGoneFirstIsNotMadeAgainWhenTheHudGoes) {
    Q::CanvasGame* game = MakeHud();
    engine::DestroyImmediate(&Q::GameManager::Instance()->gameObject());
    // The HUD lets go of the manager's events as it is destroyed, and must not bring a new manager
    // into being to do so.
    engine::DestroyImmediate(&game->gameObject());
    EXPECT_TRUE(engine::FindObjectsOfType<Q::GameManager>().empty());
}

TEST_F(CanvasGameTest, TheButtonGroupsDropOnlyWhenNativeAdsAreOffExactly) {
    // Only the exact lower-case "false" moves the buttons; an empty value or "False" counts as
    // native ads being on.
    for (const auto& [useNative, drop] :
         std::vector<std::pair<std::string, float>>{{"false", 100}, {"true", 0}, {"", 0}, {"False", 0}}) {
        Q::GameDatas::SetUseNative(useNative);
        engine::GameObject* object = engine::GameObject::Create("Hud");
        engine::RectTransformOf(*object);
        engine::GameObject* buttons = engine::GameObject::Create("Buttons", &object->transform());
        engine::RectTransform& rect = engine::RectTransformOf(*buttons);
        rect.SetLocalPosition({5, 20, 3});
        {
            // The group has to be assigned before the HUD wakes, because the shift is made at that
            // point.
            engine::ConstructionScope scope;
            object->AddComponent<Q::CanvasGame>()->buttonGroup = {&rect};
        }
        // A drop takes y from 20 to -80 and also sets z from 3 to 0, while without a drop the
        // position is left entirely alone.
        EXPECT_EQ(rect.localPosition(), drop ? engine::Vector3(5, 20 - drop, 0) : engine::Vector3(5, 20, 3))
            << "UseNative \"" << useNative << "\"";
        engine::DestroyImmediate(object);
    }
}

TEST_F(CanvasGameTest, EachModeShowsItsLayoutAndHidesIt) {
    struct Case {
        Q::GAMEMODE mode;
        std::vector<std::string> shown;
    };
    // GameButtons belongs to every layout, and the second group tells the modes apart. Free roam,
    // climb and hunting share one layout, as do the jump and mega stunt modes.
    const std::vector<Case> cases{
        {Q::GAMEMODE::FreeRoam, {Q::PopupGame::GameButtons, Q::PopupGame::OnlyInFreeroam}},
        {Q::GAMEMODE::Climb, {Q::PopupGame::GameButtons, Q::PopupGame::OnlyInFreeroam}},
        {Q::GAMEMODE::Hunting, {Q::PopupGame::GameButtons, Q::PopupGame::OnlyInFreeroam}},
        {Q::GAMEMODE::Tutorial, {Q::PopupGame::GameButtons, Q::PopupGame::TimeTutorial}},
        {Q::GAMEMODE::JumpChalenge, {Q::PopupGame::GameButtons, Q::PopupGame::OnlyInGameMode}},
        {Q::GAMEMODE::MegaStunt, {Q::PopupGame::GameButtons, Q::PopupGame::OnlyInGameMode}},
        {Q::GAMEMODE::Highway, {Q::PopupGame::GameButtons, Q::PopupGame::HighwayMode}},
    };
    Q::CanvasGame* game = MakeHud();
    for (const Case& c : cases) {
        Q::GameManager::Instance()->gameMode = c.mode;
        // The panel is put back to Main on each pass, so finding Level afterwards shows that this
        // call switched it.
        gui->SwitchPanel(Q::PANEL::Main);
        game->ShowInitGameGUI(true, true);
        Run(0.2f);
        EXPECT_EQ(Shown(), c.shown) << Base::EnumName(c.mode);
        EXPECT_EQ(gui->currentPanel, Q::PANEL::Level);
        // Every group must be hidden again before the next mode, since a leftover one would appear
        // in that mode's list.
        game->ShowInitGameGUI(false, false);
        Run(0.2f);
        EXPECT_TRUE(Shown().empty()) << Base::EnumName(c.mode);
    }
}

}  // namespace
}  // namespace ui_test

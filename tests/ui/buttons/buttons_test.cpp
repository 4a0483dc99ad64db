// The button commands by name and the press behaviour: the gates, the input block, the pulse, and
// buttons or managers gone first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/flow/game_manager.h"
#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/tween/tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/scripted_tap.h"
#include "platform/vehicle/ui_pedal.h"
#include "tests/ui/ui_root_world.h"
#include "ui/buttons/button_events.h"
#include "ui/buttons/button_manager.h"
#include "ui/buttons/pedal_touch.h"

namespace ui_test {
namespace {

// Drives buttons on a HUD canvas by injected pointers or by direct OnClick calls, and reads the
// outcome from ran, the ordered record written by the manager's command entries. Commands has to
// come before MakeButton, because a button looks up its command as it wakes and gets no click
// handler when there is none. Pointer tests run at least one frame before they look at the result,
// while OnClick can be checked at once. A click normally leads to a pulse, and the command is
// recorded only when that pulse ends.
class ButtonsTest : public UiRootWorld {
protected:
    ButtonsTest() {
        hud = engine::GameObject::Create("Hud");
        engine::RectTransformOf(*hud);
        hud->AddComponent<engine::Canvas>();
        hud->AddComponent<engine::GraphicRaycaster>();
    }

    // A manager made from these names, each entry's click, press and release recorded.
    void Commands(const std::vector<std::string>& names) {
        auto* object = engine::GameObject::Create("Commands");
        {
            // The manager registers its names as it wakes, so the scope holds that back until
            // every entry is filled in.
            engine::ConstructionScope scope;
            auto* made = object->AddComponent<Q::ButtonManager>();
            for (const std::string& name : names) {
                // ButtonList points into this vector, so Buttons must not grow after the manager
                // has woken. The reference itself is good only until the next emplace_back.
                Q::ButtonData& entry = made->Buttons.emplace_back();
                entry.buttonName = name;
                // The name is captured by value because the caller's list may be a temporary that
                // is gone when the command runs.
                entry.OnPointerClick += [this, name] { ran.push_back(name); };
                entry.OnPointerPress += [this, name] { ran.push_back(name + " down"); };
                entry.OnPointerRelease += [this, name] { ran.push_back(name + " up"); };
            }
            manager = made;
        }
    }

    // The button covers 200 by 200 units around its anchored position. Tests that tap one of
    // several controls pass different positions, since two at the default would overlap.
    Q::ButtonEvents* MakeButton(const std::string& name, Q::ButtonName command, engine::Vector2 at = {0, 0}) {
        engine::GameObject* object = engine::GameObject::Create(name, &hud->transform());
        engine::RectTransform& rect = engine::RectTransformOf(*object);
        rect.SetSizeDelta({200, 200});
        rect.SetAnchoredPosition(at);
        object->AddComponent<engine::Image>();
        object->AddComponent<engine::Button>();
        // The command must be set before the component wakes and looks it up. The scope ends on
        // return, so any error about a missing command is logged before the caller has the button.
        engine::ConstructionScope scope;
        auto* events = object->AddComponent<Q::ButtonEvents>();
        events->buttonName = command;
        return events;
    }

    // The id tells fingers apart: a test can hold the pedal with pointer 1 while pointer 2 taps a
    // button.
    static void Pointer(const engine::Component& on, engine::PointerPhase phase, int id = 0) {
        engine::Input::InjectPointer(id, phase, engine::ScreenPointOf(engine::RectTransformOf(on.gameObject())));
    }
    // Both phases are queued with no frame between them, so one following frame is enough for a
    // whole tap.
    static void Tap(const engine::Component& on, int id = 0) {
        Pointer(on, engine::PointerPhase::Began, id);
        Pointer(on, engine::PointerPhase::Ended, id);
    }

    engine::Ref<Q::ButtonManager> manager;
    engine::GameObject* hud = nullptr;
    // A full tap on Restart leaves "Restart down", "Restart up" and, after the pulse, "Restart"; a
    // direct OnClick leaves only the last.
    std::vector<std::string> ran;
};

TEST_F(ButtonsTest, TheManagerRegistersEachNameOnceAndLogsAndSkipsUnknownAndRepeatedNames) {
    engine::LogCapture log;
    Commands({"Restart", "restart", "Bogus", "Restart", "None", "ToHome"});
    // Of the six entries only 0 and 5 are kept: 1 differs in case, 2 and 4 are refused as names,
    // and 3 repeats entry 0.
    ASSERT_EQ(manager->ButtonList.size(), 2u);
    EXPECT_EQ(manager->ButtonList.at(Q::ButtonName::Restart), &manager->Buttons[0]) << "the first entry keeps the name";
    EXPECT_EQ(manager->ButtonList.at(Q::ButtonName::ToHome), &manager->Buttons[5]) << "entries after a bad one count";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"restart\""));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"Bogus\""));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"None\""));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"Restart\" used twice"));
}

TEST_F(ButtonsTest, AButtonWithoutACommandLogsAndStaysWithoutAClickHandler) {
    Commands({"Restart"});
    // The capture starts after the manager is made, so the error found below comes from the
    // button.
    engine::LogCapture log;
    Q::ButtonEvents* button = MakeButton("Home", Q::ButtonName::ToHome);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ToHome"));
    EXPECT_EQ(button->button->onClick.count(), 0u);
}

TEST_F(ButtonsTest, AClickPulsesTheButtonUniformlyAndRunsTheCommandWhenThePulseIsOver) {
    Commands({"Restart"});
    Q::ButtonEvents* button = MakeButton("Restart", Q::ButtonName::Restart);
    int own = 0;
    button->onClick += [&own] { ++own; };
    // The uneven scale shows which axis the pulse starts from: y peaks at 1.08 as x does, where
    // scaling each axis by itself would take it to 2.16.
    button->transform().SetLocalScale({1, 2, 1});
    Tap(*button);
    Frames(1);
    EXPECT_EQ(own, 1) << "the button's own list runs at the press";
    EXPECT_EQ(ran, (std::vector<std::string>{"Restart down", "Restart up"}));
    EXPECT_FALSE(gui->CanInteractiveWithButton()) << "the pulse locks every button";
    engine::Vector3 largest{0, 0, 0};  // the scale where the pulse turns back
    // The peak is sampled once a frame and may fall between two frames, hence the 0.005 tolerance
    // on the checks below.
    for (int frame = 0; frame < 10; ++frame) {  // the pulse's first 0.17 s
        Frames(1);
        const engine::Vector3 now = button->transform().localScale();
        if (now.x > largest.x) largest = now;
    }
    EXPECT_NEAR(largest.x, 1.08f, 0.005f) << "grown from its x scale";
    EXPECT_NEAR(largest.y, 1.08f, 0.005f) << "uniformly";
    EXPECT_NEAR(largest.z, 1.08f, 0.005f);
    EXPECT_EQ(ran.size(), 2u) << "no command before the pulse is over";
    // Eleven frames, about 0.18 s, have passed without the command; by about 0.23 s the pulse must
    // be over. The scale settles at 1 on every axis, so the original y of 2 is not restored.
    Run(0.05f);
    EXPECT_EQ(button->transform().localScale(), engine::Vector3(1, 1, 1));
    EXPECT_EQ(ran.back(), "Restart");
    EXPECT_TRUE(gui->CanInteractiveWithButton());
}

TEST_F(ButtonsTest, WithTheGamePausedThePulseRunsInRealTimeAndTheCommandStillComes) {
    Commands({"Restart"});
    Q::ButtonEvents* button = MakeButton("Restart", Q::ButtonName::Restart);
    // Game time now stands still, so the command can arrive within 0.25 s only if the pulse counts
    // real time.
    engine::Time::SetTimeScale(0);
    Tap(*button);
    Run(0.25f);
    ASSERT_FALSE(ran.empty());
    EXPECT_EQ(ran.back(), "Restart");
}

TEST_F(ButtonsTest, ClicksAreIgnoredWhileABlockingTweenPlaysAndInSlowMotionWhenTheButtonSaysSo) {
    Commands({"Restart", "ToHome"});
    Q::ButtonEvents* restart = MakeButton("Restart", Q::ButtonName::Restart);
    // The tween changes nothing itself; carrying the blocking id is enough to lock the buttons for
    // its 0.3 s.
    engine::Tweens::Float(0, 1, 0.3f, [](float) {}).SetId(Q::GUIManager::kBlockingTweenId);
    int own = 0;
    restart->onClick += [&own] { ++own; };
    restart->OnClick();
    EXPECT_EQ(own, 0);
    // This outlasts both the tween and a pulse after it, which shows that the refused click is
    // dropped and not kept for later.
    Run(0.6f);
    EXPECT_TRUE(ran.empty());

    Q::ButtonEvents* home = MakeButton("Home", Q::ButtonName::ToHome);
    home->allowWhenSlowMotion = false;
    home->onClick += [&own] { ++own; };
    Q::GameManager::Instance()->isSloMotion = true;
    home->OnClick();
    Run(0.3f);
    EXPECT_EQ(own, 0) << "no press behaviour at all, so no sound either";
    EXPECT_TRUE(ran.empty());
    // The slow-motion flag is still set here, so the refusal above depends on the button's own
    // allowWhenSlowMotion.
    restart->OnClick();
    Run(0.3f);
    EXPECT_EQ(ran, (std::vector<std::string>{"Restart"})) << "other buttons still work in slow motion";
}

TEST_F(ButtonsTest, WithoutEffectsTheCommandRunsAtOnceWithoutBlockingInput) {
    Commands({"Nitro"});
    Q::ButtonEvents* nitro = MakeButton("Nitro", Q::ButtonName::Nitro);
    nitro->allowEffect = false;
    nitro->OnClick();
    // No frame has run since OnClick, so the command must have been called from inside it.
    EXPECT_EQ(ran, (std::vector<std::string>{"Nitro"}));
    EXPECT_TRUE(eventSystem->activeSelf());
}

TEST_F(ButtonsTest, TheInputBlockDropsASecondTapButNeverTheReleaseOfAHeldControl) {
    Commands({"Restart"});
    Q::ButtonEvents* restart = MakeButton("Restart", Q::ButtonName::Restart, {-400, 0});
    engine::GameObject* gas = engine::GameObject::Create("Gas", &hud->transform());
    engine::RectTransformOf(*gas).SetSizeDelta({200, 200});
    // The pedal spans x 300 to 500 and the button -500 to -300, so neither finger can hit the
    // other's control.
    engine::RectTransformOf(*gas).SetAnchoredPosition({400, 0});
    gas->AddComponent<engine::Image>();
    auto* pedal = gas->AddComponent<engine::vehicle::UIPedal>();
    gas->AddComponent<Q::PedalTouch>()->pedal = pedal;

    Pointer(*pedal, engine::PointerPhase::Began, 1);
    Frames(1);
    ASSERT_TRUE(pedal->pressing);
    Tap(*restart, 2);
    Frames(1);
    // The release and the second tap arrive in the same frame, one frame after the first tap
    // started the block.
    Pointer(*pedal, engine::PointerPhase::Ended, 1);
    Tap(*restart, 2);
    Frames(1);
    EXPECT_FALSE(pedal->pressing) << "the release inside the block still lets the gas go";
    Run(0.45f);
    // The count matches whole strings, so "Restart down" and "Restart up" are left out.
    EXPECT_EQ(std::count(ran.begin(), ran.end(), "Restart"), 1) << "the second tap fell inside the block";
    Pointer(*pedal, engine::PointerPhase::Began, 1);
    // This press comes about 0.48 s after the click, when the command has already run: the input
    // block lasts longer than the pulse.
    Frames(1);
    EXPECT_FALSE(pedal->pressing) << "a new press inside the block is dropped";
    // The dropped press is ended too, so that pointer 1 can begin a new one later.
    Pointer(*pedal, engine::PointerPhase::Ended, 1);
    Run(0.2f);
    Pointer(*pedal, engine::PointerPhase::Began, 1);
    Frames(1);
    EXPECT_TRUE(pedal->pressing) << "after the block presses come through again";
}

TEST_F(ButtonsTest, AButtonOrManagerGoneDuringThePulseRunsNothingAndBreaksNothing) {
    Commands({"Restart", "ToHome"});
    Q::ButtonEvents* restart = MakeButton("Restart", Q::ButtonName::Restart);
    Q::ButtonEvents* home = MakeButton("Home", Q::ButtonName::ToHome, {400, 0});
    restart->OnClick();
    Frames(2);
    // Two frames in, the pulse is still running, so its end would come after the button is gone.
    engine::Destroy(&restart->gameObject());
    Run(0.5f);
    EXPECT_TRUE(ran.empty());
    EXPECT_TRUE(gui->CanInteractiveWithButton()) << "the pulse went with its button";

    home->OnClick();
    Frames(2);
    // This time the button survives and its pulse finishes, but the command it would run went with
    // the manager.
    engine::Destroy(&manager->gameObject());
    Run(0.5f);
    EXPECT_TRUE(ran.empty());
    Tap(*home);
    Frames(1);
    EXPECT_TRUE(ran.empty()) << "press and release find no command";
}

TEST_F(ButtonsTest, APedalTouchWhosePedalIsGoneIgnoresThePointer) {
    engine::GameObject* gas = engine::GameObject::Create("Gas", &hud->transform());
    engine::RectTransformOf(*gas).SetSizeDelta({200, 200});
    gas->AddComponent<engine::Image>();
    auto* touch = gas->AddComponent<Q::PedalTouch>();
    // The pedal sits on an object of its own, so it can be destroyed while the touch area stays
    // and still receives the pointer.
    touch->pedal = engine::GameObject::Create("Pedal")->AddComponent<engine::vehicle::UIPedal>();
    engine::DestroyImmediate(&touch->pedal->gameObject());
    Pointer(*touch, engine::PointerPhase::Began);
    Pointer(*touch, engine::PointerPhase::Ended);
    Frames(1);
    EXPECT_FALSE(touch->pedal);
}

}  // namespace
}  // namespace ui_test

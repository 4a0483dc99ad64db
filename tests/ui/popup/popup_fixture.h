/*
 * Small builders describe steps, Member wraps them in a popup member with its own object under the
 * canvas, and Gui hands finished members to a popup engine that the test then shows and closes.
 * Handlers on the members append to one shared list in the order they fire, so a test can compare
 * a sequence that runs across several members. Sounds has to run before Playing can name a playing
 * clip, because Playing looks clips up in the sound service that Sounds stores.
 */
#pragma once
// A canvas with a popup engine on a 1081 x 1921 screen, members built under it, the content's sound
// service and a record of what the members' events and sounds did.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/sound/sound_manager.h"
#include "foundation/sound/sound_table.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/render/screen.h"
#include "platform/tween/tweens.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "tests/support/foundation_state.h"
#include "tests/support/test_world.h"
#include "ui/popup/popup_gui.h"
#include "ui/popup/popup_step.h"
#include "ui/popup/safe_area_offsets.h"

namespace ui_test {

namespace Q = QuavGame::Ultilities;

// A test sets the override through a free function, so destroying its fixture would not undo it;
// passing nullopt clears it. Being inline, this is one object for the whole program, however many
// test files include the header.
inline const testing_support::ResetBetweenTests kSafeAreaOverride{
    [] { Q::OverrideSafeAreaOffsetsForTests(std::nullopt); }};

// Steps by kind, with the fields a test usually sets.
inline Q::Settings MoveStep(Q::MOVEEFFECT type, float time, float delay = 0) {
    Q::Settings step;
    step.type = Q::EFFECT::Move;
    step.moveType = type;
    step.timeMove = time;
    step.delayTimeMove = delay;
    // With a linear ease the distance covered is proportional to the time, so a check in mid-tween
    // can be worked out by hand.
    step.easeMove = engine::Ease::Linear;
    return step;
}
inline Q::Settings ScaleStep(engine::Vector2 from, engine::Vector2 to, float time) {
    Q::Settings step;
    step.type = Q::EFFECT::Scale;
    step.from = from;
    step.scaleTo = to;
    step.timeScale = time;
    step.easeScale = engine::Ease::Linear;
    return step;
}
// Only the target alpha is given; the step names no start value.
inline Q::Settings FadeStep(float to, float time) {
    Q::Settings step;
    step.type = Q::EFFECT::Fade;
    step.fadeTo = to;
    step.timeFade = time;
    step.easeFade = engine::Ease::Linear;
    return step;
}
// Starts no tween, which makes it useful as a last step that still takes its turn in the sequence.
inline Q::Settings NothingStep() {
    Q::Settings step;
    step.type = Q::EFFECT::Nothing;
    return step;
}

class PopupTest : public testing_support::TestWorld {
protected:
    // Both sizes are odd, so half of them in whole pixels is 540 and 960, the figures that the
    // expected off-screen positions are built from.
    static constexpr int kScreenWidth = 1081;
    static constexpr int kScreenHeight = 1921;
    // Members are 200 x 80, start at (10, 20) under the canvas and are shown under a spawn point at
    // the canvas's origin.
    static constexpr engine::Vector3 kStart{10, 20, 0};

    PopupTest() {
        engine::Screen::SetNativeResolution(kScreenWidth, kScreenHeight);
        canvas = engine::GameObject::Create("Canvas");
        engine::RectTransformOf(*canvas);
        spawn = engine::GameObject::Create("Spawn", &canvas->transform());
        // The spawn point gets no position of its own, so a member keeps the same local numbers
        // under it as under the canvas: (10, 20) stays (10, 20) after a show.
        engine::RectTransformOf(*spawn).SetSizeDelta({kScreenWidth, kScreenHeight});
    }

    // An inactive member object with the given show and close steps, its events recorded as
    // "<name>.<event>".
    std::shared_ptr<Q::PopupData> Member(const std::string& name, std::vector<Q::Settings> show,
                                         std::vector<Q::Settings> close = {}) {
        auto member = std::make_shared<Q::PopupData>();
        engine::GameObject* object = engine::GameObject::Create(name, &canvas->transform());
        engine::RectTransform& rect = engine::RectTransformOf(*object);
        rect.SetSizeDelta({200, 80});
        rect.SetLocalPosition(kStart);
        // A close counts a member as shown by its active flag, so a member left active here could
        // be closed without a show.
        object->SetActive(false);
        member->popupObject = object;
        member->spawnPoint = &spawn->transform();
        member->startEffect.Effect = std::move(show);
        member->endEffect.Effect = std::move(close);
        Record(*member, name);
        return member;
    }

    void Record(Q::PopupData& member, const std::string& name) {
        // Each handler keeps its own copy of the name because it runs long after Record has
        // returned. It also holds the fixture's pointer, so the fixture must outlive any event.
        const auto note = [this, name](const char* event) {
            return [this, name, event] { events.push_back(name + "." + event); };
        };
        member.onStartShow += note("onStartShow");
        member.onShow += note("onShow");
        member.onEndShow += note("onEndShow");
        member.onStartClose += note("onStartClose");
        member.onClose += note("onClose");
        member.onEndClose += note("onEndClose");
    }

    // The popup engine on the canvas with the given groups, awake.
    Q::PopupGUI& Gui(std::vector<Q::Popups> groups) {
        // The groups are assigned while this scope is open, so they are in place when the engine
        // reads them; a duplicate group name is already logged by the time Gui returns.
        engine::ConstructionScope scope;
        // A second call adds another engine to the same canvas and points gui at it; the earlier
        // one stays there.
        gui = canvas->AddComponent<Q::PopupGUI>();
        gui->Popups = std::move(groups);
        return *gui;
    }
    Q::PopupGUI& Gui(const std::string& name, std::vector<std::shared_ptr<Q::PopupData>> members) {
        std::vector<Q::Popups> groups(1);
        groups[0].popupName = name;
        groups[0].popups = std::move(members);
        return Gui(std::move(groups));
    }

    // The content's sound service.
    Q::SoundManager& Sounds() {
        Q::SoundSettings settings =
            Q::SoundSettings::Load(testing_support::ContentFolder() / "data" / "sound.json");
        engine::ConstructionScope scope;
        // The service sits on an object of its own outside the canvas, so destroying the canvas
        // leaves it able to play.
        sound = engine::GameObject::Create("SoundManager")->AddComponent<Q::SoundManager>();
        settings.ApplyTo(*sound);
        return *sound;
    }
    // The named sounds playing now.
    std::vector<Q::SoundName> Playing() const {
        std::vector<Q::SoundName> out;
        for (engine::AudioSource* source : engine::FindObjectsOfType<engine::AudioSource>()) {
            // Names are found by comparing clips, so two sources playing one clip list its name
            // twice, and two names sharing a clip are both listed.
            if (!source->isPlaying() || !source->clip()) continue;
            for (const auto& [name, data] : sound->dicSound)
                if (data.clip == source->clip()) out.push_back(name);
        }
        return out;
    }

    static engine::RectTransform& RectOf(const Q::PopupData& member) {
        return engine::RectTransformOf(*member.popupObject);
    }
    // A failure is reported at these lines and not at the caller's, so the text passed in has to
    // identify the case.
    static void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance, const std::string& what) {
        EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
        EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
        EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
    }

    engine::GameObject* canvas = nullptr;
    engine::GameObject* spawn = nullptr;
    Q::PopupGUI* gui = nullptr;
    Q::SoundManager* sound = nullptr;
    // In firing order over all members; tests clear it between a show and a close.
    std::vector<std::string> events;
};

}  // namespace ui_test

#pragma once
// A UI root as the content builds one (a UI camera, an input event object, the native-ad group),
// with small templates of its own: a home and a game canvas carrying the recording canvases of the
// gameplay tests and a popup engine, a shared canvas, a loading background with its group, a burst.
#include <string>

#include "platform/anim/ui_particle_burst.h"
#include "platform/core/assets.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "tests/gameplay/support/fake_canvases.h"
#include "tests/support/foundation_state.h"
#include "tests/support/test_world.h"
#include "ui/canvas/canvas_multi_scene.h"
#include "ui/popup/popup_gui.h"
#include "ui/root/gui_manager.h"

namespace ui_test {

namespace Q = QuavGame::Ultilities;
using gameplay_test::FakeCanvases;

inline constexpr const char* kHome = "TestHomeCanvas";
inline constexpr const char* kGame = "TestGameCanvas";
inline constexpr const char* kShared = "TestSharedCanvas";
inline constexpr const char* kBackground = "TestBackground";
inline constexpr const char* kBurst = "TestBurst";

class UiRootWorld : public testing_support::TestWorld {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    UiRootWorld() {
        engine::Prefabs::Register(kHome, [](engine::Transform* parent) { return Canvas<FakeCanvases>(kHome, parent); });
        engine::Prefabs::Register(kGame, [](engine::Transform* parent) { return Canvas<FakeCanvases>(kGame, parent); });
        engine::Prefabs::Register(kShared,
                                  [](engine::Transform* parent) { return Canvas<Q::CanvasMultiScene>(kShared, parent); });
        engine::Prefabs::Register(kBackground, [](engine::Transform* parent) {
            engine::GameObject* object = engine::GameObject::Create(kBackground, parent);
            object->AddComponent<engine::Canvas>();
            object->AddComponent<engine::CanvasGroup>();
            return object;
        });
        engine::Prefabs::Register(kBurst, [](engine::Transform* parent) {
            engine::GameObject* object = engine::GameObject::Create(kBurst, parent);
            object->AddComponent<engine::UIParticleBurst>();
            return object;
        });
        engine::GameObject* root = engine::GameObject::Create("GUIManager");
        engine::DontDestroyOnLoad(root);
        gui = root->AddComponent<Q::GUIManager>();
        gui->HomeCanvas = Q::TemplateReference(kHome);
        gui->GameCanvas = Q::TemplateReference(kGame);
        gui->MultiSceneCanvas = Q::TemplateReference(kShared);
        gui->BackGroundUI = Q::TemplateReference(kBackground);
        gui->moneyParticleEffect = engine::Prefab(kBurst);
        camera = engine::GameObject::Create("UICamera", &root->transform())->AddComponent<engine::Camera>();
        gui->SetCameraUI(camera.get());
        // Outside the root, so a test can destroy the root and still look at it.
        eventSystem = engine::GameObject::Create("EventSystem");
        eventSystem->AddComponent<engine::EventSystem>();
        gui->EventSystem = eventSystem;
    }

    template <class Component>
    static engine::GameObject* Canvas(const char* name, engine::Transform* parent) {
        engine::GameObject* object = engine::GameObject::Create(name, parent);
        engine::RectTransformOf(*object);
        object->AddComponent<engine::Canvas>();
        object->AddComponent<Component>();
        object->AddComponent<Q::PopupGUI>();
        return object;
    }

    // Frames until done holds; false when `seconds` of game time pass first.
    template <class F>
    bool RunUntil(F done, float seconds = 5) {
        for (int frame = 0; frame * kFrame < seconds; ++frame) {
            if (done()) return true;
            Frames(1, kFrame);
        }
        return done();
    }

    engine::Ref<Q::GUIManager> gui;
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::GameObject> eventSystem;
};

}  // namespace ui_test

#include "platform/ui/event_system.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/pointer_handlers.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/scripted_tap.h"
#include "tests/platform/ui/ui_world.h"

namespace engine::test {
namespace {

// Records every pointer event it receives, as the game's button and touch-surface components do.
class PointerProbe : public Behaviour,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    std::vector<std::string> events;
    std::vector<Vector2> deltas;
    void OnPointerDown(const PointerEventData& d) override { Note("down", d); }
    void OnPointerUp(const PointerEventData& d) override { Note("up", d); }
    void OnBeginDrag(const PointerEventData& d) override { Note("begin", d); }
    void OnDrag(const PointerEventData& d) override {
        Note("drag", d);
        deltas.push_back(d.delta);
    }
    void OnEndDrag(const PointerEventData& d) override { Note("end", d); }

private:
    void Note(const char* what, const PointerEventData& d) {
        events.push_back(std::string(what) + "@" + std::to_string(static_cast<int>(d.position.x)));
    }
};

// Two buttons overlapping at the screen centre; Front is the later sibling, so it draws on top.
class TapRouting : public UiWorld {
public:
    TapRouting() {
        MakeEventSystem();
        BuildScene();
    }
    void BuildScene() {
        back_clicks = front_clicks = 0;
        canvas = MakeCanvas("Canvas");
        back = MakeButton("Back", canvas->transform(), back_clicks, {0, 0}, {400, 200});
        panel = MakeRect("Panel", canvas->transform(), {0, 0}, {1920, 1080});
        front = MakeButton("Front", *panel, front_clicks, {0, 0}, {200, 100});
    }

protected:
    void TapCentre() { TapAt({960, 540}); }
    void ExpectClicks(int expected_back, int expected_front) {
        EXPECT_EQ(back_clicks, expected_back);
        EXPECT_EQ(front_clicks, expected_front);
    }

public:
    Canvas* canvas;
    RectTransform* panel;
    Button* back;
    Button* front;
    int back_clicks = 0;
    int front_clicks = 0;
};

TEST_F(TapRouting, TapPressesTheTopmostButtonUnderTheFinger) {
    TapCentre();
    ExpectClicks(0, 1);
    TapAt({960 + 150, 540});  // outside Front, inside Back
    ExpectClicks(1, 1);
    TapAt({100, 100});  // nothing there
    ExpectClicks(1, 1);
}

TEST_F(TapRouting, HigherSortingOrderWinsOverHierarchyOrder) {
    Canvas* popup = MakeCanvas("Popup", 0);
    int popup_clicks = 0;
    MakeButton("PopupButton", popup->transform(), popup_clicks, {0, 0}, {600, 300});
    TapCentre();
    EXPECT_EQ(popup_clicks, 1);  // created last, so on top at equal orders
    popup->SetSortingOrder(-1);
    canvas->SetSortingOrder(3);
    TapCentre();
    ExpectClicks(0, 1);
    EXPECT_EQ(popup_clicks, 1);
}

// Each row changes one thing in the fixture; the tap at the centre must then press `expected`.
TEST_F(TapRouting, WhatLetsATapThroughToTheElementBelow) {
    struct Case {
        const char* name;
        void (*change)(TapRouting&);
        int back, front;
    };
    const Case cases[] = {
        {"front image is no raycast target", [](TapRouting& t) { t.front->GetComponent<Image>()->raycastTarget = false; },
         1, 0},
        {"panel group lets raycasts through",
         [](TapRouting& t) { t.panel->gameObject().AddComponent<CanvasGroup>()->blocksRaycasts = false; }, 1, 0},
        {"front hidden", [](TapRouting& t) { t.front->gameObject().SetActive(false); }, 1, 0},
        {"front image disabled", [](TapRouting& t) { t.front->GetComponent<Image>()->SetEnabled(false); }, 1, 0},
        {"a disabled group changes nothing",
         [](TapRouting& t) {
             auto* group = t.panel->gameObject().AddComponent<CanvasGroup>();
             group->blocksRaycasts = false;
             group->SetEnabled(false);
         },
         0, 1},
        {"an inner group ignoring its parents blocks again",
         [](TapRouting& t) {
             t.panel->gameObject().AddComponent<CanvasGroup>()->blocksRaycasts = false;
             t.front->gameObject().AddComponent<CanvasGroup>()->ignoreParentGroups = true;
         },
         0, 1},
        {"canvas without a raycaster takes no taps",
         [](TapRouting& t) { t.canvas->GetComponent<GraphicRaycaster>()->SetEnabled(false); }, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy of the fixture's scene for every row.
        DestroyImmediate(&canvas->gameObject());
        BuildScene();
        c.change(*this);
        TapCentre();
        ExpectClicks(c.back, c.front);
    }
}

TEST_F(TapRouting, ABackgroundImageBlocksTheButtonsBehindIt) {
    Image* veil = MakeImage("Veil", canvas->transform(), {0, 0}, {1920, 1080});
    TapCentre();
    ExpectClicks(0, 0);
    veil->gameObject().AddComponent<CanvasGroup>()->blocksRaycasts = false;  // the veil lets touches through
    TapCentre();
    ExpectClicks(0, 1);
}

TEST_F(TapRouting, NonInteractableButtonSwallowsTheTapWithoutClicking) {
    auto* group = panel->gameObject().AddComponent<CanvasGroup>();
    group->interactable = false;
    TapCentre();
    ExpectClicks(0, 0);
    group->interactable = true;
    front->SetInteractable(false);
    TapCentre();
    ExpectClicks(0, 0);
    front->SetInteractable(true);
    front->SetEnabled(false);
    TapCentre();
    ExpectClicks(0, 0);
}

TEST_F(TapRouting, GlobalSwitchAndEventSystemObjectTurnUiInputOff) {
    EventSystem::SetUiInputEnabled(false);
    TapCentre();
    ExpectClicks(0, 0);
    EventSystem::SetUiInputEnabled(true);
    TapCentre();
    ExpectClicks(0, 1);

    EventSystem::current()->gameObject().SetActive(false);
    EXPECT_EQ(EventSystem::current(), nullptr);
    TapCentre();
    ExpectClicks(0, 1);
}

TEST_F(TapRouting, PressDelayFromAClickDropsTheNextTap) {
    // As the game's buttons do: after a press, the event system object is off for a moment.
    Ref<GameObject> system = &EventSystem::current()->gameObject();
    front->onClick.Subscribe(*front, [system] { system->SetActive(false); });
    TapCentre();
    TapCentre();
    ExpectClicks(0, 1);
    system->SetActive(true);
    TapCentre();
    ExpectClicks(0, 2);
}

TEST_F(TapRouting, WhileInputIsOffAHeldPointerIsStillReleasedButNothingNewIsPressed) {
    auto* probe = front->gameObject().AddComponent<PointerProbe>();
    Ref<GameObject> system = &EventSystem::current()->gameObject();
    const struct {
        const char* name;
        std::function<void(bool)> input;
    } offs[] = {{"event system object", [system](bool on) { system->SetActive(on); }},
                {"global switch", [](bool on) { EventSystem::SetUiInputEnabled(on); }}};
    for (const auto& off : offs) {
        SCOPED_TRACE(off.name);
        probe->events.clear();
        Input::InjectPointer(0, PointerPhase::Began, {960, 540});
        Frames(1);
        off.input(false);
        Input::InjectPointer(1, PointerPhase::Began, {960, 540});  // a second finger: dropped
        Input::InjectPointer(0, PointerPhase::Ended, {960, 540});
        Input::InjectPointer(1, PointerPhase::Ended, {960, 540});
        Frames(1);
        EXPECT_EQ(probe->events, (std::vector<std::string>{"down@960", "up@960"}));
        ExpectClicks(0, 0);  // a release while off is no click
        off.input(true);
    }
}

TEST_F(TapRouting, ListenersOfDestroyedOwnersDoNothing) {
    auto* owner = GameObject::Create("HUD");
    int hud_calls = 0;
    front->onClick.Subscribe(*owner, [&hud_calls] { ++hud_calls; });
    const EventHandle removed = front->onClick.Subscribe(*front, [] { FAIL() << "removed listener ran"; });
    front->onClick.Unsubscribe(removed);
    Destroy(owner);
    Frames(1);
    TapCentre();
    EXPECT_EQ(hud_calls, 0);
    ExpectClicks(0, 1);  // the button's own listener still runs

    DestroyImmediate(&front->gameObject());
    TapCentre();  // the destroyed button is gone from the hit test
    ExpectClicks(1, 1);
}

TEST_F(TapRouting, PointerDownAndUpReachHandlersOnTheHitObjectOrAbove) {
    auto* on_button = front->gameObject().AddComponent<PointerProbe>();
    auto* on_panel = panel->gameObject().AddComponent<PointerProbe>();
    Input::InjectPointer(0, PointerPhase::Began, {960, 540});
    Frames(1);
    EXPECT_TRUE(front->isPressed());
    Input::InjectPointer(0, PointerPhase::Ended, {1300, 540});  // released away from the button
    Frames(1);
    EXPECT_EQ(on_button->events, (std::vector<std::string>{"down@960", "up@1300"}));
    EXPECT_TRUE(on_panel->events.empty());  // the nearest handler takes the event
    EXPECT_FALSE(front->isPressed());
    ExpectClicks(0, 0);  // no click when released elsewhere

    // A plain image under the panel passes its events up to the panel's handler.
    MakeImage("Decoration", *panel, {-700, 0}, {100, 100});
    TapAt({260, 540});
    EXPECT_EQ(on_panel->events, (std::vector<std::string>{"down@260", "up@260"}));
}

TEST_F(TapRouting, DragsBeginPastTheThresholdAndReportPixelDeltas) {
    Image* surface = MakeImage("TouchSurface", canvas->transform(), {0, 0}, {1920, 1080});
    auto* probe = surface->gameObject().AddComponent<PointerProbe>();
    Input::InjectPointer(3, PointerPhase::Began, {500, 500});
    Input::InjectPointer(3, PointerPhase::Moved, {505, 500});  // inside the 10 pixel threshold
    Frames(1);
    EXPECT_EQ(probe->events, (std::vector<std::string>{"down@500"}));
    Input::InjectPointer(3, PointerPhase::Moved, {530, 520});
    Frames(1);
    Input::InjectPointer(3, PointerPhase::Moved, {560, 500});
    Input::InjectPointer(3, PointerPhase::Ended, {560, 500});
    Frames(1);
    EXPECT_EQ(probe->events, (std::vector<std::string>{"down@500", "begin@530", "drag@530", "drag@560", "up@560",
                                                        "end@560"}));
    EXPECT_EQ(probe->deltas, (std::vector<Vector2>{{25, 20}, {30, -20}}));
}

TEST_F(TapRouting, DraggingAListFromAButtonScrollsWithoutClicking) {
    RectTransform* view = MakeRect("List", canvas->transform(), {0, -300}, {600, 200});
    view->gameObject().AddComponent<Image>();
    auto* scroll = view->gameObject().AddComponent<ScrollRect>();
    scroll->vertical = false;
    RectTransform* content = MakeRect("Content", *view, {0, 0}, {1800, 200});
    content->SetAnchors({0, 0.5f}, {0, 0.5f});
    content->SetPivot({0, 0.5f});
    content->SetAnchoredPosition({0, 0});
    scroll->content = content;
    int item_clicks = 0;
    MakeButton("Item", *content, item_clicks, {-800, 0}, {150, 150});  // at screen x 760..910
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0);

    Input::InjectPointer(0, PointerPhase::Began, {800, 240});
    Input::InjectPointer(0, PointerPhase::Moved, {700, 240});
    Input::InjectPointer(0, PointerPhase::Moved, {200, 240});
    Input::InjectPointer(0, PointerPhase::Ended, {200, 240});
    Frames(1);
    EXPECT_EQ(item_clicks, 0);
    // The list follows the finger from where the drag began (700), 500 of its 1200 hidden pixels.
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 500.0f / 1200.0f);

    // Past the end the list stops at its last page.
    Input::InjectPointer(0, PointerPhase::Began, {900, 240});
    Input::InjectPointer(0, PointerPhase::Moved, {880, 240});
    Input::InjectPointer(0, PointerPhase::Moved, {-2000, 240});
    Input::InjectPointer(0, PointerPhase::Ended, {-2000, 240});
    Frames(1);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 1);
}

TEST_F(TapRouting, ScriptedTapByNameHitsWhatAPlayerWouldHit) {
    ASSERT_TRUE(ScriptedTap("Front"));
    Frames(1);
    ExpectClicks(0, 1);
    ASSERT_TRUE(ScriptedTap("Back"));  // its centre is covered by Front
    Frames(1);
    ExpectClicks(0, 2);

    LogCapture log;
    EXPECT_FALSE(ScriptedTap("NoSuchButton"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "NoSuchButton"));
}

TEST_F(TapRouting, TapsReachCanvasesDrawnThroughACamera) {
    auto* camera = GameObject::Create("UICamera")->AddComponent<Camera>();
    camera->transform().SetPosition({1000, 1000, 1000});
    camera->transform().SetRotation(Quaternion::Euler(0, 45, 0));
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    Frames(1);
    EXPECT_VEC_NEAR(ScreenPointOf(front->rectTransform()), Vector2(960, 540), 0.05f);
    const std::optional<Vector2> byName = ScreenPointOf("Front");
    ASSERT_TRUE(byName);
    EXPECT_VEC_NEAR(*byName, Vector2(960, 540), 0.05f);
    EXPECT_FALSE(ScreenPointOf("NoSuchButton"));
    TapAt({960 + 150, 540});
    ExpectClicks(1, 0);
    ASSERT_TRUE(ScriptedTap("Front"));
    Frames(1);
    ExpectClicks(1, 1);
}

}  // namespace
}  // namespace engine::test

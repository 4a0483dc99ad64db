#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/visible_ui.h"
#include "tests/platform/ui/ui_world.h"

namespace engine::test {
namespace {

using Lines = std::vector<std::string>;

class VisibleUI : public UiWorld {
protected:
    VisibleUI() {
        front = MakeCanvas("Front", 5);
        back = MakeCanvas("Back", 0);
        int clicks = 0;
        Button* drive = MakeButton("Drive", front->transform(), clicks);
        drive->gameObject().AddComponent<CanvasGroup>();
        MakeRect("Label", drive->transform())->gameObject().AddComponent<Text>()->SetText("DRIVE");
        sound = MakeImage("Sound", front->transform())->gameObject().AddComponent<Toggle>();
        volume = MakeImage("Volume", back->transform())->gameObject().AddComponent<Slider>();
        volume->SetValue(0.25f);
        panel = &MakeRect("Panel", back->transform())->gameObject();
        MakeImage("Icon", panel->transform());
    }
    Canvas* front;
    Canvas* back;
    Toggle* sound;
    Slider* volume;
    GameObject* panel;
};

TEST_F(VisibleUI, ListsTheCanvasesBackToFrontAndTheirElementsByDepth) {
    sound->SetInteractable(false);
    EXPECT_EQ(DescribeVisibleUI(), (Lines{"canvas Back (order 0)",
                                          "  Volume: Slider 0.25, interactable",
                                          "  Panel: Rect",
                                          "    Icon: Image",
                                          "canvas Front (order 5)",
                                          "  Drive: Button, interactable",
                                          "    Label: Text \"DRIVE\"",
                                          "  Sound: Toggle on, not interactable"}));
}

TEST_F(VisibleUI, LeavesOutWhatIsInactiveTransparentOrBeingReleased) {
    panel->SetActive(false);
    front->GetComponentInChildren<Button>()->GetComponent<CanvasGroup>()->SetAlpha(0);
    Destroy(&sound->gameObject());
    EXPECT_EQ(DescribeVisibleUI(), (Lines{"canvas Back (order 0)", "  Volume: Slider 0.25, interactable",
                                          "canvas Front (order 5)"}));

    // A canvas faded out as a whole, or switched off, is not on screen at all.
    back->gameObject().AddComponent<CanvasGroup>()->SetAlpha(0);
    front->SetEnabled(false);
    EXPECT_TRUE(DescribeVisibleUI().empty());
}

}  // namespace
}  // namespace engine::test

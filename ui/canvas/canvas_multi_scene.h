#pragma once
// The canvas shared by all scenes, re-created by the UI root after every scene load. Its two reference
// rectangles sit under the safe-area fitting element, so how far they moved from where they were
// created is how far the device's safe area pushes the UI in. It carries the settings panel (which
// pauses the game), the rate prompt, the play-time reward panels and the interstitial-loading
// notice, each a popup group of this canvas's engine.
#include <string>

#include "platform/core/object.h"
#include "platform/core/transform.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/canvas/canvas_base.h"

namespace QuavGame::Ultilities {

class CanvasMultiScene : public CanvasBase {
public:
    engine::Ref<engine::RectTransform> offsetReffrenceVertical;
    engine::Ref<engine::RectTransform> offsetReffrenceHorizontal;
    float initOffsetReffrenceVertical = 0;
    float initOffsetReffrenceHorizontal = 0;
    engine::Ref<engine::Text> nextRewardAfterText;
    engine::Ref<engine::Transform> targetMoney;

    float SafeAreaOffsetVertical() const;
    float SafeAreaOffsetHorizontal() const;
    void UpdateRewardText(const std::string& text);

    // Show pauses the game, makes Setting the current panel (the last one remembered) and shows the
    // panel, with the garage button outside the home scene, in real time; hide resumes the game and
    // closes them. The back command restores the panel.
    void ShowSettingPanel(bool show);
    // The panel alone in game time: no pause and no panel bookkeeping.
    void ShowSettingPanelOnly(bool show);
    void ShowRatePanel(bool show);
    // The interstitial-loading notice.
    void ShowAdsSetting(bool show);
    // Hiding also closes the reward's pop.
    void ShowPlaytimeReward(bool show);
    void ShowPlaytimeRewardPop(bool show);

protected:
    void Awake() override;
};

}  // namespace QuavGame::Ultilities

#pragma once
// A medium rectangle presented as a timed full-screen ad: a panel fades in over the game, the ad
// shows, a countdown runs (in real time, the game is paused meanwhile) and then the close button
// appears. The request counts as watched only when a medium rectangle was on screen to the end of
// the countdown; when none could be shown the caller hears ShowNotAvailable at once.
#include "ads/core/full_screen_pause.h"
#include "ads/objects/admob_mrec.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"

class AdmobMrecInter : public AdmobMrec {
public:
    engine::Ref<engine::CanvasGroup> content;
    int timeEnableClose = 5;
    engine::Ref<engine::Text> timeEnableCloseStatus;
    engine::Ref<engine::Button> closeButton;
    Base::Ads::AdResult onShowSuccess;

    void CheckToShow(Base::Ads::AdResult onSuccess, std::string placementName, std::string itemName, int timeClose);
    engine::Routine Show();
    void Close();
    void ShowAdAndCountdownToClose();

    void Start() override;

private:
    void SetLabel(const std::string& text);
    void SetPanel(bool active);
    void Answer(Base::Ads::AdEvent event);

    bool countdownEnded_ = false;
    Base::Ads::FullScreenPause pause_;
};

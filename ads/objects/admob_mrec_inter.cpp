/*
 * Presents an ad in a fading panel whose close button appears only after a countdown. CheckToShow
 * stores the caller's callback and starts Show, which loads an ad if none is ready, then starts
 * the countdown and pauses the game. Close hides the ad, fades the panel out, resumes the game and
 * answers the caller. The callback is answered once per request, by Show if there is no ad or
 * otherwise by Close.
 */
#include "ads/objects/admob_mrec_inter.h"

#include <cmath>

#include "ads/core/ads_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/text.h"
#include "platform/tween/tweens.h"
#include "platform/ui/ui_tweens.h"

using namespace Base::Ads;

void AdmobMrecInter::Start() {
    SetPanel(false);
    if (closeButton) {
        closeButton->gameObject().SetActive(false);
        closeButton->onClick.Subscribe(*this, [this] { Close(); });
    }
}

void AdmobMrecInter::SetLabel(const std::string& text) {
    if (timeEnableCloseStatus) timeEnableCloseStatus->SetText(text);
}

void AdmobMrecInter::SetPanel(bool active) {
    if (content) content->gameObject().SetActive(active);
}

// Emptied before the call, so the callback may start another CheckToShow without losing its new
// callback.
void AdmobMrecInter::Answer(AdEvent event) {
    if (!onShowSuccess) return;
    AdResult call = std::move(onShowSuccess);
    onShowSuccess = nullptr;
    call(event, adType);
}

void AdmobMrecInter::CheckToShow(AdResult onSuccess, std::string placement, std::string item, int timeClose) {
    placementName = std::move(placement);
    itemName = std::move(item);
    timeEnableClose = timeClose;
    SetLabel("AD is loading...");
    if (closeButton) closeButton->gameObject().SetActive(false);
    onShowSuccess = std::move(onSuccess);
    // Reset before Show starts, or Close could report the previous ad's finished countdown as this
    // one's success.
    countdownEnded_ = false;
    StartCoroutine([this] { return Show(); });
}

engine::Routine AdmobMrecInter::Show() {
    if (engine::CanvasGroup* group = content.get()) {
        // A fade still running from an earlier opening or closing would compete with the new one
        // for the alpha.
        engine::Tweens::KillTarget(*group);
        group->SetAlpha(0);
        SetPanel(true);
        engine::UiTweens::Fade(*group, 1, 0.25f).SetUpdate(true);
    }
    // A ready ad waits only as long as the fade-in. Otherwise it is loaded with a 5 s time-out and
    // no callback, because the check below decides the outcome.
    if (isCanShowAd())
        co_await engine::RealSeconds(0.25f);
    else
        co_await IELoadAd({}, "", "default", "default", 5);
    if (!isCanShowAd()) {
        // Nothing to show: the panel goes and the caller hears it; the game was never paused.
        if (engine::CanvasGroup* group = content.get()) engine::Tweens::KillTarget(*group);
        SetPanel(false);
        Setstatus(AdEvent::ShowNotAvailable);
        Answer(AdEvent::ShowNotAvailable);
        co_return;
    }
    ShowAdAndCountdownToClose();
    Setstatus(AdEvent::Show);
    pause_.Pause();
}

void AdmobMrecInter::ShowAdAndCountdownToClose() {
    SetLabel("AD is loading...");
    ShowAd();
    const int id = static_cast<int>(GetInstanceID());
    // A countdown left from an earlier show could enable the close button too early.
    engine::Tweens::Kill(id);
    // Start value and duration are the same number and the easing is linear, so the value falls by
    // one per second. At 4.3 the label says "4 seconds remaining"; below 2 it thanks the viewer.
    engine::Tweens::Float(static_cast<float>(timeEnableClose), 0, static_cast<float>(timeEnableClose),
                          [this](float left) {
                              const int seconds = static_cast<int>(std::floor(left));
                              SetLabel(seconds >= 2 ? engine::text::Int(seconds) + " seconds remaining"
                                                    : "Thanks for watching");
                          })
        .SetId(id)
        .SetEase(engine::Ease::Linear)
        .SetTarget(*this)
        .SetUpdate(true)
        .OnComplete(*this, [this] {
            SetLabel("Thanks for watching");
            countdownEnded_ = true;
            Setstatus(AdEvent::ShowSuccess);
            if (closeButton) closeButton->gameObject().SetActive(true);
        });
}

void AdmobMrecInter::Close() {
    HideAd();
    // Captures only this, so the tween can run it after Close has returned. The game resumes
    // before the caller is answered.
    auto finish = [this] {
        pause_.Resume();
        Answer(countdownEnded_ ? AdEvent::ShowSuccess : AdEvent::Close);
        SetPanel(false);
    };
    engine::CanvasGroup* group = content.get();
    // Without a panel there is nothing to fade, so the closing steps run at once.
    if (!group) return finish();
    engine::Tweens::KillTarget(*group);
    engine::UiTweens::Fade(*group, 0, 0.125f).SetUpdate(true).OnComplete(*this, finish);
}

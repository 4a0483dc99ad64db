/*
 * Drives the overlay through static calls that act on the instance registered in Awake. Notices
 * and loading screens go through DOShow, which fills the bar over the given time and hides the
 * panel when it is full. SetUpdate and SetUpdateCustom instead move the bar to a progress given by
 * the caller and choose which title is active. That choice matters later: ResetOverlay, the last
 * step of hiding, leaves the panel open while the custom title is active.
 */
#include "ads/toast/ads_toast.h"

#include <functional>
#include <optional>

#include "platform/core/assets.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/render/sprite.h"
#include "platform/tween/tweens.h"

namespace Base::Ads {

void AdsToast::Awake() {
    instance = this;
    SetActive(content, false);
    if (loadingSlider) loadingSlider->SetValue(0);
}

void AdsToast::OnDestroy() {
    // The bar's move holds a plain pointer to the slider, so it has to end before the slider goes.
    if (loadingSlider) engine::Tweens::KillTarget(*loadingSlider);
    // An overlay that has already been replaced by a newer one must not clear the newer one's
    // registration.
    if (instance.get() == this) instance = nullptr;
}

std::string AdsToast::Cased(std::string text) const {
    return isToUpperCase ? engine::text::ToUpperInvariant(text) : text;
}

void AdsToast::SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

bool AdsToast::CustomTitleActive() const { return titleCustom && titleCustom->activeSelf(); }

void AdsToast::ShowNotice(std::string text, float durationAutoHide) {
    if (!instance) {
        engine::Log::Warning("AdsToast NULL");
        return;
    }
    engine::Log::Info("AdsToast ShowNotice");
    instance->DOShow(std::move(text), durationAutoHide, false);
}

void AdsToast::ShowLoading(std::string text, float durationAutoHide) {
    if (!instance) {
        engine::Log::Warning("AdsToast NULL");
        return;
    }
    engine::Log::Info("AdsToast ShowLoading");
    instance->DOShow(std::move(text), durationAutoHide, true);
}

void AdsToast::HideLoading() {
    if (!instance) {
        engine::Log::Warning("AdsToast NULL");
        return;
    }
    engine::Log::Info("AdsToast HideLoading");
    instance->Hide(0.25f);
}

void AdsToast::SetUpdate(std::string text, float process, float durationTime, bool showLoadingImage) {
    AdsToast* toast = instance.get();
    if (!toast) return;
    toast->SetActive(toast->title, true);
    toast->SetActive(toast->titleCustom, false);
    toast->SetActive(toast->content, true);
    toast->SetLoadingImage(showLoadingImage);
    if (toast->message) toast->message->SetText(toast->Cased(std::move(text)));
    toast->MoveBar(process, durationTime, false);
}

// The custom title stays active until SetUpdate switches back, so a notice that ends in between
// empties the bar but does not close the panel.
void AdsToast::SetUpdateCustom(std::string text, std::string text2, float process, float durationTime,
                               bool showLoadingImage) {
    AdsToast* toast = instance.get();
    if (!toast) return;
    toast->SetActive(toast->title, false);
    toast->SetActive(toast->titleCustom, true);
    toast->SetActive(toast->content, true);
    toast->SetLoadingImage(showLoadingImage);
    if (toast->messageCustom2) toast->messageCustom2->SetText(toast->Cased(std::move(text2)));
    if (toast->messageCustom) toast->messageCustom->SetText(toast->Cased(std::move(text)));
    toast->MoveBar(process, durationTime, false);
}

// Replaces only the first custom text; the bar, the titles and the panel's visibility stay as they
// are.
void AdsToast::ShowUpdateOff(std::string text) {
    AdsToast* toast = instance.get();
    if (!toast) return;
    if (toast->messageCustom) toast->messageCustom->SetText(toast->Cased(std::move(text)));
}

void AdsToast::ShowButton() {
    AdsToast* toast = instance.get();
    if (!toast) return;
    toast->SetActive(toast->checkButton, true);
}

void AdsToast::SetLoadingImage(bool show) {
    if (show && !loadingSpriteInReoucesFolder.empty()) {
        // Wraps the stored index: with three sprites an index of 3 loads the first and stores 1
        // for the next call. The check for an empty list also keeps the remainder from dividing by
        // zero.
        const size_t index = static_cast<size_t>(loadingSpriteIndex) % loadingSpriteInReoucesFolder.size();
        if (loadingImage)
            loadingImage->SetSprite(engine::Resources::Load<engine::Sprite>(loadingSpriteInReoucesFolder[index]));
        loadingSpriteIndex = static_cast<int>(index) + 1;
    }
    SetActive(loadingObject, show);
    if (loadingImage && loadingImage->sprite() && aspectRatioFitter && loadingImage->sprite()->height() > 0)
        aspectRatioFitter->SetAspectRatio(loadingImage->sprite()->width() / loadingImage->sprite()->height());
}

// The running move is ended first so that two moves never pull the bar towards different values.
std::optional<engine::Tween> AdsToast::MoveBar(float to, float duration, bool realTime) {
    engine::Slider* bar = loadingSlider.get();
    if (!bar) return std::nullopt;
    engine::Tweens::KillTarget(*bar);
    engine::Tween tween = engine::Tweens::To<float>(
        *bar, [bar] { return bar->value(); }, [bar](float v) { bar->SetValue(v); }, to, duration);
    tween.SetUpdate(realTime);
    return tween;
}

void AdsToast::DOShow(std::string text, float durationAutoHide, bool showLoadingImage) {
    SetLoadingImage(showLoadingImage);
    // An empty text takes the next of the rotating messages, or the default if there are none.
    // With two messages and an index of 1 the second is shown and 2 is stored, which wraps to the
    // first next time.
    if (text.empty() && !messages.empty()) {
        const size_t index = static_cast<size_t>(messageIndex) % messages.size();
        text = messages[index];
        messageIndex = static_cast<int>(index) + 1;
    }
    if (text.empty()) text = messageDefault;
    if (message) message->SetText(Cased(std::move(text)));
    SetActive(content, true);
    // The filling bar is the timer for hiding, so without a slider nothing closes the panel until
    // Hide is called.
    if (auto tween = MoveBar(1, durationAutoHide, false)) tween->OnComplete(*this, [this] { Hide(0.25f); });
}

void AdsToast::Hide(float durationTime) {
    engine::Slider* bar = loadingSlider.get();
    if (bar) engine::Tweens::KillTarget(*bar);
    // After a full run from DOShow the bar is already at 1 and the reset follows at once; an early
    // hide first runs it to the end, in real time. MoveBar returns a tween here because the bar
    // exists.
    if (bar && bar->value() < 1) {
        MoveBar(1, durationTime, true)->OnComplete(*this, [this] { ResetOverlay(); });
        return;
    }
    ResetOverlay();
}

void AdsToast::ResetOverlay() {
    if (loadingSlider) loadingSlider->SetValue(0);
    SetActive(loadingObject, false);
    if (!CustomTitleActive()) SetActive(content, false);
}

}  // namespace Base::Ads

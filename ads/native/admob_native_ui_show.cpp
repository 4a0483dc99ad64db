// Drawing a loaded native ad into the panel: pictures fitted to their limits, texts cut and
// capitalised by code point, every element registered with the network.
#include <cmath>
#include <exception>
#include <optional>

#include "ads/core/ads_manager.h"
#include "ads/native/admob_native_ui.h"
#include "platform/core/text.h"
#include "platform/core/unicode_text.h"
#include "platform/physics/box_collider.h"
#include "platform/sdk/masked_id.h"
#include "platform/ui/image.h"
#include "platform/ui/size_fitters.h"
#include "platform/ui/text.h"

using namespace Base::Ads;
namespace admob = engine::sdk::admob;
namespace text = engine::text;

namespace {

// The size a picture is scaled to when it exceeds the limit: the limit's height, and the width that
// keeps its proportions. None when it fits, has no height to take proportions from, or would come out
// with more pixels than it has: the network's pictures are only ever scaled down, so a long thin one
// never becomes a huge texture.
std::optional<std::pair<int, int>> ScaledToLimit(int width, int height, std::pair<int, int> limit) {
    // Width and height are tested separately, so exceeding one limit is enough to go on. A
    // non-positive height is refused here, before the division below.
    if (height <= 0 || (width <= limit.first && height <= limit.second)) return std::nullopt;
    const double ratio = static_cast<double>(width) / static_cast<double>(height);
    const double scaledWidth = std::floor(ratio * limit.first);
    // The products are taken as doubles, so large pictures cannot overflow an int. With a limit of
    // 512x512, a 2000x100 picture has ratio 20 and would become 10240x512, far more than its
    // 200000 pixels, so it keeps its size. A 1000x1000 picture gives 512x512 and is scaled.
    if (scaledWidth * limit.second > static_cast<double>(width) * height) return std::nullopt;
    return std::pair{static_cast<int>(scaledWidth), limit.second};
}

// A zero height gives the neutral ratio 1 instead of an infinity or NaN that would reach an aspect
// fitter.
float Ratio(float width, float height) { return height > 0 ? width / height : 1.0f; }

// Ad text is shown as it is: rich-text tags in it must never style the label.
void SetAdText(engine::Text& label, std::string value) {
    label.supportRichText = false;
    label.SetText(std::move(value));
}

// The first `limit` code points and "..." when the text is longer.
std::string Cut(const std::string& value, int limit) {
    // A negative limit counts as 0. Cast directly to size_t it would become a huge number and
    // nothing would be cut.
    const size_t max = static_cast<size_t>(std::max(limit, 0));
    // The dots come on top of the limit: with limit 5, "Hello World" becomes "Hello...", eight
    // code points. Text of exactly the limit's length is returned unchanged.
    if (text::CodePointCount(value) <= max) return value;
    return text::LeftCodePoints(value, max) + "...";
}

// Turns a missing element into a null object, so RegisterAssets can pass optional elements along
// without testing each one. The pointer is borrowed, not owned.
engine::GameObject* ObjectOf(const engine::Component* component) {
    return component ? &component->gameObject() : nullptr;
}

}  // namespace

// Writes the scaled picture back into the same texture object, so each holder of the pointer sees
// the new size. That is why the callers here can ignore the returned pointer.
std::shared_ptr<engine::Texture2D> AdmobNativeUI::Resize(std::shared_ptr<engine::Texture2D> texture, int newWidth,
                                                         int newHeight) {
    if (!texture) return texture;
    *texture = *texture->ResizedBilinear(newWidth, newHeight);
    return texture;
}

// Checks the conditions for showing, then fills the panel step by step. A panel being destroyed or
// native ads switched off drops the ad before a show request is reported.
void AdmobNativeUI::ShowAd() {
    if (gameObject().IsDestroying()) {
        LogWarning("ShowAd BUT gameObject is missing or destroyed");
        DestroyAd();
        return;
    }
    const bool useNative = AdsManager::GameConfig()->adUseNative;
    if (!useNative) {
        LogWarning("ShowAd BUT adUseNative " + text::Bool(useNative));
        DestroyAd();
        if (engine::GameObject* panel = containter.get()) panel->SetActive(false);
        return;
    }
    Setstatus(AdEvent::ShowRequest);
    // Without a loaded ad the reported sequence is ShowRequest, Show, ShowFailed, and the panel's
    // active state is not touched.
    if (!nativeAd) {
        Setstatus(AdEvent::Show);
        Setstatus(AdEvent::ShowFailed);
        return;
    }
    // The order matters: ShowImage looks at what ShowIcon left in the icon, and elements are
    // filled before RegisterAssets hands them to the network. An exception from a step skips the
    // remaining ones and ends in ShowFailed instead of Show.
    try {
        Log("ShowAd Start render native ad");
        SubscribePaid();
        if (engine::GameObject* panel = containter.get()) panel->SetActive(true);
        ShowIcon();
        ShowTexts();
        ShowAdChoice();
        ShowImage();
        RegisterAssets();
        ShowInstallGroup();
        Setstatus(AdEvent::Show);
    } catch (const std::exception& e) {
        LogError(e.what());
        Setstatus(AdEvent::ShowFailed);
    }
}

void AdmobNativeUI::ShowIcon() {
    engine::Image* icon = adIcon.get();
    if (!icon) return;
    if (auto texture = nativeAd->GetIconTexture()) {
        texture->SetName("iconTexture_" + adUnitId());
        // The texture is scaled before the sprite is created from it, so the sprite is built on
        // the final size.
        if (auto size = ScaledToLimit(texture->width(), texture->height(), iconMaxSize))
            Resize(texture, size->first, size->second);
        icon->SetSprite(engine::Sprite::Create(texture));
        icon->preserveAspect = true;
    } else {
        // This fallback also serves as a marker: ShowImage recognises adIconSprite and puts the
        // main picture in its place when there is one.
        icon->SetSprite(adIconSprite);
    }
    // The icon slot is square at first, for both the ad's icon and the fallback. ShowImage may
    // change the ratio afterwards.
    if (engine::AspectRatioFitter* fitter = adIconAspectRatioFitter.get()) fitter->SetAspectRatio(1);
}

void AdmobNativeUI::ShowTexts() {
    if (engine::Text* headline = adHeadLine.get()) {
        const std::string& value = nativeAd->GetHeadlineText();
        // Cutting comes first, so the limit applies to the ad's own text: with limit 5, "Hello
        // World" ends as "HELLO...".
        if (!value.empty()) SetAdText(*headline, text::ToUpperCodePoints(Cut(value, adHeadLineMaxLenght)));
        // Written last, so a non-empty adHeadLineDefault wins over the ad's headline. It is
        // neither cut nor capitalised.
        if (!adHeadLineDefault.empty()) SetAdText(*headline, adHeadLineDefault);
    }
    if (engine::Text* body = adBody.get()) {
        const std::string& value = nativeAd->GetBodyText();
        if (!value.empty()) SetAdText(*body, Cut(value, adBodyMaxLenght));
    }
    // Unlike headline and body, these two labels are written even when the ad's text is empty,
    // which clears what they showed before.
    if (engine::Text* label = advertiser.get()) SetAdText(*label, nativeAd->GetAdvertiserText());
    if (engine::Text* label = callToActionText.get())
        SetAdText(*label, text::ToUpperCodePoints(nativeAd->GetCallToActionText()));
}

void AdmobNativeUI::ShowAdChoice() {
    engine::Image* choice = adChoice.get();
    if (!choice) return;
    if (auto texture = nativeAd->GetAdChoicesLogoTexture()) {
        texture->SetName("adChoiceTexture_" + adUnitId());
        choice->SetSprite(engine::Sprite::Create(texture));
        choice->preserveAspect = true;
        // An earlier ad without a logo may have left the object inactive, so it is switched on
        // again explicitly.
        choice->gameObject().SetActive(true);
    } else {
        choice->gameObject().SetActive(false);
        Log("AdChoice icon is null");
    }
}

void AdmobNativeUI::ShowImage() {
    engine::Image* image = adImage.get();
    if (!image) return;
    const auto& textures = nativeAd->GetImageTextures();
    if (textures.empty()) LogWarning("AdImageTextures is null");
    const std::string id = adUnitId();
    // The names carry the dimensions the pictures arrived with, because this runs before the first
    // one is scaled.
    for (const auto& texture : textures)
        if (texture)
            texture->SetName("adImageTexture_" + std::to_string(texture->width()) + "x" +
                             std::to_string(texture->height()) + "_" + id);
    // Only the front picture is drawn. An empty list and a null front entry both lead to the
    // fallback sprite.
    const std::shared_ptr<engine::Texture2D> first = textures.empty() ? nullptr : textures.front();
    if (first) {
        // Taken before scaling, so the fitter gets the picture's original proportions, free of the
        // rounding in ScaledToLimit. A 1200x600 picture gives 2.
        const float ratio = Ratio(static_cast<float>(first->width()), static_cast<float>(first->height()));
        // The unit id is a setting: the log shows it masked.
        Log("adImageTexture_" + std::to_string(first->width()) + "x" + std::to_string(first->height()) + "_" +
            engine::sdk::MaskedId(id) + " " + std::to_string(first->width()) + "x" + std::to_string(first->height()) +
            "px ratio " + text::Float(ratio) + " total " + std::to_string(textures.size()));
        if (auto size = ScaledToLimit(first->width(), first->height(), adImageMaxSize))
            Resize(first, size->first, size->second);
        if (engine::AspectRatioFitter* fitter = adImageAspectRatioFitter.get()) fitter->SetAspectRatio(ratio);
        auto sprite = engine::Sprite::Create(first);
        image->SetSprite(sprite);
        engine::Image* icon = adIcon.get();
        // The icon still holding the fallback means ShowIcon got no icon from the ad. The main
        // picture then fills the icon slot too, and the slot's ratio changes from 1 to the
        // picture's.
        if (icon && icon->sprite() == adIconSprite) {
            icon->SetSprite(sprite);
            if (engine::AspectRatioFitter* fitter = adIconAspectRatioFitter.get()) fitter->SetAspectRatio(ratio);
        }
    } else if (adImageSprite) {
        image->SetSprite(adImageSprite);
        if (engine::AspectRatioFitter* fitter = adIconAspectRatioFitter.get())
            fitter->SetAspectRatio(Ratio(adImageSprite->width(), adImageSprite->height()));
    }
}

// Registers the elements one at a time. A refusal is only logged, so one element that fails does
// not keep the others from being registered or the ad from being shown.
void AdmobNativeUI::RegisterAssets() {
    if (!nativeAd->RegisterIconImageGameObject(ObjectOf(adIcon.get()))) LogWarning("Failed to register Icon");
    if (!nativeAd->RegisterHeadlineTextGameObject(ObjectOf(adHeadLine.get()))) LogWarning("Failed to register Headline");
    if (!nativeAd->RegisterBodyTextGameObject(ObjectOf(adBody.get()))) LogWarning("Failed to register Body");
    if (!nativeAd->RegisterCallToActionGameObject(callToAction.get())) LogWarning("Failed to register CallToAction");
    if (!nativeAd->RegisterAdChoicesLogoGameObject(ObjectOf(adChoice.get()))) LogWarning("Failed to register AdChoice");
    if (!nativeAd->RegisterAdvertiserTextGameObject(ObjectOf(advertiser.get())))
        LogWarning("Failed to register Advertiser");
    if (engine::BoxCollider* collider = adImageCollider.get()) {
        const float height = AdsManager::GameConfig()->adUseNativeBannerHeight();
        // A height of 0 or less keeps the collider as it was laid out. Otherwise only y changes: a
        // size of (300, 250, 1) with height 120 becomes (300, 120, 1).
        if (height > 0) {
            engine::Vector3 size = collider->size();
            size.y = height;
            collider->SetSize(size);
        }
    }
    // This call takes a list and its result is compared with 0 rather than tested as a yes or no.
    if (nativeAd->RegisterImageGameObjects({ObjectOf(adImage.get())}) == 0) LogWarning("Failed to register Image");
}

// Fills store, rating and price, and registers store and price itself, since RegisterAssets leaves
// them out. Without an install group neither is registered.
void AdmobNativeUI::ShowInstallGroup() {
    engine::GameObject* group = installGroup.get();
    if (!group) return;
    const std::string& storeName = nativeAd->GetStore();
    // Only a store name switches the group on. Stars and price are filled with or without one.
    if (!storeName.empty()) {
        group->SetActive(true);
        if (engine::Text* label = store.get()) SetAdText(*label, storeName);
        if (!nativeAd->RegisterStoreGameObject(ObjectOf(store.get()))) LogWarning("Failed to register store");
    }
    if (engine::Image* stars = starRatingFill.get()) {
        const double rating = nativeAd->GetStarRating();
        // The fill is the rating divided by five: 4.5 stars give 0.9. A rating that is NaN, zero
        // or negative is drawn as 0.85, the same as 4.25 stars.
        stars->SetFillAmount(std::isnan(rating) || rating <= 0 ? 0.85f : static_cast<float>(rating * 0.2));
    }
    if (engine::Text* label = price.get()) {
        const std::string& value = nativeAd->GetPrice();
        SetAdText(*label, value.empty() ? "FREE" : value);
    }
    if (!nativeAd->RegisterPriceGameObject(ObjectOf(price.get()))) LogWarning("Failed to register price");
}

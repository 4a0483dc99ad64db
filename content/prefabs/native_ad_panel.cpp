#include "content/prefabs/native_ad_panel.h"

#include "ads/native/admob_native_ui.h"
#include "content/prefabs/ui_elements.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/size_fitters.h"
#include "platform/ui/text.h"

namespace content {

namespace {

using engine::Transform;
using engine::Vector2;

constexpr Vector2 kPanelSize{1100, 140};
constexpr Vector2 kRight{1, 0.5f};

engine::Text* AdLabel(const char* name, Transform& parent, Vector2 position, Vector2 size, float fontSize) {
    auto* label = Element(name, parent, kTopLeft, position, size).AddComponent<engine::Text>();
    label->SetFontSize(fontSize);
    return label;
}

engine::Image* AdPicture(const char* name, Transform& parent, Vector2 anchor, Vector2 position, Vector2 size) {
    return Element(name, parent, anchor, position, size).AddComponent<engine::Image>();
}

}  // namespace

void NativeAdPanel(engine::GameObject& nativeCanvas) {
    auto* native = nativeCanvas.AddComponent<AdmobNativeUI>();
    native->placementName = "native_ui";
    native->autoLoadOnStart = true;
    native->isAutoReload = true;

    engine::GameObject& panel = Element("NativeAd", nativeCanvas.transform(), kBottom, {0, 80}, kPanelSize);
    panel.AddComponent<engine::Image>();
    native->containter = &panel;
    Transform& root = panel.transform();

    native->adIconSprite = PlainSprite("NativeAdIcon");
    native->adIcon = AdPicture("Icon", root, kTopLeft, {70, -70}, {100, 100});
    native->adIcon->SetSprite(native->adIconSprite);
    native->adIconAspectRatioFitter = native->adIcon->gameObject().AddComponent<engine::AspectRatioFitter>();
    native->adIconAspectRatioFitter->aspectMode = engine::AspectMode::HeightControlsWidth;

    native->adHeadLine = AdLabel("Headline", root, {390, -30}, {520, 44}, 32);
    native->adBody = AdLabel("Body", root, {390, -80}, {520, 56}, 20);
    native->advertiser = AdLabel("Advertiser", root, {390, -122}, {520, 24}, 18);

    native->adImageSprite = PlainSprite("NativeAdImage");
    native->adImage = AdPicture("Image", root, kCentre, {220, 0}, {230, 120});
    native->adImage->SetSprite(native->adImageSprite);
    native->adImageAspectRatioFitter = native->adImage->gameObject().AddComponent<engine::AspectRatioFitter>();
    native->adImageAspectRatioFitter->aspectMode = engine::AspectMode::HeightControlsWidth;
    native->adChoice = AdPicture("AdChoices", root, kTopRight, {-14, -14}, {24, 24});
    native->adChoice->gameObject().SetActive(false);

    engine::Button& action = LabelledButton("CallToAction", root, kRight, {-120, 15}, {200, 70}, "");
    native->callToAction = &action.gameObject();
    native->callToActionText = action.transform().Find("Label")->gameObject().GetComponent<engine::Text>();

    engine::GameObject& install = Element("InstallGroup", root, kRight, {-120, -45}, {200, 40});
    install.SetActive(false);
    native->installGroup = &install;
    native->store = AdLabel("Store", install.transform(), {50, -10}, {100, 20}, 16);
    native->price = AdLabel("Price", install.transform(), {150, -10}, {100, 20}, 16);
    native->starRatingFill = AdPicture("Stars", install.transform(), kBottom, {0, 8}, {120, 16});
    native->starRatingFill->type = engine::ImageType::Filled;
}

}  // namespace content

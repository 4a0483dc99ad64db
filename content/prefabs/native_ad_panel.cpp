/*
 * Builds the strip at the bottom of a canvas that displays a native ad, and connects it to an
 * AdmobNativeUI component. NativeAdPanel puts the component on the canvas itself, creates the
 * strip as a child and stores each picture, label and group in the component's fields. No ad
 * content is set here; the component holds the references through which it can be filled in.
 */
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

// The strip under the driving controls that they leave free while native ads are on.
constexpr Vector2 kPanelSize{880, 64};
constexpr Vector2 kRight{1, 0.5f};
// Light text on a dark strip; the call to action in the accent colour.
constexpr engine::Color kPanelColour{0.08f, 0.09f, 0.12f, 0.92f};
constexpr engine::Color kActionColour{0.1f, 0.55f, 0.95f, 1};
constexpr engine::Color kStarsColour{1, 0.78f, 0.1f, 1};

// Positions count from the top left corner of the parent and give the centre of the label: x 280
// with a width of 400 covers 80 to 480.
engine::Text* AdLabel(const char* name, Transform& parent, Vector2 position, Vector2 size, float fontSize) {
    auto* label = Element(name, parent, kTopLeft, position, size).AddComponent<engine::Text>();
    label->SetFontSize(fontSize);
    return label;
}

engine::Image* AdPicture(const char* name, Transform& parent, Vector2 anchor, Vector2 position, Vector2 size) {
    return Element(name, parent, anchor, position, size).AddComponent<engine::Image>();
}

}  // namespace

// Expects a canvas without this panel, as each call adds another component and another strip.
void NativeAdPanel(engine::GameObject& nativeCanvas) {
    auto* native = nativeCanvas.AddComponent<AdmobNativeUI>();
    native->_adUnitIdAndroid = "ca-app-pub-0000000000000000/1000000010";
    native->_adUnitIdIPhone = "ca-app-pub-0000000000000000/2000000010";
    native->placementName = "native_ui";
    native->autoLoadOnStart = true;
    native->isAutoReload = true;

    // Raising the centre by half the height, 32 of 64, puts the lower edge of the strip exactly on
    // the bottom of the canvas.
    engine::GameObject& panel = Element("NativeAd", nativeCanvas.transform(), kBottom, {0, kPanelSize.y / 2}, kPanelSize);
    panel.AddComponent<engine::Image>()->SetColor(kPanelColour);
    // The strip is a child of the object that carries the component, so hiding the strip leaves
    // the component active.
    native->containter = &panel;
    Transform& root = panel.transform();

    native->adIconSprite = PlainSprite("NativeAdIcon");
    native->adIcon = AdPicture("Icon", root, kTopLeft, {36, -32}, {52, 52});
    native->adIcon->SetSprite(native->adIconSprite);
    native->adIconAspectRatioFitter = native->adIcon->gameObject().AddComponent<engine::AspectRatioFitter>();
    // The height stays at 52 and the width follows the aspect ratio, so an icon that is not square
    // keeps its proportions. The main image below works the same way: at a height of 56, a 16:9
    // picture becomes about 100 wide.
    native->adIconAspectRatioFitter->aspectMode = engine::AspectMode::HeightControlsWidth;

    native->adHeadLine = AdLabel("Headline", root, {280, -13}, {400, 24}, 22);
    native->adBody = AdLabel("Body", root, {280, -35}, {400, 18}, 14);
    native->advertiser = AdLabel("Advertiser", root, {280, -54}, {400, 14}, 12);

    native->adImageSprite = PlainSprite("NativeAdImage");
    native->adImage = AdPicture("Image", root, kCentre, {150, 0}, {112, 56});
    native->adImage->SetSprite(native->adImageSprite);
    native->adImageAspectRatioFitter = native->adImage->gameObject().AddComponent<engine::AspectRatioFitter>();
    native->adImageAspectRatioFitter->aspectMode = engine::AspectMode::HeightControlsWidth;
    native->adChoice = AdPicture("AdChoices", root, kTopRight, {-8, -8}, {14, 14});
    native->adChoice->gameObject().SetActive(false);

    engine::Button& action = LabelledButton("CallToAction", root, kRight, {-105, 8}, {150, 40}, "");
    action.GetComponent<engine::Image>()->SetColor(kActionColour);
    native->callToAction = &action.gameObject();
    // The label is found by its child name and used without a check, so LabelledButton must keep
    // naming that child "Label".
    native->callToActionText = action.transform().Find("Label")->gameObject().GetComponent<engine::Text>();
    native->callToActionText->SetFontSize(20);

    // Store, price and stars share one parent, so a single switch shows or hides them all. The
    // group reaches from 13 to 31 below the middle, just under the button, which ends at 12.
    engine::GameObject& install = Element("InstallGroup", root, kRight, {-105, -22}, {200, 18});
    install.SetActive(false);
    native->installGroup = &install;
    native->store = AdLabel("Store", install.transform(), {50, -6}, {100, 12}, 11);
    native->price = AdLabel("Price", install.transform(), {150, -6}, {100, 12}, 11);
    native->starRatingFill = AdPicture("Stars", install.transform(), kBottom, {0, 2}, {100, 4});
    native->starRatingFill->type = engine::ImageType::Filled;
    native->starRatingFill->SetColor(kStarsColour);
}

}  // namespace content

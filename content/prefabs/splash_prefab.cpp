// The start-up splash: the splash with its opening interstitial and medium rectangle, and the picker
// screen around the medium rectangle on a canvas of its own over the home screen: the birth-year
// buttons, the confirm button and the consent notice with its toggle and privacy link.
#include "ads/objects/admob_interstitial.h"
#include "ads/objects/admob_mrec.h"
#include "ads/splash/ads_splash.h"
#include "content/prefabs/prefabs.h"
#include "content/prefabs/ui_elements.h"
#include "platform/core/assets.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Transform;

// Over the scene canvases and the update panel, under the loading background.
constexpr int kPickerSortingOrder = 95;

engine::Text* Label(const std::string& name, Transform& parent, engine::Vector2 position, engine::Vector2 size,
                    const std::string& text = {}) {
    auto* label = Element(name, parent, kCentre, position, size).AddComponent<engine::Text>();
    label->SetText(text);
    return label;
}

void BuildPicker(Base::Ads::AdsSplash& splash, Transform& parent) {
    GameObject* canvas = ScaledCanvas("SplashCanvas", &parent, kPickerSortingOrder);
    // The screen takes every touch, so nothing behind it is pressed while it shows.
    GameObject& screen = Stretched("ActionScreen", canvas->transform());
    screen.AddComponent<engine::Image>();
    splash.actionScreen = &screen;
    Transform& years = Element("YearPicker", screen.transform(), kBottom, {0, 200}, {1200, 160}).transform();
    engine::Button& prev = LabelledButton("YearPrev", years, kCentre, {-400, 0}, {260, 120}, "");
    engine::Button& next = LabelledButton("YearNext", years, kCentre, {400, 0}, {260, 120}, "");
    splash.yearPrevButton = &prev;
    splash.yearPrevButtonContent = prev.gameObject().transform().Find("Label")->gameObject().GetComponent<engine::Text>();
    splash.yearNextButton = &next;
    splash.yearNextButtonContent = next.gameObject().transform().Find("Label")->gameObject().GetComponent<engine::Text>();
    splash.yearSelectContent = Label("YearSelected", years, {0, 0}, {400, 120});
    splash.yearConfirmButton = &LabelledButton("YearConfirm", screen.transform(), kBottom, {0, 60}, {400, 110}, "OK");

    GameObject& notice = Element("ConsentNotice", screen.transform(), kTop, {0, -80}, {1400, 100});
    splash.consentNotice = &notice;
    GameObject& agree = Element("AgreeToggle", notice.transform(), {0, 0.5f}, {60, 0}, {80, 80});
    agree.AddComponent<engine::Image>();
    splash.igreeToogle = agree.AddComponent<engine::Toggle>();
    splash.privacyPolicyButton =
        &LabelledButton("PrivacyPolicy", notice.transform(), kCentre, {60, 0}, {1100, 80}, "I agree to the Privacy Policy");
}

GameObject* BuildSplash(Transform* parent) {
    GameObject* object = GameObject::Create(kSplashPrefab, parent);
    auto* splash = object->AddComponent<Base::Ads::AdsSplash>();
    auto* inter = object->AddComponent<AdmobInterstitial>();
    inter->adType = Base::Ads::AdType::InterOpen;
    auto* mrec = object->AddComponent<AdmobMrec>();
    mrec->adType = Base::Ads::AdType::MrecOpen;
    mrec->adPosition = Base::Ads::BannerPos::Center;
    BuildPicker(*splash, object->transform());
    return object;
}

}  // namespace

void RegisterSplashPrefab() { engine::Prefabs::Register(kSplashPrefab, BuildSplash); }

}  // namespace content

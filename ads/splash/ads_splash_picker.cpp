// The splash's birth-year picker around the opening medium rectangle: its year buttons within the
// accepted ages, its countdowns, its confirm, check and privacy buttons and the consent toggle, and
// the stored counters that limit the opening ads to the first starts.
#include <algorithm>
#include <cmath>
#include <string>

#include "ads/core/ads_manager.h"
#include "ads/objects/admob_mrec.h"
#include "ads/settings/ads_settings.h"
#include "ads/splash/ads_splash.h"
#include "ads/toast/ads_toast.h"
#include "foundation/core/date_time.h"
#include "foundation/data/data_manager.h"
#include "platform/core/application.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/prefs.h"
#include "platform/core/text.h"
#include "platform/core/time.h"
#include "platform/sdk/store.h"
#include "platform/tween/tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "services/firebase/firebase_manager.h"

namespace Base::Ads {

namespace {

constexpr const char* kShownInterstitials = "isShowInterstitial";
// Holds a count, raised by a confirm with a chosen year and by the check button; isShowBanner() is
// true only while it is 0.
constexpr const char* kConfirmedPickers = "isShowBanner";
constexpr const char* kYearSelected = "yearSelected";
constexpr const char* kConsentIsOn = "consentIsOn";
constexpr float kStopAutoCloseSeconds = 7;
constexpr float kCheckButtonDelay = 2;
constexpr float kCountdownShownFrom = 20;

void AddOne(const char* key) { engine::Prefs::SetInt(key, engine::Prefs::GetInt(key, 0) + 1); }

std::string AutoCloseText(const std::string& seconds) { return "Auto close and show later in " + seconds + "s"; }

void SetShown(const engine::Ref<engine::Button>& button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}

void SetUsable(const engine::Ref<engine::Button>& button, bool usable) {
    if (button) button->SetInteractable(usable);
}

void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

// With a limit of 1 this is true at a count of 0 and false after the first
// SetisShowInterstitial().
bool AdsSplash::isShowInterstitial() { return engine::Prefs::GetInt(kShownInterstitials, 0) < showInterstitial(); }

void AdsSplash::SetisShowInterstitial() { AddOne(kShownInterstitials); }

bool AdsSplash::isShowBanner() { return engine::Prefs::GetInt(kConfirmedPickers, 0) == 0; }

void AdsSplash::SetisShowBanner() { AddOne(kConfirmedPickers); }

int AdsSplash::showInterstitial() { return ::DataManager::GameConfig ? ::DataManager::GameConfig->adShowInterFTUE : 1; }

bool AdsSplash::consentIsOn() { return engine::Prefs::GetInt(kConsentIsOn, 0) == 1; }

// The toggle is set without notifying because its change event calls this method, which would
// otherwise run again from inside itself.
void AdsSplash::SetconsentIsOn(bool on) {
    engine::Prefs::SetInt(kConsentIsOn, on ? 1 : 0);
    if (igreeToogle) igreeToogle->SetIsOnWithoutNotify(on);
}

int AdsSplash::CurrentYear() { return engine::text::ParseInt(DateTime::Now().Format("yyyy")).value_or(0); }

// An empty text reaches the listeners as the picker's title, while the overlay gets it unchanged
// and takes the title as its second text. The event comes first because the text is moved away
// afterwards.
void AdsSplash::ProgressCustom(std::string text, float progress) {
    OnProgress.Invoke(text.empty() ? std::string(kPickerTitle) : text, progress);
    AdsToast::SetUpdateCustom(std::move(text), std::string(kPickerTitle), progress, 0, false);
}

// The start year only positions the two neighbour buttons: tempAge is not set, the label shows
// dashes and the confirm button is hidden. The first press therefore chooses a year beside the
// default one.
void AdsSplash::SetUpPicker() {
    _yearSelected = CurrentYear() - kDefaultAge;
    SetShown(yearConfirmButton, false);
    ShowYears();
    SetLabel(yearSelectContent, "- - - -");
    if (engine::Button* prev = yearPrevButton.get()) prev->onClick.Subscribe(*this, [this] { YearPrev(); });
    if (engine::Button* next = yearNextButton.get()) next->onClick.Subscribe(*this, [this] { YearNext(); });
    if (engine::Button* confirm = yearConfirmButton.get())
        confirm->onClick.Subscribe(*this, [this] { YearConfirm(); });
    if (engine::Toggle* toggle = igreeToogle.get()) {
        toggle->SetIsOnWithoutNotify(false);
        toggle->onValueChanged.Subscribe(*this, [this](bool on) { SetconsentIsOn(on); });
    }
}

// A neighbouring year is offered only when its age is accepted.
void AdsSplash::ShowYears() {
    // Ages are plain differences of years, so in 2024 with 2000 selected the buttons offer 1999 as
    // age 25 and 2001 as age 23.
    const int year = CurrentYear();
    SetLabel(yearPrevButtonContent, engine::text::Int(_yearSelected - 1));
    SetLabel(yearNextButtonContent, engine::text::Int(_yearSelected + 1));
    SetUsable(yearPrevButton, year - (_yearSelected - 1) <= kAgeMax);
    SetUsable(yearNextButton, year - (_yearSelected + 1) >= kAgeMin);
}

// The year buttons only choose a year: consent is the toggle's alone.
void AdsSplash::YearPrev() { ChooseYear(_yearSelected - 1); }

void AdsSplash::YearNext() { ChooseYear(_yearSelected + 1); }

// Takes a year only if its age is accepted. Otherwise the previous choice stays and just the
// button leading back towards the range is usable: the earlier year when too young, the later one
// when too old.
void AdsSplash::ChooseYear(int year) {
    if (closing_) return;
    const int age = CurrentYear() - year;
    if (age < kAgeMin || age > kAgeMax) {
        engine::Log::Error(std::string(age < kAgeMin ? "Age Select too small " : "Age Select too old ") +
                           engine::text::Int(age));
        SetUsable(yearPrevButton, age < kAgeMin);
        SetUsable(yearNextButton, age > kAgeMax);
        SetShown(yearConfirmButton, false);
        return;
    }
    tempAge = age;
    AdsManager::Log("Age Select " + engine::text::Int(age));
    _yearSelected = year;
    ShowYears();
    SetLabel(yearSelectContent, engine::text::Int(year));
    // Each accepted choice starts the wait afresh at half length. With an autoCloseTime of 60 that
    // is 30 seconds, so the confirm button can appear after 10, when 20 remain.
    RestartCountdown(autoCloseTime * 0.5f);
}

// The running routines stop before the new one starts; in the other order the new countdown would
// be stopped as well.
void AdsSplash::RestartCountdown(float seconds) {
    StopAllCoroutines();
    autoCloseCour = StartCoroutine(Countdown(seconds));
}

// Closes the picker when the time runs out. A year chosen but not confirmed is not stored on this
// path, and the event is logged only when none was chosen.
engine::Routine AdsSplash::Countdown(float seconds) {
    ProgressCustom("", 0.85f);
    AdsManager::Log("DOAutoCloseAndLoadGame");
    float elapsed = 0;
    while (elapsed < seconds) {
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
        const float remaining = std::max(0.0f, seconds - elapsed);
        if (remaining > kCountdownShownFrom) continue;
        ProgressCustom(AutoCloseText(engine::text::Format(remaining, "#0")), 0.9f);
        if (tempAge >= kConfirmAgeMin && tempAge <= kConfirmAgeMax) SetShown(yearConfirmButton, true);
    }
    if (tempAge == 0) FirebaseManager::LogEvent("year_confirm_auto_close");
    ClosePicker();
}

// Stores the year and raises the count only when one was chosen; the picker closes in both cases.
void AdsSplash::YearConfirm() {
    if (closing_) return;
    SetShown(yearConfirmButton, false);
    if (tempAge != 0) {
        FirebaseManager::LogEvent("year_confirm_click", {{"age", _yearSelected}});
        engine::Prefs::SetInt(kYearSelected, _yearSelected);
        SetisShowBanner();
    } else {
        FirebaseManager::LogEvent("year_confirm_click_none");
    }
    StopAllCoroutines();
    ClosePicker();
}

void AdsSplash::OpenPrivacyPolicy() {
    const bool ios = engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer;
    const auto settings = AdsManager::SettingsAds();
    engine::sdk::store::OpenURL(ios ? settings->urlPrivacyPolicyIOS : settings->urlPrivacyPolicyANDROID);
    FirebaseManager::LogEvent("year_confirm_click_none");
}

void AdsSplash::CheckButton() {
    if (closing_) return;
    SetisShowBanner();
    StopAllCoroutines();
    ClosePicker();
}

void AdsSplash::StopAutoClose() {
    if (closing_ || !autoCloseCour.IsRunning()) return;
    // The old handle is kept because the next line overwrites autoCloseCour; the last line would
    // otherwise stop the new countdown.
    const engine::RoutineHandle running = autoCloseCour;
    autoCloseCour = StartCoroutine(StopAutoCloseCountdown());
    StartCoroutine(RevealCheckButton());
    StopCoroutine(running);
}

engine::Routine AdsSplash::StopAutoCloseCountdown() {
    float remaining = kStopAutoCloseSeconds;
    while (remaining > 0) {
        remaining -= engine::Time::deltaTime();
        // The cast cuts the fraction, so 6.98 seconds reads as 6 and the last second as 0.
        AdsToast::ShowUpdateOff(AutoCloseText(engine::text::Int(static_cast<int>(std::max(0.0f, remaining)))));
        co_await engine::NextFrame{};
    }
    if (AdsToast* toast = AdsToast::instance.get())
        if (engine::Slider* bar = toast->loadingSlider.get()) engine::Tweens::KillTarget(*bar);
    // This routine is among those stopped, so ClosePicker must follow without a co_await between.
    StopAllCoroutines();
    ClosePicker();
}

engine::Routine AdsSplash::RevealCheckButton() {
    co_await engine::Seconds(kCheckButtonDelay);
    AdsToast::ShowButton();
}

// The common end of both countdowns, the confirm and the check button; the rectangle goes before
// the picker's screen and the splash.
void AdsSplash::ClosePicker() {
    DestroyMrec();
    if (actionScreen) actionScreen->SetActive(false);
    Close();
}

}  // namespace Base::Ads

#pragma once
// The start-up splash of the first scene, which boots the whole game: it mutes the sound and runs the
// start-up steps of every subsystem in order (data, tracking and attribution, analytics and the remote
// configuration, the update check, consent with the AdMob start), moving the overlay's progress bar at
// each; decides whether opening ads may be shown; loads the home scene and runs the flow's first-start
// routine; may show an opening medium rectangle with a birth-year picker and an opening interstitial;
// then starts the ads core, fades the sound in and removes itself, which finishes the first UI set-up.
//
// Every step ends when its work ends, fails or has run for `stepTimeOut`; a failure or a time-out is
// logged and the boot goes on. However the boot ends (no opening ads, the picker's countdown, its
// confirm or check button), the closing step runs once.
#include <functional>
#include <string>
#include <string_view>

#include "ads/types/ad_types.h"
#include "foundation/records/user_data.h"
#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"

class AdmobInterstitial;
class AdmobMrec;

namespace engine {
class Button;
class GameObject;
class Text;
class Toggle;
}  // namespace engine

namespace Base {
class InAppUpdate;
}

namespace Base::Ads {

class AdsSplash : public engine::Behaviour {
public:
    static constexpr float kShortWait = 0.125f;
    static constexpr float kRemovalDelay = 1;
    static constexpr float kVolumeStep = 0.05f;
    // Ages the picker accepts, and those for which its countdown offers the confirm button.
    static constexpr int kAgeMin = 9, kAgeMax = 59;
    static constexpr int kConfirmAgeMin = 6, kConfirmAgeMax = 49;
    static constexpr int kDefaultAge = 16;
    static constexpr std::string_view kPickerTitle = "WHAT TYPE OF CAR DO YOU LIKE?";

    // The splash is running; cleared when the closing step ends and at destruction.
    inline static bool IsShowing = true;
    // Each overlay update of the boot: its text and the progress it moves to.
    inline static engine::Event<std::string, float> OnProgress;

    // Editor data.
    engine::Ref<Base::InAppUpdate> inAppUpdate;
    // When not set, the components of these types on the splash's own object.
    engine::Ref<::AdmobInterstitial> interAd;
    engine::Ref<::AdmobMrec> mrecAd;
    float timeOutLoadAd = 8.6f;
    // The longest wait for one start-up step (game time).
    float stepTimeOut = 30;
    engine::Ref<engine::GameObject> actionScreen;
    float autoCloseTime = 10;
    engine::Ref<engine::Button> yearPrevButton;
    engine::Ref<engine::Text> yearPrevButtonContent;
    engine::Ref<engine::Button> yearNextButton;
    engine::Ref<engine::Text> yearNextButtonContent;
    engine::Ref<engine::Text> yearSelectContent;
    engine::Ref<engine::Button> yearConfirmButton;
    engine::Ref<engine::GameObject> consentNotice;
    engine::Ref<engine::Toggle> igreeToogle;
    engine::Ref<engine::Button> privacyPolicyButton;

    engine::RoutineHandle autoCloseCour;
    // The age of the last year chosen; 0 while none was chosen.
    int tempAge = 0;

    // The stored counters that limit the opening ads to the first starts.
    static bool isShowInterstitial();
    static void SetisShowInterstitial();
    static bool isShowBanner();
    static void SetisShowBanner();
    // The tuning's opening interstitials to show (1 without a tuning record).
    static int showInterstitial();
    // The stored consent toggle; setting it also sets the toggle.
    static bool consentIsOn();
    void SetconsentIsOn(bool on);
    int yearSelected() const { return _yearSelected; }
    static int CurrentYear();

    // The picker's controls (bound in set-up, and reachable for the editor's bindings).
    void YearPrev();
    void YearNext();
    void YearConfirm();
    void OpenPrivacyPolicy();
    void CheckButton();
    void StopAutoClose();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Boot.
    engine::Routine Boot();
    // Logs the step's line, moves the overlay to its progress and runs its work, guarded.
    engine::Routine Stage(std::string logLine, std::string text, float progress, std::function<engine::Routine()> work);
    // Runs the work on this object until it ends, fails or has run for `stepTimeOut`.
    engine::Routine Guarded(std::string name, std::function<engine::Routine()> work);
    void Progress(std::string text, float progress, float duration, bool loadingImage);
    void ProgressCustom(std::string text, float progress);
    engine::Routine CheckUpdate();
    engine::Routine GatherConsent();
    engine::Routine LoadHome();
    engine::Routine OpenWithAds(const ::UserData& user);
    // Opening ads: up to three load attempts, the next only after a load the network did not fill.
    struct Attempt {
        const char* text;
        float progress;
        const char* item;
    };
    static const Attempt kMrecAttempts[3];
    static const Attempt kInterAttempts[3];
    using AttemptLoad = std::function<engine::Routine(const Attempt&, size_t attempt)>;
    engine::Routine LoadWithRetries(const Attempt (&attempts)[3], const AdEvent& last, AttemptLoad load);
    engine::Routine LoadOpeningMrec();
    engine::Routine LoadOpeningInter();
    void ShowPicker();
    // Picker.
    void SetUpPicker();
    void ChooseYear(int year);
    void ShowYears();
    void RestartCountdown(float seconds);
    engine::Routine Countdown(float seconds);
    engine::Routine StopAutoCloseCountdown();
    engine::Routine RevealCheckButton();
    void ClosePicker();
    // Closing.
    void Close();
    engine::Routine Closing();
    void DestroyMrec();

    int _yearSelected = 0;
    AdEvent lastMrec_ = AdEvent::None;
    AdEvent lastInter_ = AdEvent::None;
    bool closing_ = false;
    bool removed_ = false;
};

}  // namespace Base::Ads

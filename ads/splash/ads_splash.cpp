// The splash's set-up, its boot sequence and its closing step.
#include "ads/splash/ads_splash.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "ads/adapters/admob_helper.h"
#include "ads/core/ads_manager.h"
#include "ads/objects/admob_interstitial.h"
#include "ads/objects/admob_mrec.h"
#include "ads/settings/ads_settings.h"
#include "ads/toast/ads_toast.h"
#include "foundation/data/data_manager.h"
#include "gameplay/flow/game_manager.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/main_thread_queue.h"
#include "platform/core/text.h"
#include "platform/core/time.h"
#include "platform/sdk/ump.h"
#include "platform/ui/button.h"
#include "services/attribution/att_helper.h"
#include "services/consent/ump.h"
#include "services/firebase/firebase_manager.h"
#include "services/firebase/firebase_remote.h"
#include "services/store/in_app_update.h"

namespace Base::Ads {

// Boot runs as a routine on this object and loads the home scene partway through, so the object
// has to outlive the first scene.
void AdsSplash::Awake() { engine::DontDestroyOnLoad(&gameObject()); }

void AdsSplash::Start() {
    IsShowing = true;
    if (!interAd) interAd = GetComponent<::AdmobInterstitial>();
    if (!mrecAd) mrecAd = GetComponent<::AdmobMrec>();
    if (actionScreen) actionScreen->SetActive(false);
    engine::AudioListener::SetVolume(0);
    if (engine::Button* privacy = privacyPolicyButton.get()) {
        std::string link;
        // A failure while reading the settings is logged and leaves the link empty, so it is
        // handled like a missing link: the consent notice is hidden and the button gets no
        // handler.
        try {
            const auto platform = engine::Application::platform();
            link = platform == engine::RuntimePlatform::IPhonePlayer ? AdsManager::SettingsAds()->urlPrivacyPolicyIOS
                                                                    : AdsManager::SettingsAds()->urlPrivacyPolicyANDROID;
        } catch (const std::exception& e) {
            engine::Log::Exception(e.what());
        }
        if (link.empty()) {
            if (consentNotice) consentNotice->SetActive(false);
        } else {
            privacy->onClick.Subscribe(*this, [this] { OpenPrivacyPolicy(); });
        }
    }
    // The picker is set up before the boot starts, since the boot may end by showing it.
    SetUpPicker();
    StartCoroutine(Boot());
}

// Runs the first UI set-up when the splash was removed by its own closing step, about one second
// after that step ended.
void AdsSplash::OnDestroy() {
    IsShowing = false;
    // Torn down with the engine before the boot ended: there is no first UI set-up to finish.
    if (!removed_) return;
    QuavGame::Ultilities::GameManager::Instance()->SetupInitUI();
    AdsToast::HideLoading();
    AdsManager::SetStatus(AdType::InterOpen, AdEvent::None, "default", "default", AdMediation::NONE, "");
}

void AdsSplash::Progress(std::string text, float progress, float duration, bool loadingImage) {
    // The listeners come first because the next call moves the text away.
    OnProgress.Invoke(text, progress);
    AdsToast::SetUpdate(std::move(text), progress, duration, loadingImage);
}

engine::Routine AdsSplash::Stage(std::string logLine, std::string text, float progress,
                                 std::function<engine::Routine()> work) {
    engine::Log::Info(logLine);
    Progress(std::move(text), progress, 0.5f, true);
    co_await Guarded(std::move(logLine), std::move(work));
}

// Starts the work as a separate routine and watches it, so that one step cannot hold up the boot.
// With the default of 30, a step started at game time 12 is abandoned at 42.
engine::Routine AdsSplash::Guarded(std::string name, std::function<engine::Routine()> work) {
    engine::RoutineHandle running;
    try {
        // Work that throws while being started is caught here, logged and counted as finished.
        running = StartCoroutine(std::move(work));
    } catch (const std::exception& e) {
        engine::Log::Error("AdsSplash: " + name + " failed: " + e.what() + " --> next step");
        co_return;
    }
    const float deadline = engine::Time::time() + stepTimeOut;
    auto over = [&running, deadline] { return !running.IsRunning() || engine::Time::time() >= deadline; };
    co_await engine::Until{over};
    // Completion is checked before the time-out, so work that ends in the same frame as the
    // deadline counts as done.
    if (!running.IsRunning()) co_return;
    // Stopping the routine keeps an abandoned step from running on alongside the later ones.
    StopCoroutine(running);
    engine::Log::Error("AdsSplash: " + name + " timed out after " + engine::text::Float(stepTimeOut) +
                       " s --> next step");
}

engine::Routine AdsSplash::Boot() {
    co_await Stage("Data manager initialize....", "Data manager initialize...", 0.05f,
                   [] { return ::DataManager::DOLoad(); });
    co_await Stage("Checking ATT...", "Checking ATT...", 0.1f, [] { return ATTHelper::DOCheckATT(); });
    co_await Stage("Firebase Manager initialize...", "Firebase Manager initialize......", 0.15f,
                   [] { return FirebaseRemote::Init(); });
    co_await Stage("Firebase manager getting remote config...", "Firebase manager getting remote config...", 0.2f,
                   [] { return FirebaseRemote::Get(); });
    // The records as they stand after the remote fetch decide the rest of the boot.
    const std::shared_ptr<::UserData> user = AdsManager::UserData();
    co_await CheckUpdate();
    co_await Stage("Checking UMP...", "\"We\" asks for your consent to improve the best experience!", 0.3f,
                   [this] { return GatherConsent(); });

    // Evaluated only after the consent step, whose outcome decides whether ads may be requested. A
    // game in review, a VIP player or one who removed ads goes straight to the home scene and the
    // closing step.
    const bool adsAllowed = engine::sdk::ump::ConsentInformation::CanRequestAds() && !::DataManager::InReview() &&
                            !user->isVIP() && !user->isRemovedAds();
    if (!adsAllowed) {
        co_await Guarded("the home scene load", [this] { return LoadHome(); });
        Close();
        co_return;
    }
    // The user record is passed by reference; the shared pointer in this routine keeps it alive
    // until the awaited routine ends.
    co_await OpenWithAds(*user);
}

engine::Routine AdsSplash::CheckUpdate() {
    const std::shared_ptr<::GameConfig> config = AdsManager::GameConfig();
    const bool forced = ::DataManager::IsForceUpdate();
    // The check is skipped only when the update is neither forced nor switched on in the game
    // configuration.
    if (!forced && !config->inAppUpdate) co_return;
    // The flag is shared with the callback, so an answer that arrives after the step timed out
    // still writes to valid memory.
    auto available = std::make_shared<bool>(false);
    auto check = [this, available] {
        auto answer = [available](bool isAvailable) { *available = isAvailable; };
        return inAppUpdate ? inAppUpdate->CheckForUpdate(answer) : engine::Routine();
    };
    co_await Stage("Checking new version...", "Checking new version...", 0.25f, check);
    // The player's answer on the panel is not a step of ours: it is not timed.
    if (*available && inAppUpdate) co_await inAppUpdate->DOShow(nullptr, forced);
}

engine::Routine AdsSplash::GatherConsent() {
    co_await engine::Seconds(kShortWait);
    // The ads core must exist here: its AdMob adapter starts once consent allows ad requests.
    AdsManager::CheckInstance();
    std::shared_ptr<engine::OnceTask> startAdmob;
    if (AdmobHelper* admob = AdsManager::ADMOB()) {
        engine::Ref<AdmobHelper> owner(admob);
        // Consent gathering receives the AdMob start as a task to run, not one already running.
        // The reference is tested when the task runs, because the adapter may be gone by then; an
        // empty routine then takes its place. Without an adapter the task stays null.
        startAdmob = std::make_shared<engine::OnceTask>(*admob, [owner] {
            return owner ? owner->DOInit(nullptr, false) : engine::Routine();
        });
    }
    co_await UMP::DOGatherConsent(startAdmob, false);
}

engine::Routine AdsSplash::LoadHome() {
    engine::AsyncOperationPtr home = engine::SceneManager::LoadSceneAsync(1);
    co_await home;
    // After a failed load the wait below would have nothing to wait for, so the routine ends here
    // and the boot continues.
    if (home->failed()) {
        engine::Log::Error("AdsSplash: the home scene did not load: " + home->error());
        co_return;
    }
    // The scene's data must be registered with the game manager before the first-start routine
    // runs. This wait has no limit of its own; the guard around the whole load provides it.
    auto found = [] { return bool(QuavGame::Ultilities::GameManager::Instance()->homeSceneData); };
    co_await engine::Until{found};
    co_await QuavGame::Ultilities::GameManager::Instance()->ILoadingInitGame();
    co_await engine::Seconds(kShortWait);
}

engine::Routine AdsSplash::OpenWithAds(const ::UserData& user) {
    const std::shared_ptr<::GameConfig> config = AdsManager::GameConfig();
    // A positive configured wait replaces the default, and a player whose interstitial count is 0
    // gets twice the time: 8.6 seconds becomes 17.2. The change must precede both loads, which
    // read this field.
    if (config->timeToWaitOpenAd() > 0) timeOutLoadAd = config->timeToWaitOpenAd();
    if (user.adInterstitial() == 0) timeOutLoadAd *= 2;
    // The medium rectangle is loaded before the home scene and the interstitial after it. Neither
    // is guarded, as each attempt is given its own time limit.
    if (isShowBanner()) co_await LoadOpeningMrec();
    co_await Guarded("the home scene load", [this] { return LoadHome(); });
    if (isShowInterstitial()) co_await LoadOpeningInter();
    // An opening ad that timed out stays absent, even when it arrives later.
    if (mrecAd && lastMrec_ == AdEvent::LoadAvaiable && mrecAd->isCanShowAd()) {
        // The boot ends here without closing: the picker's countdown or buttons do that later.
        ShowPicker();
        co_return;
    }
    Close();
}

void AdsSplash::Close() {
    if (closing_) return;
    // Set before the routine starts, so a second request, for instance a button pressed as the
    // countdown ends, does nothing.
    closing_ = true;
    StartCoroutine(Closing());
}

engine::Routine AdsSplash::Closing() {
    Progress("Ads manager init...", 0.95f, 0.5f, false);
    FirebaseManager::LogEvent("ad_manganger_init");
    // The ads core is started through the main-thread queue and is not awaited, so the closing
    // step goes on at once.
    engine::MainThreadQueue::PostRoutine([] { return AdsManager::DOInit(true); });
    engine::Log::Info("interAd.isCanShowAd: " + engine::text::Bool(interAd && interAd->isCanShowAd()));
    while (engine::AudioListener::volume() < 1) {
        // Raises the volume by 0.05 a frame, so the fade from silence takes about 20 frames
        // whatever the frame rate. The cap at 1 ends the loop.
        engine::AudioListener::SetVolume(std::min(1.0f, engine::AudioListener::volume() + kVolumeStep));
        co_await engine::NextFrame{};
    }
    if (interAd && lastInter_ == AdEvent::LoadAvaiable && interAd->isCanShowAd()) {
        Progress("Evething is OK...", 1, 0.5f, false);
        co_await engine::Seconds(kShortWait);
        auto shown = [this](AdEvent event, AdType) {
            lastInter_ = event;
            // Only a successful show is recorded in the stored counter; a failed one does not use
            // up an opening interstitial.
            if (event == AdEvent::ShowSuccess) SetisShowInterstitial();
        };
        // The reference is tested again because the component may have been destroyed during the
        // wait above.
        if (interAd) co_await interAd->ShowAd(shown, "ftue_open", "ftue_try_show", 0, false);
        AdsManager::LogWarning("Interstitial timeOut --> try show: " + EnumName(lastInter_));
    }
    DestroyMrec();
    co_await engine::Seconds(kShortWait);
    if (actionScreen) actionScreen->SetActive(false);
    AdsToast::HideLoading();
    IsShowing = false;
    // Must be set before the removal, since OnDestroy uses it to tell this planned ending from an
    // engine shutdown.
    removed_ = true;
    engine::Destroy(&gameObject(), kRemovalDelay);
}

void AdsSplash::DestroyMrec() {
    if (mrecAd) mrecAd->DestroyAd();
}

}  // namespace Base::Ads

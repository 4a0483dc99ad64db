// AdMob: the banner (size, anchoring, collapsible request, show and hide, re-anchoring after the
// background), the medium rectangle handed to its ad object, the app-open hand-over, and the custom
// position in density-independent pixels that banners and medium rectangles share.
#include <cmath>
#include <limits>
#include <stdexcept>

#include "ads/adapters/admob_app_open.h"
#include "ads/adapters/admob_helper.h"
#include "ads/adapters/admob_test_ids.h"
#include "services/consent/ump.h"
#include "ads/objects/admob_mrec.h"
#include "ads/settings/ads_settings.h"
#include "platform/core/log.h"
#include "platform/core/main_thread_queue.h"
#include "platform/core/text.h"
#include "platform/render/screen.h"
#include "platform/sdk/admob_mobile_ads.h"
#include "platform/sdk/masked_id.h"

namespace Base::Ads {

namespace admob = engine::sdk::admob;

namespace {

// Truncated toward zero; a value that is not finite gives 0.
int ToDp(double value) {
    // NaN would fail both range checks below and reach the cast, so it has to be caught first.
    if (!std::isfinite(value)) return 0;
    // Casting a double outside the range of int is undefined in C++, so both ends are clamped: 3e9
    // gives the largest int, while 12.9 gives 12 and -12.9 gives -12.
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

std::string PositionText() { return EnumName(AdsManager::SettingsAds()->bannerPosition); }

}  // namespace

// Scales the safe area to DeviceSafeWidth and derives the corner from what the view leaves free.
// Example: scale 3, safe width 360 dp, safe area 1080x2200 px starting at y 100, view 960x150 px.
// The view is 320x50 dp and the safe area about 733 dp high, so xMax is 40, yMax 683, halfX 20 and
// halfY 341. BottomCenter with offset (0, 10) then gives (20, 673).
std::pair<int, int> AdmobHelper::CustomPosition(float widthPixels, float heightPixels, BannerPos position,
                                                std::pair<int, int> offset) {
    // DeviceScale and DeviceSafeWidth are static and shared by banners and medium rectangles; they
    // are read here if Start has not filled them with a positive value.
    if (DeviceScale <= 0) DeviceScale = admob::MobileAds::Utils::GetDeviceScale();
    double width = widthPixels / DeviceScale;
    // Dividing by a scale of 0 gives infinity or NaN rather than an error, and the standard banner
    // size of 320x50 dp takes its place.
    if (!std::isfinite(width)) width = 320;
    double height = heightPixels / DeviceScale;
    if (!std::isfinite(height)) height = 50;
    // Comes after the divisions, so this call keeps the fallback size and later calls divide by 3.
    if (DeviceScale == 0) DeviceScale = 3;

    engine::Rect safe = engine::Screen::safeArea();
    const double screenWidth = engine::Screen::width();
    const double screenHeight = engine::Screen::height();
    // A safe area without size is taken as the whole screen.
    if (safe.width <= 0 || safe.height <= 0) safe = engine::Rect{0, 0, static_cast<float>(screenWidth), static_cast<float>(screenHeight)};
    if (DeviceSafeWidth <= 0) DeviceSafeWidth = static_cast<float>(admob::MobileAds::Utils::GetDeviceSafeWidth());
    if (DeviceSafeWidth == 0) DeviceSafeWidth = 832;

    // The height follows from the safe area's aspect ratio, 360 / (1080 / 2200) = 733.3. The
    // height checks here and below avoid a division by zero when the screen itself reports no
    // size.
    const double adScreenHeight = safe.height > 0 ? DeviceSafeWidth / (safe.width / safe.height) : 0;
    const double dpPerPixel = safe.height > 0 ? adScreenHeight / safe.height : 0;
    // `safe.y` is the strip below the safe area, so 100 px at a third of a dp per pixel become 33
    // dp.
    const int navigationHeight = ToDp(safe.y * dpPerPixel);
    const int yMax = ToDp(adScreenHeight - height);
    const int xMax = ToDp(DeviceSafeWidth - width);
    // Added as doubles because ToDp may return the largest int, and an int sum could overflow. In
    // the example 683 + 33 = 716, the lowest position including the strip under the safe area.
    const int yMaxFull = ToDp(static_cast<double>(navigationHeight) + yMax);
    const int halfX = ToDp(xMax * 0.5);
    const int halfY = ToDp(yMax * 0.5);

    engine::Log::Info(
        "fullArea: " + engine::text::Format(screenWidth, "#0") + "x" + engine::text::Format(screenHeight, "#0") +
        " topHeight: " + engine::text::Format(screenHeight - safe.y - safe.height, "#0") +
        " -  bottomHeight: " + engine::text::Format(static_cast<double>(safe.y), "#0") + "\nscreenRatio fullArea: " +
        engine::text::Format(screenHeight > 0 ? screenWidth / screenHeight : 0, "#0.00") + "\nsafeArea: " +
        engine::text::Format(static_cast<double>(safe.width), "#0") + "x" +
        engine::text::Format(static_cast<double>(safe.height), "#0") + "\nscreenRatio safeArea: " +
        engine::text::Format(safe.height > 0 ? safe.width / safe.height : 0.0f, "#0.00") + "\nadScreen: " +
        engine::text::Format(static_cast<double>(DeviceSafeWidth), "#0") + "x" + engine::text::Format(adScreenHeight, "#0") +
        "\nscreenRatio adScreen: " + engine::text::Format(adScreenHeight > 0 ? DeviceSafeWidth / adScreenHeight : 0, "#0.00") +
        "\nadNavigationHeight: " + engine::text::Int(navigationHeight) + "\nadBannerSize: " +
        engine::text::Format(width, "#0") + "x" + engine::text::Format(height, "#0") + "\nadBanner xMax: " +
        engine::text::Int(xMax) + " yMax: " + engine::text::Int(yMax) + " yMaxFull: " + engine::text::Int(yMaxFull));

    // y grows downwards while a positive `dy` is subtracted, so a positive offset moves the view
    // up; a positive `dx` moves it right.
    const auto [dx, dy] = offset;
    switch (position) {
        case BannerPos::Center: return {halfX + dx, halfY - dy};
        case BannerPos::TopCenter: return {halfX + dx, -dy};
        case BannerPos::BottomCenter: return {halfX + dx, yMax - dy};
        case BannerPos::LeftCenter: return {dx, halfY - dy};
        case BannerPos::RightCenter: return {xMax + dx, halfY - dy};
        // BannerPos::None lands here: centred, at the bottom including the strip under the safe
        // area, with the offset ignored.
        default: return {halfX, yMaxFull};
    }
}

void AdmobHelper::SetAdCustomPosition(std::shared_ptr<admob::BannerView> view, BannerPos position,
                                      std::pair<int, int> offset) {
    // The task owns a reference to the view, so the view outlives the wait in the queue. Its size
    // is read when the task runs, not when it is posted.
    engine::MainThreadQueue::Post([view = std::move(view), position, offset] {
        // A null view is noticed inside the queued task, so the exception does not reach the
        // caller of SetAdCustomPosition.
        if (!view) throw std::invalid_argument("Ad NULL");
        const auto [x, y] = CustomPosition(view->GetWidthInPixels(), view->GetHeightInPixels(), position, offset);
        view->SetPosition(x, y);
    });
}

// Does nothing until the SDK is initialised. The id list is read from the settings again on each
// call, while a `bannerAdUnitId` that is already set is kept until LoadUnitId replaces it from the
// list.
void AdmobHelper::BannerInit() {
    if (AdsManager::IsNotShowAds() || !isInit) return;
    adBannerAdUnitIdList = AdsManager::SettingsAds()->AdmobIds().bannerIds;
    if (bannerAdUnitId.empty() && !adBannerAdUnitIdList.empty()) bannerAdUnitId = adBannerAdUnitIdList.front();
    BannerLoad();
}

void AdmobHelper::BannerLoad() {
    // Runs before the checks, so the old banner disappears even when ads are switched off or the
    // new load is refused.
    BannerDestroy();
    if (AdsManager::IsNotShowAds()) return;
    const auto settings = AdsManager::SettingsAds();
    const std::string id = LoadUnitId(adBannerAdUnitIdList, adBannerAdUnitIdIndex, bannerAdUnitId, AdType::Banner);
    AdsManager::Log(TAG() + "BannerAd Load: " + engine::sdk::MaskedId(id) +
                    " Settings.useAdmobTestAdUnitId: " + engine::text::Bool(settings->useAdmobTestAdUnitId));
    if (id.empty()) {
        AdsManager::LogWarning(TAG() + "BannerAd UnitId NULL or Empty --> return");
        return;
    }
    if (!UMP::CanRequestAds()) {
        AdsManager::LogWarning(TAG() + "CanRequestAds: FALSE --> return");
        return;
    }
    // Any position other than TopCenter is treated as the bottom edge.
    const bool top = settings->bannerPosition == BannerPos::TopCenter;
    const std::string trimmed(engine::text::Trim(id));
    if (settings->fixBannerSmallSize) {
        bannerView = admob::BannerView::Create(trimmed, admob::AdSize::Banner(),
                                               top ? admob::AdPosition::Top : admob::AdPosition::Bottom);
    } else {
        bannerView = admob::BannerView::Create(trimmed, admob::AdSize::AnchoredAdaptive(admob::AdSize::FullWidth),
                                               top ? admob::AdPosition::Top : admob::AdPosition::Bottom);
        const engine::Rect safe = engine::Screen::safeArea();
        // A safe area shorter than the screen means there are strips outside it; the bottom
        // adaptive banner is then placed by CustomPosition instead of by the SDK's own anchor.
        if (!top && safe.height != static_cast<float>(engine::Screen::height()))
            SetAdCustomPosition(bannerView, BannerPos::None, {0, 0});
    }
    if (!bannerView) throw std::invalid_argument("Ad NULL");
    // The handlers are attached before LoadAd, so an early result is not missed.
    bannerView->OnBannerAdLoaded.Subscribe(*this, [this] { OnBannerAdLoaded(); });
    bannerView->OnBannerAdLoadFailed.Subscribe(*this,
                                               [this](const admob::LoadAdError& e) { OnBannerAdLoadFailed(e); });
    // A paid impression sends the waterfall back to the head of the list, so the next load tries
    // the first unit id again.
    bannerView->OnAdPaid.Subscribe(*this, [this](const admob::AdValue& value) {
        SetStatusBanner(AdEvent::ShowSuccess);
        AdsManager::LogImpressionData(AdMediation::ADMOB, value, bannerAdUnitId);
        adBannerAdUnitIdIndex = 0;
    });
    // Goes out before the request, so that a result delivered during LoadAd is not overwritten by
    // LoadRequest.
    SetStatusBanner(AdEvent::LoadRequest);
    admob::AdRequest request;
    if (useCollapsible) request.extras["collapsible"] = "bottom";
    bannerView->LoadAd(request);
}

void AdmobHelper::OnBannerAdLoaded() {
    SetStatusBanner(AdEvent::LoadAvaiable);
    // Whether a loaded banner appears depends on what the game wants now, not on what it wanted
    // when the load began. A hidden banner keeps its view and can be shown later without a new
    // load.
    if (AdsManager::IsShowBannerRequest())
        BannerShow();
    else
        BannerHide();
    AdsManager::Log(TAG() + "OnBannerAdLoaded: IsShowBannerRequest: " +
                    engine::text::Bool(AdsManager::IsShowBannerRequest()) + " bannerPosition: " + PositionText());
}

void AdmobHelper::OnBannerAdLoadFailed(const admob::LoadAdError& error) {
    // The wait grows by five seconds per retry: count 0 gives 5, 1 gives 10 and 2 gives 15. Once
    // the count reaches the maximum it is 0, which here means that no retry follows.
    const float delay = bannerReloadCount < bannerReloadMax ? 5.0f * static_cast<float>(bannerReloadCount) + 5.0f : 0;
    AdsManager::LogError(TAG() + "OnBannerAdLoadFailed Error: " + error.GetMessage() + " re-trying in " +
                         engine::text::Float(delay) + " seconds " + engine::text::Int(bannerReloadCount) + "/" +
                         engine::text::Int(bannerReloadMax) + " bannerAdUnitIdIndex: " +
                         engine::text::Int(adBannerAdUnitIdIndex) + " bannerAdUnitId: " +
                         engine::sdk::MaskedId(bannerAdUnitId));
    SetStatusBanner(AdEvent::LoadNotAvaiable);
    // The index may run past the end of the list; LoadUnitId wraps it on the next load.
    ++adBannerAdUnitIdIndex;
    if (bannerReloadCount < bannerReloadMax) {
        // Raised after `delay` was computed, so the first retry waits 5 seconds and not 10.
        ++bannerReloadCount;
        Invoke("BannerLoad", delay, [this] { BannerLoad(); });
    }
}

void AdmobHelper::BannerShow() {
    AdsManager::Log(TAG() + "BannerShow " + engine::sdk::MaskedId(bannerAdUnitId) + " bannerPosition: " + PositionText());
    // Without a view this call only starts a load. OnBannerAdLoaded calls BannerShow again once
    // the ad is there, if the banner is still wanted.
    if (!bannerView) return BannerInit();
    // A banner still loading (or never filled) is wanted on screen but not reported shown.
    const bool loaded = bannerView->isLoaded();
    if (loaded) SetStatusBanner(AdEvent::ShowRequest);
    // Called for an unfilled view as well, so the view is already set to visible when its ad
    // arrives.
    bannerView->Show();
    if (loaded) SetStatusBanner(AdEvent::Show);
}

void AdmobHelper::BannerHide() {
    AdsManager::Log(TAG() + "BannerHide " + engine::sdk::MaskedId(bannerAdUnitId) + " bannerPosition: " + PositionText());
    if (bannerView) bannerView->Hide();
}

void AdmobHelper::BannerDestroy() {
    if (!bannerView) return;
    // An exception from Destroy is logged and swallowed so that the pointer is still cleared;
    // otherwise BannerLoad would stop here and the old view would stay in use.
    try {
        bannerView->Destroy();
    } catch (const std::exception& e) {
        AdsManager::LogException(TAG() + e.what());
    }
    bannerView = nullptr;
}

// Needs a view, since `bannerView` is used without a check; OnApplicationPause makes sure there is
// one.
void AdmobHelper::AnchorBanner() {
    const auto settings = AdsManager::SettingsAds();
    const bool top = settings->bannerPosition == BannerPos::TopCenter;
    if (settings->fixBannerSmallSize && !top)
        SetAdCustomPosition(bannerView, BannerPos::None, {0, 0});
    else
        bannerView->SetPosition(top ? admob::AdPosition::Top : admob::AdPosition::Bottom);
}

void AdmobHelper::OnApplicationPause(bool paused) {
    // `paused` is false when the app returns to the foreground, the moment at which the banner is
    // placed again.
    if (!paused && bannerView) AnchorBanner();
}

void AdmobHelper::MrecShow(BannerPos position, std::pair<int, int> offset, std::string placement, std::string item) {
    // Without the ad object or before the SDK is initialised the request is dropped, not
    // remembered for later.
    if (!mRec || !isInit) return;
    if (mRec->isCanShowAd()) {
        mRec->ShowAd(position, offset);
        return;
    }
    mRec->InitAd(AdsManager::SettingsAds()->AdmobIds().mrecIds);
    // The load runs on the ad object, so it stops with it.
    ::AdmobMrec* target = mRec.get();
    // Everything is captured by value, because MrecShow returns while the routine may still be
    // running.
    target->StartCoroutine([target, position, offset, placement, item] {
        return target->IELoadAd({}, position, offset, "", placement, item, 5);
    });
}

void AdmobHelper::MrecHide() {
    if (mRec) mRec->HideAd();
}

engine::Routine AdmobHelper::DOShowAppOpen(AdResult callback, std::string placement, std::string item, float timeOut) {
    // With no app-open object the sequence ends at once and `callback` is not called.
    if (!appOpen) co_return;
    // The wait runs on the app-open object, so it stops with it; this sequence waits for its end.
    AdmobAppOpen* target = appOpen.get();
    // The lambda returns WaitUntilShow's routine, whose parameters are taken by value, so the
    // routine keeps its own copies of the callback and the strings.
    const engine::RoutineHandle wait = target->StartCoroutine([target, callback, placement, item, timeOut] {
        return target->WaitUntilShow(callback, placement, item, timeOut);
    });
    // The handle is polled instead of awaiting the routine directly, so this sequence also ends
    // when the routine is stopped along with its object.
    auto waiting = [wait] { return wait.IsRunning(); };
    co_await engine::While{waiting};
}

}  // namespace Base::Ads

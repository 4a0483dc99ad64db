#include "platform/sdk/store.h"

namespace engine::sdk::store {

std::shared_ptr<ReviewInfoOperation> StoreService::RequestReviewFlow() {
    runtime_.Record(Channel::Services, "ReviewManager.RequestReviewFlow");
    const auto profile = runtime_.profile();
    const ReviewErrorCode error = profile->store.review_request;
    PlayReviewInfo info;
    if (error == ReviewErrorCode::NoError) {
        std::lock_guard lock(mutex_);
        info.id = ++next_review_;
        granted_reviews_.insert(info.id);
    }
    auto operation = std::make_shared<ReviewInfoOperation>();
    runtime_.dispatcher().After(profile->store.review_latency, {},
                                [operation, info, error] { operation->Finish(info, error); });
    return operation;
}

std::shared_ptr<ReviewLaunchOperation> StoreService::LaunchReviewFlow(const PlayReviewInfo& info) {
    runtime_.Record(Channel::Services, "ReviewManager.LaunchReviewFlow", {{"review", info.id}});
    const auto profile = runtime_.profile();
    ReviewErrorCode error = profile->store.review_launch;
    {
        std::lock_guard lock(mutex_);
        if (granted_reviews_.erase(info.id) == 0) error = ReviewErrorCode::ErrorLaunchingFlow;
    }
    auto operation = std::make_shared<ReviewLaunchOperation>();
    runtime_.dispatcher().After(profile->store.review_latency, {},
                                [operation, error] { operation->Finish({}, error); });
    return operation;
}

std::shared_ptr<AppUpdateInfoOperation> StoreService::GetAppUpdateInfo() {
    runtime_.Record(Channel::Services, "AppUpdateManager.GetAppUpdateInfo");
    const auto profile = runtime_.profile();
    AppUpdateInfo info;
    info.update_availability =
        profile->store.update_available ? UpdateAvailability::UpdateAvailable : UpdateAvailability::UpdateNotAvailable;
    info.available_version_code = profile->store.update_available ? profile->store.update_version_code : 0;
    auto operation = std::make_shared<AppUpdateInfoOperation>();
    runtime_.dispatcher().After(profile->store.update_latency, {},
                                [operation, info] { operation->Finish(info, AppUpdateErrorCode::NoError); });
    return operation;
}

void StoreService::OpenURL(const std::string& url) { runtime_.Record(Channel::Services, "OpenURL", {{"url", url}}); }

std::shared_ptr<ReviewInfoOperation> ReviewManager::RequestReviewFlow() {
    return StoreService::Get().RequestReviewFlow();
}

std::shared_ptr<ReviewLaunchOperation> ReviewManager::LaunchReviewFlow(const PlayReviewInfo& info) {
    return StoreService::Get().LaunchReviewFlow(info);
}

std::shared_ptr<AppUpdateInfoOperation> AppUpdateManager::GetAppUpdateInfo() {
    return StoreService::Get().GetAppUpdateInfo();
}

void OpenURL(const std::string& url) { StoreService::Get().OpenURL(url); }

}  // namespace engine::sdk::store

#pragma once
// The store's services: the in-app review flow (request a flow, then launch it), the update check,
// and opening a web page. Operations complete on the main thread (from the main-thread queue) after
// the profile's latency and can be awaited in a routine (co_await operation). Opening a URL is
// recorded and launches nothing.
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <variant>

#include "platform/core/async_operation.h"
#include "platform/sdk/runtime.h"
#include "platform/sdk/store_types.h"

namespace engine::sdk::store {

template <class T, class E>
class PlayAsyncOperation : public AsyncOperation {
public:
    E Error() const { return error_; }
    bool IsSuccessful() const { return isDone() && error_ == E::NoError; }
    const T& GetResult() const { return result_; }

    // The service's side; main thread.
    void Finish(T result, E error) {
        result_ = std::move(result);
        error_ = error;
        if (error != E::NoError)
            Fail(std::string(ErrorName(error)));
        else
            Complete();
    }

private:
    static std::string_view ErrorName(ReviewErrorCode code) { return ReviewErrorCodeName(code); }
    static std::string_view ErrorName(AppUpdateErrorCode code) { return AppUpdateErrorCodeName(code); }
    T result_{};
    E error_ = E::NoError;
};

using ReviewInfoOperation = PlayAsyncOperation<PlayReviewInfo, ReviewErrorCode>;
using ReviewLaunchOperation = PlayAsyncOperation<std::monostate, ReviewErrorCode>;
using AppUpdateInfoOperation = PlayAsyncOperation<AppUpdateInfo, AppUpdateErrorCode>;

class ReviewManager {
public:
    std::shared_ptr<ReviewInfoOperation> RequestReviewFlow();
    // The info must come from a successful request and is good for one launch.
    std::shared_ptr<ReviewLaunchOperation> LaunchReviewFlow(const PlayReviewInfo& info);
};

class AppUpdateManager {
public:
    // No update is available unless the profile says so.
    std::shared_ptr<AppUpdateInfoOperation> GetAppUpdateInfo();
};

// Recorded in services.jsonl; nothing is launched.
void OpenURL(const std::string& url);

// The local backend.
class StoreService final : public Backend {
public:
    explicit StoreService(Runtime& runtime) : runtime_(runtime) {}
    static StoreService& Get() { return Runtime::Get().backend<StoreService>(); }

    std::shared_ptr<ReviewInfoOperation> RequestReviewFlow();
    std::shared_ptr<ReviewLaunchOperation> LaunchReviewFlow(const PlayReviewInfo& info);
    std::shared_ptr<AppUpdateInfoOperation> GetAppUpdateInfo();
    void OpenURL(const std::string& url);

private:
    Runtime& runtime_;
    std::mutex mutex_;
    int next_review_ = 0;
    std::set<int> granted_reviews_;
};

}  // namespace engine::sdk::store

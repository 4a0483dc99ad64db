#pragma once
// The plain values of the store's in-app review and update services.
#include <string_view>

namespace engine::sdk::store {

enum class ReviewErrorCode { NoError, PlayStoreNotFound, ErrorRequestingFlow, ErrorLaunchingFlow };
// The error's name, as the game logs it ("NoError", "ErrorRequestingFlow"...).
std::string_view ReviewErrorCodeName(ReviewErrorCode code);

enum class UpdateAvailability { Unknown, UpdateNotAvailable, UpdateAvailable, DeveloperTriggeredUpdateInProgress };

enum class AppUpdateErrorCode { NoError, ErrorUnknown, ErrorApiNotAvailable, ErrorPlayStoreNotFound };
std::string_view AppUpdateErrorCodeName(AppUpdateErrorCode code);

// The store's answer to an update check.
struct AppUpdateInfo {
    UpdateAvailability update_availability = UpdateAvailability::Unknown;
    int available_version_code = 0;
};

// A granted review flow, good for one launch.
struct PlayReviewInfo {
    int id = 0;
};

}  // namespace engine::sdk::store

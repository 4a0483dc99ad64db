#include "platform/sdk/store_types.h"

namespace engine::sdk::store {

std::string_view ReviewErrorCodeName(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::NoError: return "NoError";
        case ReviewErrorCode::PlayStoreNotFound: return "PlayStoreNotFound";
        case ReviewErrorCode::ErrorRequestingFlow: return "ErrorRequestingFlow";
        case ReviewErrorCode::ErrorLaunchingFlow: return "ErrorLaunchingFlow";
    }
    return "ErrorRequestingFlow";
}

std::string_view AppUpdateErrorCodeName(AppUpdateErrorCode code) {
    switch (code) {
        case AppUpdateErrorCode::NoError: return "NoError";
        case AppUpdateErrorCode::ErrorUnknown: return "ErrorUnknown";
        case AppUpdateErrorCode::ErrorApiNotAvailable: return "ErrorApiNotAvailable";
        case AppUpdateErrorCode::ErrorPlayStoreNotFound: return "ErrorPlayStoreNotFound";
    }
    return "ErrorUnknown";
}

}  // namespace engine::sdk::store

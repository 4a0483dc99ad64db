#include "foundation/links/analytics_front_link.h"

#include "platform/core/log.h"

namespace Base {

FirebaseStatus AnalyticStatus() {
    IFirebaseManager* front = AnalyticsFrontLink::Get();
    return front ? front->analyticStatus() : FirebaseStatus::Initialing;
}

IFirebaseManager* AnalyticsFront() {
    IFirebaseManager* front = AnalyticsFrontLink::Get();
    if (!front) engine::Log::Warning("Firebase NULL");
    return front;
}

}  // namespace Base

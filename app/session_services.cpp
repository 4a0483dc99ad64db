#include "app/session_services.h"

#include "app/session_log.h"
#include "foundation/core/enum_names.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "services/attribution/att_helper.h"
#include "services/firebase/firebase_remote.h"

namespace app {

SessionServices* SessionServices::Create() {
    engine::GameObject* object = engine::GameObject::Create("SessionServices");
    engine::DontDestroyOnLoad(object);
    return object->AddComponent<SessionServices>();
}

engine::Routine SessionServices::DOStartServices() {
    co_await Base::ATTHelper::DOCheckATT();
    co_await Base::FirebaseRemote::Init();
    co_await Base::FirebaseRemote::Get();
    SessionLog::Line("analytics " + Base::EnumName(Base::FirebaseManager::AnalyticStatus) + ", remote configuration " +
                     Base::EnumName(Base::FirebaseManager::RemoteStatus));
}

}  // namespace app

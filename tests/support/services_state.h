#pragma once
// The services' process-wide state, put back by TestWorld around every test of a program that links
// the services: the analytics front's states and defaults, the debug switch and its event, and the
// consent flags and work.
#include "services/consent/ump.h"
#include "services/debug/debug_mode.h"
#include "services/firebase/firebase_manager.h"
#include "tests/support/foundation_state.h"

namespace testing_support {

inline const ResetBetweenTests kServicesState{[] {
    Base::FirebaseManager::AnalyticStatus = Base::FirebaseStatus::Initialing;
    Base::FirebaseManager::RemoteStatus = Base::FirebaseStatus::Initialing;
    Base::FirebaseManager::MessageStatus = Base::FirebaseStatus::Initialing;
    Base::FirebaseManager::DefaultRemoteConfig.clear();
    Base::DebugMode::isOn = -1;
    Base::DebugMode::OnChanged.Clear();
    Base::UMP::isChecking = false;
    Base::UMP::HasError = false;
    Base::UMP::OnCanRequestAd.reset();
}};

}  // namespace testing_support

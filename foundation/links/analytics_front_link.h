#pragma once
// The analytics front of the services layer (FirebaseManager) as the foundation calls it: the state
// of analytics, the user properties of the player record and the standard level-up and currency
// events of the shortcuts. The front links itself when it wakes; without one, analytics read as
// not yet initialised and every call is dropped with the front's own "NULL" warning.
#include <string_view>

#include "foundation/links/component_link.h"
#include "foundation/links/firebase_status.h"

namespace Base {

class IFirebaseManager {
public:
    virtual ~IFirebaseManager() = default;

    virtual FirebaseStatus analyticStatus() const = 0;
    // The front's event entry, with its name rules and its debug-mode silence.
    virtual void LogEventNamed(std::string_view eventName) = 0;
    virtual void SetUserProperty(std::string_view title, std::string_view property) = 0;
    virtual void LogEarnCurrency(int value, std::string_view name) = 0;
    virtual void LogSpendCurrency(int value, std::string_view name) = 0;
    virtual void LogLevelUpEvent(int level, std::string_view levelName, std::string_view characterId,
                                 std::string_view gameMode) = 0;
};

using AnalyticsFrontLink = ComponentLink<IFirebaseManager>;

// The state of analytics: the front's, or Initialing while there is no front.
FirebaseStatus AnalyticStatus();
// The front, or null after writing its warning ("Firebase NULL").
IFirebaseManager* AnalyticsFront();

}  // namespace Base

#pragma once
// The game's tuning from the remote configuration: 35 remote keys bound to the tuning record and to
// six stored settings. Init hands the values in force over as the service's defaults (through the
// analytics front's start-up check); Get fetches and, on success, writes every key back: the tuning
// in memory, the six settings stored at once. A fetch that fails or times out changes nothing, and
// a remote value the game cannot use (an integer beyond 32 bits, an infinite number) keeps the
// value in force.
#include "platform/core/routine.h"
#include "services/firebase/firebase_manager.h"

class GameConfig;

namespace Base {

class FirebaseRemote {
public:
    static constexpr float kTimeOut = 2.5f;
    static constexpr int kCacheExpirationHours = 12;

    static GameConfig& gameConfig();

    // The defaults in the order of the key table: the tuning record's values and the stored settings.
    static RemoteDefaults Defaults();
    static engine::Routine Init();
    static engine::Routine Get();
    // Writes the fetched values into the game when the fetch succeeded.
    static void Apply(FirebaseStatus status);
};

}  // namespace Base

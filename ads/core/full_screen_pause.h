#pragma once
// The pause around one full-screen ad: pausing remembers the time scale and the audio pause it finds
// and stops both; resuming puts back exactly what it found, and only when this holder paused the
// game. So a load failure in the background never un-pauses a game the settings panel paused, nor
// ends a zone's slow motion. Both steps are queued to the main-thread queue, as the ad network's
// events may arrive from its own thread. A holder destroyed while it holds the pause gives it back.
#include <memory>

namespace Base::Ads {

class FullScreenPause {
public:
    FullScreenPause();
    ~FullScreenPause();
    FullScreenPause(const FullScreenPause&) = delete;
    FullScreenPause& operator=(const FullScreenPause&) = delete;

    void Pause();
    void Resume();
    // This holder's pause is in force (as of the last queue drain).
    bool holding() const;

    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace Base::Ads

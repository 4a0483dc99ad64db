#pragma once
// The ears of the scene, and the engine-wide listener settings: the master volume and the pause that
// holds every source.
#include "platform/core/behaviour.h"

namespace engine {

class AudioListener : public Behaviour {
public:
    // Master volume, kept within [0, 1].
    static float volume();
    static void SetVolume(float volume);
    // While paused, no source advances.
    static bool pause();
    static void SetPause(bool paused);
};

}  // namespace engine

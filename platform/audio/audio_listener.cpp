#include "platform/audio/audio_listener.h"

#include <algorithm>

#include "platform/core/engine.h"

namespace engine {
namespace {

// Per engine, so every run (and test) starts from the defaults.
struct ListenerSettings : EngineService {
    float volume = 1;
    bool paused = false;
};

ListenerSettings& Settings() { return Engine::Get().Service<ListenerSettings>(); }

}  // namespace

float AudioListener::volume() { return Settings().volume; }
void AudioListener::SetVolume(float volume) { Settings().volume = std::clamp(volume, 0.0f, 1.0f); }
bool AudioListener::pause() { return Settings().paused; }
void AudioListener::SetPause(bool paused) { Settings().paused = paused; }

}  // namespace engine

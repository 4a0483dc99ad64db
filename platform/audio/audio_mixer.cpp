#include "platform/audio/audio_mixer.h"

#include <algorithm>

#include "platform/core/log.h"

namespace engine {

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string name) {
    groups_.push_back(std::make_shared<AudioMixerGroup>(std::move(name)));
    return groups_.back();
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(const std::string& name) const {
    auto it = std::find_if(groups_.begin(), groups_.end(), [&](const auto& g) { return g->name() == name; });
    return it == groups_.end() ? nullptr : *it;
}

void AudioMixer::ExposeParameter(const std::string& name, const std::shared_ptr<AudioMixerGroup>& group) {
    if (!group || std::find(groups_.begin(), groups_.end(), group) == groups_.end()) {
        Log::Error("AudioMixer " + name_ + ": parameter " + name + " must drive a group of this mixer");
        return;
    }
    parameters_[name] = group;
}

bool AudioMixer::SetFloat(const std::string& name, float decibels) {
    auto it = parameters_.find(name);
    if (it == parameters_.end()) {
        Log::Warning("AudioMixer " + name_ + ": no exposed parameter " + name);
        return false;
    }
    it->second->volume_db_ = std::clamp(decibels, kMinDecibels, kMaxDecibels);
    return true;
}

bool AudioMixer::GetFloat(const std::string& name, float& value) const {
    auto it = parameters_.find(name);
    if (it == parameters_.end()) return false;
    value = it->second->volume_db_;
    return true;
}

}  // namespace engine

#pragma once
// A mixer: output groups that sources route to, and named parameters exposed to code, each driving
// one group's volume in decibels. Values are kept within [-80, 20] dB (-80 is silence).
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioMixerGroup {
public:
    explicit AudioMixerGroup(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    // Attenuation in dB, set through the parameter exposed for it.
    float volume() const { return volume_db_; }

private:
    friend class AudioMixer;
    std::string name_;
    float volume_db_ = 0;
};

class AudioMixer {
public:
    static constexpr float kMinDecibels = -80;
    static constexpr float kMaxDecibels = 20;

    explicit AudioMixer(std::string name) : name_(std::move(name)) {}
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;
    static std::shared_ptr<AudioMixer> Create(std::string name) {
        return std::make_shared<AudioMixer>(std::move(name));
    }

    const std::string& name() const { return name_; }
    // Groups live as long as the mixer; sources hold them through the shared pointer.
    std::shared_ptr<AudioMixerGroup> AddGroup(std::string name);
    std::shared_ptr<AudioMixerGroup> FindGroup(const std::string& name) const;
    const std::vector<std::shared_ptr<AudioMixerGroup>>& groups() const { return groups_; }

    // Exposes the volume of a group of this mixer under a parameter name (replacing an earlier one).
    void ExposeParameter(const std::string& name, const std::shared_ptr<AudioMixerGroup>& group);
    // False (and a warning) when no parameter has the name; the value is clamped to [-80, 20].
    bool SetFloat(const std::string& name, float decibels);
    // False when no parameter has the name; value is then left as it was.
    bool GetFloat(const std::string& name, float& value) const;

private:
    std::string name_;
    std::vector<std::shared_ptr<AudioMixerGroup>> groups_;
    std::map<std::string, std::shared_ptr<AudioMixerGroup>> parameters_;
};

}  // namespace engine

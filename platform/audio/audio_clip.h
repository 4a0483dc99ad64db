#pragma once
// A sound asset: a name and a length in seconds. Headless: no samples are kept.
#include <memory>
#include <string>

namespace engine {

class AudioClip {
public:
    // A negative length counts as 0.
    AudioClip(std::string name, float length) : name_(std::move(name)), length_(length > 0 ? length : 0) {}
    static std::shared_ptr<AudioClip> Create(std::string name, float length) {
        return std::make_shared<AudioClip>(std::move(name), length);
    }

    const std::string& name() const { return name_; }
    float length() const { return length_; }

private:
    std::string name_;
    float length_;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace engine

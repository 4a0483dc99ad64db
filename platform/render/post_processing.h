#pragma once
// Post-processing: a volume applies a profile of effect overrides with a weight. A profile holds only
// the overrides its author added, so asking for one may find none.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"

namespace engine {

class VolumeComponent {
public:
    virtual ~VolumeComponent() = default;
    bool active = true;
};

class Bloom : public VolumeComponent {
public:
    float intensity = 0;
    float threshold = 0.9f;
};

class ChromaticAberration : public VolumeComponent {
public:
    float intensity = 0;
};

class VolumeProfile {
public:
    std::string name;

    // The override of that type, or null when the profile has none.
    template <class T>
    T* TryGet() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    // Adds the override, or returns the one already there.
    template <class T>
    T* Add() {
        if (T* existing = TryGet<T>()) return existing;
        components_.push_back(std::make_unique<T>());
        return static_cast<T*>(components_.back().get());
    }

private:
    std::vector<std::unique_ptr<VolumeComponent>> components_;
};

class Volume : public Behaviour {
public:
    bool isGlobal = true;
    float priority = 0;
    float weight() const { return weight_; }
    // Kept within [0, 1].
    void SetWeight(float weight);
    std::shared_ptr<VolumeProfile> profile;

private:
    float weight_ = 1;
};

}  // namespace engine

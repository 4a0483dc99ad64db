#pragma once
// The ads' part of start-up until the start-up splash runs the full boot: once the data has loaded,
// consent is gathered, then the configured networks are started (with the banner); the object then
// removes itself.
#include "platform/core/behaviour.h"
#include "platform/core/routine.h"

namespace Base::Ads {

class AdsBoot : public engine::Behaviour {
public:
    // Survives the scene loads of the boot.
    void Awake() override;
    void Start() override;

private:
    engine::Routine Boot();
};

}  // namespace Base::Ads

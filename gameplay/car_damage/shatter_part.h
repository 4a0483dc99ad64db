#pragma once
// A piece of the car (a window, a lamp) that swaps to a broken look when a hit close enough and hard
// enough reaches it. The car's damage decides when, and puts it back on a repair.
#include <memory>

#include "platform/audio/audio_source.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"
#include "platform/render/material.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"

namespace QuavGame::Ultilities {

class ShatterPart : public engine::Behaviour {
public:
    engine::Ref<engine::Renderer> rend;
    bool shattered = false;
    float breakForce = 5;
    // Whose axes the dents of this piece and the meshes after it project onto.
    engine::Ref<engine::Transform> seamKeeper;
    std::shared_ptr<engine::Material> initialMat;
    // None: the renderer is hidden instead.
    std::shared_ptr<engine::Material> brokenMaterial;
    engine::Ref<engine::ParticleSystem> shatterParticles;
    engine::Ref<engine::AudioSource> shatterSnd;

    void Shatter();
    // Back to the whole look.
    void Unshatter();

protected:
    void Awake() override;
};

}  // namespace QuavGame::Ultilities

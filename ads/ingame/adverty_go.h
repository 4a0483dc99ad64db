#pragma once
// Marks a scene object that carries an in-game ad surface. The in-game ads integration is off, so
// the surface removes its object as soon as it is enabled.
#include "platform/core/behaviour.h"

class AdvertyGO : public engine::Behaviour {
public:
    bool destroyIfDontUse = true;

    void OnEnable() override;
};

#pragma once
// The settings panel's quality picker: one button per tier under qualityItems, in tier order, each
// with its check mark as its first child.
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"

namespace QuavGame::Ultilities {

class QualitySetting : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> qualityItems;

    // Marks the button of that tier, clears the others.
    void ShowVisual(int index);
    // Button-bound: picks another tier; the stored one again does nothing.
    void SetQuality(int index);

    void Awake() override;
    void OnEnable() override;
};

}  // namespace QuavGame::Ultilities

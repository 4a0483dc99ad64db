#pragma once
// A touch test for props: when a touch or click goes down, a ray from the object along its forward
// direction is cast against the layer mask; the hit is written to the log and, when the ray hit this
// very object (an object of its name), its image, text and 3D text turn green until the touch ends.
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/math/color.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_layers.h"
#include "platform/render/text_mesh.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace QuavGame::Ultilities {

class ColliderDetector : public engine::Behaviour {
public:
    int layerMask = engine::LayerMask::kDefaultRaycastLayers;
    engine::Ref<engine::BoxCollider> box;
    engine::Ref<engine::Image> imageUI;
    engine::Color imageUIColor;
    engine::Ref<engine::Text> textUI;
    engine::Color textUIColor;
    engine::Ref<engine::TextMesh> textMesh;
    engine::Color textMeshColor;

    void Awake() override;

protected:
    void FixedUpdate() override;

private:
    void Paint(engine::Color image, engine::Color text, engine::Color mesh);
};

}  // namespace QuavGame::Ultilities

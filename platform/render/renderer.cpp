#include "platform/render/renderer.h"

#include "platform/core/transform.h"

namespace engine {

Bounds Renderer::bounds() const {
    const Bounds local = localBounds();
    const Matrix4x4 to_world = transform().localToWorldMatrix();
    const Vector3 lo = local.min(), hi = local.max();
    Bounds world(to_world.MultiplyPoint3x4(lo), Vector3::zero());
    for (int corner = 1; corner < 8; ++corner)
        world.Encapsulate(to_world.MultiplyPoint3x4(
            {corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z}));
    return world;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    owns_material_ = false;
}

Material& Renderer::material() {
    if (!owns_material_) {
        material_ = material_ ? std::make_shared<Material>(*material_) : std::make_shared<Material>();
        material_->SetName(material_->name() + " (Instance)");
        owns_material_ = true;
    }
    return *material_;
}

}  // namespace engine

#include "platform/vehicle/wheel_model_copy.h"

#include "platform/core/game_object.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"

namespace engine::vehicle {

namespace {

void CopyInto(const Transform& source, GameObject& target) {
    if (const auto* filter = source.GetComponent<MeshFilter>())
        target.AddComponent<MeshFilter>()->SetSharedMesh(filter->sharedMesh());
    if (const auto* renderer = source.GetComponent<MeshRenderer>()) {
        auto* copy = target.AddComponent<MeshRenderer>();
        copy->SetSharedMaterial(renderer->sharedMaterial());
        copy->SetEnabled(renderer->enabled());
    }
    for (Transform* child : source.children()) {
        GameObject* go = GameObject::Create(child->gameObject().name(), &target.transform());
        go->transform().SetLocalPosition(child->localPosition());
        go->transform().SetLocalRotation(child->localRotation());
        go->transform().SetLocalScale(child->localScale());
        go->SetLayer(child->gameObject().layer());
        CopyInto(*child, *go);
        go->SetActive(child->gameObject().activeSelf());
    }
}

}  // namespace

GameObject* CopyWheelModel(const Transform& model) {
    GameObject* copy = GameObject::Create(model.gameObject().name() + "(Clone)");
    copy->transform().SetPositionAndRotation(model.position(), model.rotation());
    copy->transform().SetLocalScale(model.lossyScale());
    copy->SetLayer(model.gameObject().layer());
    CopyInto(model, *copy);
    return copy;
}

std::shared_ptr<Mesh> LargestMesh(const GameObject& copy) {
    std::shared_ptr<Mesh> largest;
    for (MeshFilter* filter : copy.GetComponentsInChildren<MeshFilter>(true)) {
        const auto& mesh = filter->sharedMesh();
        if (mesh && (!largest || mesh->vertexCount() > largest->vertexCount())) largest = mesh;
    }
    return largest;
}

}  // namespace engine::vehicle

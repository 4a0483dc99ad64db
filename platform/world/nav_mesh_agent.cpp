#include "platform/world/nav_mesh_agent.h"

#include "platform/core/engine.h"
#include "platform/world/nav_mesh_world.h"

namespace engine {

bool NavMeshAgent::SetDestination(const Vector3& target) {
    has_destination_ = true;
    destination_ = target;
    computed_ = false;
    return hasPath();
}

Vector3 NavMeshAgent::destination() const { return has_destination_ ? destination_ : transform().position(); }

void NavMeshAgent::ResetPath() {
    has_destination_ = false;
    computed_ = false;
    path_.ClearCorners();
}

bool NavMeshAgent::hasPath() {
    if (!isActiveAndEnabled()) return false;
    Refresh();
    return path_.status == NavMeshPathStatus::PathComplete;
}

const NavMeshPath& NavMeshAgent::path() {
    Refresh();
    return path_;
}

void NavMeshAgent::Refresh() {
    if (!has_destination_) return;
    const uint64_t world_version = transform().WorldVersion();
    const uint64_t nav_revision = Engine::Get().Service<NavMeshWorld>().revision();
    if (computed_ && world_version == computed_world_version_ && nav_revision == computed_nav_revision_ &&
        areaMask == computed_mask_)
        return;
    NavMesh::CalculatePath(transform().position(), destination_, areaMask, path_);
    computed_ = true;
    computed_world_version_ = world_version;
    computed_nav_revision_ = nav_revision;
    computed_mask_ = areaMask;
}

}  // namespace engine

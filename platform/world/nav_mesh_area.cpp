#include "platform/world/nav_mesh_area.h"

#include <stdexcept>
#include <string>

#include "platform/core/engine.h"
#include "platform/world/nav_mesh_world.h"

namespace engine {

void NavMeshArea::SetTriangles(std::vector<Vector3> vertices, std::vector<int> indices) {
    if (indices.size() % 3 != 0)
        throw std::invalid_argument("walkable triangles need three indices each, got " + std::to_string(indices.size()));
    for (int index : indices)
        if (index < 0 || static_cast<size_t>(index) >= vertices.size())
            throw std::invalid_argument("walkable triangle index " + std::to_string(index) + " is outside the " +
                                        std::to_string(vertices.size()) + " vertices");
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    ++revision_;
}

void NavMeshArea::OnEnable() { Engine::Get().Service<NavMeshWorld>().Register(*this); }

void NavMeshArea::OnDisable() {
    if (auto* world = Engine::Get().FindService<NavMeshWorld>()) world->Unregister(*this);
}

}  // namespace engine

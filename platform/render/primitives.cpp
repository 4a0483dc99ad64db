#include "platform/render/primitives.h"

#include <array>
#include <vector>

#include "platform/math/vector2.h"

namespace engine {

std::shared_ptr<Mesh> MakeBoxMesh(const Vector3& size) {
    struct Face {
        Vector3 normal, u;
    };
    static constexpr std::array<Face, 6> kFaces{{{{1, 0, 0}, {0, 0, 1}},
                                                 {{-1, 0, 0}, {0, 0, -1}},
                                                 {{0, 1, 0}, {0, 0, 1}},
                                                 {{0, -1, 0}, {1, 0, 0}},
                                                 {{0, 0, 1}, {0, 1, 0}},
                                                 {{0, 0, -1}, {1, 0, 0}}}};
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uvs;
    std::vector<int> indices;
    for (const Face& face : kFaces) {
        // With v = normal × u the corners below run clockwise seen from outside (the engine's space
        // is left-handed): every face is a front face.
        const Vector3 v = Vector3::Cross(face.normal, face.u);
        const int first = static_cast<int>(vertices.size());
        for (const auto& [a, b] : {std::pair{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}}) {
            vertices.push_back(Vector3::Scale(face.normal + face.u * a + v * b, size) * 0.5f);
            normals.push_back(face.normal);
            uvs.push_back({(a + 1) / 2, (b + 1) / 2});
        }
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->SetName("Box");
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetUVs(0, std::span<const Vector2>(uvs));
    mesh->SetIndices(std::move(indices), MeshTopology::Triangles, 0);
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace engine

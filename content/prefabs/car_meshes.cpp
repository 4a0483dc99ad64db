#include "content/prefabs/car_meshes.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "platform/math/math_constants.h"
#include "platform/math/vector2.h"

namespace content {

namespace {

// Above this share of the height the shell narrows to the cabin.
constexpr float kBeltLine = 0.55f;
constexpr float kCabinWidth = 0.8f;
constexpr float kCabinLength = 0.55f;

engine::Vector3 Shape(engine::Vector3 p, const engine::Vector3& size) {
    const float height = p.y / size.y;
    if (height > kBeltLine) {
        const float t = (height - kBeltLine) / (1 - kBeltLine);
        p.x *= 1 - t * (1 - kCabinWidth);
        p.z = p.z * (1 - t * (1 - kCabinLength)) - t * size.z * 0.05f;
    }
    return p;
}

// A box of `size` made of `segments` x `segments` quads per face; with `cabin` its upper part is drawn
// in towards a cabin.
std::shared_ptr<engine::Mesh> MakeShell(const std::string& name, const engine::Vector3& size, int segments, bool cabin) {
    struct Face {
        engine::Vector3 normal, u, v;
    };
    static constexpr std::array<Face, 6> kFaces{{{{1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
                                                 {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                                                 {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}},
                                                 {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
                                                 {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
                                                 {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}}}};
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector2> uvs;
    std::vector<int> indices;
    const engine::Vector3 half = size * 0.5f;
    for (const Face& face : kFaces) {
        const int first = static_cast<int>(vertices.size());
        for (int j = 0; j <= segments; ++j)
            for (int i = 0; i <= segments; ++i) {
                const float a = static_cast<float>(i) / static_cast<float>(segments) * 2 - 1;
                const float b = static_cast<float>(j) / static_cast<float>(segments) * 2 - 1;
                engine::Vector3 p = face.normal + face.u * a + face.v * b;
                p = {p.x * half.x, p.y * half.y + half.y, p.z * half.z};
                vertices.push_back(cabin ? Shape(p, size) : p);
                uvs.push_back({(a + 1) / 2, (b + 1) / 2});
            }
        const int row = segments + 1;
        for (int j = 0; j < segments; ++j)
            for (int i = 0; i < segments; ++i) {
                const int v0 = first + j * row + i;
                indices.insert(indices.end(), {v0, v0 + row, v0 + 1, v0 + 1, v0 + row, v0 + row + 1});
            }
    }
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetName(name);
    mesh->SetVertices(std::move(vertices));
    mesh->SetUVs(0, std::span<const engine::Vector2>(uvs));
    mesh->SetIndices(indices, engine::MeshTopology::Triangles, 0);
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace

std::shared_ptr<engine::Mesh> MakeCarBodyMesh(const engine::Vector3& size, int segments) {
    return MakeShell("Body", size, segments, true);
}

std::shared_ptr<engine::Mesh> MakeBoxMesh(const std::string& name, const engine::Vector3& size, int segments) {
    return MakeShell(name, size, segments, false);
}

std::shared_ptr<engine::Mesh> MakeWheelMesh(float radius, float width, int sides) {
    std::vector<engine::Vector3> vertices;
    std::vector<int> indices;
    const float halfWidth = width / 2;
    for (float x : {-halfWidth, halfWidth}) {
        vertices.push_back({x, 0, 0});
        for (int i = 0; i < sides; ++i) {
            const float angle = static_cast<float>(i) / static_cast<float>(sides) * 2 * engine::kPi;
            vertices.push_back({x, std::cos(angle) * radius, std::sin(angle) * radius});
        }
    }
    const int ring = sides + 1;
    for (int i = 0; i < sides; ++i) {
        const int a = 1 + i, b = 1 + (i + 1) % sides;
        indices.insert(indices.end(), {0, b, a, ring, ring + a, ring + b});  // the two caps
        indices.insert(indices.end(), {a, b, ring + a, b, ring + b, ring + a});  // the tread
    }
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetName("Wheel");
    mesh->SetVertices(std::move(vertices));
    mesh->SetIndices(indices, engine::MeshTopology::Triangles, 0);
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace content

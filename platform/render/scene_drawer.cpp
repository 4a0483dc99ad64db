#include "platform/render/scene_drawer.h"

#include <cmath>
#include <variant>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/light.h"
#include "platform/render/line_renderer.h"
#include "platform/render/material.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/sprite_renderer.h"

namespace engine {
namespace {

// Position, normal, texture coordinate.
constexpr int kFloatsPerVertex = 8;

const char* const kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
uniform mat4 model;
uniform mat4 viewProjection;
out vec3 worldNormal;
out vec2 texCoord;
void main() {
    worldNormal = mat3(transpose(inverse(model))) * normal;
    texCoord = uv;
    gl_Position = viewProjection * model * vec4(position, 1.0);
}
)";

const char* const kFragmentShader = R"(#version 330 core
in vec3 worldNormal;
in vec2 texCoord;
uniform sampler2D mainTexture;
uniform vec4 color;
uniform int lit;
uniform vec3 towardsSun;
uniform vec3 sunColor;
uniform vec3 ambient;
out vec4 fragment;
void main() {
    vec4 base = texture(mainTexture, texCoord) * color;
    vec3 light = vec3(1.0);
    if (lit != 0 && dot(worldNormal, worldNormal) > 0.0) {
        // Two-sided: a face seen from behind is lit as if it faced the camera's side.
        vec3 n = normalize(gl_FrontFacing ? worldNormal : -worldNormal);
        light = ambient + sunColor * max(dot(n, towardsSun), 0.0);
    }
    fragment = vec4(base.rgb * light, base.a);
}
)";

// Without a sun the scene is lit from above and behind the viewer's left shoulder, dimmer.
constexpr Vector3 kDefaultTowardsSun{-0.3f, 0.8f, -0.5f};
constexpr Color kAmbient{0.35f, 0.37f, 0.42f, 1};

Matrix4x4 ViewProjection(const Camera& camera, float aspect) {
    const Transform& t = camera.transform();
    const Matrix4x4 view = Matrix4x4::TRS(t.position(), t.rotation(), Vector3::one()).Inverse();
    // The camera looks along +Z; the projection expects -Z.
    return Matrix4x4::Perspective(camera.fieldOfView(), aspect, camera.nearClipPlane, camera.farClipPlane) *
           Matrix4x4::Scale({1, 1, -1}) * view;
}

bool Culled(const Camera& camera, const GameObject& object) {
    return (camera.cullingMask & (1 << object.layer())) == 0;
}

void PushVertex(std::vector<float>& out, Vector3 p, Vector3 n, Vector2 uv) {
    out.insert(out.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y});
}

Vector2 UVAt(const Mesh::StoredUVs& uvs, size_t i) {
    return std::visit(
        [i](const auto& span) -> Vector2 {
            if (i >= span.size()) return {};
            return {span[i].x, span[i].y};
        },
        uvs);
}

// The mesh's vertices in draw order for one submesh: quads are split into two triangles each.
void Unpack(const Mesh& mesh, int submesh, std::vector<float>& out) {
    const auto& positions = mesh.vertices();
    const auto& normals = mesh.normals();
    const Mesh::StoredUVs uvs = mesh.storedUVs(0);
    const auto push = [&](int index) {
        const auto i = static_cast<size_t>(index);
        if (i >= positions.size()) return;
        PushVertex(out, positions[i], i < normals.size() ? normals[i] : Vector3{}, UVAt(uvs, i));
    };
    const std::vector<int>& indices = mesh.GetIndices(submesh);
    if (mesh.GetTopology(submesh) == MeshTopology::Quads) {
        for (size_t q = 0; q + 3 < indices.size(); q += 4)
            for (size_t k : {0u, 1u, 2u, 0u, 2u, 3u}) push(indices[q + k]);
        return;
    }
    for (int index : indices) push(index);
}

GLenum ModeOf(MeshTopology topology) {
    switch (topology) {
        case MeshTopology::Lines: return GL_LINES;
        case MeshTopology::LineStrip: return GL_LINE_STRIP;
        case MeshTopology::Points: return GL_POINTS;
        default: return GL_TRIANGLES;
    }
}

}  // namespace

SceneDrawer::SceneDrawer() : program_(kVertexShader, kFragmentShader) { vertices_.Layout({3, 3, 2}); }

void SceneDrawer::Draw(const Camera& camera, float aspect, GpuTextures& textures) {
    if (camera.renderType == CameraRenderType::Base) {
        const Color bg = camera.backgroundColor;
        glClearColor(bg.r, bg.g, bg.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    // Meshes wind their front faces clockwise as seen on screen.
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);

    program_.Use();
    program_.Set("viewProjection", ViewProjection(camera, aspect));
    program_.Set("mainTexture", 0);
    program_.Set("ambient", Vector3{kAmbient.r, kAmbient.g, kAmbient.b});
    if (const Light* sun = Light::FindSun()) {
        program_.Set("towardsSun", -sun->transform().forward());
        const Color c = sun->color * sun->intensity;
        program_.Set("sunColor", Vector3{c.r, c.g, c.b});
    } else {
        program_.Set("towardsSun", kDefaultTowardsSun.Normalized());
        program_.Set("sunColor", Vector3{0.6f, 0.6f, 0.6f});
    }

    for (const MeshRenderer* renderer : FindObjectsOfType<MeshRenderer>()) {
        if (!renderer->enabled() || Culled(camera, renderer->gameObject())) continue;
        const auto* filter = renderer->GetComponent<MeshFilter>();
        if (!filter || !filter->sharedMesh()) continue;
        DrawMesh(*filter->sharedMesh(), renderer->transform().localToWorldMatrix(), renderer->sharedMaterial().get(),
                 textures);
    }
    for (const SkinnedMeshRenderer* renderer : FindObjectsOfType<SkinnedMeshRenderer>()) {
        if (!renderer->enabled() || !renderer->sharedMesh() || Culled(camera, renderer->gameObject())) continue;
        DrawMesh(*renderer->sharedMesh(), renderer->transform().localToWorldMatrix(),
                 renderer->sharedMaterial().get(), textures);
    }

    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const SpriteRenderer* sprite : FindObjectsOfType<SpriteRenderer>())
        if (sprite->enabled() && sprite->sprite() && !Culled(camera, sprite->gameObject())) DrawSprite(*sprite, textures);
    const Vector3 eye = camera.transform().position();
    for (const LineRenderer* line : FindObjectsOfType<LineRenderer>())
        if (line->enabled() && line->positionCount() > 1 && !Culled(camera, line->gameObject()))
            DrawLine(*line, eye, textures);
    glDisable(GL_BLEND);
}

void SceneDrawer::SetSurface(const Matrix4x4& model, Color color, bool lit) {
    program_.Set("model", model);
    program_.Set("color", color);
    program_.Set("lit", lit ? 1 : 0);
}

void SceneDrawer::DrawTriangles(const std::vector<float>& vertices, GLenum mode) {
    if (vertices.empty()) return;
    vertices_.Fill(vertices.data(), vertices.size());
    glDrawArrays(mode, 0, static_cast<GLsizei>(vertices.size() / kFloatsPerVertex));
}

void SceneDrawer::DrawMesh(const Mesh& mesh, const Matrix4x4& model, const Material* material, GpuTextures& textures) {
    const Material fallback;
    if (!material) material = &fallback;
    textures.Bind(material->mainTexture());
    SetSurface(model, material->color(), true);
    for (int submesh = 0; submesh < mesh.subMeshCount(); ++submesh) {
        scratch_.clear();
        Unpack(mesh, submesh, scratch_);
        DrawTriangles(scratch_, ModeOf(mesh.GetTopology(submesh)));
    }
}

void SceneDrawer::DrawSprite(const SpriteRenderer& renderer, GpuTextures& textures) {
    const Sprite& sprite = *renderer.sprite();
    const std::shared_ptr<const Texture2D> texture = sprite.texture();
    const Rect area = sprite.rect();
    const float ppu = sprite.pixelsPerUnit() > 0 ? sprite.pixelsPerUnit() : 100;
    const float w = area.width / ppu, h = area.height / ppu;
    const float x0 = -sprite.pivot().x * w, y0 = -sprite.pivot().y * h;
    const float tw = texture ? static_cast<float>(texture->width()) : 1;
    const float th = texture ? static_cast<float>(texture->height()) : 1;
    const Vector2 uv0{area.x / tw, area.y / th}, uv1{(area.x + area.width) / tw, (area.y + area.height) / th};
    scratch_.clear();
    const Vector3 n{0, 0, -1};
    PushVertex(scratch_, {x0, y0, 0}, n, uv0);
    PushVertex(scratch_, {x0 + w, y0, 0}, n, {uv1.x, uv0.y});
    PushVertex(scratch_, {x0 + w, y0 + h, 0}, n, uv1);
    PushVertex(scratch_, {x0, y0, 0}, n, uv0);
    PushVertex(scratch_, {x0 + w, y0 + h, 0}, n, uv1);
    PushVertex(scratch_, {x0, y0 + h, 0}, n, {uv0.x, uv1.y});
    textures.Bind(texture);
    Color color = renderer.color();
    if (const auto& material = renderer.sharedMaterial()) color = color * material->color();
    SetSurface(renderer.transform().localToWorldMatrix(), color, false);
    DrawTriangles(scratch_, GL_TRIANGLES);
}

void SceneDrawer::DrawLine(const LineRenderer& line, const Vector3& eye, GpuTextures& textures) {
    const Matrix4x4 toWorld = line.useWorldSpace ? Matrix4x4::Identity() : line.transform().localToWorldMatrix();
    std::vector<Vector3> points;
    for (const Vector3& p : line.positions()) points.push_back(toWorld.MultiplyPoint3x4(p));
    // Each segment is a ribbon facing the eye, its width going from the start width to the end width.
    scratch_.clear();
    const size_t last = points.size() - 1;
    const auto widthAt = [&](size_t i) {
        const float t = static_cast<float>(i) / static_cast<float>(last);
        return line.startWidth + (line.endWidth - line.startWidth) * t;
    };
    for (size_t i = 0; i < last; ++i) {
        const Vector3 a = points[i], b = points[i + 1];
        Vector3 side = Vector3::Cross(b - a, eye - a);
        if (side.SqrMagnitude() < 1e-12f) continue;
        side = side.Normalized();
        const Vector3 a0 = a - side * (widthAt(i) / 2), a1 = a + side * (widthAt(i) / 2);
        const Vector3 b0 = b - side * (widthAt(i + 1) / 2), b1 = b + side * (widthAt(i + 1) / 2);
        for (const Vector3& p : {a0, b0, b1, a0, b1, a1}) PushVertex(scratch_, p, {}, {});
    }
    textures.Bind(nullptr);
    const auto& material = line.sharedMaterial();
    SetSurface(Matrix4x4::Identity(), material ? material->color() : Color::white(), false);
    DrawTriangles(scratch_, GL_TRIANGLES);
}

}  // namespace engine

#pragma once
// Draws what one camera sees of the scene into the bound render target: the camera's clear (colour
// and depth for a base camera, depth only for an overlay camera), then every enabled mesh renderer on
// an active object of a layer the camera culls in, with its material's colour and main texture, lit by
// the scene's sun and an ambient term, with depth; then sprites and lines, unlit, blended by alpha.
// Made and used with a current GpuContext.
#include "platform/render/camera.h"
#include "platform/render/gl_program.h"
#include "platform/render/gpu_textures.h"

namespace engine {

class MeshRenderer;
class SpriteRenderer;
class LineRenderer;
class Material;
class Mesh;

class SceneDrawer {
public:
    SceneDrawer();

    // `aspect` is the target's width over height, which may differ from the screen's.
    void Draw(const Camera& camera, float aspect, GpuTextures& textures);

private:
    void DrawMesh(const Mesh& mesh, const Matrix4x4& model, const Material* material, GpuTextures& textures);
    void DrawSprite(const SpriteRenderer& sprite, GpuTextures& textures);
    void DrawLine(const LineRenderer& line, const Vector3& eye, GpuTextures& textures);
    void SetSurface(const Matrix4x4& model, Color color, bool lit);
    void DrawTriangles(const std::vector<float>& vertices, GLenum mode);

    GlProgram program_;
    GlVertexArray vertices_;
    std::vector<float> scratch_;
};

}  // namespace engine

#pragma once
// Triangle (and line/point) geometry with its vertex streams, submeshes, skinning data and blend
// shapes.
//
// Meshes are shared as std::shared_ptr<Mesh>: every object built from the same model points at one
// template mesh. An object that edits its geometry (the car damage does) first takes Clone(), its own
// instance copy, and edits only that; the shared template is never touched.
//
// Per-vertex streams (normals, tangents, colours, UVs, bone weights) hold either nothing or exactly
// one entry per vertex. Breaking that, or passing indices out of range, is a programming error and
// throws std::invalid_argument; the mesh is left as it was.
#include <array>
#include <memory>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "platform/math/bounds.h"
#include "platform/math/color.h"
#include "platform/math/color32.h"
#include "platform/math/matrix4x4.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/math/vector4.h"

namespace engine {

enum class MeshTopology { Triangles, Quads, Lines, LineStrip, Points };

// How many indices make one primitive of the topology (a submesh's index count is a multiple of it).
int IndicesPerPrimitive(MeshTopology topology);

// Width of the stored indices; 16-bit meshes can address vertices 0 to 65535 only.
enum class IndexFormat { UInt16, UInt32 };

// Up to four bones influencing one vertex.
struct BoneWeight {
    int boneIndex0 = 0;
    int boneIndex1 = 0;
    int boneIndex2 = 0;
    int boneIndex3 = 0;
    float weight0 = 0;
    float weight1 = 0;
    float weight2 = 0;
    float weight3 = 0;

    bool operator==(const BoneWeight&) const = default;
};

class Mesh {
public:
    static constexpr int kMaxUVChannels = 4;

    Mesh() = default;

    // An independent copy of everything in this mesh, name included.
    std::shared_ptr<Mesh> Clone() const;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Empties every stream, submesh and blend shape and the bounds; keeps the name and index format.
    // One empty triangle submesh remains.
    void Clear();

    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    const std::vector<Vector3>& vertices() const { return vertices_; }
    // Also recomputes the bounds. A new vertex count drops the per-vertex streams and blend shapes
    // that no longer fit; indices must stay within the new count.
    void SetVertices(std::vector<Vector3> vertices);

    const std::vector<Vector3>& normals() const { return normals_; }
    void SetNormals(std::vector<Vector3> normals);
    const std::vector<Vector4>& tangents() const { return tangents_; }
    void SetTangents(std::vector<Vector4> tangents);
    // Colours are kept in the form they were given: float channels, or bytes (Color32, a quarter
    // of the memory). Either form reads back as float colours, a byte b as b / 255.
    std::vector<Color> colors() const;
    void SetColors(std::vector<Color> colors);
    void SetColors(std::vector<Color32> colors);
    // The colours as the mesh keeps them, without a copy; an empty float span when there are none.
    // Valid until the colours change.
    using StoredColors = std::variant<std::span<const Color>, std::span<const Color32>>;
    StoredColors storedColors() const;
    const std::vector<BoneWeight>& boneWeights() const { return bone_weights_; }
    void SetBoneWeights(std::vector<BoneWeight> weights);
    const std::vector<Matrix4x4>& bindposes() const { return bindposes_; }
    void SetBindposes(std::vector<Matrix4x4> bindposes) { bindposes_ = std::move(bindposes); }

    // Texture coordinates in channels 0 to 3, each of two, three or four components, kept at the
    // width they were given in. An empty list clears the channel. The vector forms take the list
    // over without a copy; the span forms copy it.
    void SetUVs(int channel, std::vector<Vector2> uvs);
    void SetUVs(int channel, std::vector<Vector3> uvs);
    void SetUVs(int channel, std::vector<Vector4> uvs);
    void SetUVs(int channel, std::span<const Vector2> uvs);
    void SetUVs(int channel, std::span<const Vector3> uvs);
    void SetUVs(int channel, std::span<const Vector4> uvs);
    // Fills `out` with the channel (missing components are 0); empty when the channel is unset.
    void GetUVs(int channel, std::vector<Vector2>& out) const;
    void GetUVs(int channel, std::vector<Vector3>& out) const;
    void GetUVs(int channel, std::vector<Vector4>& out) const;
    // 0 when the channel is unset.
    int GetUVDimension(int channel) const;
    // The channel's entries as the mesh keeps them (GetUVDimension components each), without a
    // copy; an empty two-component span when the channel is unset. Valid until the channel changes.
    using StoredUVs = std::variant<std::span<const Vector2>, std::span<const Vector3>, std::span<const Vector4>>;
    StoredUVs storedUVs(int channel) const;

    int subMeshCount() const { return static_cast<int>(submeshes_.size()); }
    // Growing adds empty triangle submeshes; shrinking drops the last ones.
    void SetSubMeshCount(int count);
    IndexFormat indexFormat() const { return index_format_; }
    void SetIndexFormat(IndexFormat format);
    // Takes the list over without a copy.
    void SetIndices(std::vector<int> indices, MeshTopology topology, int submesh);
    // The same checks and messages for a caller that found the largest index (taken as unsigned,
    // so a negative one counts as huge) while filling the list, which then is not read again
    // unless it is rejected. `largest` must be that value.
    void SetIndices(std::vector<int> indices, MeshTopology topology, int submesh, unsigned largest);
    const std::vector<int>& GetIndices(int submesh) const;
    // The submesh's largest index, kept from when its indices were set; 0 when it has none.
    int GetLargestIndex(int submesh) const;
    MeshTopology GetTopology(int submesh) const;

    // Blend shapes: named sets of frames, each a full set of per-vertex offsets at a weight. Adding a
    // frame to an existing name appends it; frame weights must increase. Normal and tangent deltas
    // may be empty.
    void AddBlendShapeFrame(const std::string& shapeName, float frameWeight, std::span<const Vector3> deltaVertices,
                            std::span<const Vector3> deltaNormals, std::span<const Vector3> deltaTangents);
    int blendShapeCount() const { return static_cast<int>(blend_shapes_.size()); }
    const std::string& GetBlendShapeName(int shapeIndex) const;
    int GetBlendShapeFrameCount(int shapeIndex) const;
    float GetBlendShapeFrameWeight(int shapeIndex, int frameIndex) const;
    // Fills the three lists with one entry per vertex (zeros where the frame has no deltas).
    void GetBlendShapeFrameVertices(int shapeIndex, int frameIndex, std::vector<Vector3>& deltaVertices,
                                    std::vector<Vector3>& deltaNormals, std::vector<Vector3>& deltaTangents) const;

    // Normals from the triangle submeshes: each vertex gets the normalised sum of the area-weighted
    // normals of the faces that use it. Vertices that merely share a position are not merged, so hard
    // edges stay hard. Vertices no triangle uses get a zero normal.
    void RecalculateNormals();

    const Bounds& bounds() const { return bounds_; }
    void SetBounds(const Bounds& bounds) { bounds_ = bounds; }
    // Box around all vertices; the empty box at the origin for a mesh without vertices.
    void RecalculateBounds();

private:
    struct SubMesh {
        MeshTopology topology = MeshTopology::Triangles;
        std::vector<int> indices;
        int largest = 0;
    };
    // Empty (of two components) when the channel is unset.
    using UVChannel = std::variant<std::vector<Vector2>, std::vector<Vector3>, std::vector<Vector4>>;
    // Empty (of float colours) when the mesh has none.
    using ColorStream = std::variant<std::vector<Color>, std::vector<Color32>>;
    struct BlendShapeFrame {
        float weight = 0;
        std::vector<Vector3> deltaVertices;
        std::vector<Vector3> deltaNormals;
        std::vector<Vector3> deltaTangents;
    };
    struct BlendShape {
        std::string name;
        std::vector<BlendShapeFrame> frames;
    };

    template <class T>
    void SetUVChannel(int channel, std::vector<T> uvs);
    static size_t UVCount(const UVChannel& channel);
    size_t colorCount() const;
    void CheckStreamLength(const char* stream, size_t count) const;
    const SubMesh& SubMeshAt(int submesh) const;
    const BlendShape& ShapeAt(int shapeIndex) const;
    const BlendShapeFrame& FrameAt(int shapeIndex, int frameIndex) const;
    UVChannel& ChannelAt(int channel);
    const UVChannel& ChannelAt(int channel) const;
    std::string Describe() const;

    std::string name_;
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector4> tangents_;
    ColorStream colors_;
    std::vector<BoneWeight> bone_weights_;
    std::vector<Matrix4x4> bindposes_;
    std::array<UVChannel, kMaxUVChannels> uvs_;
    std::vector<SubMesh> submeshes_ = std::vector<SubMesh>(1);
    IndexFormat index_format_ = IndexFormat::UInt16;
    std::vector<BlendShape> blend_shapes_;
    Bounds bounds_;
};

}  // namespace engine

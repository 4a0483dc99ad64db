#include "platform/render/mesh.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <stdexcept>
#include <type_traits>

namespace engine {
namespace {

constexpr int kMaxUInt16Index = 65535;

const char* TopologyName(MeshTopology topology) {
    switch (topology) {
        case MeshTopology::Triangles: return "triangles";
        case MeshTopology::Quads: return "quads";
        case MeshTopology::Lines: return "lines";
        case MeshTopology::LineStrip: return "a line strip";
        case MeshTopology::Points: return "points";
    }
    return "an unknown topology";
}

Vector4 Widen(Vector2 v) { return ToVector4(v); }
Vector4 Widen(Vector3 v) { return ToVector4(v); }
Vector4 Widen(Vector4 v) { return v; }

// The largest of the indices taken as unsigned, where a negative one counts as huge. Sixteen
// running maxima rather than one, so the vectorized loop does not wait on its own last step (a car
// body has many indices).
unsigned LargestAsUnsigned(std::span<const int> indices) {
    constexpr size_t kLanes = 16;
    std::array<unsigned, kLanes> largest{};
    const size_t stepped = indices.size() - indices.size() % kLanes;
    for (size_t i = 0; i < stepped; i += kLanes)
        for (size_t lane = 0; lane < kLanes; ++lane)
            largest[lane] = std::max(largest[lane], static_cast<unsigned>(indices[i + lane]));
    unsigned result = 0;
    for (size_t i = stepped; i < indices.size(); ++i) result = std::max(result, static_cast<unsigned>(indices[i]));
    for (const unsigned lane : largest) result = std::max(result, lane);
    return result;
}

template <class T>
T Narrow(Vector4 v) {
    if constexpr (std::is_same_v<T, Vector2>) return ToVector2(v);
    else if constexpr (std::is_same_v<T, Vector3>) return ToVector3(v);
    else return v;
}

template <class T, class Stored>
void CopyUVs(const std::vector<Stored>& values, std::vector<T>& out) {
    out.clear();
    out.reserve(values.size());
    for (const Stored& value : values) out.push_back(Narrow<T>(Widen(value)));
}

}  // namespace

int IndicesPerPrimitive(MeshTopology topology) {
    switch (topology) {
        case MeshTopology::Triangles: return 3;
        case MeshTopology::Quads: return 4;
        case MeshTopology::Lines: return 2;
        case MeshTopology::LineStrip:
        case MeshTopology::Points: return 1;
    }
    return 1;
}

std::shared_ptr<Mesh> Mesh::Clone() const { return std::make_shared<Mesh>(*this); }

std::string Mesh::Describe() const { return "Mesh '" + name_ + "'"; }

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    tangents_.clear();
    colors_ = {};
    bone_weights_.clear();
    bindposes_.clear();
    uvs_ = {};
    submeshes_.assign(1, SubMesh{});
    blend_shapes_.clear();
    bounds_ = {};
}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    const int count = static_cast<int>(vertices.size());
    for (int submesh = 0; submesh < subMeshCount(); ++submesh) {
        const SubMesh& target = submeshes_[submesh];
        if (!target.indices.empty() && target.largest >= count)
            throw std::invalid_argument(Describe() + ": " + std::to_string(count) +
                                        " vertices are fewer than submesh " + std::to_string(submesh) +
                                        " references; set the indices first");
    }
    if (vertices.size() != vertices_.size()) {
        const auto keepIfFits = [&](auto& stream) {
            if (stream.size() != vertices.size()) stream.clear();
        };
        keepIfFits(normals_);
        keepIfFits(tangents_);
        if (colorCount() != vertices.size()) colors_ = {};
        keepIfFits(bone_weights_);
        for (UVChannel& channel : uvs_)
            if (UVCount(channel) != vertices.size()) channel = {};
        blend_shapes_.clear();
    }
    vertices_ = std::move(vertices);
    RecalculateBounds();
}

void Mesh::CheckStreamLength(const char* stream, size_t count) const {
    if (count == 0 || count == vertices_.size()) return;
    const std::string vertexCountText = std::to_string(vertices_.size());
    throw std::invalid_argument(Describe() + ": " + std::to_string(count) + " " + stream + " for " +
                                vertexCountText + " vertices (need 0 or " + vertexCountText + ")");
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
    CheckStreamLength("normals", normals.size());
    normals_ = std::move(normals);
}

void Mesh::SetTangents(std::vector<Vector4> tangents) {
    CheckStreamLength("tangents", tangents.size());
    tangents_ = std::move(tangents);
}

void Mesh::SetColors(std::vector<Color> colors) {
    CheckStreamLength("colours", colors.size());
    colors_ = std::move(colors);
}

void Mesh::SetColors(std::vector<Color32> colors) {
    CheckStreamLength("colours", colors.size());
    if (colors.empty()) colors_ = {};
    else colors_ = std::move(colors);
}

std::vector<Color> Mesh::colors() const {
    if (const auto* bytes = std::get_if<std::vector<Color32>>(&colors_)) {
        std::vector<Color> out;
        out.reserve(bytes->size());
        for (const Color32 color : *bytes) out.push_back(ToColor(color));
        return out;
    }
    return std::get<std::vector<Color>>(colors_);
}

Mesh::StoredColors Mesh::storedColors() const {
    return std::visit([](const auto& values) { return StoredColors(std::span(values)); }, colors_);
}

size_t Mesh::colorCount() const {
    return std::visit([](const auto& values) { return values.size(); }, colors_);
}

void Mesh::SetBoneWeights(std::vector<BoneWeight> weights) {
    CheckStreamLength("bone weights", weights.size());
    bone_weights_ = std::move(weights);
}

Mesh::UVChannel& Mesh::ChannelAt(int channel) {
    return const_cast<UVChannel&>(static_cast<const Mesh*>(this)->ChannelAt(channel));
}

const Mesh::UVChannel& Mesh::ChannelAt(int channel) const {
    if (channel < 0 || channel >= kMaxUVChannels)
        throw std::invalid_argument(Describe() + ": UV channel " + std::to_string(channel) + " is not 0 to 3");
    return uvs_[channel];
}

size_t Mesh::UVCount(const UVChannel& channel) {
    return std::visit([](const auto& values) { return values.size(); }, channel);
}

template <class T>
void Mesh::SetUVChannel(int channel, std::vector<T> uvs) {
    UVChannel& target = ChannelAt(channel);
    CheckStreamLength("UVs", uvs.size());
    if (uvs.empty()) target = {};
    else target = std::move(uvs);
}

void Mesh::SetUVs(int channel, std::vector<Vector2> uvs) { SetUVChannel(channel, std::move(uvs)); }
void Mesh::SetUVs(int channel, std::vector<Vector3> uvs) { SetUVChannel(channel, std::move(uvs)); }
void Mesh::SetUVs(int channel, std::vector<Vector4> uvs) { SetUVChannel(channel, std::move(uvs)); }
void Mesh::SetUVs(int channel, std::span<const Vector2> uvs) { SetUVs(channel, std::vector(uvs.begin(), uvs.end())); }
void Mesh::SetUVs(int channel, std::span<const Vector3> uvs) { SetUVs(channel, std::vector(uvs.begin(), uvs.end())); }
void Mesh::SetUVs(int channel, std::span<const Vector4> uvs) { SetUVs(channel, std::vector(uvs.begin(), uvs.end())); }

void Mesh::GetUVs(int channel, std::vector<Vector2>& out) const {
    std::visit([&](const auto& values) { CopyUVs(values, out); }, ChannelAt(channel));
}
void Mesh::GetUVs(int channel, std::vector<Vector3>& out) const {
    std::visit([&](const auto& values) { CopyUVs(values, out); }, ChannelAt(channel));
}
void Mesh::GetUVs(int channel, std::vector<Vector4>& out) const {
    std::visit([&](const auto& values) { CopyUVs(values, out); }, ChannelAt(channel));
}

int Mesh::GetUVDimension(int channel) const {
    const UVChannel& values = ChannelAt(channel);
    // The alternatives are the two-, three- and four-component lists, in that order.
    return UVCount(values) == 0 ? 0 : static_cast<int>(values.index()) + 2;
}

Mesh::StoredUVs Mesh::storedUVs(int channel) const {
    return std::visit([](const auto& values) { return StoredUVs(std::span(values)); }, ChannelAt(channel));
}

void Mesh::SetSubMeshCount(int count) {
    if (count < 0) throw std::invalid_argument(Describe() + ": submesh count " + std::to_string(count) + " is negative");
    submeshes_.resize(static_cast<size_t>(count));
}

void Mesh::SetIndexFormat(IndexFormat format) {
    if (format == IndexFormat::UInt16) {
        for (const SubMesh& submesh : submeshes_)
            if (submesh.largest > kMaxUInt16Index)
                throw std::invalid_argument(Describe() + ": indices above 65535 need the 32-bit index format");
    }
    index_format_ = format;
}

const Mesh::SubMesh& Mesh::SubMeshAt(int submesh) const {
    if (submesh < 0 || submesh >= subMeshCount())
        throw std::invalid_argument(Describe() + ": submesh " + std::to_string(submesh) + " does not exist (" +
                                    std::to_string(subMeshCount()) + " submeshes)");
    return submeshes_[submesh];
}

void Mesh::SetIndices(std::vector<int> indices, MeshTopology topology, int submesh) {
    const unsigned largest = LargestAsUnsigned(indices);
    SetIndices(std::move(indices), topology, submesh, largest);
}

void Mesh::SetIndices(std::vector<int> indices, MeshTopology topology, int submesh, unsigned largest) {
    assert(largest == LargestAsUnsigned(indices));
    SubMeshAt(submesh);
    const int perPrimitive = IndicesPerPrimitive(topology);
    if (indices.size() % perPrimitive != 0)
        throw std::invalid_argument(Describe() + ": " + std::to_string(indices.size()) + " indices do not make whole " +
                                    TopologyName(topology) + " in submesh " + std::to_string(submesh));
    if (!indices.empty()) {
        // Only a rejected list is looked through again, for the message.
        if (largest >= static_cast<unsigned>(vertexCount())) {
            const auto [lowest, highest] = std::minmax_element(indices.begin(), indices.end());
            const int bad = *lowest < 0 ? *lowest : *highest;
            throw std::invalid_argument(Describe() + ": index " + std::to_string(bad) + " in submesh " +
                                        std::to_string(submesh) + " is outside the " + std::to_string(vertexCount()) +
                                        " vertices");
        }
        if (index_format_ == IndexFormat::UInt16 && largest > kMaxUInt16Index)
            throw std::invalid_argument(Describe() + ": index " + std::to_string(largest) + " in submesh " +
                                        std::to_string(submesh) + " needs the 32-bit index format");
    }
    SubMesh& target = submeshes_[submesh];
    target.topology = topology;
    target.indices = std::move(indices);
    // Accepted indices lie within the vertices, so the unsigned largest is the largest as an int.
    target.largest = static_cast<int>(largest);
}

const std::vector<int>& Mesh::GetIndices(int submesh) const { return SubMeshAt(submesh).indices; }

int Mesh::GetLargestIndex(int submesh) const { return SubMeshAt(submesh).largest; }

MeshTopology Mesh::GetTopology(int submesh) const { return SubMeshAt(submesh).topology; }

void Mesh::AddBlendShapeFrame(const std::string& shapeName, float frameWeight, std::span<const Vector3> deltaVertices,
                              std::span<const Vector3> deltaNormals, std::span<const Vector3> deltaTangents) {
    const std::string where = Describe() + ", blend shape '" + shapeName + "'";
    if (deltaVertices.size() != vertices_.size())
        throw std::invalid_argument(where + ": " + std::to_string(deltaVertices.size()) + " vertex deltas for " +
                                    std::to_string(vertices_.size()) + " vertices");
    CheckStreamLength("normal deltas", deltaNormals.size());
    CheckStreamLength("tangent deltas", deltaTangents.size());
    auto shape = std::find_if(blend_shapes_.begin(), blend_shapes_.end(),
                              [&](const BlendShape& s) { return s.name == shapeName; });
    if (shape != blend_shapes_.end() && frameWeight <= shape->frames.back().weight)
        throw std::invalid_argument(where + ": frame weight " + std::to_string(frameWeight) +
                                    " is not above the previous frame's " + std::to_string(shape->frames.back().weight));
    if (shape == blend_shapes_.end()) shape = blend_shapes_.insert(blend_shapes_.end(), BlendShape{shapeName, {}});
    shape->frames.push_back(BlendShapeFrame{frameWeight,
                                            {deltaVertices.begin(), deltaVertices.end()},
                                            {deltaNormals.begin(), deltaNormals.end()},
                                            {deltaTangents.begin(), deltaTangents.end()}});
}

const Mesh::BlendShape& Mesh::ShapeAt(int shapeIndex) const {
    if (shapeIndex < 0 || shapeIndex >= blendShapeCount())
        throw std::invalid_argument(Describe() + ": blend shape " + std::to_string(shapeIndex) + " does not exist (" +
                                    std::to_string(blendShapeCount()) + " blend shapes)");
    return blend_shapes_[shapeIndex];
}

const Mesh::BlendShapeFrame& Mesh::FrameAt(int shapeIndex, int frameIndex) const {
    const BlendShape& shape = ShapeAt(shapeIndex);
    if (frameIndex < 0 || frameIndex >= static_cast<int>(shape.frames.size()))
        throw std::invalid_argument(Describe() + ", blend shape '" + shape.name + "': frame " +
                                    std::to_string(frameIndex) + " does not exist (" +
                                    std::to_string(shape.frames.size()) + " frames)");
    return shape.frames[frameIndex];
}

const std::string& Mesh::GetBlendShapeName(int shapeIndex) const { return ShapeAt(shapeIndex).name; }

int Mesh::GetBlendShapeFrameCount(int shapeIndex) const {
    return static_cast<int>(ShapeAt(shapeIndex).frames.size());
}

float Mesh::GetBlendShapeFrameWeight(int shapeIndex, int frameIndex) const {
    return FrameAt(shapeIndex, frameIndex).weight;
}

void Mesh::GetBlendShapeFrameVertices(int shapeIndex, int frameIndex, std::vector<Vector3>& deltaVertices,
                                      std::vector<Vector3>& deltaNormals,
                                      std::vector<Vector3>& deltaTangents) const {
    const BlendShapeFrame& frame = FrameAt(shapeIndex, frameIndex);
    const auto fill = [&](const std::vector<Vector3>& source, std::vector<Vector3>& out) {
        if (source.empty())
            out.assign(vertices_.size(), Vector3::zero());
        else
            out = source;
    };
    fill(frame.deltaVertices, deltaVertices);
    fill(frame.deltaNormals, deltaNormals);
    fill(frame.deltaTangents, deltaTangents);
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> sums(vertices_.size());
    for (const SubMesh& submesh : submeshes_) {
        if (submesh.topology != MeshTopology::Triangles) continue;
        const std::vector<int>& indices = submesh.indices;
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
            // Clockwise winding seen from the front; the cross product's length is twice the area.
            const Vector3 face = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
            sums[a] += face;
            sums[b] += face;
            sums[c] += face;
        }
    }
    // Divide by the length directly: tiny triangles must still get a direction.
    for (Vector3& normal : sums) {
        const float length = normal.Magnitude();
        normal = length > 0 ? normal / length : Vector3::zero();
    }
    normals_ = std::move(sums);
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = {};
        return;
    }
    // Four vertices a step into four boxes, merged at the end: twelve independent min/max chains
    // instead of six, each waiting on the one before. Every box starts at the first vertex, so the
    // result is the one a vertex-by-vertex pass gives.
    constexpr size_t kBoxes = 4;
    std::array<Vector3, kBoxes> lowest, highest;
    lowest.fill(vertices_.front());
    highest.fill(vertices_.front());
    const size_t count = vertices_.size();
    const size_t stepped = count - count % kBoxes;
    for (size_t i = 0; i < stepped; i += kBoxes)
        for (size_t box = 0; box < kBoxes; ++box) {
            lowest[box] = Vector3::Min(lowest[box], vertices_[i + box]);
            highest[box] = Vector3::Max(highest[box], vertices_[i + box]);
        }
    for (size_t i = stepped; i < count; ++i) {
        lowest[0] = Vector3::Min(lowest[0], vertices_[i]);
        highest[0] = Vector3::Max(highest[0], vertices_[i]);
    }
    for (size_t box = 1; box < kBoxes; ++box) {
        lowest[0] = Vector3::Min(lowest[0], lowest[box]);
        highest[0] = Vector3::Max(highest[0], highest[box]);
    }
    bounds_.SetMinMax(lowest[0], highest[0]);
}

}  // namespace engine

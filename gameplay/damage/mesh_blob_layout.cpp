#include "gameplay/damage/mesh_blob_layout.h"

namespace Mosk::MeshTools::MeshBlobLayout {

using engine::MeshTopology;

std::uint8_t TopologyCode(MeshTopology topology) {
    switch (topology) {
        case MeshTopology::Triangles: return 0;
        case MeshTopology::Quads: return 2;
        case MeshTopology::Lines: return 3;
        case MeshTopology::LineStrip: return 4;
        case MeshTopology::Points: return 5;
    }
    return 0;
}

std::optional<MeshTopology> TopologyFromCode(std::uint8_t code) {
    switch (code) {
        case 0: return MeshTopology::Triangles;
        case 2: return MeshTopology::Quads;
        case 3: return MeshTopology::Lines;
        case 4: return MeshTopology::LineStrip;
        case 5: return MeshTopology::Points;
        default: return std::nullopt;
    }
}


std::uint8_t IndexWidthFor(int largestIndex) {
    if (largestIndex <= 255) return 1;
    if (largestIndex < 65536) return 2;
    return 4;
}

}  // namespace Mosk::MeshTools::MeshBlobLayout

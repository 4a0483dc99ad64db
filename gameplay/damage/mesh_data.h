#pragma once
// One save slot of a damaged car: the mesh of one mesh holder, kept as a ".dat" file in the
// persistent data folder so the dents survive a restart.
//
// The file path is the data folder path followed directly (no separator, so the file sits beside
// that folder) by the owning car's label, the holder's object name and ".dat". The label is the one
// of the car that owns the damage; the stored current car is used only when none was given, so a
// save during a garage preview or a gift never writes one car's dents into another car's file.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/files.h"
#include "platform/core/object.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_filter.h"

namespace Mosk::MeshTools {

class MeshData {
public:
    // `ownerLabel`: the asset label of the car the holder belongs to; empty falls back to the
    // stored current car.
    explicit MeshData(engine::MeshFilter* meshFilter, std::string ownerLabel = {});

    // Encodes the holder's mesh into m_Data and writes it to the file (replacing it whole). With no
    // mesh (or no holder) m_Data is emptied and nothing is written. Failures are logged.
    void SetMesh();
    // Reads the file into m_Data and decodes it into a new mesh; null when the file is missing,
    // unreadable or not a mesh blob (logged, except for a missing file).
    std::shared_ptr<engine::Mesh> GetMesh();

    // The slot's file; fails when the label or the holder's name would leave the data folder's
    // side (a path separator, "..", a control character) or the holder is gone.
    engine::Result<std::filesystem::path> FilePath() const;

    std::vector<std::uint8_t> m_Data;  // the blob last written or read; empty for none
    engine::Ref<engine::MeshFilter> m_Mesh;

private:
    std::string ownerLabel_;
};

}  // namespace Mosk::MeshTools

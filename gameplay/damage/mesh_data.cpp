#include "gameplay/damage/mesh_data.h"

#include <exception>
#include <string_view>

#include "foundation/core/quav_helper.h"
#include "foundation/settings/game_datas.h"
#include "gameplay/damage/mesh_file_codec.h"
#include "gameplay/damage/mesh_serializer.h"
#include "platform/core/application.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace Mosk::MeshTools {

namespace {

using Path = engine::Result<std::filesystem::path>;
constexpr std::string_view kLogTag = "[MeshData] ";

}  // namespace

MeshData::MeshData(engine::MeshFilter* meshFilter, std::string ownerLabel)
    : m_Mesh(meshFilter), ownerLabel_(std::move(ownerLabel)) {}

Path MeshData::FilePath() const {
    if (!m_Mesh) return Path::Fail("the mesh holder is gone");
    const std::string label = ownerLabel_.empty() ? QuavGame::Ultilities::GameDatas::CurrentVehicle() : ownerLabel_;
    const std::string& holderName = m_Mesh->gameObject().name();
    for (const std::string* part : {&label, &holderName})
        if (part->find("..") != std::string::npos)
            return Path::Fail("unsafe mesh file name part \"" + *part + "\": it contains \"..\"");
    return engine::SafePrefixedPath(engine::Application::persistentDataPath(), label + holderName + ".dat");
}

void MeshData::SetMesh() {
    const std::shared_ptr<engine::Mesh> mesh = m_Mesh ? m_Mesh->sharedMesh() : nullptr;
    if (!mesh) {
        m_Data.clear();
        return;
    }
    m_Data = MeshSerializerTest::SerializeMesh(*mesh);
    const Path path = FilePath();
    if (!path) {
        engine::Log::Warning(std::string(kLogTag) + "Mesh not saved: " + path.error());
        return;
    }
    try {
        QuavGame::Ultilities::QuavHelper::Save(m_Data, *path);
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string(kLogTag) + "Mesh not saved: " + error.what());
    }
}

std::shared_ptr<engine::Mesh> MeshData::GetMesh() {
    const Path path = FilePath();
    if (!path) {
        engine::Log::Warning(std::string(kLogTag) + "Mesh not read: " + path.error());
        return nullptr;
    }
    std::error_code code;
    if (!std::filesystem::exists(*path, code)) return nullptr;  // nothing saved for this holder
    try {
        m_Data = QuavGame::Ultilities::QuavHelper::Load<std::vector<std::uint8_t>>(*path);
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string(kLogTag) + "Mesh not read: " + error.what());
        return nullptr;
    }
    std::shared_ptr<engine::Mesh> mesh = MeshSerializerTest::DeserializeMesh(m_Data);
    if (!mesh) engine::Log::Warning(std::string(kLogTag) + "Mesh not read: \"" + path->string() + "\" holds no valid mesh");
    return mesh;
}

}  // namespace Mosk::MeshTools

// One mesh save slot against real files: where the file lies and which car names it, the byte[]
// stream it holds, whole-file replacement, and every way a file or a name can be bad.
#include "gameplay/damage/mesh_data.h"

#include <gtest/gtest.h>

#include <fstream>

#include "foundation/settings/game_datas.h"
#include "gameplay/damage/mesh_serializer.h"
#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/core/files.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/prefs.h"
#include "platform/formats/nrbf_builder.h"
#include "platform/formats/nrbf_byte_array.h"
#include "platform/formats/nrbf_writer.h"
#include "tests/gameplay/damage/mesh_test_meshes.h"
#include "tests/support/test_world.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;
using Mosk::MeshTools::MeshData;
using Mosk::MeshTools::MeshSerializerTest;
using QuavGame::Ultilities::GameDatas;

class MeshDataTest : public testing_support::TestWorld {
protected:
    MeshDataTest() {
        // The mesh files lie beside the data folder, so give it a parent of its own to hold them.
        Application::Settings settings = Application::settings();
        settings.data_dir = dataDir() / "persistent";
        Application::Configure(settings);
        fs::create_directories(settings.data_dir);
    }

    MeshFilter& Holder(const std::string& name, std::shared_ptr<Mesh> mesh) {
        MeshFilter* holder = GameObject::Create(name)->AddComponent<MeshFilter>();
        holder->SetSharedMesh(std::move(mesh));
        return *holder;
    }
    std::shared_ptr<Mesh> SmallMesh() { return std::make_shared<Mesh>(mesh_test::MakeSmallMesh()); }
    // A file beside the data folder: "<folder path><name>".
    fs::path Beside(const std::string& name) const { return dataDir() / ("persistent" + name); }
    std::vector<fs::path> FilesBesideTheDataFolder() const {
        std::vector<fs::path> files;
        for (const fs::directory_entry& entry : fs::directory_iterator(dataDir()))
            if (entry.is_regular_file()) files.push_back(entry.path());
        return files;
    }
    void WriteRaw(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
        ASSERT_TRUE(WriteFileAtomic(path, bytes));
    }
};

TEST_F(MeshDataTest, FileIsTheFolderPathFollowedByTheStoredCarHolderAndDat) {
    GameDatas::SetCurrentVehicle("2018_Bmw_M5_Vehicle");
    MeshData slot(&Holder("Body", SmallMesh()));
    const Result<fs::path> path = slot.FilePath();
    ASSERT_TRUE(path) << path.error();
    EXPECT_EQ(path->string(), Application::persistentDataPath() + "2018_Bmw_M5_VehicleBody.dat");
    EXPECT_EQ(*path, Beside("2018_Bmw_M5_VehicleBody.dat"));
}

TEST_F(MeshDataTest, SavedMeshReadsBackAndTheFileIsAByteArrayStream) {
    MeshData slot(&Holder("Body", SmallMesh()), "Lambo_Vehicle");
    slot.SetMesh();
    const std::vector<std::uint8_t> blob = MeshSerializerTest::SerializeMesh(mesh_test::MakeSmallMesh());
    EXPECT_EQ(slot.m_Data, blob);
    const Result<std::vector<std::uint8_t>> file = ReadFile(Beside("Lambo_VehicleBody.dat"));
    ASSERT_TRUE(file) << file.error();
    EXPECT_EQ(*file, nrbf::WriteByteArray(blob));

    MeshData reader(&Holder("Body", nullptr), "Lambo_Vehicle");
    const std::shared_ptr<Mesh> mesh = reader.GetMesh();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(reader.m_Data, blob);
    EXPECT_EQ(mesh->name(), "Body");
    EXPECT_EQ(mesh->vertices(), mesh_test::MakeSmallMesh().vertices());
}

TEST_F(MeshDataTest, FilesAreNamedByTheOwningCarNotTheStoredOne) {
    // A garage preview: the stored car is A while car B's damage component saves.
    GameDatas::SetCurrentVehicle("CarA");
    MeshData carA(&Holder("Body", std::make_shared<Mesh>(mesh_test::MakeStrip(1))));
    carA.SetMesh();
    MeshData carB(&Holder("Body", SmallMesh()), "CarB");
    carB.SetMesh();

    EXPECT_TRUE(fs::exists(Beside("CarBBody.dat")));
    const std::shared_ptr<Mesh> aMesh = MeshData(&Holder("Body", nullptr), "CarA").GetMesh();
    ASSERT_NE(aMesh, nullptr);
    EXPECT_EQ(aMesh->vertexCount(), 4);
    EXPECT_EQ(aMesh->name(), "Strip");
}

TEST_F(MeshDataTest, WithoutAMeshNothingIsWrittenAndTheOlderFileStays) {
    MeshData full(&Holder("Hood", SmallMesh()), "Car");
    full.SetMesh();
    const auto before = ReadFile(Beside("CarHood.dat"));
    ASSERT_TRUE(before);

    MeshFilter& emptyHolder = Holder("Hood", nullptr);
    MeshData empty(&emptyHolder, "Car");
    empty.m_Data = {1, 2, 3};
    empty.SetMesh();
    EXPECT_TRUE(empty.m_Data.empty());
    EXPECT_EQ(*ReadFile(Beside("CarHood.dat")), *before);
    EXPECT_NE(empty.GetMesh(), nullptr);  // the older file is read back
}

TEST_F(MeshDataTest, SavingReplacesTheFileWholeAndLeavesNoTemporaryFile) {
    MeshFilter& holder = Holder("Body", std::make_shared<Mesh>(mesh_test::MakeStrip(200)));
    MeshData slot(&holder, "Car");
    slot.SetMesh();
    holder.SetSharedMesh(std::make_shared<Mesh>(mesh_test::MakeStrip(1)));
    slot.SetMesh();
    EXPECT_EQ(FilesBesideTheDataFolder(), std::vector<fs::path>{Beside("CarBody.dat")});
    const std::shared_ptr<Mesh> mesh = slot.GetMesh();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->vertexCount(), 4);
}

TEST_F(MeshDataTest, MissingFileGivesNoMeshQuietly) {
    LogCapture log;
    MeshData slot(&Holder("Body", nullptr), "Car");
    EXPECT_EQ(slot.GetMesh(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
}

struct BadFileCase {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* reason;
};

std::vector<std::uint8_t> StringRootStream() {
    nrbf::GraphBuilder builder;
    return *nrbf::Write(builder.Finish(builder.String("Body")));
}

class MeshDataBadFileTest : public MeshDataTest, public testing::WithParamInterface<BadFileCase> {};

TEST_P(MeshDataBadFileTest, GivesNoMeshWithAWarning) {
    WriteRaw(Beside("CarBody.dat"), GetParam().bytes);
    LogCapture log;
    MeshData slot(&Holder("Body", nullptr), "Car");
    EXPECT_EQ(slot.GetMesh(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, GetParam().reason)) << "expected \"" << GetParam().reason << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Files, MeshDataBadFileTest,
    testing::Values(BadFileCase{"Empty", {}, "Mesh not read"},
                    BadFileCase{"NotAStream", {'h', 'e', 'l', 'l', 'o'}, "Mesh not read"},
                    BadFileCase{"StringRoot", StringRootStream(), "not a one-dimensional Byte array"},
                    BadFileCase{"BadMagic", nrbf::WriteByteArray(std::vector<std::uint8_t>{1, 2, 3, 4, 0}), "bad magic"},
                    BadFileCase{"TruncatedBlob",
                                nrbf::WriteByteArray(std::vector<std::uint8_t>{0x4D, 0x65, 0x73, 0x68, 1, 0, 0, 0}),
                                "holds no valid mesh"}),
    [](const testing::TestParamInfo<BadFileCase>& info) { return std::string(info.param.name); });

TEST_F(MeshDataTest, FolderInTheWayOfTheFileIsReportedNotThrown) {
    fs::create_directories(Beside("CarBody.dat"));
    MeshData slot(&Holder("Body", SmallMesh()), "Car");
    LogCapture log;
    EXPECT_NO_THROW(slot.SetMesh());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Mesh not saved"));
    EXPECT_EQ(slot.GetMesh(), nullptr);
}

struct UnsafeNameCase {
    const char* label;
    const char* holder;
};

class MeshDataUnsafeNameTest : public MeshDataTest, public testing::WithParamInterface<UnsafeNameCase> {};

TEST_P(MeshDataUnsafeNameTest, NeitherWritesNorReads) {
    MeshData slot(&Holder(GetParam().holder, SmallMesh()), GetParam().label);
    EXPECT_FALSE(slot.FilePath());
    LogCapture log;
    slot.SetMesh();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Mesh not saved"));
    EXPECT_EQ(slot.GetMesh(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Mesh not read"));
    EXPECT_TRUE(FilesBesideTheDataFolder().empty());
    EXPECT_TRUE(fs::is_empty(dataDir() / "persistent"));
}

INSTANTIATE_TEST_SUITE_P(Names, MeshDataUnsafeNameTest,
                         testing::Values(UnsafeNameCase{"../Car", "Body"}, UnsafeNameCase{"Car/", "Body"},
                                         UnsafeNameCase{"..", "Body"}, UnsafeNameCase{"Car", "..\\Body"},
                                         UnsafeNameCase{"Car", "Body/Panel"}, UnsafeNameCase{"Car\n", "Body"}));

TEST_F(MeshDataTest, UnsafeStoredCarIsRejectedToo) {
    GameDatas::SetCurrentVehicle("../../etc/Car");
    MeshData slot(&Holder("Body", SmallMesh()));
    EXPECT_FALSE(slot.FilePath());
    slot.SetMesh();
    EXPECT_TRUE(FilesBesideTheDataFolder().empty());
}

TEST_F(MeshDataTest, HolderDestroyedFirstLeavesTheSlotInert) {
    MeshFilter& holder = Holder("Body", SmallMesh());
    MeshData slot(&holder, "Car");
    slot.SetMesh();
    DestroyImmediate(&holder.gameObject());
    slot.SetMesh();
    EXPECT_TRUE(slot.m_Data.empty());
    EXPECT_EQ(slot.GetMesh(), nullptr);
    EXPECT_TRUE(fs::exists(Beside("CarBody.dat")));
}

}  // namespace

// What outlives the car: the dented body and the lost wheels are saved for an owned car and come
// back on the next car; a saved mesh that does not fit is not taken; a later hit adds to the restored
// dents; the repair puts everything back, clears the keys and saves that; losing the focus saves.
#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/vehicles/vehicle_catalogue.h"
#include "platform/core/log.h"
#include "tests/gameplay/car_damage/damage_world.h"

namespace gameplay_test {
namespace {

const Vector3 kInto{0, 0, -10};
const Vector3 kCentre{0, 1, 3};  // the body sheet's centre, the car at the origin

// A body of a triangle submesh and a line submesh.
std::shared_ptr<engine::Mesh> TwoPartBody() {
    std::shared_ptr<engine::Mesh> mesh = Sheet();
    mesh->SetSubMeshCount(2);
    mesh->SetIndices({0, 40, 40, 1680}, engine::MeshTopology::Lines, 1);
    return mesh;
}

class StoreTest : public DamageTest {
protected:
    // A dented car saved and taken away; returns the dented body.
    std::vector<Vector3> SavedDents(std::shared_ptr<engine::Mesh> body = Sheet()) {
        Q::VehicleDamage* car = Started(PlayerDamageCar(std::move(body)));
        car->ApplyDamage(kCentre, kInto);
        car->SaveMeshDamage();
        std::vector<Vector3> dented = Body(*car);
        engine::Destroy(&car->gameObject());
        Steps(1);
        return dented;
    }
};

TEST_F(StoreTest, TheNextCarComesBackWithTheSavedDentsAndALaterHitAddsToThem) {
    const std::vector<Vector3> dented = SavedDents(TwoPartBody());
    EXPECT_EQ(engine::Prefs::GetString(Key("HasSaveMesh")), "true");
    ASSERT_TRUE(std::filesystem::exists(MeshFile("Body")));

    Q::VehicleDamage* car = Started(PlayerDamageCar(TwoPartBody()));
    EXPECT_EQ(Body(*car), dented);
    EXPECT_EQ(car->meshVertices[0].initialVerts, Sheet()->vertices()) << "a repair still goes back to the template";
    const engine::Mesh& mesh = *car->tempMeshes[0];
    ASSERT_EQ(mesh.subMeshCount(), 2);
    EXPECT_EQ(mesh.GetTopology(1), engine::MeshTopology::Lines);
    EXPECT_EQ(mesh.GetIndices(1), (std::vector<int>{0, 40, 40, 1680}));
    EXPECT_EQ(mesh.GetIndices(0), Sheet()->GetIndices(0));

    // A hit elsewhere keeps the first dent.
    car->ApplyDamage(kCentre + Vector3{1.8f, 1.8f, 0}, kInto);
    const size_t centre = 20 * 41 + 20;
    EXPECT_EQ(Body(*car)[centre], dented[centre]);
    EXPECT_NE(Body(*car), dented);
}

TEST_F(StoreTest, ASavedMeshThatDoesNotFitTheCarIsNotTaken) {
    SavedDents(Sheet(40));
    std::vector<std::string> warnings;
    auto sink = engine::Log::SetSink([&](const engine::LogLine& line) {
        if (line.level == engine::LogLevel::Warning) warnings.push_back(line.text);
    });
    Q::VehicleDamage* car = Started(PlayerDamageCar(Sheet(20)));
    engine::Log::SetSink(sink);
    EXPECT_EQ(Body(*car), Sheet(20)->vertices());
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Body"), std::string::npos) << warnings[0];
}

TEST_F(StoreTest, NothingIsSavedForACarThatIsNotOwned) {
    Own(false);
    SavedDents();
    Own(true);
    EXPECT_FALSE(engine::Prefs::HasKey(Key("HasSaveMesh")));
    EXPECT_FALSE(std::filesystem::exists(MeshFile("Body")));
}

TEST_F(StoreTest, AWheelLostWhenTheCarWasSavedIsOffTheNextCarAndCountedOnTheWidget) {
    engine::Prefs::SetString(Key("HasSaveMesh"), "true");
    engine::Prefs::SetString(Key("WheelRRDamage"), "true");
    Q::DamageIndicator* widget = Widget();
    Q::VehicleDamage* car = Started(PlayerDamageCar());
    Steps(1);
    EXPECT_FALSE(WheelOf(*car, "WheelRR")->gameObject().activeSelf());
    EXPECT_TRUE(WheelOf(*car, "WheelFL")->gameObject().activeSelf());
    EXPECT_EQ(widget->numberOfWheelDestroy, 1);
    ASSERT_EQ(Q::LevelManager::Instance()->wheelsDetached.size(), 1u);
    EXPECT_FALSE(Q::LevelManager::Instance()->wheelsDetached[0]->activeSelf()) << "its copy is hidden too";
}

TEST_F(StoreTest, ARepairGivesBackTheTemplateClearsTheKeysAndSavesThat) {
    engine::Prefs::SetString(Key("HoodLose"), "true");
    engine::Prefs::SetString(Key("WingLose"), "true");
    Q::DamageIndicator::SetHealth(20);
    Q::VehicleDamage* car = Started(PlayerDamageCar());
    car->ApplyDamage(kCentre, kInto);
    ASSERT_NE(Body(*car), Sheet()->vertices());
    car->Repair();
    EXPECT_EQ(Body(*car), Sheet()->vertices());
    EXPECT_EQ(Q::DamageIndicator::Health(), 100);
    for (const char* part : {"FrontBumper", "RearBumper", "LeftDoor", "RightDoor", "LeftFender", "RightFender", "Hood",
                             "Trunk", "LeftDoorBack", "RightDoorBack"}) {
        EXPECT_EQ(engine::Prefs::GetString(Key(std::string(part) + "Lose")), "false") << part;
        EXPECT_EQ(engine::Prefs::GetString(Key(std::string(part) + "Break")), "false") << part;
    }
    EXPECT_EQ(engine::Prefs::GetString(Key("WingLose")), "true") << "wings keep no state to clear";
    EXPECT_FALSE(Burning(*car));
    for (const char* call : {"ShowWarnineOneTire false", "ZoomFixButton false", "ShowVehicleCrashFis false"})
        EXPECT_EQ(ui->Count(call), 1) << call;
    engine::Destroy(&car->gameObject());
    Steps(1);
    EXPECT_EQ(Body(*Started(PlayerDamageCar())), Sheet()->vertices()) << "the template was saved";
}

TEST_F(StoreTest, LosingTheFocusSavesTheCurrentCar) {
    Q::VehicleDamage* car = Started(PlayerDamageCar());
    Q::DataManager::Instance()->currentVehicleDamage = car;
    car->ApplyDamage(kCentre, kInto);
    world().SetFocused(false);
    EXPECT_EQ(engine::Prefs::GetString(Key("HasSaveMesh")), "true");
    EXPECT_TRUE(std::filesystem::exists(MeshFile("Body")));
}

}  // namespace
}  // namespace gameplay_test

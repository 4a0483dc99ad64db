// Every car of the catalogue carries what its damage needs: a body of thousands of vertices that
// dents, glass that shatters, a collision shell that dents in place of the chassis box (on the layer
// explosions push), panels on hinges with their kinds, a health on each wheel, and a fire with smoke.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/content.h"
#include "content/tables.h"
#include "gameplay/car_damage/detachable_part.h"
#include "gameplay/car_damage/explosive.h"
#include "gameplay/car_damage/shatter_part.h"
#include "gameplay/car_damage/wheel_damage.h"
#include "gameplay/damage/vehicle_damage.h"
#include "gameplay/vehicle/vehicle_stunt_detect.h"
#include "platform/core/application.h"
#include "platform/core/assets.h"
#include "platform/core/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_layers.h"
#include "platform/render/particle_system.h"
#include "platform/vehicle/vehicle_wheel.h"
#include "tests/support/test_world.h"

namespace {

namespace Q = QuavGame::Ultilities;

// Registers the content when the fixture is built, before the test asks for a car's prefab.
class CarDamageRig : public testing_support::TestWorld {
protected:
    CarDamageRig() { content::Register(); }
};

// Goes through the catalogue itself, so a car added there is checked without a change here.
TEST_F(CarDamageRig, EveryCarCarriesItsDamageRig) {
    const auto tables = content::Tables::Load(std::filesystem::path(engine::Application::contentPath()) / "data");
    for (const auto& record : tables->catalogue.vehicleData->vehicleDatas) {
        // Names the car in each failure message. This matters because a failed ASSERT ends the
        // whole test, leaving the cars after it unchecked.
        SCOPED_TRACE(record.vehicleAddressLabel);
        engine::GameObject* car = engine::Instantiate(engine::Prefab(record.vehicleAddressLabel));
        const auto* damage = car->GetComponent<Q::VehicleDamage>();
        ASSERT_NE(damage, nullptr);
        // The order is part of the rule: the body comes first and the two panes of glass follow at
        // 1 and 2. The size is asserted because the lines below index into the list.
        ASSERT_EQ(damage->deformMeshes.size(), 3u);
        EXPECT_EQ(damage->deformMeshes[0]->gameObject().name(), "Body");
        EXPECT_GE(damage->deformMeshes[0]->sharedMesh()->vertexCount(), 2000);
        for (size_t i = 1; i < 3; ++i) EXPECT_NE(damage->deformMeshes[i]->GetComponent<Q::ShatterPart>(), nullptr) << i;

        ASSERT_EQ(damage->deformColliders.size(), 1u);
        const engine::MeshCollider& shell = *damage->deformColliders[0];
        EXPECT_TRUE(shell.convex());
        EXPECT_EQ(shell.gameObject().layer(), engine::LayerMask::NameToLayer(Q::Explosive::kVehicleLayer));
        EXPECT_FALSE(car->GetComponent<engine::BoxCollider>()->enabled()) << "the shell takes the chassis box's place";

        // Sets fold duplicates together. Four entries in the wheel set therefore mean four
        // different wheel types, and a car with two front left wheels would give three and fail.
        std::set<Q::DAMAGEPART> panels;
        std::set<Q::WHEELTYPE> wheels;
        // Panels and wheels share this one list and are told apart by the component they carry. A
        // part with neither is passed over.
        for (const auto& part : damage->displaceParts) {
            if (const auto* panel = part->GetComponent<Q::DetachablePart>()) {
                panels.insert(panel->damagePart);
                EXPECT_FALSE(panel->joints.empty()) << part->gameObject().name();
                EXPECT_GE(panel->looseForce, 0) << part->gameObject().name();
            }
            if (const auto* wheel = part->GetComponent<Q::WheelDamage>()) {
                wheels.insert(wheel->wheelType);
                // A wheel's damage type and its place on the car are set separately, so they are
                // compared here; a mismatch would put the damage on the wrong wheel.
                EXPECT_EQ(Q::WheelDamage::PositionOf(wheel->wheelType),
                          part->GetComponent<engine::vehicle::VehicleWheel>()->wheelPosition);
            }
        }
        EXPECT_EQ(panels, (std::set<Q::DAMAGEPART>{Q::DAMAGEPART::FrontBumper, Q::DAMAGEPART::RearBumper,
                                                   Q::DAMAGEPART::Hood, Q::DAMAGEPART::LeftDoor,
                                                   Q::DAMAGEPART::RightDoor}));
        EXPECT_EQ(wheels.size(), 4u);

        // The fire is present on the car from the start but inactive, so an undamaged car does not
        // burn. Its smoke must be a child named exactly Smoke, as it is found by that name.
        const engine::GameObject* fire = car->GetComponent<Q::VehicleStuntDetect>()->firerDamage.get();
        ASSERT_NE(fire, nullptr);
        EXPECT_FALSE(fire->activeSelf());
        EXPECT_NE(fire->transform().Find("Smoke")->gameObject().GetComponent<engine::ParticleSystem>(), nullptr);
        engine::Destroy(car);
        Frames(1);
    }
}

}  // namespace

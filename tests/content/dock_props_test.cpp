// The props by the free-roam road on the real scene: a figure the player's car runs into falls
// apart while the other stands; the display car wears the colour stored for its car and the parked
// car one of its traffic colours; cones stand still until hit; the windmill and the barrier turn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/vehicles/vehicle_catalogue.h"
#include "foundation/vehicles/vehicle_keys.h"
#include "gameplay/props/ai_random_color.h"
#include "gameplay/props/change_color_fake_vehicle.h"
#include "gameplay/props/collision_rigid.h"
#include "gameplay/rig/ragdoll_helper.h"
#include "platform/core/prefs.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/renderer.h"
#include "platform/vehicle/car_controller.h"
#include "tests/content/support/content_world.h"

namespace content_test {
namespace {

class DockPropsTest : public ContentWorld {
protected:
    static engine::GameObject& Prop(const std::string& name) {
        engine::GameObject* found = engine::GameObject::Find(name);
        EXPECT_TRUE(found) << name;
        return *found;
    }
    // A figure stands while all four joints exist; losing a single one counts as fallen.
    static bool Standing(const std::string& figure) {
        const auto* helper = Prop(figure).GetComponent<Q::RagdollHelper>();
        return helper->hipJoint && helper->spineJoint && helper->leftLegJoint && helper->rightLegJoint;
    }
};

TEST_F(DockPropsTest, AFigureTheCarRunsIntoFallsApartTheOtherStands) {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(DriveOff());
    // Half a second of physics first, to show that the figures hold together without being hit.
    Run(0.5f);
    EXPECT_TRUE(Standing("Ragdoll0"));
    EXPECT_TRUE(Standing("Ragdoll1"));
    const float spineHeight = Prop("Ragdoll0").transform().Find("Spine")->position().y;

    engine::Rigidbody* car = engine::vehicle::VehicleManager::Get().activePlayerVehicle()->rigidbody();
    // At 15 units a second along z, 1.5 seconds carry the car up to about 22 units, through
    // Ragdoll0's place.
    car->SetPosition({17, 1, 32});
    car->SetVelocity({0, 0, 15});
    Run(1.5f);
    EXPECT_FALSE(Standing("Ragdoll0"));
    // Broken joints alone do not show movement, so the spine must also have dropped by more than
    // 0.3.
    EXPECT_LT(Prop("Ragdoll0").transform().Find("Spine")->position().y, spineHeight - 0.3f) << "it fell";
    EXPECT_TRUE(Standing("Ragdoll1"));
}

TEST_F(DockPropsTest, TheDisplayAndParkedCarsArePaintedTheConesStandAndTheSpinnersTurn) {
    // Stored before Boot, so the colour is already there when the display car is built and
    // painted.
    engine::Prefs::SetString(Q::VehicleKeys::Color("2018_Bmw_M5_Vehicle"), "Yellow");
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(DriveOff());
    // Both rotations are copied before the run, to be compared with the later ones.
    const engine::Quaternion blades = Prop("Blades").transform().rotation();
    const engine::Quaternion barrier = Prop("TurningBarrier").transform().rotation();
    Run(0.5f);

    const auto& colours = Q::DataManager::Instance()->allColorDics;
    const auto* display = Prop("2018_Bmw_M5_Vehicle(Clone)").GetComponent<Q::ChangeColorFakeVehicle>();
    ASSERT_TRUE(display);
    EXPECT_EQ(display->bodyMats[0]->material().color(), colours.at("Yellow").color);

    const auto* parked = Prop("ParkedCar").GetComponent<Q::AIRandomColor>();
    // The parked car picks its own colour, so the test accepts any from its list, then requires
    // the second level of detail to match the first; otherwise the paint would change with
    // distance.
    const engine::Color paint = parked->allLod[0]->material().color();
    EXPECT_NE(std::find(parked->colors.begin(), parked->colors.end(), paint), parked->colors.end());
    EXPECT_EQ(parked->allLod[1]->material().color(), paint);

    for (int i = 0; i < 4; ++i) {
        const auto* cone = Prop("Cone" + std::to_string(i)).GetComponent<Q::CollisionRigid>();
        // A kinematic body is not moved by forces or gravity, which keeps an untouched cone in
        // place.
        EXPECT_TRUE(cone->body->isKinematic());
        EXPECT_TRUE(cone->gameObject().activeSelf());
    }
    // For unit quaternions the dot product is 1 or -1 when the orientation is the same, hence the
    // absolute value. Below 0.9999 means turned by more than about 1.6 degrees.
    EXPECT_LT(std::abs(engine::Quaternion::Dot(Prop("Blades").transform().rotation(), blades)), 0.9999f);
    EXPECT_LT(std::abs(engine::Quaternion::Dot(Prop("TurningBarrier").transform().rotation(), barrier)), 0.9999f);
}

}  // namespace
}  // namespace content_test

// What every car carries on the real content, and the player's car in free roam: the driver with its
// feet on the pedals and shown once posed, brake lights that glow under the HUD's brake, the HUD's
// speed display following the car, and nitro flames that burn for the boost only.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/content.h"
#include "foundation/settings/game_datas.h"
#include "gameplay/props/speed_info.h"
#include "gameplay/props/tail_light.h"
#include "gameplay/vehicle/vehicle_stunt_detect.h"
#include "gameplay/vehicle/vehicle_upgrade.h"
#include "gameplay/rig/driver_rigging.h"
#include "platform/anim/animator.h"
#include "platform/core/assets.h"
#include "platform/core/input.h"
#include "platform/render/renderer.h"
#include "platform/ui/scripted_tap.h"
#include "platform/ui/text.h"
#include "platform/vehicle/car_controller.h"
#include "tests/content/support/content_world.h"

namespace content_test {
namespace {

// Prefab labels of the cars under test. The list is written out by hand, so a new car is not
// covered until its label is added.
constexpr const char* kCars[] = {"2018_Bmw_M5_Vehicle",    "Falcon_Rally_Vehicle",   "Nebula_GT_Vehicle",
                                 "Thunder_Hauler_Vehicle", "Comet_Sprint_Vehicle",   "Aurora_Cruiser_Vehicle",
                                 "Titan_Roadster_Vehicle", "Viper_Storm_Vehicle",    "Raven_Drift_Vehicle"};

using CarFittingsTest = ContentWorld;

TEST_F(CarFittingsTest, EveryCarHasItsDriversFootTargetsAndTwoBrakeLightsOnOneMaterial) {
    // Lives outside the loop, so the first light of the first car sets the material that the
    // lights of all later cars are compared with. The shared pointer keeps it alive after that car
    // is destroyed.
    std::shared_ptr<engine::Material> lightMaterial;
    for (const char* label : kCars) {
        engine::GameObject* car = engine::Instantiate(engine::Prefab(label));
        ASSERT_TRUE(car) << label;
        EXPECT_EQ(car->layer(), content::kVehicleLayer) << label;
        const auto* rig = car->GetComponentInChildren<Q::DriverRigging>(true);
        ASSERT_TRUE(rig) << label;
        // The two foot targets mirror each other across the middle of the driver's space, right at
        // 0.24 and left at -0.24.
        EXPECT_NEAR(rig->IKSettings.IKPoints.rightFoot->localPosition().x, 0.24f, 1e-5f) << label;
        EXPECT_NEAR(rig->IKSettings.IKPoints.leftFoot->localPosition().x, -0.24f, 1e-5f) << label;
        EXPECT_FALSE(rig->skinnedMeshRenderer->enabled()) << "hidden until posed";
        const auto lights = car->GetComponentsInChildren<Q::TailLight>(true);
        ASSERT_EQ(lights.size(), 2u) << label;
        for (const Q::TailLight* light : lights) {
            // Each light must follow the car it is mounted on, as it takes its braking state from
            // that controller.
            EXPECT_EQ(light->carControllerV3.get(), car->GetComponent<engine::vehicle::CarController>());
            if (!lightMaterial) lightMaterial = light->signalLight;
            EXPECT_EQ(light->signalLight, lightMaterial) << "every light shares the one material";
        }
        const auto* look = car->GetComponent<Q::VehicleUpgrade>();
        ASSERT_EQ(look->nitros.size(), 2u) << label;
        for (const auto& flame : look->nitros) {
            ASSERT_TRUE(flame) << label;
            EXPECT_FALSE(flame->activeSelf()) << label << ": hidden at rest";
            // Being a direct child of the car puts the flame's local position in the car's own
            // space, where a smaller z lies further back.
            EXPECT_EQ(flame->transform().parent(), &car->transform());
            EXPECT_LT(flame->transform().localPosition().z, lights.front()->transform().localPosition().z)
                << label << ": out behind the rear, where the brake lights are";
        }
        engine::Destroy(car);
    }
}

TEST_F(CarFittingsTest, InFreeRoamTheDriverIsPosedTheBrakeLightsGlowAndTheSpeedIsShown) {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(DriveOff());
    engine::vehicle::CarController* car = engine::vehicle::VehicleManager::Get().activePlayerVehicle();
    ASSERT_TRUE(car);
    // Gives the rig time to pose the driver, whose mesh stays hidden until then.
    Run(0.6f);
    const auto* rig = car->GetComponentInChildren<Q::DriverRigging>();
    ASSERT_TRUE(rig);
    EXPECT_TRUE(rig->skinnedMeshRenderer->enabled());
    // Both points are in world space, so the distance holds wherever the car stands. Up to 0.05 is
    // allowed for the car's movement.
    const engine::Vector3 goal = rig->animator->GetIKPosition(engine::AvatarIKGoal::RightFoot);
    EXPECT_LT((goal - rig->IKSettings.IKPoints.rightFoot->position()).Magnitude(), 0.05f) << "the foot on its target";

    const auto* light = car->GetComponentInChildren<Q::TailLight>();
    ASSERT_TRUE(light);
    // The lights share one material, so reading it through a single light is enough.
    EXPECT_FLOAT_EQ(light->signalLight->GetFloat(Q::TailLight::kIntensity), 0);
    // The button has no screen point until it is on screen, and the next line dereferences the
    // result, so this wait has to come first.
    ASSERT_TRUE(RunUntil([] { return engine::ScreenPointOf("Brake").has_value(); }, 2));
    const engine::Vector2 brake = *engine::ScreenPointOf("Brake");
    // The press lasts until the Ended event for the same finger. The short runs after each event
    // let the input reach the car and the light.
    engine::Input::InjectPointer(kFinger, engine::PointerPhase::Began, brake);
    Run(0.2f);
    EXPECT_FLOAT_EQ(light->signalLight->GetFloat(Q::TailLight::kIntensity), 1) << "braking";
    engine::Input::InjectPointer(kFinger, engine::PointerPhase::Ended, brake);
    Run(0.2f);
    EXPECT_FLOAT_EQ(light->signalLight->GetFloat(Q::TailLight::kIntensity), 0);

    const engine::Vector2 gas = *engine::ScreenPointOf("Gas");
    engine::Input::InjectPointer(kFinger, engine::PointerPhase::Began, gas);
    Run(2);
    const engine::GameObject* display = engine::GameObject::Find("SpeedInfo");
    ASSERT_TRUE(display);
    const auto* info = display->GetComponent<Q::SpeedInfo>();
    EXPECT_GT(car->speed, 5);
    // The display drops the fraction and does not round: a speed of 37.9 reads 37. The pedal is
    // still held at this point, so the text has to keep up with a changing speed.
    EXPECT_EQ(info->textSpeed->text(), std::to_string(static_cast<int>(car->speed)));
    EXPECT_EQ(info->textGear->text(), Q::SpeedInfo::GearText(*car));
    engine::Input::InjectPointer(kFinger, engine::PointerPhase::Ended, gas);
}

TEST_F(CarFittingsTest, TheBoostShowsTheCarsNitroFlamesAndTheirEndHidesThemForTheCooldown) {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(DriveOff());
    engine::vehicle::CarController* car = engine::vehicle::VehicleManager::Get().activePlayerVehicle();
    ASSERT_TRUE(car);
    const auto& flames = car->GetComponent<Q::VehicleUpgrade>()->nitros;
    ASSERT_EQ(flames.size(), 2u);
    // Counts the flames that are really visible, with their parents active too. A flame that is
    // gone counts as unlit.
    auto burning = [&flames] {
        int lit = 0;
        for (const auto& flame : flames) lit += flame && flame->activeInHierarchy();
        return lit;
    };
    EXPECT_EQ(burning(), 0);
    // Puts one nitro in stock before the tap, so that the button has something to spend.
    Q::GameDatas::SetNitro(1);
    ASSERT_TRUE(engine::ScriptedTap("Nitro"));
    Run(0.5f);
    const auto* stunts = car->GetComponent<Q::VehicleStuntDetect>();
    ASSERT_TRUE(stunts->isNitro);
    EXPECT_EQ(burning(), 2) << "both flames burn while the boost pushes";
    // Waits for the push to end by its own timing, so the next checks see the first moment of the
    // cooldown.
    ASSERT_TRUE(RunUntil([stunts] { return !stunts->isNitro; }, 3));
    EXPECT_EQ(burning(), 0) << "out with the end of the push";
    EXPECT_TRUE(stunts->isFinishNitro) << "cooling down";
    // Long enough for the cooldown to run out, counted from the end of the push. The flames must
    // stay out afterwards, as they belong to the push alone.
    Run(19.5f);
    EXPECT_FALSE(stunts->isFinishNitro);
    EXPECT_EQ(burning(), 0);
}

}  // namespace
}  // namespace content_test

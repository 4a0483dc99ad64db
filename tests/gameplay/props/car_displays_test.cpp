// The speed display, the brake lights and the paint of display and traffic cars.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>
#include <string>

#include "foundation/vehicles/vehicle_catalogue.h"
#include "foundation/vehicles/vehicle_keys.h"
#include "gameplay/props/ai_random_color.h"
#include "gameplay/props/change_color_fake_vehicle.h"
#include "gameplay/props/speed_info.h"
#include "gameplay/props/tail_light.h"
#include "platform/core/game_object.h"
#include "platform/core/prefs.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/vehicle/box_car.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/vehicle_manager.h"
#include "tests/support/test_world.h"

namespace gameplay_test {
namespace {

namespace Q = QuavGame::Ultilities;
using engine::vehicle::CarController;

// A player car whose read-outs the test sets: its controller is switched off so no step overwrites
// them.
class CarDisplayTest : public testing_support::TestWorld {
protected:
    // Registers the car as the player's, which is how a display finds it without being given a
    // reference.
    CarDisplayTest() {
        carObject = engine::vehicle::BuildBoxCar({});
        car = carObject->GetComponent<CarController>();
        car->SetEnabled(false);
        engine::vehicle::VehicleManager::Get().RegisterPlayerVehicle(*car, false, false);
    }
    engine::GameObject* carObject = nullptr;
    CarController* car = nullptr;
};

// The fill is the engine speed's place between the two shift points, held to 0..1. With 2000 and
// 6000, 4000 gives (4000 - 2000) / 4000 = 0.5, 900 lies below the range and gives 0, and 7000
// would give 1.25 and is cut to 1.
TEST_F(CarDisplayTest, TheSpeedDisplayShowsWholeKmhTheGearAndTheEngineSpeedBar) {
    engine::GameObject* display = engine::GameObject::Create("SpeedInfo");
    auto* info = display->AddComponent<Q::SpeedInfo>();
    info->fillRpm = engine::GameObject::Create("Fill", &display->transform())->AddComponent<engine::Image>();
    info->textSpeed = engine::GameObject::Create("Speed", &display->transform())->AddComponent<engine::Text>();
    info->textGear = engine::GameObject::Create("Gear", &display->transform())->AddComponent<engine::Text>();

    car->gearShiftDownRPM = 2000;
    car->gearShiftUpRPM = 6000;
    struct Case {
        float speed, rpm;
        int gear, direction;
        std::string speedText, gearText;
        float fill;
    };
    // The speed is cut off and not rounded, so 88.9 reads "88". Gear 0 alone is neutral; together
    // with direction -1 it reads as reverse.
    for (const Case& c : {Case{88.9f, 4000, 3, 1, "88", "3", 0.5f}, Case{0.4f, 900, 0, 1, "0", "N", 0},
                          Case{12, 7000, 0, -1, "12", "R", 1}}) {
        car->speed = c.speed;
        car->engineRPM = c.rpm;
        car->gear = c.gear;
        car->direction = c.direction;
        // The display reads the car once per frame, so values set here are visible only after one
        // has passed.
        Frames(1);
        EXPECT_EQ(info->textSpeed->text(), c.speedText);
        EXPECT_EQ(info->textGear->text(), c.gearText);
        EXPECT_FLOAT_EQ(info->fillRpm->fillAmount(), c.fill);
        EXPECT_EQ(info->fillRpm->color(), engine::Color(1 - c.fill, c.fill, 0, 1)) << "red when empty, green when full";
    }
    // Both shift points equal leaves a range of zero, which must give an empty bar and not a
    // division by zero.
    car->gearShiftUpRPM = car->gearShiftDownRPM;
    EXPECT_FLOAT_EQ(Q::SpeedInfo::RpmFill(*car), 0) << "no range between the shift points";

    // Without a player car the display keeps what it showed.
    engine::Destroy(carObject);
    // The display goes on updating with no car to read and has to leave its texts alone, here the
    // "12" of the last case.
    Frames(2);
    EXPECT_EQ(info->textSpeed->text(), "12");
}

// Both lights write their glow into the same material, so a change made by either is seen on both.
// The threshold itself still counts as dark: 0.5 gives 0 and 0.51 gives 1.
TEST_F(CarDisplayTest, BrakeLightsSharingAMaterialGlowOnlyAboveHalfBrake) {
    auto shared = std::make_shared<engine::Material>("TailLight");
    std::vector<Q::TailLight*> lights;
    for (const char* name : {"Left", "Right"}) {
        // Holds back the waking of the new objects until the end of this pass, so that the
        // renderer already has its material when the light looks for it.
        engine::ConstructionScope scope;
        engine::GameObject* light = engine::GameObject::Create(name, &carObject->transform());
        light->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(shared);
        lights.push_back(light->AddComponent<Q::TailLight>());
    }
    EXPECT_EQ(lights[0]->carControllerV3.get(), car) << "the controller above the light";
    // The shared material itself and not a copy; with a copy the glow would not show in the
    // material read below.
    EXPECT_EQ(lights[1]->signalLight, shared);
    for (const auto& [brake, glow] : {std::pair{0.0f, 0.0f}, std::pair{0.5f, 0.0f}, std::pair{0.51f, 1.0f}}) {
        car->brakeInput = brake;
        Frames(1);
        EXPECT_FLOAT_EQ(shared->GetFloat(Q::TailLight::kIntensity), glow) << "brake " << brake;
    }
}

// Paints cars built from two bare renderers. A catalogue with a single colour makes it possible to
// tell a known stored name from an unknown one.
class CarPaintTest : public testing_support::TestWorld {
protected:
    static constexpr const char* kLabel = "2018_Bmw_M5_Vehicle";

    CarPaintTest() {
        // The catalogue wakes only when the constructor ends, with its colours already in place.
        engine::ConstructionScope scope;
        auto* catalogue = engine::GameObject::Create("VehicleData")->AddComponent<Q::DataManager>();
        catalogue->allColors = {{"Red", {1, 0, 0, 1}}};
    }
    // A car shell of two renderers under an object of that name, with the component T on it, set up
    // by `fill` before it wakes. Gives the renderers.
    template <class T>
    std::vector<engine::Ref<engine::Renderer>> Car(const std::string& name,
                                                   const std::function<void(T&, std::vector<engine::Ref<engine::Renderer>>)>& fill) {
        // Lasts until the function returns, so the component wakes with its renderers and colours
        // set; woken earlier it would find nothing to paint.
        engine::ConstructionScope scope;
        engine::GameObject* car = engine::GameObject::Create(name);
        std::vector<engine::Ref<engine::Renderer>> renderers;
        for (const char* part : {"Body", "Doors"})
            renderers.push_back(engine::GameObject::Create(part, &car->transform())->AddComponent<engine::MeshRenderer>());
        // The callback gets its own copy of the list and may move from it, while the one returned
        // to the test stays whole.
        fill(*car->AddComponent<T>(), renderers);
        return renderers;
    }
};

TEST_F(CarPaintTest, ADisplayCarTakesTheColourStoredForTheCarItIsNamedAfter) {
    // The label is the object's name without the "(Clone)" mark and without spaces around or
    // before it, so that it matches the key the colour is stored under.
    EXPECT_EQ(Q::ChangeColorFakeVehicle::LabelOf("2018_Bmw_M5_Vehicle(Clone)"), kLabel);
    EXPECT_EQ(Q::ChangeColorFakeVehicle::LabelOf("  2018_Bmw_M5_Vehicle (Clone) "), kLabel);

    struct Case {
        const char* what;
        std::string stored;
        bool painted;
    };
    for (const Case& c : {Case{"stored colour", "Red", true}, Case{"no stored colour", "", false},
                          Case{"a colour the catalogue lacks", "Purple", false}}) {
        // The key is removed and not set to an empty text, so this case really has nothing stored
        // and the "Red" of the case before is gone.
        if (c.stored.empty()) engine::Prefs::DeleteKey(Q::VehicleKeys::Color(kLabel));
        else engine::Prefs::SetString(Q::VehicleKeys::Color(kLabel), c.stored);
        const auto body = Car<Q::ChangeColorFakeVehicle>(
            std::string(kLabel) + "(Clone)", [](auto& car, auto renderers) { car.bodyMats = std::move(renderers); });
        for (const auto& renderer : body) {
            // An unpainted car keeps the shared material. A painted one needs its own, or the
            // colour would spread to others using the same material.
            EXPECT_EQ(renderer->hasOwnMaterial(), c.painted) << c.what;
            if (c.painted) {
                EXPECT_EQ(renderer->material().color(), engine::Color(1, 0, 0, 1)) << c.what;
            }
        }
    }
}

TEST_F(CarPaintTest, ATrafficCarTakesOneOfItsColoursOnEveryLevelOfDetailAndKeepsItsOwnWithoutAny) {
    const std::vector<engine::Color> colours{{1, 0, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 1}};
    // The choice is random, so it is repeated, and each result is checked for being one of the
    // given colours and not a particular one.
    for (int run = 0; run < 6; ++run) {
        const auto lods = Car<Q::AIRandomColor>("Traffic", [&colours](auto& car, auto renderers) {
            car.allLod = std::move(renderers);
            car.colors = colours;
        });
        const engine::Color chosen = lods[0]->material().color();
        EXPECT_NE(std::find(colours.begin(), colours.end(), chosen), colours.end());
        // The colour is drawn once per car and not per renderer, otherwise the car would change
        // colour with distance.
        EXPECT_EQ(lods[1]->material().color(), chosen) << "every level of detail alike";
    }

    // The colour list stays empty, so there is nothing to draw from and the shared material must
    // be left as it is.
    const auto lods = Car<Q::AIRandomColor>("Plain", [](auto& car, auto renderers) { car.allLod = std::move(renderers); });
    EXPECT_FALSE(lods[0]->hasOwnMaterial()) << "no colours: nothing painted";
}

}  // namespace
}  // namespace gameplay_test

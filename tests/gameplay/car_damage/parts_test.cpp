// Panels that loosen on a hinge or break off at the thresholds of a hit, the health a breaking hinge
// costs, the panel state kept for the next spawn, putting a panel back, and glass that shatters.
#include <gtest/gtest.h>

#include "gameplay/car_damage/detachable_part.h"
#include "gameplay/car_damage/shatter_part.h"
#include "platform/render/particle_system.h"
#include "tests/gameplay/car_damage/damage_world.h"

namespace gameplay_test {
namespace {

const Vector3 kInto{0, 0, -10};  // an effective force of 10 at the sheet's centre

class PartsTest : public DamageTest {
protected:
    PartsTest() {
        events = Flow()->onFrontBumperDamage.Scoped([this](bool isBreak) { raised.push_back(isBreak); });
    }

    // A bumper right where the hit lands, on two hinge candidates.
    Q::DetachablePart* Bumper(Q::VehicleDamage& car, float looseForce, float breakForce,
                              Q::DAMAGEPART kind = Q::DAMAGEPART::FrontBumper, Vector3 at = {0, 0, 1}) {
        engine::ConstructionScope scope;
        engine::GameObject* panel = engine::GameObject::Create("Bumper", &car.transform());
        panel->transform().SetLocalPosition(at);
        panel->AddComponent<engine::MeshFilter>()->SetSharedMesh(Sheet(2, 0.5f));
        panel->AddComponent<engine::MeshRenderer>();
        panel->AddComponent<engine::BoxCollider>()->SetSize({1, 0.3f, 0.2f});
        auto* part = panel->AddComponent<Q::DetachablePart>();
        part->damagePart = kind;
        part->looseForce = looseForce;
        part->breakForce = breakForce;
        part->mass = 2;
        part->joints = {Q::PartJoint{{-0.5f, 0, 0}}, Q::PartJoint{{0.5f, 0, 0}}};
        car.displaceParts.emplace_back(&panel->transform());
        return part;
    }
    static bool Shown(const Q::DetachablePart& part) { return part.GetComponent<engine::MeshRenderer>()->enabled(); }

    // Free to move, so panels can hang on it.
    Q::VehicleDamage* FreeCar() { return Car(Sheet(), false); }

    engine::Subscription events;
    std::vector<bool> raised;
};

TEST_F(PartsTest, AHitAboveTheLooseForceHangsThePanelAboveTheBreakForceOnlyItTakesItOff) {
    struct Case {
        const char* what;
        float looseForce, breakForce;
        bool detached, hinged;
    };
    for (const Case& c : {Case{"loosens", 5, 25, true, true}, Case{"never loosens, holds", -1, 25, false, false},
                          Case{"never loosens, breaks off", -1, 5, true, false},
                          Case{"too strong to loosen, breaks off", 20, 5, true, false}}) {
        engine::Prefs::DeleteAll();
        Own(true);
        raised.clear();
        Q::VehicleDamage* car = FreeCar();
        Q::DetachablePart* part = Bumper(*car, c.looseForce, c.breakForce);
        Started(car);
        car->ApplyDamage(Vector3{0, 0, 0}, kInto);
        EXPECT_EQ(part->detached, c.detached) << c.what;
        EXPECT_EQ(static_cast<bool>(part->hinge), c.hinged) << c.what;
        EXPECT_EQ(part->transform().parent() == nullptr, c.detached) << c.what;
        EXPECT_EQ(engine::Prefs::GetString(Key("FrontBumperLose")), c.detached ? "true" : "") << c.what;
        EXPECT_FALSE(engine::Prefs::HasKey(Key("FrontBumperBreak"))) << c.what;
        EXPECT_EQ(raised, c.detached ? std::vector<bool>{false} : std::vector<bool>{}) << c.what;
        if (c.detached) {
            EXPECT_FLOAT_EQ(car->rb->mass(), 998) << c.what << ": the panel's mass leaves the car";
            EXPECT_FLOAT_EQ(part->rb->mass(), 2) << c.what;
        }
        engine::Destroy(&car->gameObject());
        if (c.detached) engine::Destroy(&part->gameObject());
        Steps(1);
    }
}

TEST_F(PartsTest, AHingeThatBreaksCostsFiveHealthAndIsStoredButNotWhileLoading) {
    for (bool loading : {false, true}) {
        Q::DamageIndicator::SetHealth(100);
        raised.clear();
        Flow()->isLoading = loading;
        Q::VehicleDamage* car = FreeCar();
        Q::DetachablePart* part = Bumper(*car, 5, 25);
        Started(car);
        part->Detach(true, true);  // a hinge that gives at once
        Steps(2);
        EXPECT_FALSE(part->hinge) << "loading " << loading;
        EXPECT_EQ(Q::DamageIndicator::Health(), loading ? 100 : 95) << "loading " << loading;
        EXPECT_EQ(engine::Prefs::GetString(Key("FrontBumperBreak")), "true");
        EXPECT_EQ(raised, (std::vector<bool>{false, true}));
        engine::Destroy(&car->gameObject());
        engine::Destroy(&part->gameObject());
        Steps(1);
    }
}

TEST_F(PartsTest, AtTheNextSpawnAPanelHangsAgainOrFallsOffWithoutCostingHealthAgain) {
    engine::Prefs::SetString(Key("FrontBumperLose"), "true");
    engine::Prefs::SetString(Key("RearBumperLose"), "true");
    engine::Prefs::SetString(Key("RearBumperBreak"), "true");
    engine::Prefs::SetString(Key("HoodBreak"), "true");  // broken but never loose: only the widget shows it
    Q::VehicleDamage* car = FreeCar();
    Q::DetachablePart* front = Bumper(*car, 5, 500);
    Q::DetachablePart* rear = Bumper(*car, 5, 25, Q::DAMAGEPART::RearBumper, {0, -1.5f, 1});
    Q::DetachablePart* hood = Bumper(*car, 5, 25, Q::DAMAGEPART::Hood, {0, 1.5f, 1});
    Steps(2);
    EXPECT_TRUE(front->detached);
    EXPECT_TRUE(front->hinge);
    EXPECT_TRUE(Shown(*front));
    EXPECT_TRUE(rear->detached);
    EXPECT_FALSE(rear->hinge) << "its hinge gave on the first step";
    EXPECT_FALSE(Shown(*rear));
    EXPECT_FALSE(hood->detached);
    EXPECT_EQ(Q::DamageIndicator::Health(), 100) << "old damage is not new damage";
}

TEST_F(PartsTest, WingsAndExtrasKeepNothingAndNothingIsKeptForACarThatIsNotOwned) {
    Q::VehicleDamage* car = FreeCar();
    Q::DetachablePart* wing = Bumper(*car, -1, 5, Q::DAMAGEPART::Wing);
    Q::DetachablePart* bumper = Bumper(*car, -1, 5);
    Started(car);
    Own(false);
    car->ApplyDamage(Vector3{0, 0, 0}, kInto);
    EXPECT_TRUE(wing->detached);
    EXPECT_TRUE(bumper->detached);
    Own(true);
    EXPECT_FALSE(engine::Prefs::HasKey(Key("WingLose")));
    EXPECT_FALSE(engine::Prefs::HasKey(Key("FrontBumperLose")));
}

TEST_F(PartsTest, ARepairPutsAHangingPanelBackOnTheCarAsItWas) {
    Q::VehicleDamage* car = FreeCar();
    Q::DetachablePart* part = Bumper(*car, 5, 25);
    Started(car);
    car->ApplyDamage(Vector3{0, 0, 0}, kInto);
    Steps(10);
    ASSERT_TRUE(part->detached);
    car->Repair();
    Steps(1);
    EXPECT_FALSE(part->detached);
    EXPECT_EQ(part->transform().parent(), &car->transform());
    EXPECT_EQ(part->transform().localPosition(), (Vector3{0, 0, 1}));
    EXPECT_FALSE(part->hinge);
    EXPECT_FALSE(part->rb);
    EXPECT_FLOAT_EQ(car->rb->mass(), 1000);
    EXPECT_EQ(engine::Prefs::GetString(Key("FrontBumperLose")), "false");
    EXPECT_EQ(engine::Prefs::GetString(Key("FrontBumperBreak")), "false");
}

TEST_F(PartsTest, PanelsThatCameOffGoWithTheCar) {
    Q::VehicleDamage* car = FreeCar();
    Q::DetachablePart* off = Bumper(*car, -1, 5);
    Q::DetachablePart* on = Bumper(*car, -1, 500, Q::DAMAGEPART::RearBumper, {0, -1.5f, 1});
    Started(car);
    car->ApplyDamage(Vector3{0, 0, 0}, kInto);
    ASSERT_TRUE(off->detached);
    ASSERT_FALSE(on->detached);
    const engine::Ref<engine::GameObject> offPanel(&off->gameObject());
    engine::Destroy(&car->gameObject());
    Steps(2);
    EXPECT_FALSE(offPanel);
}

TEST_F(PartsTest, GlassCloseToAHardEnoughHitShattersAndARepairMakesItWholeAgain) {
    for (const Vector3 at : {Vector3{0, 0, 1}, Vector3{0, 1.5f, 1}}) {
        Q::VehicleDamage* car = FreeCar();
        engine::GameObject* pane = engine::GameObject::Create("Glass", &car->transform());
        pane->transform().SetLocalPosition(at);
        pane->AddComponent<engine::MeshFilter>()->SetSharedMesh(Sheet(2, 0.2f));
        pane->AddComponent<engine::MeshRenderer>();
        auto* glass = pane->AddComponent<Q::ShatterPart>();
        glass->shatterParticles = engine::GameObject::Create("Shards", &pane->transform())->AddComponent<engine::ParticleSystem>();
        car->deformMeshes.emplace_back(pane->GetComponent<engine::MeshFilter>());
        Started(car);
        // Effective force 10: the shatter radius is 1 m.
        car->ApplyDamage(Vector3{0, 0, 0}, kInto);
        const bool close = at.y < 1;
        EXPECT_EQ(glass->shattered, close) << at.y;
        EXPECT_EQ(glass->rend->enabled(), !close) << at.y;
        EXPECT_EQ(glass->shatterParticles->isPlaying(), close) << at.y;
        car->Repair();
        EXPECT_FALSE(glass->shattered);
        EXPECT_TRUE(glass->rend->enabled());
        engine::Destroy(&car->gameObject());
        Steps(1);
    }
}

}  // namespace
}  // namespace gameplay_test

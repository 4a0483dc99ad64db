// The damage widget: the health number in its colour, the stored panel and wheel state drawn when
// the widget comes up, the part events while it is up, lost wheels, the shake on hard contacts
// (once at a time, also from the stunt detector's contacts) and the reset after a repair.
#include <gtest/gtest.h>

#include "platform/physics/collision.h"
#include "platform/tween/tweens.h"
#include "tests/gameplay/car_damage/damage_world.h"

namespace gameplay_test {
namespace {

// Tests must store their damage before calling FullWidget(), because the widget has already drawn
// the stored state when it returns, without a step.
class IndicatorTest : public DamageTest {
protected:
    // The widget with its ten images, each with its two marks, and its number.
    Q::DamageIndicator* FullWidget() {
        // Widget() adds the component before its images exist. The scope spans the whole build, so
        // the widget comes up only after every image, mark and the number are assigned.
        engine::ConstructionScope scope;
        Q::DamageIndicator* widget = Widget();
        auto image = [&](const char* name) {
            engine::GameObject* part = engine::GameObject::Create(name, &widget->transform());
            // The creation order matters: Mark() finds a mark by its child index. Index 0 is the
            // mark of a broken part or damaged wheel, index 1 that of a loose panel. Both start
            // hidden, so a visible one was switched on by the widget.
            for (const char* mark : {"Mark0", "Mark1"}) {
                engine::GameObject* icon = engine::GameObject::Create(mark, &part->transform());
                icon->SetActive(false);
                widget->icons.emplace_back(icon);
            }
            return part->AddComponent<engine::Image>();
        };
        widget->front_Left_Wheel = image("FL");
        widget->front_Right_Wheel = image("FR");
        widget->rear_Left_Wheel = image("RL");
        widget->rear_Right_Wheel = image("RR");
        widget->door_Left = image("DoorL");
        widget->door_Right = image("DoorR");
        widget->left_Fender = image("FenderL");
        widget->right_Fender = image("FenderR");
        widget->front_Bumper = image("BumperF");
        widget->rear_Bumper = image("BumperR");
        widget->damageText = engine::GameObject::Create("Number", &widget->transform())->AddComponent<engine::Text>();
        return widget;
    }
    static bool Mark(const engine::Image* image, int index) {
        return image->transform().GetChild(index)->gameObject().activeSelf();
    }
};

// Yellow is a loose panel, red a broken one; an undamaged panel is white. Wheels are coloured by
// their health instead.
const engine::Color kYellow{1, 0.92156863f, 0.015686275f, 1};
const engine::Color kRed{1, 0, 0, 1};

// The colour blends with health from red to green: at 55 the red part is 1 - 0.55 = 0.45 and the
// green part 0.55. A later SetHealth reaches the text at once, already limited to the 0 to 100
// range.
TEST_F(IndicatorTest, TheNumberShowsTheStoredHealthInItsColourAndFollowsEveryChange) {
    engine::Prefs::SetInt(Key("Heath"), 55);
    Q::DamageIndicator* widget = FullWidget();
    EXPECT_EQ(widget->damageText->text(), "55");
    const engine::Color c = widget->damageText->color();
    EXPECT_NEAR(c.r, 0.45f, 1e-5f);
    EXPECT_NEAR(c.g, 0.55f, 1e-5f);
    Q::DamageIndicator::SetHealth(-3);
    EXPECT_EQ(widget->damageText->text(), "0");
}

// The left door is stored as both loose and broken, and broken wins. A wheel with no stored
// health, like the front left, is drawn as whole: green and without a mark.
TEST_F(IndicatorTest, TheStoredStateOfPanelsAndWheelsIsDrawnWhenTheWidgetComesUp) {
    engine::Prefs::SetString(Key("FrontBumperBreak"), "true");  // broken though never stored as loose
    engine::Prefs::SetString(Key("RearBumperLose"), "true");
    engine::Prefs::SetString(Key("LeftDoorLose"), "true");
    engine::Prefs::SetString(Key("LeftDoorBreak"), "true");
    engine::Prefs::SetInt(Key("RearRightHeath"), 20);
    Q::DamageIndicator* widget = FullWidget();
    EXPECT_EQ(widget->front_Bumper->color(), kRed);
    EXPECT_TRUE(Mark(widget->front_Bumper.get(), 0));
    EXPECT_EQ(widget->rear_Bumper->color(), kYellow);
    EXPECT_TRUE(Mark(widget->rear_Bumper.get(), 1));
    EXPECT_FALSE(Mark(widget->rear_Bumper.get(), 0));
    EXPECT_EQ(widget->door_Left->color(), kRed);
    EXPECT_EQ(widget->door_Right->color(), engine::Color::white());
    EXPECT_TRUE(Mark(widget->rear_Right_Wheel.get(), 0));
    EXPECT_EQ(widget->rear_Right_Wheel->color(), widget->HealthColor(20));
    EXPECT_FALSE(Mark(widget->front_Left_Wheel.get(), 0));
    EXPECT_EQ(widget->front_Left_Wheel->color(), widget->greenColor);
}

// The event's flag tells the two states apart: false is loose, true is broken. Going from loose to
// broken must also hide the loose mark, so that a panel never shows both.
TEST_F(IndicatorTest, PartEventsReachTheWidgetOnlyWhileItIsUp) {
    Q::DamageIndicator* widget = FullWidget();
    Flow()->TriggerRightDoorDamage(false);
    EXPECT_EQ(widget->door_Right->color(), kYellow);
    EXPECT_TRUE(Mark(widget->door_Right.get(), 1));
    Flow()->TriggerRightDoorDamage(true);
    EXPECT_EQ(widget->door_Right->color(), kRed);
    EXPECT_FALSE(Mark(widget->door_Right.get(), 1));
    EXPECT_TRUE(Mark(widget->door_Right.get(), 0));
    widget->gameObject().SetActive(false);
    Flow()->TriggerLeftFenderDamage(true);
    EXPECT_EQ(widget->left_Fender->color(), engine::Color::white());
    engine::Destroy(&widget->gameObject());
    // The step lets the destruction take place, so the next event would reach a dead widget if it
    // were still subscribed.
    Steps(1);
    Flow()->TriggerLeftFenderDamage(true);  // nobody listens any more
}

TEST_F(IndicatorTest, TheFirstLostWheelAsksForARepairEachLaterOneLightsTheFire) {
    Q::DamageIndicator* widget = FullWidget();
    Q::VehicleDamage* car = Started(Car());
    // The widget lights the fire through the flow's stunt detector, so the recorder on this car
    // has to be registered there first.
    Flow()->vehicleStuntDetect = car->GetComponent<FireRecorder>();
    widget->AddWheelDestroy();
    EXPECT_EQ(ui->Count("ShowWarnineOneTire true"), 1);
    EXPECT_EQ(ui->Count("ZoomFixButton true"), 1);
    EXPECT_FALSE(Burning(*car));
    for (int n = 2; n <= 3; ++n) {
        widget->AddWheelDestroy();
        // Each wheel after the first sends one more "false" call, so the count trails the number
        // of lost wheels by one: 1 at the second wheel, 2 at the third.
        EXPECT_EQ(ui->Count("ShowWarnineOneTire false"), n - 1) << n;
        EXPECT_TRUE(Burning(*car)) << n;
    }
    EXPECT_EQ(widget->numberOfWheelDestroy, 3);
}

// The contacts go in through the stunt detector of a real test car, which passes the hard ones on
// to the widget. The limit lies above 5 m/s: 5 does nothing and 6 shakes.
TEST_F(IndicatorTest, HardContactsShakeTheWidgetOnceAtATime) {
    Q::DamageIndicator* widget = FullWidget();
    engine::Instantiate(engine::Prefab(kTestCar));
    auto* stunts = engine::FindObjectOfType<Q::VehicleStuntDetect>();
    Steps(1);
    engine::Collision slow, hard;
    slow.relativeVelocity = {0, 0, 5};
    hard.relativeVelocity = {0, 0, 6};
    stunts->OnCollisionEnter(slow);
    EXPECT_FALSE(widget->isShaking) << "5 m/s is no hard contact";
    const Vector3 rest = widget->transform().localPosition();
    stunts->OnCollisionEnter(hard);
    Steps(5);
    stunts->OnCollisionEnter(hard);
    EXPECT_TRUE(widget->isShaking);
    EXPECT_NE(widget->transform().localPosition(), rest);
    // 5 + 22 steps are 0.54 s after the first contact but only 0.44 s after the second. Had the
    // second restarted the shake, it would still be running here; instead the widget is back at
    // its exact resting position.
    Steps(22);  // past 0.5 s after the first
    EXPECT_FALSE(widget->isShaking);
    EXPECT_EQ(widget->transform().localPosition(), rest);
    widget->CollisionShake();
    // KillTarget returns how many tweens it stopped on the transform, so 1 means that no earlier
    // shake was left behind.
    EXPECT_EQ(engine::Tweens::KillTarget(widget->transform()), 1) << "one shake at a time";
}

// The widget goes 0.06 s into its shake, and the 40 steps run 0.8 s on, well past the shake's
// normal end. Reaching the last line is the check: neither the tween nor its ending may touch the
// destroyed widget.
TEST_F(IndicatorTest, AWidgetDestroyedWhileItShakesIsLeftAlone) {
    Q::DamageIndicator* widget = FullWidget();
    widget->CollisionShake();
    Steps(3);
    engine::Destroy(&widget->gameObject());
    Steps(40);
    SUCCEED();
}

// The stored damage is written first so that the widget comes up damaged and the reset has
// something to undo. It also sets the stored health back to 100, and the number follows from that.
TEST_F(IndicatorTest, TheResetDrawsAnUndamagedCar) {
    engine::Prefs::SetString(Key("FrontBumperBreak"), "true");
    engine::Prefs::SetInt(Key("FrontLeftHeath"), 0);
    engine::Prefs::SetInt(Key("Heath"), 10);
    Q::DamageIndicator* widget = FullWidget();
    widget->AddWheelDestroy();
    widget->ResetVisual();
    EXPECT_EQ(widget->numberOfWheelDestroy, 0);
    EXPECT_EQ(Q::DamageIndicator::Health(), 100);
    EXPECT_EQ(widget->damageText->text(), "100");
    EXPECT_EQ(widget->front_Left_Wheel->color(), widget->greenColor);
    EXPECT_EQ(widget->front_Bumper->color(), engine::Color::white());
    for (const auto& icon : widget->icons) EXPECT_FALSE(icon->activeSelf()) << icon->name();
}

}  // namespace
}  // namespace gameplay_test

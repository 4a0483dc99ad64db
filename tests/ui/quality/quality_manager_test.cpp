// The quality tiers: the first run's pick from the device's clock (read from device data), the rows
// each tier applies, the stored tier re-applied when the manager is created, and the settings picker.
#include "ui/quality/quality_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/settings/game_datas.h"
#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/prefs.h"
#include "platform/render/device_info.h"
#include "platform/render/render_pipeline.h"
#include "platform/sdk/device_profile.h"
#include "tests/ui/support/ui_state.h"
#include "ui/quality/quality_setting.h"

namespace {

using QuavGame::Ultilities::GameDatas;
using QuavGame::Ultilities::GameQuality;
using QuavGame::Ultilities::QualityManager;
using QuavGame::Ultilities::QualitySetting;
using QuavGame::Ultilities::QualityTiers;

// Creating the manager is what picks or re-applies a tier, so a test sets the stored values and
// the simulated device first and calls Manager() after. Tiers act on the shared render pipeline,
// whose values outlive a single manager.
class QualityManagerTest : public testing_support::TestWorld {
protected:
    // The device of a profile naming only its clock.
    static void DeviceAt(int mhz) {
        // The number is pasted into JSON text: 2350 gives {"device": {"model": "Test Phone",
        // "processor_mhz": 2350}}. The device thus takes the same parsing path as real device
        // data.
        auto profile = engine::sdk::ParseDeviceProfile(
            R"({"device": {"model": "Test Phone", "processor_mhz": )" + std::to_string(mhz) + "}}", "device.json");
        // A failed ASSERT leaves this helper before the empty profile is dereferenced, but the
        // calling test goes on.
        ASSERT_TRUE(profile) << profile.error();
        engine::SystemInfo::Simulate(*profile->device);
    }

    // A manager as the game builds it: the shipped tiers and both scenes' post-processing.
    QualityManager* Manager() {
        // The tiers and profiles are assigned after AddComponent. The scope stays open until the
        // return, so they are in place when the manager starts up and applies a tier.
        engine::ConstructionScope scope;
        auto* manager = engine::GameObject::Create("QualityManager")->AddComponent<QualityManager>();
        manager->tiers = QualityTiers::Load(testing_support::ContentFolder() / "data" / "quality.json");
        manager->volumeHome = std::make_shared<engine::VolumeProfile>();
        manager->volumeHome->Add<engine::Bloom>();
        manager->volumeGame = std::make_shared<engine::VolumeProfile>();
        // Both profiles have a bloom to switch, but only the game one has the colour fringe that
        // NitroVolume() looks up.
        manager->volumeGame->Add<engine::Bloom>();
        manager->volumeGame->Add<engine::ChromaticAberration>();
        return manager;
    }

    // Returns the live shared pipeline by reference, so a test can read what a tier applied and
    // also change it by hand.
    static engine::RenderPipelineAsset& Pipeline() { return *engine::GraphicsSettings::currentRenderPipeline(); }
};

TEST_F(QualityManagerTest, TheFirstRunPicksTheTierByTheDevicesClock) {
    struct Case {
        int mhz;
        GameQuality expected;
    };
    // 2350 is the last clock for Low and 2351 the first for Medium. A clock of 0 counts as Low,
    // and 3101 still gives Medium, so none of these clocks picks High.
    for (const Case& c : {Case{0, GameQuality::Low}, Case{2350, GameQuality::Low}, Case{2351, GameQuality::Medium},
                          Case{2700, GameQuality::Medium}, Case{3101, GameQuality::Medium}}) {
        SCOPED_TRACE(c.mhz);
        // Clears the first-run mark and the tier stored by the pass before; otherwise the manager
        // would re-apply that tier and ignore the new clock.
        engine::Prefs::DeleteAll();
        DeviceAt(c.mhz);
        // Opened before the manager exists, because the lines checked below are logged while it is
        // created.
        engine::LogCapture capture;
        QualityManager* manager = Manager();
        EXPECT_EQ(manager->gameQuality, c.expected);
        EXPECT_EQ(GameDatas::QualitySettingIndex(), static_cast<int>(c.expected));
        // The first-run mark is stored as the text "true", not as a flag.
        EXPECT_EQ(GameDatas::QualityCheckFirstTime(), "true");
        EXPECT_TRUE(capture.Contains("+ Progessor Frequency : " + std::to_string(c.mhz)));
        EXPECT_TRUE(capture.Contains("+ Device Model : Test Phone"));
        EXPECT_TRUE(capture.Contains("GameQuality => " + std::string(c.expected == GameQuality::Low ? "Low" : "Medium")));
        // The old manager has to be gone before the next pass builds another, so a frame runs
        // after the destroy.
        engine::Destroy(&manager->gameObject());
        Frames(1);
    }
}

TEST_F(QualityManagerTest, EachTierAppliesItsRow) {
    QualityManager* manager = Manager();
    struct Case {
        GameQuality tier;
        bool hdr;
        float scale, shadows;
        int fps;
    };
    // Expected values of the shipped table: HDR, render scale, shadow distance and frame rate. The
    // bloom of both profiles follows the HDR flag, so it is off for Low and Medium.
    for (const Case& c : {Case{GameQuality::Low, false, 0.75f, 50, 30}, Case{GameQuality::Medium, false, 1, 50, 60},
                          Case{GameQuality::High, true, 1, 100, 60}, Case{GameQuality::Ultra, true, 1.5f, 150, 60}}) {
        SCOPED_TRACE(static_cast<int>(c.tier));
        manager->SetGameQuality(c.tier);
        EXPECT_EQ(Pipeline().supportsHDR, c.hdr);
        EXPECT_EQ(manager->BloomVolumeGame()->active, c.hdr);
        EXPECT_EQ(manager->BloomVolumeHome()->active, c.hdr);
        EXPECT_FLOAT_EQ(Pipeline().renderScale(), c.scale);
        EXPECT_FLOAT_EQ(Pipeline().shadowDistance(), c.shadows);
        EXPECT_EQ(engine::Application::targetFrameRate(), c.fps);
        EXPECT_EQ(GameDatas::QualitySettingIndex(), static_cast<int>(c.tier));
    }
    // A value outside the tiers is stored and nothing else changes.
    manager->SetGameQuality(static_cast<GameQuality>(7));
    EXPECT_EQ(GameDatas::QualitySettingIndex(), 7);
    // The loop ended on Ultra, so 1.5 is the render scale of its row, left in place by the unknown
    // tier.
    EXPECT_FLOAT_EQ(Pipeline().renderScale(), 1.5f);
}

TEST_F(QualityManagerTest, TheStoredTierIsAppliedWhenTheManagerIsCreated) {
    // Both values have to be stored before Manager(): the mark says the first run is over, and
    // index 3 is Ultra.
    GameDatas::SetQualityCheckFirstTime("true");
    GameDatas::SetQualitySettingIndex(3);
    DeviceAt(1000);  // a slow device no longer matters after the first run
    QualityManager* manager = Manager();
    EXPECT_EQ(manager->gameQuality, GameQuality::Ultra);
    EXPECT_FLOAT_EQ(Pipeline().renderScale(), 1.5f);

    // A stored value outside the tiers applies nothing.
    engine::Destroy(&manager->gameObject());
    Frames(1);
    GameDatas::SetQualitySettingIndex(9);
    // No tier has a render scale of 1.25, so any row applied by mistake would overwrite it
    // visibly.
    Pipeline().SetRenderScale(1.25f);
    engine::LogCapture capture;
    manager = Manager();
    // The manager's own field reads Low, while the stored 9 is left as it was and not corrected.
    EXPECT_EQ(manager->gameQuality, GameQuality::Low);
    EXPECT_FLOAT_EQ(Pipeline().renderScale(), 1.25f);
    EXPECT_EQ(GameDatas::QualitySettingIndex(), 9);
    EXPECT_TRUE(capture.Contains("GameQuality => Low"));
}

TEST_F(QualityManagerTest, TheNitroEffectIsTheGameProfilesColourFringe) {
    QualityManager* manager = Manager();
    // Compares pointers: the manager hands out the profile's own effect, so changing it changes
    // what the profile holds.
    EXPECT_EQ(manager->NitroVolume(), manager->volumeGame->TryGet<engine::ChromaticAberration>());
    // Swapping in an empty profile shows that the lookup reads the current one each time and gives
    // null when the effect is not there.
    manager->volumeGame = std::make_shared<engine::VolumeProfile>();
    EXPECT_EQ(manager->NitroVolume(), nullptr);
    EXPECT_EQ(manager->BloomVolumeGame(), nullptr);
}

TEST_F(QualityManagerTest, ThePickerMarksTheStoredTierAndIgnoresPickingItAgain) {
    QualityManager* manager = Manager();
    engine::GameObject* panel = engine::GameObject::Create("SettingPanel");
    engine::GameObject* items = engine::GameObject::Create("QualityItems", &panel->transform());
    std::vector<engine::GameObject*> marks;
    // The buttons are created in tier order, so marks[i] belongs to tier index i; each button has
    // its mark as a child.
    for (const char* name : {"Low", "Medium", "High", "Ultra"}) {
        engine::GameObject* button = engine::GameObject::Create(name, &items->transform());
        marks.push_back(engine::GameObject::Create("Check", &button->transform()));
    }
    GameDatas::SetQualitySettingIndex(2);
    manager->SetGameQuality(GameQuality::High);
    {
        // The picker needs qualityItems when it starts and marks the stored tier, so the field is
        // set before the scope closes.
        engine::ConstructionScope scope;
        panel->AddComponent<QualitySetting>()->qualityItems = &items->transform();
    }
    auto* picker = panel->GetComponent<QualitySetting>();
    const auto marked = [&] {
        std::vector<bool> on;
        for (engine::GameObject* mark : marks) on.push_back(mark->activeSelf());
        return on;
    };
    EXPECT_EQ(marked(), (std::vector{false, false, true, false}));

    // Switched off by hand so that a refresh would be noticed: if picking tier 2 again redrew the
    // marks, this one would come back on.
    marks[2]->SetActive(false);
    picker->SetQuality(2);  // the stored tier: nothing, not even the marks
    EXPECT_EQ(marked(), (std::vector{false, false, false, false}));
    // A different tier goes all the way through: the mark moves to Low, and the manager applies
    // its row with render scale 0.75.
    picker->SetQuality(0);
    EXPECT_EQ(marked(), (std::vector{true, false, false, false}));
    EXPECT_EQ(manager->gameQuality, GameQuality::Low);
    EXPECT_FLOAT_EQ(Pipeline().renderScale(), 0.75f);
}

}  // namespace

// The services on the real content: the first scene carries the objects the start-up steps reach,
// the update panel is hidden from the start, the settings panel shows the version label, and the
// rating panel's rate button asks the store for one review and closes the panel.
#include <gtest/gtest.h>

#include <string>

#include "foundation/data/data_manager.h"
#include "platform/core/application.h"
#include "platform/sdk/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "services/attribution/att_helper.h"
#include "services/consent/ump.h"
#include "services/debug/debug_mode.h"
#include "services/firebase/firebase_manager.h"
#include "services/store/in_app_update.h"
#include "tests/content/support/content_world.h"
#include "tests/support/services_state.h"
#include "ui/canvas/canvas_multi_scene.h"
#include "ui/root/gui_manager.h"

namespace content_test {
namespace {

class ServicesInScenes : public ContentWorld {
protected:
    static Q::GUIManager* Root() { return dynamic_cast<Q::GUIManager*>(Q::GUIManagerInstance()); }
    bool Ready() {
        return Boot() && RunUntil([] { return Root()->canvasMultiScene.get() && !Root()->background; }, 3);
    }
    static engine::Transform* SharedPart(const std::string& path) {
        const engine::GameObject* canvas = Root()->multiSceneCanvas.get();
        return canvas ? canvas->transform().Find("SafeArea/" + path) : nullptr;
    }
};

TEST_F(ServicesInScenes, TheFirstSceneCarriesTheServicesAndTheyOutliveIt) {
    ASSERT_TRUE(Ready());
    EXPECT_TRUE(Base::FirebaseManager::instance);
    EXPECT_TRUE(Base::UMP::instance);
    EXPECT_TRUE(Base::ATTHelper::AppsFlyerHelper()) << "the attribution component sits beside the step";
    EXPECT_TRUE(Base::DebugMode::instance);
    auto* update = engine::FindObjectOfType<Base::InAppUpdate>();
    ASSERT_NE(update, nullptr);
    EXPECT_FALSE(update->content->activeSelf());
    EXPECT_EQ(update->updateStatus->text(), "It's take a few seconds...");
}

TEST_F(ServicesInScenes, TheSettingsPanelShowsTheVersionLabel) {
    ASSERT_TRUE(Ready());
    Root()->canvasMultiScene->ShowSettingPanelOnly(true);
    Frames(60);
    engine::Transform* label = SharedPart("SettingPanel/VersionInfo");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->gameObject().GetComponent<engine::Text>()->text(),
              "VERSION " + engine::Application::version() + " [" + std::to_string(::DataManager::BundleVersion()) +
                  "]");
}

TEST_F(ServicesInScenes, RateAsksTheStoreOnceAndClosesThePanel) {
    ASSERT_TRUE(Ready());
    Root()->canvasMultiScene->ShowRatePanel(true);
    Frames(60);
    engine::Transform* rate = SharedPart("RatePanel/Rate");
    ASSERT_NE(rate, nullptr);
    ASSERT_TRUE(rate->gameObject().activeInHierarchy());
    rate->gameObject().GetComponent<engine::Button>()->OnPointerClick({});
    Frames(90);
    EXPECT_FALSE(SharedPart("RatePanel")->gameObject().activeInHierarchy());
    const auto& recorder = engine::sdk::Runtime::Get().recorder();
    EXPECT_EQ(recorder.Records(engine::sdk::Channel::Services, "ReviewManager.RequestReviewFlow").size(), 1u);
    EXPECT_EQ(recorder.Records(engine::sdk::Channel::Services, "ReviewManager.LaunchReviewFlow").size(), 1u);
}

}  // namespace
}  // namespace content_test

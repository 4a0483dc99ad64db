#pragma once
// The garage on the real content: the game booted to the home screen with a stored balance, and
// helpers to open the garage, select a car or an upgrade as a press does and let the screens settle.
// A recording ads core answers rewarded videos when the test says so.
#include <functional>
#include <string>
#include <vector>

#include "foundation/settings/game_datas.h"
#include "foundation/vehicles/vehicle_catalogue.h"
#include "gameplay/flow/level_manager.h"
#include "gameplay/links/ads_manager_link.h"
#include "platform/core/game_object.h"
#include "platform/core/prefs.h"
#include "tests/content/support/content_world.h"
#include "ui/garage/canvas_home.h"
#include "ui/garage/item_base.h"
#include "ui/home/home_commands.h"
#include "ui/root/gui_manager.h"

namespace content_test {

// Keeps each rewarded-video request until the test answers it.
class HeldAds : public engine::Behaviour, public Base::Ads::IAdsManager {
public:
    struct Request {
        Base::Ads::AdResult status;
        std::string placement;
    };
    std::vector<Request> requests;

    void ShowVideoReward(Base::Ads::AdResult status, const std::string& placement, const std::string&) override {
        requests.push_back({std::move(status), placement});
    }
    void ShowInterstitial(const std::string&, const std::string&, bool) override {}
    void ShowMrec() override {}
    void HideMrec() override {}
    // Answers the oldest request still waiting.
    void Answer(Base::Ads::AdEvent event) {
        Request request = std::move(requests.front());
        requests.erase(requests.begin());
        request.status(event, Base::Ads::AdType::Reward);
    }
};

class GarageWorld : public ContentWorld {
protected:
    void SetUp() override {
        ads = engine::GameObject::Create("Ads")->AddComponent<HeldAds>();
        engine::DontDestroyOnLoad(&ads->gameObject());
        Q::GameDatas::SetRated("true");
        ASSERT_TRUE(Boot());
    }

    static Q::CanvasHome* Home() { return Q::HomeCanvas(); }
    static Q::GUIManager* Root() { return Q::UIRoot(); }
    static const std::string& GarageCar() { return Q::LevelManager::Instance()->currentVehicleAddresLabel; }

    void Settle(float seconds = 1.5f) { RunUntil([] { return false; }, seconds); }

    void OpenGarage() {
        Q::HomeCommands::ToGarageHome(true);
        Settle();
    }

    // The item of a list by its name, as the list holds it.
    static Q::ItemBase* Item(Q::UPGRADETYPE type, const std::string& name) {
        engine::Transform* found = Home()->ListOf(type)->Find(name);
        return found ? found->gameObject().GetComponent<Q::ItemBase>() : nullptr;
    }

    // A press on a car of the garage list, then the car on the spot and its offers up.
    void SelectCar(const std::string& name) {
        Item(Q::UPGRADETYPE::Vehicle, name)->OnPressed();
        Settle(1);
    }

    // Into customisation of the current car, the colour list open.
    void OpenCustomise() {
        Q::HomeCommands::ToAdvanceCustomize();
        Settle();
    }

    void SelectUpgrade(Q::UPGRADETYPE type, const std::string& name) {
        Item(type, name)->OnPressed();
        Settle(0.5f);
    }

    static bool Shown(const std::string& popupObject) {
        auto* home = dynamic_cast<engine::Component*>(Home());
        engine::Transform* found = home ? home->transform().Find("SafeArea/" + popupObject) : nullptr;
        return found && found->gameObject().activeSelf();
    }

    HeldAds* ads = nullptr;
};

}  // namespace content_test

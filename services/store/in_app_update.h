#pragma once
// The panel that offers a new version at start-up: an update button and a later button (hidden for
// a forced update). DOShow shows it and ends once it is hidden; the caller's callback hears the
// outcome: "later", "not_available", or the update's error text. The store's check never reports
// an update (it is silent on Android, which counts as none), so the panel shows only when a caller
// asks for it.
//
// DOShow runs on the caller's own runner: the update button stops every sequence of this component,
// and the caller's wait is not one of them.
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace Base {

class InAppUpdate : public engine::Behaviour {
public:
    static constexpr std::string_view TAG = "IN_APP_UPDATE ";

    engine::Ref<engine::GameObject> content;
    engine::Ref<engine::Button> updateButton;
    engine::Ref<engine::Button> laterButton;
    engine::Ref<engine::Text> updateStatus;
    std::function<void(const std::string&)> OnUpdateError;

    // Calls isAvaiable(false) off Android (with a warning and the update button unclickable); on
    // Android it ends without an answer.
    engine::Routine CheckForUpdate(std::function<void(bool)> isAvaiable);
    engine::Routine DOShow(std::function<void(const std::string&)> onUpdateError, bool forceUpdate);
    // The store's update is not started on any platform: reports "Not support platform".
    engine::Routine UpdateApp(std::function<void(const std::string&)> onUpdateError);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnUpdateClicked();
    void OnLaterClicked();
    engine::Routine CheckThenUpdate();
    void OnUpdateResult(const std::string& error);
    void Report(const std::string& outcome);
    void SetButtonsClickable(bool clickable);
    void Hide();
    bool IsShown() const;
};

}  // namespace Base

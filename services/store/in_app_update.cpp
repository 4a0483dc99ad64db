/*
 * Drives the update panel from the moment it is shown to the player's choice. DOShow stores the
 * caller's callback, opens the panel and waits until it is hidden; the button handlers report an
 * outcome through that callback and then hide the panel, which ends the wait. The update button
 * runs the check and, if there is an update, the update itself; a failed update leaves the panel
 * open for another try.
 */
#include "services/store/in_app_update.h"

#include <memory>

#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "services/firebase/firebase_manager.h"

namespace Base {

void InAppUpdate::Awake() {
    // Keeps the panel's object alive across scene changes.
    engine::DontDestroyOnLoad(&gameObject());
    if (engine::Button* update = updateButton.get()) update->onClick.Subscribe(*this, [this] { OnUpdateClicked(); });
    if (engine::Button* later = laterButton.get()) later->onClick.Subscribe(*this, [this] { OnLaterClicked(); });
}

void InAppUpdate::Start() {
    // The panel starts hidden. A DOShow that ran before Start would be closed again by this call.
    Hide();
    if (engine::Text* status = updateStatus.get()) status->SetText("It's take a few seconds...");
}

void InAppUpdate::OnDestroy() { StopAllCoroutines(); }

engine::Routine InAppUpdate::CheckForUpdate(std::function<void(bool)> isAvaiable) {
    // Ends without calling isAvaiable, so a caller must set its own answer beforehand, as
    // CheckThenUpdate does.
    if (engine::Application::platform() == engine::RuntimePlatform::Android) co_return;
    if (engine::Button* update = updateButton.get()) update->SetInteractable(false);
    engine::Log::Warning(std::string(TAG) + "NOT SUPPORT PLATFORM");
    if (isAvaiable) isAvaiable(false);
}

engine::Routine InAppUpdate::DOShow(std::function<void(const std::string&)> onUpdateError, bool forceUpdate) {
    FirebaseManager::LogEvent("iau_show");
    // Kept in a member because the outcome comes later, from a button handler. A second call
    // replaces the first caller's callback.
    OnUpdateError = std::move(onUpdateError);
    if (engine::Button* later = laterButton.get()) later->gameObject().SetActive(!forceUpdate);
    if (engine::GameObject* panel = content.get()) panel->SetActive(true);
    // The panel's own ref: once this component is gone the panel counts as hidden.
    engine::Ref<InAppUpdate> self = this;
    auto shown = [self] { return self && self->IsShown(); };
    while (shown()) co_await engine::NextFrame{};
}

engine::Routine InAppUpdate::UpdateApp(std::function<void(const std::string&)> onUpdateError) {
    // Puts the answer off to the end of the frame, so it never arrives inside the caller's own
    // call.
    co_await engine::EndOfFrame{};
    engine::Log::Warning(std::string(TAG) + "NOT SUPPORT PLATFORM");
    if (onUpdateError) onUpdateError("Not support platform");
}

void InAppUpdate::OnUpdateClicked() {
    FirebaseManager::LogEvent("iau_click_update");
    if (engine::Text* status = updateStatus.get()) status->SetText("Getting Update info...");
    // Blocks further presses while the check runs; OnUpdateResult releases the buttons if the
    // update fails.
    SetButtonsClickable(false);
    // Ends an earlier check before the new one starts, so two can't report for the same panel.
    StopAllCoroutines();
    StartCoroutine(CheckThenUpdate());
}

engine::Routine InAppUpdate::CheckThenUpdate() {
    // No answer from the check counts as no update.
    auto available = std::make_shared<bool>(false);
    co_await CheckForUpdate([available](bool answer) { *available = answer; });
    if (*available) {
        co_await UpdateApp([this](const std::string& error) { OnUpdateResult(error); });
        co_return;
    }
    // Reported before hiding, so the caller has the outcome by the time DOShow ends.
    Report("not_available");
    Hide();
}

void InAppUpdate::OnUpdateResult(const std::string& error) {
    Report(error);
    // An empty text means success. "Not support platform", for one, keeps the panel open with both
    // buttons clickable again.
    if (error.empty())
        Hide();
    else
        SetButtonsClickable(true);
}

void InAppUpdate::OnLaterClicked() {
    FirebaseManager::LogEvent("iau_click_later");
    SetButtonsClickable(false);
    Report("later");
    Hide();
}

void InAppUpdate::Report(const std::string& outcome) {
    if (OnUpdateError) OnUpdateError(outcome);
}

void InAppUpdate::SetButtonsClickable(bool clickable) {
    if (engine::Button* update = updateButton.get()) update->SetInteractable(clickable);
    if (engine::Button* later = laterButton.get()) later->SetInteractable(clickable);
}

void InAppUpdate::Hide() {
    if (engine::GameObject* panel = content.get()) panel->SetActive(false);
}

bool InAppUpdate::IsShown() const {
    const engine::GameObject* panel = content.get();
    // Reads the panel's own active flag, so an inactive parent doesn't count as hidden. A missing
    // panel does, which lets DOShow end at once.
    return panel && panel->activeSelf();
}

}  // namespace Base

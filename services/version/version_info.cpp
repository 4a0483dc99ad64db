/*
 * Writes the label over the same path twice, from Start and again from the data manager's load
 * event, so that the bundle version shown is read afresh once the data is in.
 */
#include "services/version/version_info.h"

#include "foundation/data/data_manager.h"
#include "platform/core/application.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "services/debug/debug_mode.h"

namespace Base {

void VersionInfo::Awake() {
    if (!button) button = gameObject().GetComponent<engine::Button>();
    if (engine::Button* tap = button.get())
        tap->onClick.Subscribe(*this, [] {
            DebugMode::SetCount(DebugMode::Count() + 1);
            engine::Log::Info("VersionInfo " + std::to_string(DebugMode::Count()) + " click");
        });
    loaded_ = ::DataManager::OnLoaded.Scoped([this] { UpdateVersionInfo(); });
}

void VersionInfo::Start() { UpdateVersionInfo(); }

// The subscription's callback captures this object, so it must not outlive it.
void VersionInfo::OnDestroy() { loaded_.Reset(); }

engine::Text* VersionInfo::Label() {
    // Looked up on first need; when no text component is found, Settext does nothing.
    if (!version) version = gameObject().GetComponent<engine::Text>();
    return version.get();
}

void VersionInfo::UpdateVersionInfo() {
    Settext("VERSION " + engine::Application::version() + " [" + std::to_string(::DataManager::BundleVersion()) + "]");
}

void VersionInfo::Settext(const std::string& value) {
    if (engine::Text* label = Label()) label->SetText(value);
}

}  // namespace Base

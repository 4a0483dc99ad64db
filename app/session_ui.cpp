#include "app/session_ui.h"

#include <string>

#include "app/session_challenges.h"
#include "app/session_hud.h"
#include "app/session_log.h"
#include "content/prefabs/prefabs.h"
#include "gameplay/links/gui_manager_link.h"
#include "platform/core/assets.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "ui/canvas/canvas_game.h"

namespace app {

namespace {

namespace Q = QuavGame::Ultilities;

// Writes its line to the session log when its object comes on screen.
class SessionSight : public engine::Behaviour {
public:
    std::string line;
    void Start() override { SessionLog::Line(line); }
};

// Registers the template again, built on the content's builder, with the stand-ins (when given) and
// a session log line.
template <class... StandIns>
void Extend(const std::string& name, std::string line) {
    engine::PrefabBuilder content_builder = engine::Prefabs::Builder(name);
    engine::Prefabs::Register(name, [content_builder, line](engine::Transform* parent) {
        engine::GameObject* object = content_builder(parent);
        (object->AddComponent<StandIns>(), ...);
        object->AddComponent<SessionSight>()->line = line;
        return object;
    });
}

}  // namespace

void InstallSessionUi() {
    Extend(content::CanvasTemplateName(Q::GUITEMPLATE::Home), "home screen");
    Extend<SessionHud, SessionChallenges>(content::CanvasTemplateName(Q::GUITEMPLATE::Game),
                                          "game screen with the driving controls");
    Extend(content::kBackgroundPrefab, "loading screen");
}

Q::CanvasGame* HudOnScreen() { return dynamic_cast<Q::CanvasGame*>(Q::GameHud()); }

}  // namespace app

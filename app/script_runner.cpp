#include "app/script_runner.h"

#include "app/session_hud.h"
#include "app/session_log.h"
#include "app/session_ui.h"
#include "gameplay/flow/game_manager.h"
#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/ui/scripted_tap.h"
#include "platform/ui/visible_ui.h"

namespace app {

namespace {

using engine::vehicle::PedalKind;

constexpr int kScriptPointer = 7;

// Where the step touches: its screen point, or the centre of the named element; none (with a warning)
// when the element is not on screen.
std::optional<engine::Vector2> TouchPoint(const ScriptStep& step) {
    if (step.point) return step.point;
    std::optional<engine::Vector2> centre = engine::ScreenPointOf(step.element);
    if (!centre)
        SessionLog::Line("script step " + std::to_string(step.number) + ": no \"" + step.element + "\" on screen");
    return centre;
}

// The visible UI, under a heading line, each element indented below its canvas.
void WriteScreen(const ScriptStep& step) {
    const std::vector<std::string> lines = engine::DescribeVisibleUI();
    SessionLog::Line("screen at step " + std::to_string(step.number) + ": " + std::to_string(lines.size()) +
                     " lines");
    for (const std::string& line : lines) SessionLog::Line("  " + line);
}

}  // namespace

ScriptRunner* ScriptRunner::Create(std::vector<ScriptStep> steps) {
    engine::GameObject* object = engine::GameObject::Create("ScriptRunner");
    engine::DontDestroyOnLoad(object);
    auto* runner = object->AddComponent<ScriptRunner>();
    runner->steps_ = std::move(steps);
    return runner;
}

void ScriptRunner::Start() { StartCoroutine(Play()); }

engine::Routine ScriptRunner::Play() {
    for (const ScriptStep& step : steps_) {
        if (!step.note.empty()) SessionLog::Line("script: " + step.note);
        switch (step.kind) {
            case ScriptStep::Kind::Wait: co_await engine::Seconds(static_cast<float>(step.seconds)); break;
            case ScriptStep::Kind::Tap: co_await Press(step, 0); break;
            case ScriptStep::Kind::Press: co_await Press(step, static_cast<float>(step.seconds)); break;
            case ScriptStep::Kind::Hold: co_await Hold(step); break;
            case ScriptStep::Kind::Flow: QuavGame::Ultilities::GameManager::Instance()->ToGame(true); break;
            case ScriptStep::Kind::Screen: WriteScreen(step); break;
            case ScriptStep::Kind::Quit: engine::Application::Quit(); co_return;
        }
    }
    SessionLog::Line("script finished");
    engine::Application::Quit();
}

engine::Routine ScriptRunner::Press(const ScriptStep& step, float seconds) {
    const std::optional<engine::Vector2> point = TouchPoint(step);
    if (!point) co_return;
    engine::Input::InjectPointer(kScriptPointer, engine::PointerPhase::Began, *point);
    if (seconds > 0) {
        co_await engine::Seconds(seconds);
    } else {
        co_await engine::NextFrame{};
    }
    engine::Input::InjectPointer(kScriptPointer, engine::PointerPhase::Ended, *point);
}

void ScriptRunner::SetControls(const engine::vehicle::DriverInputs& inputs) {
    SessionHud* hud = SessionHudOnScreen();
    if (!hud) return;
    const std::pair<PedalKind, bool> pressed[] = {
        {PedalKind::Gas, inputs.throttle > 0},    {PedalKind::Brake, inputs.brake > 0},
        {PedalKind::SteerLeft, inputs.steer < 0}, {PedalKind::SteerRight, inputs.steer > 0},
        {PedalKind::Handbrake, inputs.handbrake > 0}, {PedalKind::Nitro, inputs.nitro > 0}};
    for (const auto& [kind, down] : pressed)
        if (engine::vehicle::UIPedal* pedal = hud->Pedal(kind)) pedal->pressing = down;
}

engine::Routine ScriptRunner::Hold(const ScriptStep& step) {
    const SessionHud* hud = SessionHudOnScreen();
    if (!hud || !hud->Pedal(PedalKind::Gas))
        SessionLog::Line("script step " + std::to_string(step.number) + ": the driving controls are not on screen");
    SetControls(step.inputs);
    co_await engine::Seconds(static_cast<float>(step.seconds));
    SetControls({});
}

}  // namespace app

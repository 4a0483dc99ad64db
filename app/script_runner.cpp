#include "app/script_runner.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "app/session_log.h"
#include "platform/capture/screen_capture.h"
#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/core/files.h"
#include "platform/core/game_object.h"
#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/ui/scripted_tap.h"
#include "platform/ui/visible_ui.h"

namespace app {

namespace {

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

// A capture of the screen into the data folder; a machine that cannot draw gets the reason logged and
// the session goes on.
void WriteScreenshot(const ScriptStep& step) {
    const std::string heading = "screenshot at step " + std::to_string(step.number) + ": ";
    auto path = engine::SafeChildPath(engine::Application::persistentDataPath(), step.file);
    const engine::FileStatus written =
        path ? engine::ScreenCapture::CaptureScreenshot(*path) : engine::FileStatus{path.error()};
    SessionLog::Line(heading + (written ? step.file : "failed: " + written.error));
}

}  // namespace

ScriptRunner* ScriptRunner::Create(std::vector<ScriptStep> steps) {
    engine::GameObject* object = engine::GameObject::Create("ScriptRunner");
    engine::DontDestroyOnLoad(object);
    auto* runner = object->AddComponent<ScriptRunner>();
    runner->steps_ = std::move(steps);
    engine::Random::SetGlobalSeed(kSeed);
    engine::SceneManager::sceneLoaded().Subscribe(*runner, [](engine::Scene, engine::LoadSceneMode) {
        engine::Random::SetGlobalSeed(kSeed);
    });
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
            case ScriptStep::Kind::Drag: co_await Drag(step); break;
            case ScriptStep::Kind::Screen: WriteScreen(step); break;
            case ScriptStep::Kind::Background: co_await Background(step); break;
            case ScriptStep::Kind::Screenshot: WriteScreenshot(step); break;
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

engine::Routine ScriptRunner::Background(const ScriptStep& step) {
    SessionLog::Line("app in the background");
    engine::Engine::Get().SetPaused(true);
    co_await engine::RealSeconds(static_cast<float>(step.seconds));
    engine::Engine::Get().SetPaused(false);
    SessionLog::Line("app back in front");
}

engine::Routine ScriptRunner::Drag(const ScriptStep& step) {
    const std::optional<engine::Vector2> start = TouchPoint(step);
    if (!start) co_return;
    engine::Input::InjectPointer(kScriptPointer, engine::PointerPhase::Began, *start);
    // The finger moves a share of the way each frame, so the drag lasts the step's time.
    const double began = engine::Time::timeAsDouble();
    double done = 0;
    while (done < 1) {
        co_await engine::NextFrame{};
        done = step.seconds > 0 ? std::min(1.0, (engine::Time::timeAsDouble() - began) / step.seconds) : 1.0;
        engine::Input::InjectPointer(kScriptPointer, engine::PointerPhase::Moved, *start + step.by * static_cast<float>(done));
    }
    co_await engine::NextFrame{};
    engine::Input::InjectPointer(kScriptPointer, engine::PointerPhase::Ended, *start + step.by);
}

engine::Routine ScriptRunner::Hold(const ScriptStep& step) {
    const engine::vehicle::DriverInputs& in = step.inputs;
    const std::pair<const char*, bool> controls[] = {
        {"Gas", in.throttle > 0},         {"Brake", in.brake > 0},          {"Handbrake", in.handbrake > 0},
        {"Nitro", in.nitro > 0},          {"SteerLeft", in.steer < 0},      {"SteerRight", in.steer > 0}};
    // Each control held by its own finger, where a player would touch it.
    std::vector<std::pair<int, engine::Vector2>> fingers;
    bool missing = false;
    for (const auto& [name, down] : controls) {
        if (!down) continue;
        const std::optional<engine::Vector2> point = engine::ScreenPointOf(name);
        if (!point) {
            missing = true;
            continue;
        }
        const int finger = kScriptPointer + 1 + static_cast<int>(fingers.size());
        engine::Input::InjectPointer(finger, engine::PointerPhase::Began, *point);
        fingers.emplace_back(finger, *point);
    }
    if (missing)
        SessionLog::Line("script step " + std::to_string(step.number) + ": the driving controls are not on screen");
    co_await engine::Seconds(static_cast<float>(step.seconds));
    for (const auto& [finger, point] : fingers) engine::Input::InjectPointer(finger, engine::PointerPhase::Ended, point);
}

}  // namespace app

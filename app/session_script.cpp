#include "app/session_script.h"

#include <set>

#include <nlohmann/json.hpp>

#include "platform/core/files.h"

namespace app {

namespace {

using nlohmann::json;

constexpr double kLongestStep = 3600;

struct StepError {
    std::string reason;
};

double Seconds(const json& step, const char* key) {
    if (!step.contains(key)) throw StepError{std::string("needs \"") + key + "\" (seconds)"};
    const json& value = step.at(key);
    if (!value.is_number() || !(value.get<double>() >= 0 && value.get<double>() <= kLongestStep))
        throw StepError{std::string("\"") + key + "\" must be a number of seconds from 0 to 3600"};
    return value.get<double>();
}

// A UI element by name, or a screen point [x, y] in pixels.
void Target(const json& value, ScriptStep& step, const char* key) {
    if (value.is_string() && !value.get<std::string>().empty()) {
        step.element = value.get<std::string>();
        return;
    }
    if (value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number() &&
        value[0].get<double>() >= 0 && value[1].get<double>() >= 0) {
        step.point = engine::Vector2{value[0].get<float>(), value[1].get<float>()};
        return;
    }
    throw StepError{std::string("\"") + key + "\" must name a UI element or give a screen point [x, y]"};
}

float Pedal(const json& value, const std::string& name, bool signedPedal) {
    const bool ok = value.is_number_integer() &&
                    (value.get<int>() == 0 || value.get<int>() == 1 || (signedPedal && value.get<int>() == -1));
    if (!ok) throw StepError{"\"" + name + "\" is an on-screen control: " + (signedPedal ? "-1, 0 or 1" : "0 or 1")};
    return static_cast<float>(value.get<int>());
}

engine::vehicle::DriverInputs Inputs(const json& value) {
    if (!value.is_object()) throw StepError{"\"hold\" must be an object of driving controls"};
    engine::vehicle::DriverInputs inputs;
    for (const auto& [name, v] : value.items()) {
        if (name == "throttle") inputs.throttle = Pedal(v, name, false);
        else if (name == "brake") inputs.brake = Pedal(v, name, false);
        else if (name == "steer") inputs.steer = Pedal(v, name, true);
        else if (name == "handbrake") inputs.handbrake = Pedal(v, name, false);
        else if (name == "nitro") inputs.nitro = Pedal(v, name, false);
        else throw StepError{"\"hold\" has no control \"" + name + "\" (throttle, brake, steer, handbrake, nitro)"};
    }
    return inputs;
}

ScriptStep Step(const json& value) {
    if (!value.is_object()) throw StepError{"must be an object"};
    static const std::set<std::string> kKinds{"wait",   "tap",        "press",      "hold", "drag",
                                              "screen", "screenshot", "background", "quit"};
    std::string kind;
    for (const auto& [key, member] : value.items()) {
        if (kKinds.contains(key)) {
            if (!kind.empty()) throw StepError{"has both \"" + kind + "\" and \"" + key + "\""};
            kind = key;
        } else if (key != "for" && key != "note" && key != "by") {
            throw StepError{"has an unknown member \"" + key + "\""};
        }
    }
    if (kind.empty())
        throw StepError{"says nothing to do (wait, tap, press, hold, drag, screen, screenshot, background or quit)"};
    const bool timed = kind == "press" || kind == "hold" || kind == "drag";
    if (value.contains("for") && !timed) throw StepError{"\"for\" belongs to press, hold and drag steps"};
    if (value.contains("by") && kind != "drag") throw StepError{"\"by\" belongs to drag steps"};

    ScriptStep step;
    if (value.contains("note")) {
        if (!value.at("note").is_string()) throw StepError{"\"note\" must be text"};
        step.note = value.at("note").get<std::string>();
    }
    const json& member = value.at(kind);
    if (kind == "wait") {
        step.kind = ScriptStep::Kind::Wait;
        step.seconds = Seconds(value, "wait");
    } else if (kind == "tap") {
        step.kind = ScriptStep::Kind::Tap;
        Target(member, step, "tap");
    } else if (kind == "press") {
        step.kind = ScriptStep::Kind::Press;
        Target(member, step, "press");
        step.seconds = Seconds(value, "for");
    } else if (kind == "hold") {
        step.kind = ScriptStep::Kind::Hold;
        step.inputs = Inputs(member);
        step.seconds = Seconds(value, "for");
    } else if (kind == "drag") {
        step.kind = ScriptStep::Kind::Drag;
        Target(member, step, "drag");
        step.seconds = Seconds(value, "for");
        const json* by = value.contains("by") ? &value.at("by") : nullptr;
        if (!by || !by->is_array() || by->size() != 2 || !(*by)[0].is_number() || !(*by)[1].is_number())
            throw StepError{"\"by\" must give the finger's move [dx, dy] in pixels"};
        step.by = engine::Vector2{(*by)[0].get<float>(), (*by)[1].get<float>()};
    } else if (kind == "screen") {
        step.kind = ScriptStep::Kind::Screen;
        if (member != true) throw StepError{"\"screen\" must be true"};
    } else if (kind == "background") {
        step.kind = ScriptStep::Kind::Background;
        step.seconds = Seconds(value, "background");
    } else if (kind == "screenshot") {
        step.kind = ScriptStep::Kind::Screenshot;
        const bool named = member.is_string() && member.get<std::string>().ends_with(".png") &&
                           engine::SafeChildPath("", member.get<std::string>());
        if (!named) throw StepError{"\"screenshot\" must be a plain file name ending in \".png\""};
        step.file = member.get<std::string>();
    } else {
        step.kind = ScriptStep::Kind::Quit;
        if (member != true) throw StepError{"\"quit\" must be true"};
    }
    return step;
}

}  // namespace

ParsedScript ParseSessionScript(std::string_view text) {
    json root;
    try {
        root = json::parse(text);
    } catch (const json::parse_error& e) {
        return {{}, std::string("not JSON: ") + e.what()};
    }
    if (!root.is_array()) return {{}, "must be a JSON list of steps"};
    ParsedScript script;
    for (size_t i = 0; i < root.size(); ++i) {
        try {
            ScriptStep step = Step(root[i]);
            step.number = static_cast<int>(i + 1);
            script.steps.push_back(std::move(step));
        } catch (const StepError& e) {
            return {{}, "step " + std::to_string(i + 1) + ": " + e.reason};
        }
    }
    return script;
}

}  // namespace app

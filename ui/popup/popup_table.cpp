/*
 * Turns a JSON table of popup groups into checked values, then binds them to a live canvas. Parse
 * walks from groups to members to step lists, passing down an entry string that grows at each
 * level so that an error can name its exact place. Reading stops with a throw at the first broken
 * rule, while a repeated group name is only logged. ApplyTo runs later on the finished table: it
 * looks up the object paths that Parse could only keep as text and appends the groups to the
 * PopupGUI. Parsing touches no scene object, so a table can be checked without a canvas.
 */
#include "ui/popup/popup_table.h"

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "foundation/core/table_fields.h"
#include "platform/core/log.h"
#include "ui/popup/popup_step.h"

namespace QuavGame::Ultilities {

namespace {

namespace F = Base::TableFields;
using Json = F::Json;

// Highest ease number a table may give. The range check and its message both use it, so they
// cannot drift apart.
constexpr int kLastEase = static_cast<int>(engine::Ease::InOutFlash);

// Fields every step may set, and those of each kind.
constexpr std::array<std::string_view, 7> kTimingFields{"type", "time", "activate", "delay", "ease", "loop", "loops"};
// The names must match the keys that ReadStep reads letter for letter, since CheckFields refuses
// whatever is not listed. A new effect kind needs a case here, in TimingFieldsOf and in ReadStep.
std::vector<std::string_view> OwnFields(EFFECT type) {
    switch (type) {
        case EFFECT::Move: return {"moveType", "moveTo"};
        case EFFECT::Rotate: return {"rotateTo"};
        case EFFECT::Scale: return {"from", "scaleTo"};
        case EFFECT::Shake:
            return {"shakePosition", "shakeRotation", "shakeScale", "shakeStrength", "shakeVibrate", "shakeRandomness"};
        case EFFECT::Punch:
            return {"punchPostion", "punchRotation", "punchScale", "punchTo", "punchVibrate", "punchElasticity"};
        case EFFECT::Fade: return {"fadeTo"};
        case EFFECT::Nothing: break;
    }
    return {};
}

// Throws on the first key the step's kind does not have, so a misspelt name cannot silently leave
// a default in place. For example, "fadeTo" in a Move step is in neither list and is reported at
// the step's entry followed by ".fadeTo".
void CheckFields(const engine::DataTable& table, const Json& node, EFFECT type, const std::string& entry) {
    for (const auto& [key, value] : node.items()) {
        const auto is = [&key](std::string_view field) { return field == key; };
        // A Nothing step has no timing, so of the shared fields it accepts only "type"; a "time"
        // in it is an error.
        const bool timing = type != EFFECT::Nothing || key == "type";
        const bool known = (timing && std::ranges::any_of(kTimingFields, is)) || std::ranges::any_of(OwnFields(type), is);
        if (!known) throw table.Error(entry + "." + key, "is not a field of a " + Base::EnumName(type) + " step");
    }
}

// An absent key gives count zeros and a present one must hold exactly count numbers, so callers
// can index the result up to count - 1 without a check. With a count of 3, [10, 20] throws.
std::vector<float> Numbers(const engine::DataTable& table, const Json& node, const std::string& key,
                           const std::string& entry, size_t count) {
    if (!node.contains(key)) return std::vector<float>(count, 0.0f);
    const Json& list = node.at(key);
    // The array test is needed besides the other two: an object such as {"x": 1, "y": 2} also has
    // size 2 and only numeric values.
    const bool numbers = list.is_array() && list.size() == count &&
                         std::ranges::all_of(list, [](const Json& v) { return v.is_number(); });
    if (!numbers) throw table.Error(entry + "." + key, "must be a list of " + std::to_string(count) + " numbers");
    return list.get<std::vector<float>>();
}
engine::Vector2 Vector2Of(const engine::DataTable& table, const Json& node, const std::string& key,
                          const std::string& entry) {
    const auto v = Numbers(table, node, key, entry, 2);
    return {v[0], v[1]};
}

// The timing fields of the step's kind, read from the table's shared names.
struct TimingRefs {
    float* time;
    ACTIVATETYPE* activate;
    float* delay;
    engine::Ease* ease;
    bool* loop;
    int* loops;
};
// The pointers lead into the caller's step, so they must not outlive it, and ReadTiming fills the
// fields of that one kind only. Nothing gives no refs, which makes ReadStep skip the timing.
std::optional<TimingRefs> TimingFieldsOf(Settings& s) {
    switch (s.type) {
        case EFFECT::Move:
            return TimingRefs{&s.timeMove, &s.moveActivate, &s.delayTimeMove, &s.easeMove, &s.loopMove, &s.loopCircleMove};
        case EFFECT::Rotate:
            return TimingRefs{&s.timeRotate,  &s.rotateActivate, &s.delayTimeRotate,
                              &s.easeRotate,  &s.loopRotate,     &s.loopCircleRotate};
        case EFFECT::Scale:
            return TimingRefs{&s.timeScale, &s.scaleActivate, &s.delayTimeScale, &s.easeScale, &s.loopScale, &s.loopCircleScale};
        case EFFECT::Shake:
            return TimingRefs{&s.timeShake, &s.shakeActivate, &s.delayTimeShake, &s.easeShake, &s.loopShake, &s.loopCircleShake};
        case EFFECT::Punch:
            return TimingRefs{&s.timePunch, &s.punchActivate, &s.delayTimePunch, &s.easePunch, &s.loopPunch, &s.loopCirclePunch};
        case EFFECT::Fade:
            return TimingRefs{&s.timeFade, &s.fadeActivate, &s.delayTimeFade, &s.easeFade, &s.loopFade, &s.loopCircleFade};
        case EFFECT::Nothing: break;
    }
    return std::nullopt;
}

// Writes through the refs, so one routine serves all six timed kinds. Absent keys give activate
// Sequence, ease 0, loop false and loops 0.
void ReadTiming(const engine::DataTable& table, const Json& node, const std::string& entry, const TimingRefs& refs) {
    *refs.time = F::NonNegativeNumber(table, node, "time", entry);
    *refs.activate = F::Enum<ACTIVATETYPE>(table, node, "activate", entry, ACTIVATETYPE::Sequence);
    *refs.delay = F::NonNegativeNumber(table, node, "delay", entry);
    // The raw JSON value is tested before it is read as an int, so that 27.5 is reported as a
    // wrong ease instead of being left to the conversion.
    if (node.contains("ease") && !node.at("ease").is_number_integer())
        throw table.Error(entry + ".ease", "must be the number of an ease");
    const int ease = table.GetOr<int>(node, "ease", entry, 0);
    // Must come before the cast below, because the cast would accept a number that names no ease.
    if (ease < 0 || ease > kLastEase)
        throw table.Error(entry + ".ease", "must be an ease number from 0 to " + std::to_string(kLastEase));
    *refs.ease = static_cast<engine::Ease>(ease);
    *refs.loop = table.GetOr<bool>(node, "loop", entry, false);
    // A fraction such as 2.5 is refused here, but a negative count passes on, as it is judged
    // together with loop: -1 is rejected when loop is true and kept when loop is false.
    if (node.contains("loops") && !node.at("loops").is_number_integer())
        throw table.Error(entry + ".loops", "must be a whole number");
    *refs.loops = table.GetOr<int>(node, "loops", entry, 0);
    // Every popup tween blocks the buttons while it plays, so an endless one would block them for good.
    if (*refs.loop && *refs.loops < 0)
        throw table.Error(entry + ".loops", "loops endlessly under tween id " + std::to_string(kPopupTweenId) +
                                                ", which keeps the buttons blocked");
}

// The type is read first because it decides which keys are allowed, which timing fields are filled
// and which case of the switch runs. Fields of the other kinds keep their defaults from Settings.
Settings ReadStep(const engine::DataTable& table, const Json& node, const std::string& entry) {
    Settings step;
    step.type = F::Enum<EFFECT>(table, node, "type", entry);
    CheckFields(table, node, step.type, entry);
    if (auto refs = TimingFieldsOf(step)) ReadTiming(table, node, entry, *refs);
    const auto flag = [&](const char* key) { return table.GetOr<bool>(node, key, entry, false); };
    const auto whole = [&](const char* key, int fallback) { return table.GetOr<int>(node, key, entry, fallback); };
    const auto number = [&](const char* key, float fallback) { return F::Number(table, node, key, entry, fallback); };
    switch (step.type) {
        case EFFECT::Move:
            // Without "moveType" the step is a Custom move, and without "moveTo" its target is (0,
            // 0).
            step.moveType = F::Enum<MOVEEFFECT>(table, node, "moveType", entry, MOVEEFFECT::Custom);
            step.moveTo = Vector2Of(table, node, "moveTo", entry);
            break;
        case EFFECT::Rotate: {
            const auto v = Numbers(table, node, "rotateTo", entry, 3);
            step.rotateTo = {v[0], v[1], v[2]};
            break;
        }
        case EFFECT::Scale:
            step.from = Vector2Of(table, node, "from", entry);
            step.scaleTo = Vector2Of(table, node, "scaleTo", entry);
            break;
        case EFFECT::Shake:
            step.shakePosition = flag("shakePosition");
            step.shakeRotation = flag("shakeRotation");
            step.shakeScale = flag("shakeScale");
            step.shakeStrength = number("shakeStrength", 0);
            // The step's own initial value is the fallback, so an absent key leaves the default
            // from Settings and that number is not repeated here. The randomness, punchVibrate and
            // punchElasticity reads work the same way.
            step.shakeVibrate = whole("shakeVibrate", step.shakeVibrate);
            step.shakeRandomness = number("shakeRandomness", step.shakeRandomness);
            break;
        case EFFECT::Punch:
            step.punchPostion = flag("punchPostion");
            step.punchRotation = flag("punchRotation");
            step.punchScale = flag("punchScale");
            step.punchTo = Vector2Of(table, node, "punchTo", entry);
            step.punchVibrate = whole("punchVibrate", step.punchVibrate);
            step.punchElasticity = number("punchElasticity", step.punchElasticity);
            break;
        case EFFECT::Fade: step.fadeTo = number("fadeTo", 0); break;
        case EFFECT::Nothing: break;
    }
    return step;
}

// The steps of a list whose place in the table is `at`.
EffectData StepList(const engine::DataTable& table, const Json& list, const std::string& at) {
    // Table order is kept, and the index becomes part of the place: the second step of "groups[0]
    // (FinishLevel).popups[0].startEffect" reports its errors with "[1]" added.
    EffectData steps;
    for (size_t i = 0; i < list.size(); ++i)
        steps.Effect.push_back(ReadStep(table, list[i], at + "[" + std::to_string(i) + "]"));
    return steps;
}

// A missing key is not an error: it gives an empty step list, so a member may have show steps and
// no close steps.
EffectData ReadSteps(const engine::DataTable& table, const Json& node, const char* key, const std::string& entry) {
    if (!node.contains(key)) return {};
    return StepList(table, F::Array(table, node, key, entry), entry + "." + key);
}

// A list of alternative step lists: [[step, ...], ...].
std::vector<EffectData> ReadAlternatives(const engine::DataTable& table, const Json& node, const char* key,
                                         const std::string& entry) {
    // The outer order is kept too, so alternative i here is element i of the table's list.
    std::vector<EffectData> alternatives;
    if (!node.contains(key)) return alternatives;
    const Json& lists = F::Array(table, node, key, entry);
    for (size_t i = 0; i < lists.size(); ++i) {
        const std::string at = entry + "." + key + "[" + std::to_string(i) + "]";
        // F::Array was asked for the outer list only. Without this test a step written directly in
        // it, as [{...}] instead of [[{...}]], would reach StepList, which indexes its argument as
        // an array.
        if (!lists[i].is_array()) throw table.Error(at, "must be a list of steps");
        alternatives.push_back(StepList(table, lists[i], at));
    }
    return alternatives;
}

// An absent key is read as the text "None" and goes through the same parse as a written name, so
// SoundName must keep an entry called None or members that leave a sound out would throw.
SoundName Sound(const engine::DataTable& table, const Json& node, const char* key, const std::string& entry) {
    const std::string name = table.GetOr<std::string>(node, key, entry, "None");
    const std::optional<SoundName> sound = Base::EnumParse<SoundName>(name);
    if (!sound) throw table.Error(entry + "." + key, "\"" + name + "\" is not a SoundName");
    return *sound;
}

// Object paths stay text here, since there is no canvas to search yet. The entry is stored with
// them because ApplyTo needs it to say which member names a missing object.
PopupTable::Member ReadMember(const engine::DataTable& table, const Json& node, const std::string& entry) {
    PopupTable::Member member;
    member.entry = entry;
    member.popupObject = F::NonEmptyText(table, node, "popupObject", entry);
    member.spawnPoint = F::NonEmptyText(table, node, "spawnPoint", entry);
    PopupDataValues& v = member.values;
    v.keepPosAtInit = F::Enum<KEEPPOSATINIT>(table, node, "keepPosAtInit", entry, KEEPPOSATINIT::No);
    v.safeArea = F::Enum<SAFREAREA>(table, node, "safeArea", entry, SAFREAREA::No);
    v.soundTrigger = F::Enum<SOUNDTRIGGER>(table, node, "soundTrigger", entry, SOUNDTRIGGER::None);
    v.soundDelayType = F::Enum<SOUNDDELAY>(table, node, "soundDelayType", entry, SOUNDDELAY::SeperateDelay);
    v.soundDelayStart = F::NonNegativeNumber(table, node, "soundDelayStart", entry);
    v.soundDelayEnd = F::NonNegativeNumber(table, node, "soundDelayEnd", entry);
    // The three sounds are parsed whatever soundTrigger says, so a wrong name throws even when the
    // trigger is None.
    v.startAndEndSound = Sound(table, node, "startAndEndSound", entry);
    v.startSound = Sound(table, node, "startSound", entry);
    v.endSound = Sound(table, node, "endSound", entry);
    v.showDelay = F::NonNegativeNumber(table, node, "showDelay", entry);
    v.closeDelay = F::NonNegativeNumber(table, node, "closeDelay", entry);
    v.startEffect = ReadSteps(table, node, "startEffect", entry);
    v.endEffect = ReadSteps(table, node, "endEffect", entry);
    v.multpleStartEffect = ReadAlternatives(table, node, "multpleStartEffect", entry);
    v.multpleEndEffect = ReadAlternatives(table, node, "multpleEndEffect", entry);
    return member;
}

}  // namespace

PopupTable PopupTable::Load(const std::filesystem::path& path) { return Parse(engine::DataTable::Load(path)); }

// Gives back a complete table or throws; a caller never receives the groups read before an error.
PopupTable PopupTable::Parse(const engine::DataTable& table) {
    PopupTable out;
    // Kept because ApplyTo names the file in its errors, when the DataTable may no longer exist.
    out.file_ = table.file();
    const Json& groups = F::Array(table, table.root(), "groups", "table");
    std::set<std::string, std::less<>> names;
    for (size_t i = 0; i < groups.size(); ++i) {
        const std::string at = "groups[" + std::to_string(i) + "]";
        Group group;
        group.popupName = F::NonEmptyText(table, groups[i], "popupName", at);
        const std::string entry = at + " (" + group.popupName + ")";
        // The first group with a name wins. The test stands before the members are read, so
        // mistakes inside a skipped repeat are not reported.
        if (!names.insert(group.popupName).second) {
            engine::Log::Error(table.file() + ": " + entry + ": the popup name \"" + group.popupName +
                               "\" is used twice; this group is skipped");
            continue;
        }
        const Json& members = F::Array(table, groups[i], "popups", entry);
        for (size_t j = 0; j < members.size(); ++j)
            group.popups.push_back(ReadMember(table, members[j], entry + ".popups[" + std::to_string(j) + "]"));
        // Added only once all its members are read; group is not used again after the move.
        out.groups_.push_back(std::move(group));
    }
    return out;
}

// Appends to gui.Popups without clearing it, so a second call on the same gui would add each group
// again. A path that finds nothing throws at once, and the groups added up to then stay in the
// gui.
void PopupTable::ApplyTo(PopupGUI& gui, const engine::Transform& canvas) const {
    const auto find = [&](const Member& member, const std::string& path, const char* key) {
        engine::Transform* found = canvas.Find(path);
        if (!found) throw engine::TableError(file_, member.entry + "." + key, "\"" + path + "\" names no object under the canvas");
        return found;
    };
    for (const Group& group : groups_) {
        // The reference holds for the whole group because nothing else is appended to gui.Popups
        // until the next round of the loop.
        Popups& popups = gui.Popups.emplace_back();
        popups.popupName = group.popupName;
        for (const Member& member : group.popups) {
            auto data = std::make_shared<PopupData>();
            // Assigns only the PopupDataValues part; the scene references are not in the table's
            // values and are set by the next two lines. Each member gets its own PopupData, so
            // changing one at run time leaves the table as it was.
            static_cast<PopupDataValues&>(*data) = member.values;
            // find throws instead of returning null, so its result can be dereferenced directly.
            data->popupObject = &find(member, member.popupObject, "popupObject")->gameObject();
            data->spawnPoint = find(member, member.spawnPoint, "spawnPoint");
            popups.popups.push_back(std::move(data));
        }
    }
}

}  // namespace QuavGame::Ultilities

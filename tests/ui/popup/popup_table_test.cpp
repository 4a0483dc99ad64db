/*
 * Takes popup tables from JSON text to a filled engine and checks each of the two stages. Parse
 * turns the text into values and rejects bad fields without a canvas; ApplyTo then looks up the
 * named objects under a transform and builds the engine's groups. A bad entry in either stage
 * throws a TableError whose file, entry path and rule are compared separately. A repeated group
 * name is milder: it is logged, that group is dropped and the others load.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/data_table.h"
#include "platform/core/log.h"
#include "tests/ui/popup/popup_fixture.h"
#include "ui/popup/popup_table.h"

namespace ui_test {
namespace {

using testing::HasSubstr;

// Passed along with the text as the name that errors and log lines report.
constexpr const char* kFile = "popups_test.json";

// One group "Panel" whose single member has the given fields (JSON text without braces).
std::string OneMember(const std::string& fields) {
    // The opening part ends in a comma, so fields must not be empty or the JSON would be
    // malformed. The closing part ends the member, its list, the group, the group list and the
    // table.
    return R"({"groups": [{"popupName": "Panel", "popups": [{"popupObject": "Window", "spawnPoint": "Spawn", )" +
           fields + "}]}]}";
}

Q::PopupTable Parse(const std::string& text) { return Q::PopupTable::Parse(engine::DataTable::Parse(kFile, text)); }

class PopupTableTest : public PopupTest {
protected:
    // Supplies the "Window" that the tables name, while "Spawn" comes from the base fixture. The
    // window is inactive, so the lookup has to find inactive objects too.
    PopupTableTest() {
        window = engine::GameObject::Create("Window", &canvas->transform());
        engine::RectTransformOf(*window);
        window->SetActive(false);
    }
    engine::GameObject* window = nullptr;
};

TEST_F(PopupTableTest, ATableBuildsTheGroupsOfTheCanvas) {
    const Q::PopupTable table = Parse(OneMember(R"(
        "safeArea": "Yes", "soundTrigger": "Seperate", "startSound": "ButtonClick", "showDelay": 0.1,
        "startEffect": [{"type": "Move", "moveType": "FromBelow", "time": 0.3, "ease": 27, "loop": true, "loops": 2},
                        {"type": "Shake", "shakeRotation": true, "shakeStrength": 4, "time": 0.2, "activate": "Delay", "delay": 0.05}],
        "endEffect": [{"type": "Nothing"}])"));
    // Open until the test ends, so the checks read the lists that ApplyTo filled directly on the
    // component.
    engine::ConstructionScope scope;
    Q::PopupGUI* popup = canvas->AddComponent<Q::PopupGUI>();
    table.ApplyTo(*popup, canvas->transform());

    ASSERT_EQ(popup->Popups.size(), 1u);
    ASSERT_EQ(popup->Popups[0].popups.size(), 1u);
    const Q::PopupData& member = *popup->Popups[0].popups[0];
    EXPECT_EQ(popup->Popups[0].popupName, "Panel");
    EXPECT_EQ(member.popupObject.get(), window);
    EXPECT_EQ(member.spawnPoint.get(), &spawn->transform());
    EXPECT_EQ(member.safeArea, Q::SAFREAREA::Yes);
    EXPECT_EQ(member.soundTrigger, Q::SOUNDTRIGGER::Seperate);
    EXPECT_EQ(member.startSound, Q::SoundName::ButtonClick);
    EXPECT_FLOAT_EQ(member.showDelay, 0.1f);
    ASSERT_EQ(member.startEffect.Effect.size(), 2u);
    // The table uses the same short keys for different kinds of step, and the type decides where
    // they land: "time" fills timeMove in a move, and "delay" fills delayTimeShake in a shake.
    const Q::Settings& move = member.startEffect.Effect[0];
    EXPECT_EQ(move.moveType, Q::MOVEEFFECT::FromBelow);
    EXPECT_FLOAT_EQ(move.timeMove, 0.3f);
    // The table gives eases as numbers, and 27 is this one.
    EXPECT_EQ(move.easeMove, engine::Ease::OutBack);
    EXPECT_TRUE(move.loopMove);
    EXPECT_EQ(move.loopCircleMove, 2);
    const Q::Settings& shake = member.startEffect.Effect[1];
    EXPECT_TRUE(shake.shakeRotation);
    // Left out of the table, so the flag stays off.
    EXPECT_FALSE(shake.shakePosition);
    EXPECT_EQ(shake.shakeActivate, Q::ACTIVATETYPE::Delay);
    EXPECT_FLOAT_EQ(shake.delayTimeShake, 0.05f);
    EXPECT_EQ(member.endEffect.Effect[0].type, Q::EFFECT::Nothing);
}

// Each broken entry stops the load with the file, the entry and the rule.
TEST_F(PopupTableTest, ABrokenEntryNamesTheFileTheEntryAndTheRule) {
    struct Case {
        std::string fields;
        std::string entry;
        std::string rule;
    };
    // The path counts from zero and adds the group's name in brackets, so someone editing the
    // table can find the entry by either.
    const std::string member = "groups[0] (Panel).popups[0]";
    // An endless loop is refused because popup tweens carry the id that blocks the buttons, and a
    // tween that never ended would block them for good. Fields are checked against the step's
    // kind, so fadeTo fails in a move even though 0 is a fine value. The alternative lists hold
    // lists of steps: a bare step in the outer list fails at [0], and a bad field inside reports
    // both indexes, as in [1][0].
    const std::vector<Case> cases{
        {R"("startEffect": [{"type": "Scale", "loop": true, "loops": -1}])", member + ".startEffect[0].loops",
         "loops endlessly under tween id 1"},
        {R"("endSound": "Boom")", member + ".endSound", "\"Boom\" is not a SoundName"},
        {R"("startEffect": [{"type": "Move", "fadeTo": 0}])", member + ".startEffect[0].fadeTo",
         "is not a field of a Move step"},
        {R"("endEffect": [{"type": "Nothing", "time": 1}])", member + ".endEffect[0].time",
         "is not a field of a Nothing step"},
        {R"("startEffect": [{"type": "Move", "moveType": "FromSide"}])", member + ".startEffect[0].moveType",
         "\"FromSide\" is not a valid name"},
        {R"("startEffect": [{"type": "Fade", "ease": 99}])", member + ".startEffect[0].ease",
         "must be an ease number from 0 to 35"},
        {R"("startEffect": [{"type": "Fade", "time": -1}])", member + ".startEffect[0].time", "must not be negative"},
        {R"("startEffect": [{"type": "Scale", "scaleTo": [1]}])", member + ".startEffect[0].scaleTo",
         "must be a list of 2 numbers"},
        {R"("showDelay": -0.5)", member + ".showDelay", "must not be negative"},
        {R"("multpleStartEffect": [{"type": "Fade"}])", member + ".multpleStartEffect[0]", "must be a list of steps"},
        {R"("multpleEndEffect": [[], [{"type": "Fade", "moveTo": [0, 0]}]])", member + ".multpleEndEffect[1][0].moveTo",
         "is not a field of a Fade step"},
    };
    for (const Case& c : cases) {
        // Caught by hand because the parts of the error are compared, not just its type. An
        // accepted case records a failure without ending the loop, so the remaining cases still
        // run.
        try {
            Parse(OneMember(c.fields));
            ADD_FAILURE() << "accepted: " << c.fields;
        } catch (const engine::TableError& error) {
            EXPECT_EQ(error.file(), kFile) << c.fields;
            EXPECT_EQ(error.entry(), c.entry) << c.fields;
            // Only part of the rule is matched, so the rest of its wording can change without
            // breaking the test.
            EXPECT_THAT(error.rule(), HasSubstr(c.rule)) << c.fields;
        }
    }
    // Written out in full because OneMember always supplies popupObject, the field that is left
    // out here.
    EXPECT_THROW(Parse(R"({"groups": [{"popupName": "Panel", "popups": [{"spawnPoint": "Spawn"}]}]})"),
                 engine::TableError);
}

TEST_F(PopupTableTest, AMembersAlternativeStepListsAreReadInOrder) {
    const Q::PopupTable table = Parse(OneMember(R"(
        "multpleStartEffect": [[{"type": "Fade", "fadeTo": 1, "time": 0.2}], [{"type": "Nothing"}, {"type": "Rotate"}]],
        "multpleEndEffect": [[]])"));
    // Read from the table without ApplyTo, since step lists refer to no objects on the canvas.
    const Q::PopupDataValues& values = table.groups()[0].popups[0].values;
    ASSERT_EQ(values.multpleStartEffect.size(), 2u);
    EXPECT_FLOAT_EQ(values.multpleStartEffect[0].Effect[0].timeFade, 0.2f);
    ASSERT_EQ(values.multpleStartEffect[1].Effect.size(), 2u);
    EXPECT_EQ(values.multpleStartEffect[1].Effect[1].type, Q::EFFECT::Rotate);
    // An empty inner list is kept as an alternative with no steps and is not dropped, so the
    // positions of the others would not shift.
    ASSERT_EQ(values.multpleEndEffect.size(), 1u);
    EXPECT_TRUE(values.multpleEndEffect[0].Effect.empty());
}

TEST_F(PopupTableTest, AGroupNameUsedTwiceIsLoggedAndSkippedAndTheRestLoads) {
    // Created before Parse because this duplicate is reported while the text is being read.
    engine::LogCapture log;
    const Q::PopupTable table = Parse(R"({"groups": [
        {"popupName": "Panel", "popups": []},
        {"popupName": "Panel", "popups": [{"popupObject": "Window", "spawnPoint": "Spawn"}]},
        {"popupName": "Other", "popups": []}]})");
    // Three groups go in and two remain, so "Other" moves from index 2 to index 1. The log still
    // says groups[1] for the dropped one, which is its position in the file.
    ASSERT_EQ(table.groups().size(), 2u);
    EXPECT_EQ(table.groups()[0].popups.size(), 0u) << "the first group of the name stays";
    EXPECT_EQ(table.groups()[1].popupName, "Other");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "popups_test.json: groups[1] (Panel): the popup name \"Panel\" is used twice"));
}

TEST_F(PopupTableTest, AMemberWhoseObjectIsNotOnTheCanvasStopsTheBuild) {
    // Parsing succeeds because it only stores the names; they are looked up in ApplyTo, which is
    // why only that call stands inside the try block.
    const Q::PopupTable table = Parse(R"({"groups": [{"popupName": "Panel", "popups": [
        {"popupObject": "Window", "spawnPoint": "Spawn"},
        {"popupObject": "Window/Missing", "spawnPoint": "Spawn"}]}]})");
    engine::ConstructionScope scope;
    Q::PopupGUI* popup = canvas->AddComponent<Q::PopupGUI>();
    try {
        table.ApplyTo(*popup, canvas->transform());
        ADD_FAILURE() << "a missing object was accepted";
    } catch (const engine::TableError& error) {
        EXPECT_EQ(error.file(), kFile);
        // The first member's names resolve, so the index 1 shows that the error points at the
        // failing member and not just at the group. "Window" itself exists; it is the child below
        // it that is missing.
        EXPECT_EQ(error.entry(), "groups[0] (Panel).popups[1].popupObject");
        EXPECT_EQ(error.rule(), "\"Window/Missing\" names no object under the canvas");
    }
}

}  // namespace
}  // namespace ui_test

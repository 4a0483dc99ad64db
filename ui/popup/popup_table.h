#pragma once
// A canvas's popup groups as editor data: a JSON table naming each member's object and spawn point
// by their path under the canvas, with the member's values and steps. Load checks every rule that
// the table alone decides; ApplyTo, run by the canvas builder before the engine wakes, finds the
// objects and fills the engine's groups. A broken table throws engine::TableError naming the file,
// the entry and the rule; a group name used twice is logged and that group skipped.
//
//   { "groups": [ { "popupName": "FinishLevel", "popups": [ {
//       "popupObject": "Finish/Window", "spawnPoint": "Center", "safeArea": "Yes",
//       "soundTrigger": "Seperate", "startSound": "ButtonClick", "showDelay": 0.1,
//       "startEffect": [ { "type": "Move", "moveType": "FromBelow", "time": 0.3, "ease": 27 } ],
//       "endEffect": [ { "type": "Fade", "fadeTo": 0, "time": 0.2, "activate": "Delay", "delay": 0.1 } ] } ] } ] }
//
// A step names its kind in "type" and sets that kind's fields: the timing fields "time", "activate",
// "delay", "ease" (the ease's number), "loop" and "loops", and the kind's own ("moveType", "moveTo";
// "rotateTo"; "from", "scaleTo"; "shakePosition", ...; "punchPostion", ...; "fadeTo"). A field the
// kind does not have is an error. "multpleStartEffect" and "multpleEndEffect" hold a member's
// alternative step lists, each a list of steps like "startEffect".
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/data_table.h"
#include "platform/core/transform.h"
#include "ui/popup/popup_data.h"
#include "ui/popup/popup_gui.h"

namespace QuavGame::Ultilities {

class PopupTable {
public:
    static PopupTable Load(const std::filesystem::path& path);
    static PopupTable Parse(const engine::DataTable& table);

    // Fills the engine's groups from the table, its objects found under the canvas.
    void ApplyTo(PopupGUI& gui, const engine::Transform& canvas) const;

    struct Member {
        std::string entry;  // where the member stands in the table, for error messages
        std::string popupObject;
        std::string spawnPoint;
        PopupDataValues values;
    };
    struct Group {
        std::string popupName;
        std::vector<Member> popups;
    };
    const std::vector<Group>& groups() const { return groups_; }

private:
    std::string file_;
    std::vector<Group> groups_;
};

}  // namespace QuavGame::Ultilities

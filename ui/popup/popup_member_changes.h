#pragma once
// One show or close of a group with some of its members changed for that call only. Each list names
// members by their index in the group; an index the group does not have changes nothing.
#include <algorithm>
#include <vector>

#include "platform/math/vector3.h"
#include "ui/popup/popup_enums.h"

namespace QuavGame::Ultilities {

struct PopupMemberChanges {
    // Members left out of this call.
    std::vector<int> skipIndexs;
    // With Yes, these members run their alternative step list number effectIndex instead of their
    // own show or close steps.
    MULTIEFFECT multiEffect = MULTIEFFECT::No;
    std::vector<int> multiEffectIndexs;
    int effectIndex = 0;
    // These members wait `delay` instead of their own show or close delay.
    std::vector<int> delayIndexs;
    float delay = 0;
    // These members come to rest at `position` under their spawn point (shows only).
    std::vector<int> positionIndexs;
    engine::Vector3 position;

    static bool Lists(const std::vector<int>& indexs, int member) {
        return std::ranges::find(indexs, member) != indexs.end();
    }
    bool Skips(int member) const { return Lists(skipIndexs, member); }
    bool UsesAlternative(int member) const {
        return multiEffect == MULTIEFFECT::Yes && Lists(multiEffectIndexs, member);
    }
    bool ReplacesDelay(int member) const { return Lists(delayIndexs, member); }
    bool Places(int member) const { return Lists(positionIndexs, member); }
};

}  // namespace QuavGame::Ultilities

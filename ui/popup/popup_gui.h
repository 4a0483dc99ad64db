#pragma once
// Shows and closes the named popup groups of one canvas. Each member of a group starts one frame
// after the one before it and runs its show or close steps in order; every tween carries
// kPopupTweenId. The sequences run as routines on this component, so they stop with its object.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/routine.h"
#include "ui/popup/popup_data.h"
#include "ui/popup/popup_member_changes.h"

namespace QuavGame::Ultilities {

class PopupGUI : public engine::Behaviour {
public:
    // Editor data: the groups of this canvas, filled by the canvas builder and fixed once the
    // component wakes (running sequences refer to them).
    std::vector<QuavGame::Ultilities::Popups> Popups;
    // The groups by name, filled when the component wakes; a name used twice keeps its first group.
    std::map<std::string, QuavGame::Ultilities::Popups*, std::less<>> popupDataDics;

    // Game-time show and close of a group; nothing when no group is registered.
    void ShowPopup(const std::string& popupName);
    void ClosePopup(const std::string& popupName);
    // The same with every wait and tween in real time, except the sound delays (for a paused game).
    void ShowPopupIgnoreTimeScale(const std::string& popupName);
    void ClosePopupIgnoreTimeScale(const std::string& popupName);
    // A show or close with some members changed for this call (skipped, on an alternative step
    // list, with another delay, resting elsewhere), in game time or, asked so, in real time.
    void ShowPopup(const std::string& popupName, const PopupMemberChanges& changes, bool ignoreTimeScale = false);
    void ClosePopup(const std::string& popupName, const PopupMemberChanges& changes, bool ignoreTimeScale = false);
    // Shows the group, then closes it `closeAfter` seconds after the show started.
    void ShowThenClosePopup(const std::string& popupName, float closeAfter, bool ignoreTimeScale = false);
    // Hides one member and puts it back where its last show found it.
    void DisablePopup(const std::string& popupName, PopupData& popupData);

    void Awake() override;

private:
    // What one member runs in one call: its steps, the delay before them and, for a show, where it
    // comes to rest when the call moves it.
    struct MemberRun {
        std::shared_ptr<PopupData> member;
        const EffectData* steps = nullptr;
        float delay = 0;
        std::optional<engine::Vector3> restAt;
    };
    MemberRun RunOf(const QuavGame::Ultilities::Popups& group, int index, bool show, const PopupMemberChanges& changes) const;

    QuavGame::Ultilities::Popups* Find(const std::string& popupName);
    void Run(bool show, const std::string& popupName, bool realTime, const PopupMemberChanges& changes = {});
    engine::Routine IShow(QuavGame::Ultilities::Popups& group, bool realTime, PopupMemberChanges changes);
    engine::Routine IClose(QuavGame::Ultilities::Popups& group, bool realTime, PopupMemberChanges changes);
    engine::Routine IShowThenClose(QuavGame::Ultilities::Popups& group, float closeAfter, bool realTime);
    engine::Routine IShowSteps(MemberRun run, bool realTime);
    engine::Routine ICloseSteps(std::string popupName, MemberRun run, bool realTime);
    engine::Routine ISound(std::shared_ptr<PopupData> member, bool end, float delay);
};

}  // namespace QuavGame::Ultilities

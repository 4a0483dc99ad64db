/*
 * Runs the show and close sequences of popup groups as coroutines. A call finds its group in the
 * table that Awake fills; IShow or IClose then walks the members, resolves each into a MemberRun
 * and starts separate routines for its sound and its steps. Those routines share state through
 * PopupData: a show records the parent, place and scale it found, and DisablePopup reads them back
 * when a close ends by hiding the object. Awake has to run first, because a lookup in an empty
 * table does nothing.
 */
#include "ui/popup/popup_gui.h"

#include "foundation/core/quav_helper.h"
#include "foundation/sound/audio_setting.h"
#include "foundation/sound/sound_manager.h"
#include "platform/core/log.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "ui/popup/popup_step.h"

namespace QuavGame::Ultilities {

namespace {

// Seconds of game or of real time.
struct WaitSeconds : engine::WaitBase {
    float seconds;
    bool realTime;
    WaitSeconds(float s, bool real) : seconds(s), realTime(real) {}
    void await_suspend(engine::Routine::Handle h) const {
        if (realTime) engine::RealSeconds{seconds}.await_suspend(h);
        else engine::Seconds{seconds}.await_suspend(h);
    }
};

// What a step waits for by its activate type, after its tween started.
struct WaitAfterStep : engine::WaitBase {
    StepTiming timing;
    bool realTime;
    void await_suspend(engine::Routine::Handle h) const {
        switch (timing.activate) {
            case ACTIVATETYPE::Sequence: return WaitSeconds{SequenceWait(timing), realTime}.await_suspend(h);
            // The tween can outlast this wait: with a time of 1 and a delay of 0.2, the next step
            // starts while 0.8 seconds of this one remain.
            case ACTIVATETYPE::Delay: return WaitSeconds{timing.delay, realTime}.await_suspend(h);
            case ACTIVATETYPE::Continuously: return engine::NextFrame{}.await_suspend(h);
        }
    }
};

engine::CanvasGroup& CanvasGroupOf(engine::GameObject& object) {
    if (auto* group = object.GetComponent<engine::CanvasGroup>()) return *group;
    return *object.AddComponent<engine::CanvasGroup>();
}

}  // namespace

void PopupGUI::Awake() {
    for (Ultilities::Popups& group : Popups) {
        // emplace leaves an existing entry alone, so the first group keeps the name. The table
        // holds addresses of elements in Popups; growing that vector later would leave them
        // dangling.
        if (!popupDataDics.emplace(group.popupName, &group).second)
            engine::Log::Error("PopupGUI on '" + gameObject().name() + "': the popup name \"" + group.popupName +
                               "\" is used twice; the later group is skipped");
    }
}

void PopupGUI::ShowPopup(const std::string& popupName) { Run(true, popupName, false); }
void PopupGUI::ClosePopup(const std::string& popupName) { Run(false, popupName, false); }
void PopupGUI::ShowPopupIgnoreTimeScale(const std::string& popupName) { Run(true, popupName, true); }
void PopupGUI::ClosePopupIgnoreTimeScale(const std::string& popupName) { Run(false, popupName, true); }

void PopupGUI::ShowPopup(const std::string& popupName, const PopupMemberChanges& changes, bool ignoreTimeScale) {
    Run(true, popupName, ignoreTimeScale, changes);
}
void PopupGUI::ClosePopup(const std::string& popupName, const PopupMemberChanges& changes, bool ignoreTimeScale) {
    Run(false, popupName, ignoreTimeScale, changes);
}

void PopupGUI::ShowThenClosePopup(const std::string& popupName, float closeAfter, bool ignoreTimeScale) {
    if (Ultilities::Popups* group = Find(popupName)) StartCoroutine(IShowThenClose(*group, closeAfter, ignoreTimeScale));
}

Ultilities::Popups* PopupGUI::Find(const std::string& popupName) {
    // An empty table returns quietly, while an unknown name in a filled table is logged.
    if (popupDataDics.empty()) return nullptr;
    auto found = popupDataDics.find(popupName);
    if (found == popupDataDics.end()) {
        engine::Log::Error("PopupGUI on '" + gameObject().name() + "': no popup named \"" + popupName + "\"");
        return nullptr;
    }
    return found->second;
}

void PopupGUI::Run(bool show, const std::string& popupName, bool realTime, const PopupMemberChanges& changes) {
    Ultilities::Popups* group = Find(popupName);
    if (!group) return;
    // The routines take the changes by value, since the reference here may be to a temporary that
    // is gone once the routine first waits.
    StartCoroutine(show ? IShow(*group, realTime, changes) : IClose(*group, realTime, changes));
}

// Resolves one member for one call. The steps pointer refers into the member's data, and the
// shared pointer stored beside it keeps that data alive while a routine waits. An alternative
// index out of range is logged and leaves the member on its own steps.
PopupGUI::MemberRun PopupGUI::RunOf(const Ultilities::Popups& group, int index, bool show,
                                    const PopupMemberChanges& changes) const {
    const std::shared_ptr<PopupData>& member = group.popups[static_cast<size_t>(index)];
    MemberRun run{member, show ? &member->startEffect : &member->endEffect,
                  show ? member->showDelay : member->closeDelay, std::nullopt};
    if (changes.UsesAlternative(index)) {
        const std::vector<EffectData>& alternatives = show ? member->multpleStartEffect : member->multpleEndEffect;
        if (changes.effectIndex >= 0 && static_cast<size_t>(changes.effectIndex) < alternatives.size())
            run.steps = &alternatives[static_cast<size_t>(changes.effectIndex)];
        else
            engine::Log::Error("PopupGUI on '" + gameObject().name() + "': member " + std::to_string(index) + " of \"" +
                               group.popupName + "\" has no alternative step list " +
                               std::to_string(changes.effectIndex) + "; it runs its own steps");
    }
    if (changes.ReplacesDelay(index)) run.delay = changes.delay;
    if (show && changes.Places(index)) run.restAt = changes.position;
    return run;
}

engine::Routine PopupGUI::IShow(Ultilities::Popups& group, bool realTime, PopupMemberChanges changes) {
    for (int i = 0; i < static_cast<int>(group.popups.size()); ++i) {
        // A skipped member uses up no frame: with index 1 of three skipped, member 2 follows one
        // frame after member 0.
        if (changes.Skips(i)) continue;
        MemberRun run = RunOf(group, i, true, changes);
        // A member without an object is left out; the next one still starts a frame later.
        if (run.member->popupObject) {
            // With SameAsPopup the sound follows run.delay, so a delay replaced for this call
            // shifts the sound too.
            const float soundDelay =
                run.member->soundDelayType == SOUNDDELAY::SameAsPopup ? run.delay : run.member->soundDelayStart;
            StartCoroutine(ISound(run.member, false, soundDelay));
            // IShowSteps reads the first step without checking, so an empty list must not get that
            // far. Such a member plays its sound but is not activated here.
            if (!run.steps->Effect.empty()) StartCoroutine(IShowSteps(std::move(run), realTime));
        }
        co_await engine::NextFrame{};
    }
}

engine::Routine PopupGUI::IClose(Ultilities::Popups& group, bool realTime, PopupMemberChanges changes) {
    for (int i = 0; i < static_cast<int>(group.popups.size()); ++i) {
        if (changes.Skips(i)) continue;
        MemberRun run = RunOf(group, i, false, changes);
        // The first member that is not shown (or has no object) ends the whole close.
        engine::GameObject* object = run.member->popupObject.get();
        if (!object || !object->activeInHierarchy()) co_return;
        const float soundDelay =
            run.member->soundDelayType == SOUNDDELAY::SameAsPopup ? run.delay : run.member->soundDelayEnd;
        StartCoroutine(ISound(run.member, true, soundDelay));
        if (!run.steps->Effect.empty()) StartCoroutine(ICloseSteps(group.popupName, std::move(run), realTime));
        co_await engine::NextFrame{};
    }
}

engine::Routine PopupGUI::IShowThenClose(Ultilities::Popups& group, float closeAfter, bool realTime) {
    StartCoroutine(IShow(group, realTime, {}));
    // The timer runs alongside the show and does not wait for its steps. For a first member that
    // starts hidden, closeAfter has to exceed its show delay, since IClose stops at an inactive
    // object.
    co_await WaitSeconds{closeAfter, realTime};
    StartCoroutine(IClose(group, realTime, {}));
}

engine::Routine PopupGUI::ISound(std::shared_ptr<PopupData> member, bool end, float delay) {
    // Sound delays are game time in every variant.
    co_await engine::Seconds{delay};
    SoundName sound = SoundName::None;
    // The trigger is read after the delay, so the setting at that moment decides.
    switch (member->soundTrigger) {
        case SOUNDTRIGGER::None: co_return;
        case SOUNDTRIGGER::Same: sound = member->startAndEndSound; break;
        case SOUNDTRIGGER::Seperate: sound = end ? member->endSound : member->startSound; break;
    }
    SoundManager::Instance()->PlaySound(sound, AudioSetting::Default, 1);
}

engine::Routine PopupGUI::IShowSteps(MemberRun run, bool realTime) {
    const std::shared_ptr<PopupData>& member = run.member;
    member->onStartShow();
    co_await WaitSeconds{run.delay, realTime};
    member->onShow();
    // Fetched only now, because the object may have gone during the delay or in a callback.
    engine::GameObject* object = member->popupObject.get();
    if (!object) co_return;  // destroyed during the delay

    engine::CanvasGroup& group = CanvasGroupOf(*object);
    engine::RectTransform& rect = engine::RectTransformOf(*object);
    engine::Transform* parent = rect.parent();
    const float parentX = parent ? parent->localPosition().x : 0.0f;
    member->recordedShow = true;
    member->initParent = parent;
    // Taken before the reparenting below, so it is in the old parent's coordinates, as
    // DisablePopup needs.
    member->realPos = rect.localPosition();
    rect.SetParent(member->spawnPoint.get(), true);
    // The old parent's x is taken off the x under the spawn point: 30 with a parent at 10 rests at
    // 20. A position given by the call is used as it is.
    member->initPos = run.restAt.value_or(engine::Vector3{rect.localPosition().x - parentX, rect.localPosition().y, 0});
    rect.SetLocalPosition(member->initPos);
    // Has to come before PrePlace, which overwrites the scale when the first step is a Scale.
    member->initScale = rect.localScale();
    // No wait lies between here and PrePlace, so no frame passes with the object active but not
    // yet at its starting look.
    if (!object->activeInHierarchy()) object->SetActive(true);

    const std::vector<Settings>& steps = run.steps->Effect;
    PrePlace(steps.front(), *member, rect, group);
    for (const Settings& step : steps) {
        if (step.type == EFFECT::Nothing) continue;
        object = member->popupObject.get();
        if (!object) co_return;  // destroyed during an earlier step
        StartStepTweens(step, *member, StepDirection::Show, realTime, engine::RectTransformOf(*object),
                        CanvasGroupOf(*object));
        co_await WaitAfterStep{{}, TimingOf(step), realTime};
    }
    // Reached after the last step's wait, which for Delay or Continuously can be before its tween
    // ends.
    member->onEndShow();
}

engine::Routine PopupGUI::ICloseSteps(std::string popupName, MemberRun run, bool realTime) {
    const std::shared_ptr<PopupData>& member = run.member;
    if (!member->popupObject) co_return;
    member->onStartClose();
    co_await WaitSeconds{run.delay, realTime};
    member->onClose();

    const std::vector<Settings>& steps = run.steps->Effect;
    bool keepsShown = false;  // a Custom move leaves the object where it moved it
    for (size_t i = 0; i < steps.size(); ++i) {
        const Settings& step = steps[i];
        engine::GameObject* object = member->popupObject.get();
        if (!object) co_return;  // destroyed during an earlier step
        if (step.type != EFFECT::Nothing) {
            keepsShown |= StartStepTweens(step, *member, StepDirection::Close, realTime,
                                          engine::RectTransformOf(*object), CanvasGroupOf(*object));
            co_await WaitAfterStep{{}, TimingOf(step), realTime};
        }
        // Only the last step's loop flags count here, but a Custom move in any step keeps the
        // object shown.
        if (i + 1 == steps.size() && !AnyLoopFlag(step) && !keepsShown) {
            // This delay comes on top of the step's own wait: a Sequence step of 0.3 with a delay
            // of 0.1 hides the object 0.4 seconds after it began. A list holding just Nothing
            // hides it after one frame.
            if (step.type == EFFECT::Nothing) co_await engine::NextFrame{};
            else co_await WaitSeconds{TimingOf(step).delay, realTime};
            DisablePopup(popupName, *member);
        }
    }
    member->onEndClose();
}

void PopupGUI::DisablePopup(const std::string& popupName, PopupData& popupData) {
    engine::GameObject* object = popupData.popupObject.get();
    if (!object) {
        QuavHelper::LogEditor(popupName + " is null => can't destroy");
        return;
    }
    object->SetActive(false);
    // A member no show has placed keeps its place and scale.
    if (!popupData.recordedShow) return;
    engine::Transform& transform = object->transform();
    // The parent goes back first, because realPos and the scale were read under it.
    transform.SetParent(popupData.initParent.get(), true);
    transform.SetLocalScale(popupData.initScale);
    transform.SetLocalPosition(popupData.realPos);
}

}  // namespace QuavGame::Ultilities

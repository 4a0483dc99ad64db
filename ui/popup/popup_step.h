#pragma once
// One step of a popup member: the timing of its effect kind, the off-screen places of edge moves,
// the pre-placement a first step asks for and the tweens a step starts.
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "ui/popup/popup_data.h"

namespace QuavGame::Ultilities {

// Every popup tween carries this id; buttons do not react while a tween with it plays.
inline constexpr int kPopupTweenId = 1;

// The timing fields of a step's own effect kind.
struct StepTiming {
    float time = 0;
    ACTIVATETYPE activate = ACTIVATETYPE::Sequence;
    float delay = 0;
    engine::Ease ease = engine::Ease::Unset;
    bool loop = false;
    int loops = 0;
};
// Nothing steps have no timing of their own (all zero).
StepTiming TimingOf(const Settings& step);
// Any of the six loop flags, whatever the step's kind.
bool AnyLoopFlag(const Settings& step);
// What a Sequence step waits: its duration, times its loop count when it loops (an endless count
// makes it negative, so the wait is one frame).
float SequenceWait(const StepTiming& timing);

// Local coordinates just beyond each screen edge for the object's rectangle: half its size, half the
// screen (whole pixels) and 100 more.
struct OffScreenPlaces {
    float below = 0;
    float above = 0;
    float left = 0;
    float right = 0;
};
OffScreenPlaces OffScreenOf(const engine::RectTransform& rect);

// Before the show steps: a first edge move puts the object off screen (moving the member's target by
// the safe-area offsets), a first scale sets the start scale, a first fade makes it transparent.
void PrePlace(const Settings& first, PopupData& member, engine::RectTransform& rect, engine::CanvasGroup& group);

enum class StepDirection { Show, Close };
// Starts the step's tweens on the member's object, all with kPopupTweenId, in real time when asked.
// Returns whether the step is a Custom move.
bool StartStepTweens(const Settings& step, const PopupData& member, StepDirection direction, bool realTime,
                     engine::RectTransform& rect, engine::CanvasGroup& group);

}  // namespace QuavGame::Ultilities

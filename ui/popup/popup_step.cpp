/*
 * Turns one designer step into tweens and supplies the numbers the sequences wait on. A show calls
 * PrePlace once to put the member at its starting look, then StartStepTweens for each step that
 * does something; a close uses only the latter. TimingOf picks the fields belonging to the step's
 * effect, and both the tween settings and the waits are built from that result. The member's
 * initPos is the shared rest place: PrePlace may shift it for the safe area, and edge moves aim at
 * it or leave from it.
 */
#include "ui/popup/popup_step.h"

#include <tuple>
#include <vector>

#include "platform/render/screen.h"
#include "platform/tween/tweens.h"
#include "platform/ui/ui_tweens.h"
#include "ui/popup/safe_area_offsets.h"

namespace QuavGame::Ultilities {

namespace {

using engine::Vector3;

// A safe-area member's vertical offset, else nothing.
float SafeV(const PopupData& member) {
    return member.safeArea == SAFREAREA::Yes ? CurrentSafeAreaOffsets().V : 0.0f;
}

// Gives a tween its ease, loops, id and clock. The timing's delay is left off, since it is a wait
// between steps and not a late start of the tween.
engine::Tween Configure(engine::Tween tween, const StepTiming& timing, bool realTime) {
    tween.SetEase(timing.ease);
    if (timing.loop) tween.SetLoops(timing.loops, engine::LoopType::Restart);
    tween.SetId(kPopupTweenId).SetUpdate(realTime);
    return tween;
}

// The tween of a move step; edge moves start or end beyond their screen edge.
engine::Tween StartMove(const Settings& step, const PopupData& member, StepDirection direction,
                        engine::RectTransform& rect) {
    const OffScreenPlaces off = OffScreenOf(rect);
    const bool show = direction == StepDirection::Show;
    const float v = SafeV(member);
    const Vector3 target{member.initPos.x, member.initPos.y - v, 0};
    // Reads the position afresh at each use, so a value taken after SetLocalPosition sees the new
    // place.
    const auto at = [&rect] { return rect.localPosition(); };
    switch (step.moveType) {
        case MOVEEFFECT::Custom:
            // Direction plays no part in a Custom move: show and close both go from the current
            // place to moveTo.
            rect.SetLocalPosition({at().x, at().y, 0});
            return engine::Tweens::LocalMove(rect, {step.moveTo.x, step.moveTo.y, 0}, step.timeMove);
        case MOVEEFFECT::FromBelow:
        case MOVEEFFECT::FromAbove: {
            const bool below = step.moveType == MOVEEFFECT::FromBelow;
            const float edge = below ? off.below : off.above;
            if (!show) {
                // A vertical close first snaps to the rest place, so the x read on the next line
                // is initPos.x and the object leaves straight up or down.
                rect.SetLocalPosition(member.initPos);
                return engine::Tweens::LocalMove(rect, {at().x, edge, 0}, step.timeMove);
            }
            // PrePlace handles just the first step and skips members that keep their position, so
            // the start beyond the edge is set here as well.
            rect.SetLocalPosition({at().x, edge, 0});
            // Only a move from above lands lower by the safe area.
            const Vector3 landing = below ? Vector3{member.initPos.x, member.initPos.y, 0} : target;
            return engine::Tweens::LocalMove(rect, landing, step.timeMove);
        }
        case MOVEEFFECT::FromLeft:
        case MOVEEFFECT::FromRight: {
            const float edge = step.moveType == MOVEEFFECT::FromLeft ? off.left : off.right;
            // Unlike the vertical close, this one leaves from wherever the object is now and keeps
            // its y.
            if (!show) return engine::Tweens::LocalMove(rect, {edge, at().y, 0}, step.timeMove);
            rect.SetLocalPosition({edge, at().y - v, 0});
            return engine::Tweens::LocalMove(rect, target, step.timeMove);
        }
    }
    return {};
}

}  // namespace

// The values follow the field order of StepTiming: time, activate type, delay, ease, loop flag,
// loop count. A new effect needs a case here, or its step gets default timing.
StepTiming TimingOf(const Settings& s) {
    switch (s.type) {
        case EFFECT::Move:
            return {s.timeMove, s.moveActivate, s.delayTimeMove, s.easeMove, s.loopMove, s.loopCircleMove};
        case EFFECT::Rotate:
            return {s.timeRotate, s.rotateActivate, s.delayTimeRotate, s.easeRotate, s.loopRotate, s.loopCircleRotate};
        case EFFECT::Scale:
            return {s.timeScale, s.scaleActivate, s.delayTimeScale, s.easeScale, s.loopScale, s.loopCircleScale};
        case EFFECT::Shake:
            return {s.timeShake, s.shakeActivate, s.delayTimeShake, s.easeShake, s.loopShake, s.loopCircleShake};
        case EFFECT::Punch:
            return {s.timePunch, s.punchActivate, s.delayTimePunch, s.easePunch, s.loopPunch, s.loopCirclePunch};
        case EFFECT::Fade:
            return {s.timeFade, s.fadeActivate, s.delayTimeFade, s.easeFade, s.loopFade, s.loopCircleFade};
        case EFFECT::Nothing:
            break;
    }
    return {};
}

bool AnyLoopFlag(const Settings& s) {
    // Looks at the flags of all six effects, not just the one step.type selects, so a flag set for
    // another effect counts too.
    return s.loopMove || s.loopRotate || s.loopScale || s.loopShake || s.loopPunch || s.loopFade;
}

float SequenceWait(const StepTiming& timing) {
    // A looping step lasts all its rounds: 0.5 seconds with 3 loops gives 1.5, and without the
    // loop flag 0.5.
    return timing.loop ? timing.time * static_cast<float>(timing.loops) : timing.time;
}

OffScreenPlaces OffScreenOf(const engine::RectTransform& rect) {
    const engine::Rect r = rect.rect();
    const float halfScreenW = static_cast<float>(engine::Screen::width() / 2);
    const float halfScreenH = static_cast<float>(engine::Screen::height() / 2);
    // Half the element plus half the screen puts a centred element just past the edge, and 100
    // more adds a margin. A height of 300 on a 1080 screen gives 150 + 540 + 100 = 790, so below
    // is -790 and above 790.
    const float vertical = r.height * 0.5f + halfScreenH + 100;
    const float horizontal = r.width * 0.5f + halfScreenW + 100;
    return {-vertical, vertical, -horizontal, horizontal};
}

// Sets the starting look for the first step, so the member is not seen at rest before its first
// tween. Rotate, Shake, Punch and Nothing need no preparation.
void PrePlace(const Settings& first, PopupData& member, engine::RectTransform& rect, engine::CanvasGroup& group) {
    switch (first.type) {
        case EFFECT::Move: {
            // Only the Move preparation is skipped, along with its safe-area shift; a first Scale
            // or Fade is still prepared.
            if (member.keepPosAtInit == KEEPPOSATINIT::Yes) return;
            const bool safe = member.safeArea == SAFREAREA::Yes;
            const SafeAreaOffsets offsets = safe ? CurrentSafeAreaOffsets() : SafeAreaOffsets{};
            const OffScreenPlaces off = OffScreenOf(rect);
            const Vector3 at = rect.localPosition();
            switch (first.moveType) {
                case MOVEEFFECT::FromBelow:
                    // This changes the member itself, so later steps of the show, and a close
                    // after it, work from the shifted rest place until another show records a new
                    // one.
                    member.initPos.x += offsets.H;
                    rect.SetLocalPosition({at.x, off.below, 0});
                    break;
                case MOVEEFFECT::FromAbove:
                    member.initPos.x += offsets.H;
                    member.initPos.y -= offsets.V;
                    rect.SetLocalPosition({at.x, off.above, 0});
                    break;
                case MOVEEFFECT::FromLeft:
                    member.initPos.x += offsets.H;
                    member.initPos.y -= offsets.V;
                    rect.SetLocalPosition({off.left, at.y, 0});
                    break;
                case MOVEEFFECT::FromRight:
                    member.initPos.y -= offsets.V;
                    rect.SetLocalPosition({off.right, at.y, 0});
                    break;
                case MOVEEFFECT::Custom:
                    break;
            }
            return;
        }
        case EFFECT::Scale:
            rect.SetLocalScale({first.from.x, first.from.y, 0});
            return;
        case EFFECT::Fade:
            group.SetAlpha(0);
            return;
        default:
            return;
    }
}

// Starts the tweens of one step without waiting for them. The result is true only for a Custom
// move, which tells ICloseSteps to leave the object shown.
bool StartStepTweens(const Settings& step, const PopupData& member, StepDirection direction, bool realTime,
                     engine::RectTransform& rect, engine::CanvasGroup& group) {
    const StepTiming timing = TimingOf(step);
    std::vector<engine::Tween> tweens;
    switch (step.type) {
        case EFFECT::Move:
            tweens.push_back(StartMove(step, member, direction, rect));
            break;
        case EFFECT::Rotate:
            tweens.push_back(engine::Tweens::LocalRotate(rect, step.rotateTo, step.timeRotate,
                                                         engine::RotateMode::FastBeyond360));
            break;
        case EFFECT::Scale:
            // Set again for each Scale step, so a later one in the list also begins at its own
            // from value.
            rect.SetLocalScale({step.from.x, step.from.y, 0});
            tweens.push_back(engine::Tweens::Scale(rect, Vector3{step.scaleTo.x, step.scaleTo.y, 0}, step.timeScale));
            break;
        case EFFECT::Shake: {
            const Vector3 strength{step.shakeStrength, step.shakeStrength, step.shakeStrength};
            const auto [time, vibrato, randomness] = std::tuple{step.timeShake, step.shakeVibrate, step.shakeRandomness};
            // The three flags are independent, so up to three tweens run together. With none set
            // nothing moves, yet the sequence still waits as the step's timing says.
            if (step.shakePosition)
                tweens.push_back(engine::Tweens::ShakePosition(rect, time, strength, vibrato, randomness, false, true));
            if (step.shakeRotation)
                tweens.push_back(engine::Tweens::ShakeRotation(rect, time, strength, vibrato, randomness, true));
            if (step.shakeScale)
                tweens.push_back(engine::Tweens::ShakeScale(rect, time, strength, vibrato, randomness, true));
            break;
        }
        case EFFECT::Punch: {
            const Vector3 punch{step.punchTo.x, step.punchTo.y, 0};
            const auto [time, vibrato, elasticity] = std::tuple{step.timePunch, step.punchVibrate, step.punchElasticity};
            if (step.punchPostion)
                tweens.push_back(engine::Tweens::PunchPosition(rect, punch, time, vibrato, elasticity, false));
            if (step.punchRotation) tweens.push_back(engine::Tweens::PunchRotation(rect, punch, time, vibrato, elasticity));
            if (step.punchScale) tweens.push_back(engine::Tweens::PunchScale(rect, punch, time, vibrato, elasticity));
            break;
        }
        case EFFECT::Fade:
            // No starting alpha is set here; the zero for a show comes from PrePlace, and only
            // when Fade is the first step.
            tweens.push_back(engine::UiTweens::Fade(group, step.fadeTo, step.timeFade));
            break;
        case EFFECT::Nothing:
            break;
    }
    // Tweens of the same step share one timing, so they loop and ease alike and one wait covers
    // them.
    for (engine::Tween& tween : tweens) Configure(tween, timing, realTime);
    return step.type == EFFECT::Move && step.moveType == MOVEEFFECT::Custom;
}

}  // namespace QuavGame::Ultilities

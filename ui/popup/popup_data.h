#pragma once
// The editor records of the popup engine: one step (Settings), a step list (EffectData), one member
// of a group (PopupData) and a named group (Popups).
#include <memory>
#include <string>
#include <vector>

#include "foundation/sound/sound_name.h"
#include "platform/core/event.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/tween/ease.h"
#include "ui/popup/popup_enums.h"

namespace QuavGame::Ultilities {

// One step. Every effect kind has its own duration, activate type, delay, ease, loop flag and loop
// count; a step uses the fields of its `type`.
struct Settings {
    EFFECT type = EFFECT::Move;
    MOVEEFFECT moveType = MOVEEFFECT::Custom;

    engine::Vector2 moveTo;
    float timeMove = 0;
    ACTIVATETYPE moveActivate = ACTIVATETYPE::Sequence;
    float delayTimeMove = 0;
    engine::Ease easeMove = engine::Ease::Unset;
    bool loopMove = false;
    int loopCircleMove = 0;

    engine::Vector3 rotateTo;
    float timeRotate = 0;
    ACTIVATETYPE rotateActivate = ACTIVATETYPE::Sequence;
    float delayTimeRotate = 0;
    engine::Ease easeRotate = engine::Ease::Unset;
    bool loopRotate = false;
    int loopCircleRotate = 0;

    engine::Vector2 from;
    engine::Vector2 scaleTo;
    float timeScale = 0;
    ACTIVATETYPE scaleActivate = ACTIVATETYPE::Sequence;
    float delayTimeScale = 0;
    engine::Ease easeScale = engine::Ease::Unset;
    bool loopScale = false;
    int loopCircleScale = 0;

    bool shakePosition = false;
    bool shakeRotation = false;
    bool shakeScale = false;
    float shakeStrength = 0;
    int shakeVibrate = 10;
    float shakeRandomness = 90;
    float timeShake = 0;
    ACTIVATETYPE shakeActivate = ACTIVATETYPE::Sequence;
    float delayTimeShake = 0;
    engine::Ease easeShake = engine::Ease::Unset;
    bool loopShake = false;
    int loopCircleShake = 0;

    bool punchPostion = false;
    bool punchRotation = false;
    bool punchScale = false;
    engine::Vector2 punchTo;
    int punchVibrate = 10;
    float punchElasticity = 1;
    float timePunch = 0;
    ACTIVATETYPE punchActivate = ACTIVATETYPE::Sequence;
    float delayTimePunch = 0;
    engine::Ease easePunch = engine::Ease::Unset;
    bool loopPunch = false;
    int loopCirclePunch = 0;

    float fadeTo = 0;
    float timeFade = 0;
    ACTIVATETYPE fadeActivate = ACTIVATETYPE::Sequence;
    float delayTimeFade = 0;
    engine::Ease easeFade = engine::Ease::Unset;
    bool loopFade = false;
    int loopCircleFade = 0;
};

struct EffectData {
    std::vector<Settings> Effect;
};

// What the editor sets on a member besides its objects and event lists: plain values, copied as a
// whole when a canvas is built from its popup table.
struct PopupDataValues {
    KEEPPOSATINIT keepPosAtInit = KEEPPOSATINIT::No;
    SAFREAREA safeArea = SAFREAREA::No;
    SOUNDTRIGGER soundTrigger = SOUNDTRIGGER::None;
    SOUNDDELAY soundDelayType = SOUNDDELAY::SeperateDelay;
    float soundDelayStart = 0;
    float soundDelayEnd = 0;
    SoundName startAndEndSound = SoundName::None;
    SoundName startSound = SoundName::None;
    SoundName endSound = SoundName::None;
    float showDelay = 0;
    float closeDelay = 0;
    EffectData startEffect;
    EffectData endEffect;
    // Alternative show and close step lists, run only when a call picks one for this member.
    std::vector<EffectData> multpleStartEffect;
    std::vector<EffectData> multpleEndEffect;
};

// One member of a group: its values, objects and event lists, then what each show records for the
// next close.
struct PopupData : PopupDataValues {
    engine::Ref<engine::GameObject> popupObject;
    // Parent the object is moved under while shown.
    engine::Ref<engine::Transform> spawnPoint;
    engine::Event<> onStartShow;
    engine::Event<> onShow;
    engine::Event<> onEndShow;
    engine::Event<> onStartClose;
    engine::Event<> onClose;
    engine::Event<> onEndClose;

    // Recorded by a show: whether one did, the place and scale before it, and where it put the object
    // under the spawn point (the target of edge moves).
    bool recordedShow = false;
    engine::Vector3 realPos;
    engine::Ref<engine::Transform> initParent;
    engine::Vector3 initPos;
    engine::Vector3 initScale;
};

// A named group; its members run in list order. Members are shared because their events make them
// immovable and a running sequence holds on to the member it animates.
struct Popups {
    std::string popupName;
    std::vector<std::shared_ptr<PopupData>> popups;
};

// A stored list of groups, kept as an asset; the canvases take their groups from their own tables.
struct PopupList {
    std::vector<Popups> popups;
};

}  // namespace QuavGame::Ultilities

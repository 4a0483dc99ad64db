#pragma once
// The common press behaviour of a canvas button. A completed click, while the UI root lets buttons
// react, blocks UI input for a moment, runs the button's own list, plays the click sound and pulses
// the button; the named command runs when the pulse is over. The pointer going down and its release
// run the command's press and release lists at once, ungated.
#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/pointer_handlers.h"
#include "ui/buttons/button_manager.h"

namespace QuavGame::Ultilities {

class ButtonEvents : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    static constexpr float kPulseGrowth = 0.08f;
    static constexpr float kPulseStep = 0.1f;

    bool allowEffect = true;
    bool isSound = true;
    bool allowWhenSlowMotion = true;
    TARGETTRANSFROM useTranform = TARGETTRANSFROM::This;
    engine::Ref<engine::Transform> targetTranform;
    ButtonName buttonName = ButtonName::None;
    engine::Event<> onClick;
    engine::Ref<engine::Transform> choseTransform;
    engine::Ref<engine::Button> button;

    void OnClick();
    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // The manager's record for buttonName, read at each use: the manager may be gone.
    ButtonData* buttonData() const;
    void RunCommand() const;

    engine::Ref<ButtonManager> manager_;
    engine::EventHandle listener_ = 0;
};

}  // namespace QuavGame::Ultilities

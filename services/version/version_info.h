#pragma once
// The version label: "VERSION <app version> [<bundle version>]", written on its first frame and
// whenever the data load finishes. The label is also a button; its taps count towards the hidden
// debug switch.
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/object.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Base {

class VersionInfo : public engine::Behaviour {
public:
    // When not set, the label and the button on the same object.
    engine::Ref<engine::Text> version;
    engine::Ref<engine::Button> button;

    void UpdateVersionInfo();
    // Puts a text on the label.
    void Settext(const std::string& value);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Text* Label();
    engine::Subscription loaded_;
};

}  // namespace Base

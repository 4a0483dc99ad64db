#include "gameplay/props/collider_detector.h"

#include "platform/core/game_object.h"
#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/physics/physics_queries.h"

namespace QuavGame::Ultilities {

void ColliderDetector::Awake() {
    if (!box) box = GetComponent<engine::BoxCollider>();
    if ((imageUI = GetComponent<engine::Image>())) imageUIColor = imageUI->color();
    if ((textUI = GetComponent<engine::Text>())) textUIColor = textUI->color();
    if ((textMesh = GetComponent<engine::TextMesh>())) textMeshColor = textMesh->color;
}

void ColliderDetector::FixedUpdate() {
    bool down = false;
    bool up = false;
    for (const engine::PointerEvent& event : engine::Input::pointerEvents()) {
        down |= event.phase == engine::PointerPhase::Began;
        up |= event.phase == engine::PointerPhase::Ended;
    }
    if (down) {
        engine::RaycastHit hit;
        if (engine::Physics::Raycast(transform().position(), transform().forward(), hit, engine::Physics::kInfinity,
                                     layerMask)) {
            const engine::GameObject& hitObject = hit.transform()->gameObject();
            engine::Log::Info("RaycastHit3D:" + hitObject.name());
            if (hitObject.name() == gameObject().name()) {
                const engine::Color green{0, 1, 0, 1};
                Paint(green, green, green);
            }
        }
    }
    if (up) Paint(imageUIColor, textUIColor, textMeshColor);
}

void ColliderDetector::Paint(engine::Color image, engine::Color text, engine::Color mesh) {
    if (engine::Image* i = imageUI.get()) i->SetColor(image);
    if (engine::Text* t = textUI.get()) t->SetColor(text);
    if (engine::TextMesh* m = textMesh.get()) m->color = mesh;
}

}  // namespace QuavGame::Ultilities

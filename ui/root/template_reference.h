#pragma once
// An object template addressed by asset label, as the UI root holds its canvases and background.
// Each copy is made asynchronously and holds a reference to the loaded template until it is released.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/assets.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace QuavGame::Ultilities {

class TemplateReference {
public:
    TemplateReference() = default;
    explicit TemplateReference(std::string label) : label_(std::move(label)) {}

    const std::string& label() const { return label_; }
    explicit operator bool() const { return !label_.empty(); }

    // Loads the template, then makes a copy under parent (local placement kept) and hands it to
    // onCreated before the routine ends. Nothing is made, and onCreated is not called, when the load
    // fails or the parent is gone by then.
    engine::Routine InstantiateAsync(engine::Transform& parent, std::function<void(engine::GameObject&)> onCreated);
    // Destroys a copy made here and drops its template reference; anything else is left alone.
    void ReleaseInstance(engine::GameObject* instance);

private:
    struct Copy {
        engine::Ref<engine::GameObject> instance;
        engine::AssetHandle handle;
    };
    // Copies destroyed by others (their parent went) give their template reference back here.
    void DropDeadCopies();

    std::string label_;
    std::vector<Copy> copies_;
};

}  // namespace QuavGame::Ultilities

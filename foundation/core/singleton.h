#pragma once
// Base of the game's scene-wide managers: hands out the one registered instance of T, finding an
// active one in the loaded scenes or creating a fresh object named after T's full type name.
//
// T provides `static constexpr std::string_view kFullTypeName` ("QuavGame.Ultilities.SoundManager").
// There is no removal of duplicates and no surviving of scene loads here: managers that need either do
// it themselves. After the registered manager is destroyed, Instance() finds or creates another one.
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

namespace QuavGame::Ultilities {

template <class T>
class Singleton : public engine::Behaviour {
public:
    static T* Instance() {
        if (T* live = _instance.get()) return live;
        _instance = engine::FindObjectOfType<T>();
        if (!_instance) {
            auto* object = engine::GameObject::Create(std::string(T::kFullTypeName));
            T* created = object->AddComponent<T>();
            if (!_instance) _instance = created;
        }
        return _instance.get();
    }

protected:
    // The creation step: registers this object's T when nothing live is registered yet. Managers that
    // override it call it first.
    void Awake() override {
        if (_instance) return;
        _instance = GetComponent<T>();
    }

    inline static engine::Ref<T> _instance;
};

}  // namespace QuavGame::Ultilities

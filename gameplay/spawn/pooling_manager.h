#pragma once
// Two object pools made on the first frame: ragdolls and skid marks. A taken object is active, a
// returned one inactive; objects the pool drops are destroyed.
#include <memory>
#include <string_view>

#include "foundation/core/singleton.h"
#include "platform/core/assets.h"
#include "platform/core/object.h"
#include "platform/core/object_pool.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

namespace engine {
class GameObject;
}

namespace QuavGame::Ultilities {

class PoolingManager : public Singleton<PoolingManager> {
public:
    static constexpr std::string_view kFullTypeName = "QuavGame.Ultilities.PoolingManager";
    using Pool = engine::ObjectPool<engine::Ref<engine::GameObject>>;

    engine::Prefab ragdollTemplate;
    engine::Prefab skidTemplate;
    int defaultCapacityRagdoll = 10;
    int maxCapacityRagdoll = 20;
    int defaultCapacitySkid = 10;
    int maxCapacitySkid = 20;
    std::unique_ptr<Pool> poolRagdoll;
    std::unique_ptr<Pool> poolSkid;

    // An object of the ragdoll pool at that pose; null before the pools exist.
    engine::GameObject* MakeRagDoll(const engine::Vector3& position, const engine::Quaternion& rotation);

    void Start() override;

private:
    std::unique_ptr<Pool> MakePool(const engine::Prefab& prefab, int defaultCapacity, int maxCapacity);
};

}  // namespace QuavGame::Ultilities

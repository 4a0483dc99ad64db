#include "platform/render/camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/math/math_constants.h"
#include "platform/render/screen.h"

namespace engine {
namespace {

constexpr float kMinDepth = 1e-6f;  // keeps points on the camera plane from dividing by zero
const char* const kMainCameraTag = "MainCamera";

bool IsMain(const Camera& camera) { return camera.isActiveAndEnabled() && camera.CompareTag(kMainCameraTag); }

// The engine's last answer to Camera::main().
struct MainCameraCache final : EngineService {
    bool valid = false;
    uint64_t tag_changes = 0;
    bool found = false;
    Ref<Camera> camera;
};

// A camera that may now come first: the next call looks again.
void ForgetMainCamera() {
    if (Engine* engine = Engine::Current())
        if (auto* cache = engine->FindService<MainCameraCache>()) cache->valid = false;
}

}  // namespace

Camera::Camera() { ForgetMainCamera(); }

void Camera::OnEnable() { ForgetMainCamera(); }

Camera* Camera::main() {
    Engine& engine = Engine::Get();
    auto& cache = engine.Service<MainCameraCache>();
    if (cache.valid && cache.tag_changes == engine.tagChanges()) {
        Camera* cached = cache.camera.get();
        if (!cache.found) return nullptr;
        if (cached && IsMain(*cached)) return cached;
    }
    cache.camera = nullptr;
    for (Camera* camera : FindObjectsOfType<Camera>())
        if (camera->CompareTag(kMainCameraTag)) {
            cache.camera = camera;
            break;
        }
    cache.found = cache.camera.get() != nullptr;
    cache.valid = true;
    cache.tag_changes = engine.tagChanges();
    return cache.camera.get();
}

void Camera::SetFieldOfView(float degrees) { field_of_view_ = std::clamp(degrees, 1e-5f, 179.0f); }

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }
float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

Vector2 Camera::HalfExtentsAtUnitDistance() const {
    const float half_height = std::tan(field_of_view_ * kDeg2Rad * 0.5f);
    return {half_height * aspect(), half_height};
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    // Camera space ignores the camera's scale: distances stay in world units.
    const Vector3 local = Quaternion::Inverse(transform().rotation()) * (world - transform().position());
    float z = local.z;
    if (std::fabs(z) < kMinDepth) z = z < 0 ? -kMinDepth : kMinDepth;
    const Vector2 half = HalfExtentsAtUnitDistance();
    return {(local.x / (z * half.x) + 1) * 0.5f, (local.y / (z * half.y) + 1) * 0.5f, local.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector3 v = WorldToViewportPoint(world);
    return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const Vector2 half = HalfExtentsAtUnitDistance();
    // A direction in world space whose forward component is one unit; scaled by the distance.
    const Vector3 along{(viewport.x * 2 - 1) * half.x, (viewport.y * 2 - 1) * half.y, 1};
    const Vector3 direction = transform().rotation() * along;
    return transform().position() + direction * viewport.z;
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint({screen.x / static_cast<float>(pixelWidth()),
                                 screen.y / static_cast<float>(pixelHeight()), screen.z});
}

Ray Camera::ViewportPointToRay(const Vector2& viewport) const {
    const Vector3 near_point = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    return Ray(near_point, near_point - transform().position());
}

Ray Camera::ScreenPointToRay(const Vector2& screen) const {
    return ViewportPointToRay({screen.x / static_cast<float>(pixelWidth()), screen.y / static_cast<float>(pixelHeight())});
}

}  // namespace engine

#pragma once
// The car-damage tests' world: the gameplay world with the game HUD up, an owned current car label,
// a data folder whose side can hold the mesh files, and a small damageable car: a body 4 m wide and
// tall, a flat sheet of vertices 0.1 m apart in the plane z = 0 of the car (its origin 1 m behind
// it), and a collision sheet of the same shape.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "foundation/vehicles/vehicle_keys.h"
#include "gameplay/car_damage/damage_indicator.h"
#include "gameplay/car_damage/damage_keys.h"
#include "gameplay/car_damage/wheel_damage.h"
#include "gameplay/damage/vehicle_damage.h"
#include "platform/core/application.h"
#include "platform/core/prefs.h"
#include "platform/physics/mesh_collider.h"
#include "platform/vehicle/vehicle_wheel.h"
#include "tests/gameplay/support/gameplay_world.h"

namespace gameplay_test {

inline constexpr const char* kDamageCar = "DamageCar";

// A sheet of (n + 1) x (n + 1) vertices `spacing` apart, centred on the origin in the plane z = 0.
inline std::shared_ptr<engine::Mesh> Sheet(int n = 40, float spacing = 0.1f) {
    std::vector<Vector3> vertices;
    std::vector<int> indices;
    const float half = static_cast<float>(n) * spacing / 2;
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i)
            vertices.push_back({static_cast<float>(i) * spacing - half, static_cast<float>(j) * spacing - half, 0});
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const int v = j * (n + 1) + i;
            indices.insert(indices.end(), {v, v + n + 1, v + 1, v + 1, v + n + 1, v + n + 2});
        }
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetName("Sheet");
    mesh->SetVertices(std::move(vertices));
    mesh->SetIndices(std::move(indices), engine::MeshTopology::Triangles, 0);
    mesh->RecalculateNormals();
    return mesh;
}

// Stands in for the car's stunt detector: records the fire effect.
class FireRecorder : public engine::Behaviour, public Q::IVehicleStuntDetect {
public:
    bool burning = false;
    void ResetStunts() override {}
    void ResetOdometer() override {}
    engine::Transform* forceCameraPosition() const override { return nullptr; }
    void Nitro() override {}
    void RequestRecovery(float) override {}
    bool finishShown() const override { return false; }
    void ShowFireDamage(bool show) override { burning = show; }
    void SetIsShowingFinish(bool) override {}
};

class DamageTest : public GameplayTest {
protected:
    DamageTest() {
        // Mesh files lie beside the data folder: give it a parent of its own.
        engine::Application::Settings settings = engine::Application::settings();
        settings.data_dir = dataDir() / "persistent";
        engine::Application::Configure(settings);
        std::filesystem::create_directories(settings.data_dir);
        Flow();
        ui = FakeUi::Create();
        Q::LevelManager::Instance()->currentVehicleAddresLabel = kDamageCar;
        Own(true);
    }

    static void Own(bool owned) {
        const std::string key = Q::VehicleKeys::Unlock(kDamageCar);
        if (owned) engine::Prefs::SetString(key, "true");
        else engine::Prefs::DeleteKey(key);
    }
    static std::string Key(const std::string& suffix) { return std::string(kDamageCar) + suffix; }

    // The car: origin 1 m behind the body sheet; with a body of its own mass, not moved by gravity.
    // Held in place with its collision sheet, or free (a plain box, so panels can hang on it).
    template <class Damage = Q::VehicleDamage>
    Damage* Car(std::shared_ptr<engine::Mesh> body = Sheet(), bool held = true) {
        engine::ConstructionScope scope;
        engine::GameObject* root = engine::GameObject::Create("Car");
        root->transform().SetPosition({0, 0, -1});
        auto* rigid = root->AddComponent<engine::Rigidbody>();
        rigid->SetMass(1000);
        rigid->SetIsKinematic(held);
        rigid->SetUseGravity(false);
        engine::GameObject* holder = engine::GameObject::Create("Body", &root->transform());
        holder->transform().SetLocalPosition({0, 0, 1});
        holder->AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(body));
        holder->AddComponent<engine::MeshRenderer>();
        engine::MeshCollider* collider = nullptr;
        if (held) {
            engine::GameObject* shell = engine::GameObject::Create("Shell", &root->transform());
            shell->transform().SetLocalPosition({0, 0, 1});
            collider = shell->AddComponent<engine::MeshCollider>();
            collider->SetSharedMesh(Sheet(10, 0.4f));
        } else {
            root->AddComponent<engine::BoxCollider>()->SetSize({4, 4, 0.5f});
        }
        root->AddComponent<FireRecorder>();
        auto* damage = root->AddComponent<Damage>();
        damage->usePerlinNoise = false;
        damage->seamlessDeform = true;
        damage->deformMeshes.emplace_back(holder->GetComponent<engine::MeshFilter>());
        if (collider) damage->deformColliders.emplace_back(collider);
        return damage;
    }
    // The first frame: the car takes its meshes.
    template <class Damage>
    Damage* Started(Damage* damage) {
        Steps(1);
        return damage;
    }

    // The vehicle package's box car as the player's car, with a dentable body sheet in front of it,
    // a health on each wheel and the car damage (which saves and restores through its controller).
    Q::VehicleDamage* PlayerDamageCar(std::shared_ptr<engine::Mesh> body = Sheet()) {
        engine::ConstructionScope scope;
        engine::GameObject* root = engine::vehicle::BuildBoxCar({}, nullptr);
        engine::GameObject* holder = engine::GameObject::Create("Body", &root->transform());
        holder->transform().SetLocalPosition({0, 1, 3});
        holder->AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(body));
        holder->AddComponent<engine::MeshRenderer>();
        root->AddComponent<FireRecorder>();
        auto* damage = root->AddComponent<Q::VehicleDamage>();
        damage->usePerlinNoise = false;
        damage->deformMeshes.emplace_back(holder->GetComponent<engine::MeshFilter>());
        for (auto* wheel : root->GetComponentsInChildren<engine::vehicle::VehicleWheel>(true)) {
            auto* health = wheel->gameObject().AddComponent<Q::WheelDamage>();
            health->wheelType = Q::WheelDamage::TypeOf(wheel->wheelPosition);
            damage->displaceParts.emplace_back(&wheel->transform());
        }
        engine::vehicle::VehicleManager::Get().RegisterPlayerVehicle(*root->GetComponent<CarController>(), true, true);
        return damage;
    }
    // A damage widget on the fake HUD.
    Q::DamageIndicator* Widget() {
        auto* widget = engine::GameObject::Create("DamageIndicator")->AddComponent<Q::DamageIndicator>();
        ui->indicator = widget;
        return widget;
    }
    static engine::vehicle::VehicleWheel* WheelOf(const Q::VehicleDamage& car, const char* name) {
        return car.transform().Find(name)->gameObject().GetComponent<engine::vehicle::VehicleWheel>();
    }
    std::filesystem::path MeshFile(const std::string& holder) const {
        return dataDir() / (std::string("persistent") + kDamageCar + holder + ".dat");
    }

    static bool Burning(const Q::VehicleDamage& damage) { return damage.GetComponent<FireRecorder>()->burning; }
    static const std::vector<Vector3>& Body(const Q::VehicleDamage& damage) { return damage.tempMeshes.at(0)->vertices(); }
    // How far each vertex of the body is from where it began.
    static std::vector<float> Moved(const Q::VehicleDamage& damage) {
        std::vector<float> out;
        const auto& now = Body(damage);
        for (size_t i = 0; i < now.size(); ++i) out.push_back((now[i] - damage.meshVertices[0].initialVerts[i]).Magnitude());
        return out;
    }
    static int CountMoved(const Q::VehicleDamage& damage) {
        int n = 0;
        for (float m : Moved(damage)) n += m > 0;
        return n;
    }

    FakeUi* ui = nullptr;
};

}  // namespace gameplay_test

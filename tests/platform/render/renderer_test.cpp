#include "platform/render/renderer.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/engine.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/shader.h"
#include "tests/platform/math/math_test_support.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

class RendererTest : public testing_support::TestWorld {
protected:
    MeshRenderer* MakeRenderer(const std::string& name, std::shared_ptr<Material> shared) {
        auto* renderer = GameObject::Create(name)->AddComponent<MeshRenderer>();
        renderer->SetSharedMaterial(std::move(shared));
        return renderer;
    }
};

TEST_F(RendererTest, OwnMaterialIsMadeOnFirstWriteAndLeavesTheSharedOneUntouched) {
    auto body_paint = std::make_shared<Material>("BodyPaint");
    body_paint->SetColor(Color::red());
    body_paint->SetFloat("_UseDecal", 0);
    MeshRenderer* car = MakeRenderer("car", body_paint);
    MeshRenderer* other = MakeRenderer("other", body_paint);
    EXPECT_FALSE(car->hasOwnMaterial());

    Material& own = car->material();
    own.SetColor(Color::blue());
    own.SetFloat("_UseDecal", 1);
    own.SetTexture("_DecalMap", std::make_shared<Texture2D>(4, 4, "flames"));

    EXPECT_TRUE(car->hasOwnMaterial());
    EXPECT_EQ(&car->material(), &own);            // made once
    EXPECT_EQ(car->sharedMaterial().get(), &own);  // and read back through both accessors
    EXPECT_EQ(own.name(), "BodyPaint (Instance)");
    EXPECT_EQ(body_paint->color(), Color::red());
    EXPECT_EQ(body_paint->GetFloat("_UseDecal"), 0);
    EXPECT_EQ(body_paint->GetTexture("_DecalMap"), nullptr);
    EXPECT_EQ(other->sharedMaterial(), body_paint);

    car->SetSharedMaterial(body_paint);  // back to the shared asset
    EXPECT_FALSE(car->hasOwnMaterial());
    EXPECT_EQ(car->sharedMaterial()->color(), Color::red());
}

TEST_F(RendererTest, RendererWithoutMaterialGetsAFreshOne) {
    MeshRenderer* renderer = MakeRenderer("bare", nullptr);
    renderer->material().SetColor(Color::green());
    EXPECT_EQ(renderer->sharedMaterial()->color(), Color::green());
}

TEST_F(RendererTest, MaterialPropertiesReadDefaultsUntilSet) {
    Material material;
    EXPECT_EQ(material.color(), Color::white());
    EXPECT_EQ(material.GetColor("_EmissionColor"), Color::black());
    EXPECT_EQ(material.GetFloat("_Intensity"), 0);
    EXPECT_FALSE(material.HasProperty("_Intensity"));
    material.SetInt("_Intensity", 1);
    EXPECT_EQ(material.GetFloat("_Intensity"), 1);
    material.SetTexture("_DecalMap", nullptr);
    EXPECT_TRUE(material.HasProperty("_DecalMap"));
}

TEST_F(RendererTest, MeshHolderClonesItsOwnMeshOnce) {
    auto model = std::make_shared<Mesh>();
    model->SetName("Body");
    model->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    auto* holder = GameObject::Create("Body")->AddComponent<MeshFilter>();
    holder->SetSharedMesh(model);

    std::shared_ptr<Mesh> own = holder->mesh();
    own->SetVertices({{0, 0, 0}, {2, 0, 0}, {0, 2, 0}});
    EXPECT_EQ(holder->mesh(), own);
    EXPECT_EQ(holder->sharedMesh(), own);
    EXPECT_EQ(own->name(), "Body Instance");
    EXPECT_EQ(model->vertices()[1], Vector3(1, 0, 0));

    auto* empty = GameObject::Create("Empty")->AddComponent<MeshFilter>();
    EXPECT_EQ(empty->mesh(), nullptr);
}

TEST_F(RendererTest, BoundsAreTheMeshBoxCarriedIntoTheWorld) {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{-1, -0.5f, -2}, {1, 0.5f, 2}});
    auto* go = GameObject::Create("car");
    go->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    auto* renderer = go->AddComponent<MeshRenderer>();
    go->transform().SetPosition({10, 0, 0});
    go->transform().SetRotation(Quaternion::Euler(0, 90, 0));
    go->transform().SetLocalScale({2, 2, 2});

    const Bounds world = renderer->bounds();
    EXPECT_VEC_NEAR(world.center, Vector3(10, 0, 0), 1e-4f);
    EXPECT_VEC_NEAR(world.size(), Vector3(8, 2, 4), 1e-4f);  // length now along X, doubled

    go->GetComponent<MeshFilter>()->SetSharedMesh(nullptr);
    renderer->SetLocalBounds(Bounds({0, 1, 0}, {1, 1, 1}));
    EXPECT_VEC_NEAR(renderer->bounds().center, Vector3(10, 2, 0), 1e-4f);
}

TEST_F(RendererTest, GlobalShaderFloatsBelongToTheEngine) {
    EXPECT_EQ(Shader::GetGlobalFloat("_SwitchCubeMap"), 0);
    Shader::SetGlobalFloat("_SwitchCubeMap", 1);
    EXPECT_EQ(Shader::GetGlobalFloat("_SwitchCubeMap"), 1);
    Engine fresh;
    EXPECT_EQ(Shader::GetGlobalFloat("_SwitchCubeMap"), 0);
}

}  // namespace
}  // namespace engine

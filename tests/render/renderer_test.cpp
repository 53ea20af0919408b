#include "platform/render/renderer.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "tests/testing/engine_fixture.h"

namespace {

using kr_test::EngineTest;

TEST_F(EngineTest, MaterialsGivesTheRendererItsOwnNamedCopiesOnce) {
    auto hull = std::make_shared<render::Material>("Hull_min", "Mobile/Diffuse");
    hull->SetColor("_Color", {1.0f, 0.5f, 0.0f, 1.0f});
    auto* renderer = engine::GameObject::Create("Tank")->AddComponent<render::MeshRenderer>();
    renderer->SetSharedMaterials({hull, nullptr});

    const render::MaterialPtr own = renderer->material();
    EXPECT_NE(own, hull);
    EXPECT_EQ(own->name(), "Hull_min (Instance)");
    EXPECT_EQ(own->shaderName(), "Mobile/Diffuse");
    EXPECT_EQ(own->GetColor("_Color").g, 0.5f);
    EXPECT_EQ(renderer->materials()[1], nullptr);
    EXPECT_EQ(renderer->material(), own) << "a second ask must not copy the copy";
    EXPECT_EQ(renderer->sharedMaterial(), own);
    EXPECT_EQ(hull->name(), "Hull_min");

    renderer->SetSharedMaterial(hull);
    EXPECT_EQ(renderer->material()->name(), "Hull_min (Instance)");
}

TEST(Material, TypedPropertiesFallBackOnMissingOrOtherType) {
    render::Material material("Track_max", "Mobile/Bumped");
    material.SetFloat("_Shininess", 0.25f);
    material.SetTexture("_MainTex", "track_d");
    EXPECT_EQ(material.GetFloat("_Shininess"), 0.25f);
    EXPECT_EQ(material.GetInt("_Shininess", 7), 7);
    EXPECT_EQ(material.GetTexture("_MainTex"), "track_d");
    EXPECT_EQ(material.GetTexture("_BumpMap"), "");
    EXPECT_FALSE(material.HasProperty("_BumpMap"));
    material.SetInt("_Shininess", 3);
    EXPECT_EQ(material.GetInt("_Shininess"), 3);
}

}  // namespace

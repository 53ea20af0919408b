/*
 * Checks materials on their own and as a renderer holds them. A renderer hands out private copies
 * on request, while the shared material stays as it was. The material tests cover typed
 * properties, texture placement, copying between shaders and vector arrays, all stored under
 * property names. One test goes the whole way from an asset file on disk, through the object
 * reader, to a material on a component.
 */
#include "platform/render/renderer.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/json.h"
#include "platform/engine/object_reader.h"
#include "platform/engine/resources.h"
#include "tests/testing/engine_fixture.h"

namespace {

using kr_test::EngineTest;

TEST_F(EngineTest, MaterialsGivesTheRendererItsOwnNamedCopiesOnce) {
    auto hull = std::make_shared<render::Material>("Hull_min", "Mobile/Diffuse");
    hull->SetColor("_Color", {1.0f, 0.5f, 0.0f, 1.0f});
    auto* renderer = engine::GameObject::Create("Tank")->AddComponent<render::MeshRenderer>();
    // The empty second slot checks that copying passes over null and keeps the slot's index.
    renderer->SetSharedMaterials({hull, nullptr});

    // The first ask copies the material and puts the copy in the slot, so sharedMaterial() returns
    // it from then on.
    const render::MaterialPtr own = renderer->material();
    EXPECT_NE(own, hull);
    EXPECT_EQ(own->name(), "Hull_min (Instance)");
    EXPECT_EQ(own->shaderName(), "Mobile/Diffuse");
    EXPECT_EQ(own->GetColor("_Color").g, 0.5f);
    EXPECT_EQ(renderer->materials()[1], nullptr);
    EXPECT_EQ(renderer->material(), own) << "a second ask must not copy the copy";
    EXPECT_EQ(renderer->sharedMaterial(), own);
    EXPECT_EQ(hull->name(), "Hull_min");

    // Assigning the shared material again starts over: the name must carry the suffix once, not
    // twice.
    renderer->SetSharedMaterial(hull);
    EXPECT_EQ(renderer->material()->name(), "Hull_min (Instance)");
}

// A property has one type at a time. Reading it as another type gives the caller's fallback, so
// the float 0.25 read as an int returns 7, and no conversion takes place.
TEST(Material, TypedPropertiesFallBackOnMissingOrOtherType) {
    render::Material material("Track_max", "Mobile/Bumped");
    material.SetFloat("_Shininess", 0.25f);
    material.SetTexture("_MainTex", "track_d");
    EXPECT_EQ(material.GetFloat("_Shininess"), 0.25f);
    EXPECT_EQ(material.GetInt("_Shininess", 7), 7);
    EXPECT_EQ(material.GetTexture("_MainTex"), "track_d");
    EXPECT_EQ(material.GetTexture("_BumpMap"), "");
    EXPECT_FALSE(material.HasProperty("_BumpMap"));
    // Setting the same name with another type replaces the old value, so the int read that fell
    // back before now finds 3.
    material.SetInt("_Shininess", 3);
    EXPECT_EQ(material.GetInt("_Shininess"), 3);
}

TEST(Material, TexturePlacementInstancingAndCopiesByShader) {
    render::Material sky("Sky", "Skybox/6 Sided");
    // A texture slot that was never set reads as scale (1, 1).
    EXPECT_EQ(sky.GetTextureScale("_Illumination"), (engine::Vector2{1, 1}));
    sky.SetTextureOffset("_Illumination", {0.5f, 0});
    sky.SetMainTextureOffset({0, 0.2f});
    sky.SetTextureScale("_MainTex", {2, 2});
    sky.SetFloat("_Rotation", 90.0f);
    sky.SetEnableInstancing(true);
    EXPECT_EQ(sky.GetTextureOffset("_Illumination"), (engine::Vector2{0.5f, 0}));
    EXPECT_EQ(sky.mainTextureOffset(), (engine::Vector2{0, 0.2f}));

    const render::ShaderPtr outline = render::Shader::Find("Mobile/Diffuse - ColoredMask AlphaMaskNoAlpha Outline");
    ASSERT_NE(outline, nullptr);
    // Looking the same name up twice must give the same shader object, not an equal one.
    EXPECT_EQ(render::Shader::Find(outline->name()), outline);
    render::Material marked(*outline);
    // Copying takes over values, texture placement and the instancing flag, but the target keeps
    // its own shader.
    marked.CopyPropertiesFromMaterial(sky);
    EXPECT_EQ(marked.shaderName(), outline->name());
    EXPECT_EQ(marked.GetFloat("_Rotation"), 90.0f);
    EXPECT_EQ(marked.GetTextureScale("_MainTex"), (engine::Vector2{2, 2}));
    EXPECT_TRUE(marked.enableInstancing());
}

// Colours are stored by property name as their four floats; one that is not is refused with an
// error naming it, and the others still load.
TEST_F(EngineTest, MaterialColoursLoadFromTheAssetFormat) {
    // The root must be set before the object is built, since the material's asset path is looked
    // up under it: Mat/Glow becomes resources/Mat/Glow.asset.json.
    engine::Resources::SetRoot(dataDir.Path() / "resources");
    std::filesystem::create_directories(dataDir.Path() / "resources" / "Mat");
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before the reader opens it.
    std::ofstream(dataDir.Path() / "resources" / "Mat" / "Glow.asset.json")
        << R"({"type": "Material", "fields": {"shader": "Particles/Additive",
              "colors": {"_TintColor": [1, 0.5, 0.25, 0.75], "_Broken": [1, 2], "_Color": [0, 0, 1, 1]}}})";
    engine::ObjectReader reader("lamp.json");
    engine::GameObject* lamp = reader.BuildOne(
        Json::parse(R"({"name": "Lamp", "components": [{"type": "MeshRenderer", "fields": {"materials": [{"asset": "Mat/Glow"}]}}]})"), nullptr);
    const render::MaterialPtr glow = lamp->GetComponent<render::MeshRenderer>()->sharedMaterial();
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->GetColor("_TintColor"), (engine::Color{1.0f, 0.5f, 0.25f, 0.75f}));
    EXPECT_EQ(glow->GetColor("_Color"), (engine::Color{0.0f, 0.0f, 1.0f, 1.0f}));
    // The refused colour leaves no property behind, not even a default one.
    EXPECT_FALSE(glow->HasProperty("_Broken"));
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "_Broken"));
}

TEST(Material, VectorArraysAreHeldByValueAndReusedWhenSetAgain) {
    render::Material ripples("Ripples", "FX/Ripples");
    EXPECT_TRUE(ripples.GetVectorArray("_Array").empty());
    const engine::Vector4 first[] = {{1, 0, 0, 0}, {0, 1, 0, 0.5f}, {0, 0, 1, 1}};
    ripples.SetVectorArray("_Array", first);
    // This span is a view into the material's own storage, kept to compare addresses after the
    // second set.
    const std::span<const engine::Vector4> held = ripples.GetVectorArray("_Array");
    ASSERT_EQ(held.size(), 3u);
    EXPECT_EQ(held[1], (engine::Vector4{0, 1, 0, 0.5f}));
    EXPECT_EQ(ripples.GetVector("_Array", {9, 9, 9, 9}), (engine::Vector4{9, 9, 9, 9})) << "an array is no vector";

    const engine::Vector4 second[] = {{0, 0, 0, 1}, {0, 0, 0, 1}, {0, 0, 0, 1}};
    // Same length as the first array, three, which is the condition for writing into the storage
    // already there.
    ripples.SetVectorArray("_Array", second);
    EXPECT_EQ(ripples.GetVectorArray("_Array").data(), held.data()) << "the same length keeps its storage";
    EXPECT_EQ(ripples.GetVectorArray("_Array")[1].w, 1.0f);

    render::Material copy("Copy", "FX/Ripples");
    copy.CopyPropertiesFromMaterial(ripples);
    // A shorter array of two makes any sharing show: the original must still have three.
    copy.SetVectorArray("_Array", std::span(first, 2));
    EXPECT_EQ(copy.GetVectorArray("_Array").size(), 2u);
    EXPECT_EQ(ripples.GetVectorArray("_Array").size(), 3u) << "a copy's array is its own";

    // An array follows the same rule as other properties: a float under its name replaces it.
    ripples.SetFloat("_Array", 2.0f);
    EXPECT_TRUE(ripples.GetVectorArray("_Array").empty());
    EXPECT_EQ(ripples.GetFloat("_Array"), 2.0f);
}

}  // namespace

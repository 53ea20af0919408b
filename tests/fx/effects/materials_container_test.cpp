/*
 * Checks that `MaterialsContainer` gives the renderers below it copies of their materials, one
 * copy for each distinct material, and can return them by shader. Renderers tagged
 * `IgnoreMaterial` are left out.
 */
#include "src/fx/effects/materials_container.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/render/renderer.h"
#include "platform/render/shader.h"
#include "tests/testing/engine_fixture.h"

namespace {

class MaterialsContainerTest : public kr_test::EngineTest {
protected:
    render::MeshRenderer* Renderer(engine::GameObject* parent, std::vector<render::MaterialPtr> materials) {
        engine::GameObject* part = engine::GameObject::Create("Part");
        part->transform()->SetParent(parent->transform(), false);
        auto* renderer = part->AddComponent<render::MeshRenderer>();
        renderer->SetSharedMaterials(std::move(materials));
        return renderer;
    }
};

TEST_F(MaterialsContainerTest, EachSlotGetsTheCopyOfItsMaterialAndIgnoredRenderersKeepTheirs) {
    engine::GameObject* root = engine::GameObject::Create("Root");
    auto* container = root->AddComponent<MaterialsContainer>();
    // The empty result must not be remembered as final, since the renderers are added only after
    // this call.
    EXPECT_TRUE(container->Materials().empty()) << "nothing found yet";

    auto glass = std::make_shared<render::Material>("Glass", "Transparent");
    auto metal = std::make_shared<render::Material>("Metal", "Opaque");
    render::MeshRenderer* both = Renderer(root, {metal, glass});
    // Glass is in slot 1 of `both` but slot 0 here, so copies must be matched by material and not
    // by slot. The null slot has to stay null.
    render::MeshRenderer* one = Renderer(root, {glass, nullptr});
    // Uses the same metal as `both`, so it would receive the copy if the tag were not respected.
    render::MeshRenderer* ignored = Renderer(root, {metal});
    ignored->gameObject()->SetTag("IgnoreMaterial");
    ignored->gameObject()->SetActive(false);

    const std::vector<render::MaterialPtr>& copies = container->Materials();
    ASSERT_EQ(copies.size(), 2u) << "found again while none were found";
    EXPECT_EQ(copies[0]->name(), "Metal");
    EXPECT_NE(copies[0], metal);
    // Copies stand in the order their materials are first met: metal, then glass.
    EXPECT_EQ(both->sharedMaterials(), (std::vector<render::MaterialPtr>{copies[0], copies[1]}));
    EXPECT_EQ(one->sharedMaterials(), (std::vector<render::MaterialPtr>{copies[1], nullptr}));
    EXPECT_EQ(ignored->sharedMaterial(), metal);

    // The filter works on the copies' shader and returns the same copy objects that the renderers
    // hold; a shader that none of them uses gives an empty list.
    const std::vector<render::MaterialPtr> transparent = container->GetMaterials(render::Shader("Transparent"));
    EXPECT_EQ(transparent, std::vector<render::MaterialPtr>{copies[1]});
    EXPECT_TRUE(container->GetMaterials(render::Shader("Unknown")).empty());
}

}  // namespace

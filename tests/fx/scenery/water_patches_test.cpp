/*
 * Tests how a square of water is tiled with clones of one patch template. The fixture writes a
 * small mesh asset into a temporary resource folder and wraps it in a template. It then hands that
 * template and a container to the water component, whose tiles are children of the container after
 * one frame.
 */
#include "src/fx/scenery/water_patches.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/resources.h"
#include "platform/engine/transform.h"
#include "tests/testing/engine_fixture.h"
#include "tests/testing/temp_dir.h"

namespace {

// A patch template whose mesh is `side` wide (its bounds already enlarged by 1.5, as the shared
// patch meshes are once a map has been built).
class WaterPatchesTest : public kr_test::EngineTest {
protected:
    std::shared_ptr<engine::ObjectTemplate> Patch(float side) {
        std::filesystem::create_directories(resources.Path() / "Water");
        // Two opposite corners are enough, since the tiling takes nothing but the width of the
        // mesh bounds from it.
        std::ofstream(resources.Path() / "Water" / "Patch.asset.json")
            << R"({"type": "Mesh", "fields": {"vertices": [[0, 0, 0], [)" << side << R"(, 0, 1]]}})";
        // The template below names its mesh relative to this root and without the file suffix, so
        // the root has to be set before the template is used.
        engine::Resources::SetRoot(resources.Path());
        const Json root = {{"name", "Patch"},
                           {"components",
                            {{{"type", "MeshFilter"}, {"fields", {{"sharedMesh", {{"asset", "Water/Patch"}}}}}},
                             {{"type", "MeshRenderer"}}}}};
        return std::make_shared<engine::ObjectTemplate>(root, "test");
    }

    WaterPatches* Water(std::shared_ptr<engine::ObjectTemplate> patch) {
        container = engine::GameObject::Create("Patches");
        engine::GameObject* water = engine::GameObject::Create("Water");
        // Inactive until the container and the template are assigned, because the patches are
        // built once the object comes alive.
        water->SetActive(false);
        auto* patches = water->AddComponent<WaterPatches>();
        patches->patchesContainer = container->transform();
        patches->waterPatchPrefab = std::move(patch);
        water->SetActive(true);
        Frames(1);
        return patches;
    }

    kr_test::TempDir resources;
    engine::GameObject* container = nullptr;
};

// The bounds of 375 are divided by 1.5 to get 250, and 5000 / 250 = 20 patches a side makes 400.
// The indices run from -10 to 9 on both axes, so positions go from -2500 to 9 x 250 = 2250.
TEST_F(WaterPatchesTest, ASquareOf5000InPatchesOf250Takes400) {
    Water(Patch(375.0f));
    ASSERT_EQ(container->transform()->childCount(), 400);
    const engine::Transform* first = container->transform()->GetChild(0);
    EXPECT_EQ(first->gameObject()->name(), "Patch(Clone)_-10x-10");
    EXPECT_EQ(first->position(), (engine::Vector3{-2500.0f, 0.0f, -2500.0f}));
    const engine::Transform* last = container->transform()->GetChild(399);
    EXPECT_EQ(last->position(), (engine::Vector3{2250.0f, 0.0f, 2250.0f}));
}

// With a width of 0 no number of patches can be worked out, so the container stays empty.
TEST_F(WaterPatchesTest, APatchWithoutWidthBuildsNothingWithOneError) {
    Water(Patch(0.0f));
    EXPECT_EQ(container->transform()->childCount(), 0);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "no patches built"));
}

}  // namespace

// The quality manager's material variants as the program installs them: loaded from the title's
// bundle "materials".
#include "src/startup/material_variants_link.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/render/material.h"
#include "src/startup/asset_bundle_manager.h"
#include "src/startup/asset_bundle_utility.h"
#include "tests/startup/bundle_tree.h"
#include "tests/testing/engine_fixture.h"

namespace {

// Packs a bundle with the single material "Hull_max" and starts a bundle manager over it, so the
// link loads through real bundles.
class MaterialVariantsLinkTest : public kr_test::EngineTest {
protected:
    void SetUp() override {
        const std::filesystem::path content = dataDir / "content";
        kr_test::WriteTextFile(content, "ugrastan/materials/bundle.json", "{}");
        kr_test::WriteTextFile(content, "ugrastan/materials/Hull_max.asset.json",
                               R"({ "type": "Material", "fields": { "shader": "Unlit/Texture" } })");
        kr_test::PackOrFail(content, dataDir / "assets" / Utility::GetPlatformName());
        engine::GameObject::Create("Bundles")->AddComponent<AssetBundleManager>();
        // The manager is given its directory before Initialize, and the bundle has to be packed
        // there by then.
        AssetBundleManager::SetSourceAssetBundleAbsoluteDirectory((dataDir / "assets").string());
        AssetBundleManager::Initialize();
        Frames(1);
    }

    // Loading ends some frames after the call, so three frames are run before the task is looked
    // at. An unfinished task fails the test here; otherwise its null could pass for an unknown
    // material.
    render::MaterialPtr Loaded(const char* name) {
        const engine::Task<render::MaterialPtr> loading = link.Load(name);
        Frames(3);
        EXPECT_TRUE(loading.isDone()) << name;
        return loading.isDone() ? loading.Result() : nullptr;
    }

    MaterialVariantsLink link;
};

TEST_F(MaterialVariantsLinkTest, AVariantComesFromTheTitlesMaterialsBundleAndAnUnknownOneIsNone) {
    const render::MaterialPtr hull = Loaded("Hull_max");
    ASSERT_NE(hull, nullptr);
    EXPECT_EQ(hull->name(), "Hull_max");
    // "Hull_min" is not in the bundle: the task still finishes, with null as its result.
    EXPECT_EQ(Loaded("Hull_min"), nullptr);
}

}  // namespace

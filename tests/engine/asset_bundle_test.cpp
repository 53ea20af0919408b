/*
 * Opens asset bundles from JSON text and checks what can be taken out of them, how long they stay
 * usable and which inputs are refused. One constant bundle with an asset of each kind serves the
 * first two tests, which serialise it and load it back. An open bundle claims its name until it is
 * unloaded. Refused input shows up as a null result, not as an exception.
 */
#include "platform/engine/asset_bundle.h"

#include <gtest/gtest.h>

#include "platform/engine/asset_bundle_manifest.h"
#include "platform/engine/object_template.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/text_asset.h"
#include "tests/testing/engine_fixture.h"

namespace {

using engine::AssetBundle;

// The text of the template, scene and manifest entries is itself JSON held in a string, so it is
// parsed separately from the bundle around it.
const Json kBundle = {
    {"bundle", 1},
    {"name", "ugrastan/other"},
    {"assets",
     {{{"name", "Note"}, {"kind", "text"}, {"text", "hello"}},
      {{"name", "Box"}, {"kind", "template"}, {"text", R"({"objects": [{"name": "Box"}]})"}},
      {{"name", "scnb_test"}, {"kind", "scene"}, {"text", R"({"objects": [{"name": "FromBundle"}]})"}},
      {{"name", "AssetBundleManifest"},
       {"kind", "manifest"},
       {"text", R"({"bundles": [{"name": "a.hd", "hash": "0123456789abcdef0123456789ABCDEF", "dependencies": ["b"]}]})"}}}}};

class AssetBundleTest : public kr_test::EngineTest {};

TEST_F(AssetBundleTest, AssetsByKindAndName) {
    auto bundle = AssetBundle::LoadFromMemory(kBundle.dump(), "test");
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->LoadAsset<engine::TextAsset>("Note")->text(), "hello");
    // Loading the same asset twice gives the same object, not a second copy.
    EXPECT_EQ(bundle->LoadAsset<engine::TextAsset>("Note"), bundle->LoadAsset<engine::TextAsset>("Note"));
    EXPECT_EQ(bundle->LoadAsset<engine::TextAsset>("Box"), nullptr);  // another kind
    EXPECT_EQ(bundle->LoadAsset<engine::ObjectTemplate>("Box")->root()["name"], "Box");
    EXPECT_EQ(bundle->LoadAsset<engine::TextAsset>("Missing"), nullptr);
    EXPECT_EQ(bundle->GetAllScenePaths(), std::vector<std::string>{"scnb_test"});
    // Three of the four entries are returned: the scene is reached through its path and is not an
    // asset.
    EXPECT_EQ(bundle->LoadAllAssets(typeid(engine::Asset)).size(), 3u);

    const auto manifest = bundle->LoadAsset<engine::AssetBundleManifest>("AssetBundleManifest");
    ASSERT_NE(manifest, nullptr);
    // The hash is stored with mixed case and comes back in lower case.
    EXPECT_EQ(manifest->GetAssetBundleHash("a.hd").ToString(), "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(manifest->GetAllDependencies("a.hd"), std::vector<std::string>{"b"});
    EXPECT_EQ(manifest->GetAllAssetBundlesWithVariant(), std::vector<std::string>{"a.hd"});
    // An unknown bundle name gives an invalid hash, so callers have to check isValid.
    EXPECT_FALSE(manifest->GetAssetBundleHash("none").isValid());
}

TEST_F(AssetBundleTest, ScenesOpenWhileTheBundleIsOpenAndOneBundleOfANameAtATime) {
    auto bundle = AssetBundle::LoadFromMemory(kBundle.dump(), "first");
    // The clash is over the name inside the bundle; the differing second argument does not matter.
    EXPECT_EQ(AssetBundle::LoadFromMemory(kBundle.dump(), "second"), nullptr);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "is already open"));
    engine::SceneManager::LoadScene("scnb_test");
    EXPECT_NE(engine::GameObject::Find("FromBundle"), nullptr);

    const auto kept = bundle->LoadAsset<engine::TextAsset>("Note");
    // Unloading closes the bundle although the pointer is still held: it hands out nothing more,
    // and its name is free, so the load below succeeds.
    bundle->Unload(false);
    EXPECT_EQ(kept->text(), "hello");  // loaded assets stay with their holders
    EXPECT_EQ(bundle->LoadAsset<engine::TextAsset>("Note"), nullptr);
    EXPECT_NE(AssetBundle::LoadFromMemory(kBundle.dump(), "again"), nullptr);
}

TEST_F(AssetBundleTest, MalformedFilesAreRefused) {
    // The last two texts are valid JSON, so they test the content: a different bundle number, and
    // an asset of an unknown kind, which makes the whole bundle fail.
    for (const char* text : {"", "not json", R"({"bundle": 2, "name": "x", "assets": []})",
                             R"({"bundle": 1, "name": "x", "assets": [{"name": "a", "kind": "sound", "text": ""}]})"}) {
        EXPECT_EQ(AssetBundle::LoadFromMemory(text, "bad"), nullptr) << text;
    }
    EXPECT_EQ(AssetBundle::LoadFromFile(dataDir / "missing"), nullptr);
}

TEST_F(AssetBundleTest, DeeplyNestedBundleIsRefusedLikeAnUnreadableOne) {
    // 200 KB of nesting inside an otherwise well-formed bundle, as a hostile content host could serve.
    const std::string nested = std::string(100000, '[') + std::string(100000, ']');
    const std::string text = R"({"bundle": 1, "name": "x", "assets": [], "extra": )" + nested + "}";
    EXPECT_EQ(AssetBundle::LoadFromMemory(text, "deep"), nullptr);
}

}  // namespace

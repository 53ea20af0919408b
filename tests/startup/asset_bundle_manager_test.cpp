/*
 * Checks how AssetBundleManager finds, opens, counts and unloads bundles packed into a local
 * folder. The fixture packs a small tree, creates the manager, names the source directory and
 * loads the manifest, in that order, so a test begins with names that can be resolved. Loads move
 * on as frames pass, so a test asks, steps a few frames and then reads the result. Failures come
 * back as null results, an error text kept for the bundle name and log lines.
 */
#include "src/startup/asset_bundle_manager.h"

#include <memory>

#include <gtest/gtest.h>

#include "platform/di/context.h"
#include "platform/di/factory.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object_template.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/text_asset.h"
#include "src/data/game_data.h"
#include "src/startup/asset_bundle_utility.h"
#include "src/startup/scene_loader.h"
#include "tests/startup/bundle_tree.h"
#include "tests/testing/empty_scenes.h"
#include "tests/testing/engine_fixture.h"
#include "tests/testing/scene_source_scope.h"
#include "tools/bundler/bundle_packer.h"

namespace {

using engine::LogLevel;

class AssetBundleManagerTest : public kr_test::EngineTest {
protected:
    // Bundles: "common/localization" (English), "common/localization2", "ugrastan/other" needing
    // "ugrastan/shared", and the variants "ugrastan/tank.hd" and "ugrastan/tank.sd".
    void SetUp() override {
        // Folders with a bundle.json become bundles named by their path, and the files beside it
        // become assets named without their extension.
        const auto content = dataDir / "content";
        kr_test::WriteTextFile(content, "common/localization/bundle.json", "{}");
        kr_test::WriteTextFile(content, "common/localization/English.txt", "Hello = Hi");
        // This name begins with the whole of "common/localization", so a prefix search for the
        // shorter name matches both bundles.
        kr_test::WriteTextFile(content, "common/localization2/bundle.json", "{}");
        kr_test::WriteTextFile(content, "common/localization2/English.txt", "Hello = Other");
        kr_test::WriteTextFile(content, "ugrastan/other/bundle.json", R"({"dependencies": ["ugrastan/shared"]})");
        kr_test::WriteTextFile(content, "ugrastan/other/Note.txt", "note");
        // A second text asset in the same bundle, for the test that loads all assets of a type.
        kr_test::WriteTextFile(content, "ugrastan/other/Data.json", "{}");
        kr_test::WriteTextFile(content, "ugrastan/shared/bundle.json", "{}");
        kr_test::WriteTextFile(content, "ugrastan/shared/Shared.txt", "shared");
        kr_test::WriteTextFile(content, "ugrastan/tank.hd/bundle.json", "{}");
        kr_test::WriteTextFile(content, "ugrastan/tank.hd/Look.txt", "hd");
        kr_test::WriteTextFile(content, "ugrastan/tank.sd/bundle.json", "{}");
        kr_test::WriteTextFile(content, "ugrastan/tank.sd/Look.txt", "sd");
        // Lies under resources and has no bundle.json. The fleet bundle below reaches it by
        // "Tanks/Base", which stands for resources/Tanks/Base.template.json.
        kr_test::WriteTextFile(content, "resources/Tanks/Base.template.json", R"({"objects": [{"name": "Base"}]})");
        kr_test::WriteTextFile(content, "ugrastan/fleet/bundle.json",
                               R"({"templates": {"01_A": "Tanks/Base", "02_A": "Tanks/Base"}})");
        kr_test::PackOrFail(content, dataDir / "assets" / Utility::GetPlatformName());
        engine::GameObject::Create("Bundles")->AddComponent<AssetBundleManager>();
        // Must come before Initialize, which reads the manifest from here. The directory is given
        // without the platform folder the bundles were packed into.
        AssetBundleManager::SetSourceAssetBundleAbsoluteDirectory((dataDir / "assets").string());
        const auto manifest = AssetBundleManager::Initialize();
        Frames(1);
        // A fatal failure in SetUp makes the test framework skip the test's body, so no test runs
        // against a manifest that didn't load.
        ASSERT_TRUE(manifest->IsDone());
        ASSERT_NE(AssetBundleManager::AssetBundleManifestObject(), nullptr);
    }

    std::string TextOf(const std::string& bundle, const std::string& asset) {
        auto task = AssetBundleManager::LoadAssetAsync<engine::TextAsset>(bundle, asset);
        Frames(3);
        EXPECT_TRUE(task.isDone());
        const auto& text = task.Result();
        return text ? text->text() : "<none>";
    }
};

// A scene opened through the container's factory of scene operations hands its opener's bindings
// to the container's scene loader, once, for the new scene's context.
TEST_F(AssetBundleManagerTest, AContainersSceneLoadHandsItsBindingsToTheSceneLoader) {
    // Provides empty scenes while it lives, so the scene name below opens without a scene in any
    // bundle. It has to outlast the load.
    const kr_test::SceneSourceScope scenes(std::make_shared<kr_test::EmptyScenes>());
    const auto loader = std::make_shared<SceneLoader>();
    di::Context project;
    project.Bind<SceneLoader>().FromInstance(loader);
    di::BindFactory<AssetBundleLoadLevelOperation::Factory>(project);
    // The bindings are completed before anything is injected from the container.
    project.Complete();
    AssetBundleManager* manager = engine::FindObjectOfType<AssetBundleManager>();
    ASSERT_NE(manager, nullptr);
    // The manager was created in SetUp, before this container existed, so it has to be injected by
    // hand to get the factory of scene operations.
    project.Inject(*manager);
    int bound = 0;
    // The callback only counts its calls, which shows who runs it and when.
    const auto opening = manager->LoadLevelAsync("ugrastan/shared", "scnh_test", false, [&bound](di::Context&) { ++bound; });
    Frames(3);
    ASSERT_TRUE(opening->IsDone());
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "scnh_test");
    const di::ExtraBindings given = loader->TakeExtraBindings();
    ASSERT_TRUE(given);
    // The loader must hand the callback over without having run it. This call takes the count from
    // 0 to 1; an earlier run by the load would make it 2.
    given(project);
    EXPECT_EQ(bound, 1);
    // Taking the bindings also empties the loader, so a later scene can't receive them again.
    EXPECT_FALSE(loader->TakeExtraBindings());
}

TEST_F(AssetBundleManagerTest, TwoLoadsInOneFrameOpenTheBundleOnceAndCountReferences) {
    const auto first = AssetBundleManager::LoadAssetAsync("ugrastan/shared", "Shared", typeid(engine::TextAsset));
    const auto second = AssetBundleManager::LoadAssetAsync("ugrastan/shared", "Shared", typeid(engine::TextAsset));
    Frames(2);
    ASSERT_TRUE(first->IsDone() && second->IsDone());
    EXPECT_EQ(first->GetAsset<engine::TextAsset>()->text(), "shared");
    std::string error;
    LoadedAssetBundle* bundle = AssetBundleManager::GetLoadedAssetBundle("ugrastan/shared", error);
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->m_ReferencedCount, 1);  // the second request found it being opened

    // The bundle is open by now, so the count rises to 2 within the call, with no frame in
    // between.
    AssetBundleManager::LoadAssetAsync("ugrastan/shared", "Shared", typeid(engine::TextAsset));
    EXPECT_EQ(bundle->m_ReferencedCount, 2);
    // Two unloads undo the two references: 2 to 1 leaves the bundle open, 1 to 0 closes it.
    AssetBundleManager::UnloadAssetBundle("ugrastan/shared");
    EXPECT_TRUE(AssetBundleManager::IsAssetBundleDownloaded("ugrastan/shared"));
    AssetBundleManager::UnloadAssetBundle("ugrastan/shared");
    EXPECT_FALSE(AssetBundleManager::IsAssetBundleDownloaded("ugrastan/shared"));
}

TEST_F(AssetBundleManagerTest, DependenciesOpenFirstAndUnloadWithTheBundle) {
    EXPECT_EQ(TextOf("ugrastan/other", "Note"), "note");
    EXPECT_TRUE(AssetBundleManager::IsAssetBundleDownloaded("ugrastan/shared"));
    // Nothing but "ugrastan/other" needed the shared bundle, so one unload closes both.
    AssetBundleManager::UnloadAssetBundle("ugrastan/other");
    EXPECT_FALSE(AssetBundleManager::IsAssetBundleDownloaded("ugrastan/other"));
    EXPECT_FALSE(AssetBundleManager::IsAssetBundleDownloaded("ugrastan/shared"));
}

TEST_F(AssetBundleManagerTest, AFailingDependencyReachesTheWaitingLoad) {
    // The file goes after the manifest was loaded, so the dependency is still listed and its
    // opening fails.
    std::filesystem::remove(dataDir / "assets" / Utility::GetPlatformName() / "ugrastan/shared");
    const auto operation = AssetBundleManager::LoadAssetAsync("ugrastan/other", "Note", typeid(engine::TextAsset));
    Frames(2);
    // The waiting load must end with a null asset; otherwise its caller would wait forever for a
    // bundle that can't open.
    EXPECT_TRUE(operation->IsDone());
    EXPECT_EQ(operation->GetAsset<engine::TextAsset>(), nullptr);
    std::string error;
    EXPECT_EQ(AssetBundleManager::GetLoadedAssetBundle("ugrastan/other", error), nullptr);
    // The error is asked for under "ugrastan/other" but names the dependency that failed. The
    // middle of the text holds where it was loaded from, so only the two ends are compared.
    EXPECT_TRUE(error.starts_with("Failed downloading bundle ugrastan/shared from ")) << error;
    EXPECT_TRUE(error.ends_with("failed to load assetBundle ugrastan/shared.")) << error;
    EXPECT_EQ(log.Count(LogLevel::Error) - 1, 1);  // the engine's open failure, then the operation's one line
    EXPECT_TRUE(log.Contains(LogLevel::Error, error));
}

TEST_F(AssetBundleManagerTest, VariantsFollowTheActiveListAndPrefixesTakeTheFirstMatch) {
    // No variants are active yet, so the first one is taken, with a warning.
    EXPECT_EQ(AssetBundleManager::RemapVariantName("ugrastan/tank"), "ugrastan/tank.hd");
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "Ambigious asset bundle variant chosen because there was no matching active variant: ugrastan/tank.hd"));
    // The order of the list decides: "sd" stands before "hd", so "ugrastan/tank" now opens the sd
    // bundle.
    AssetBundleManager::SetActiveVariants({"sd", "hd"});
    EXPECT_EQ(TextOf("ugrastan/tank", "Look"), "sd");
    // Both localization bundles start with this text, and the first match is the wanted one. The
    // next line shows that the longer name still reaches its own bundle.
    EXPECT_EQ(AssetBundleManager::FindAssetBundle("common/localization"), "common/localization");
    EXPECT_EQ(TextOf("common/localization2", "English"), "Hello = Other");
    // No match gives an empty name and an error line, which callers must treat as "no bundle" and
    // not try to open.
    EXPECT_EQ(AssetBundleManager::FindAssetBundle("nothing/"), "");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No assets bundle found with name starts with 'nothing/'"));
}

TEST_F(AssetBundleManagerTest, ALoadFromNoBundleEndsEmptyWithOneErrorAndNoDownload) {
    log.Clear();
    const auto one = AssetBundleManager::LoadAssetAsync("ugrastan/specialobjects", "Settings", typeid(engine::TextAsset));
    const auto all = AssetBundleManager::LoadAllAssetsAsync("ugrastan/specialobjects", typeid(engine::TextAsset));
    // One frame is enough, as the lookup fails and no file is opened.
    Frames(1);
    EXPECT_TRUE(one->IsDone() && all->IsDone());
    EXPECT_EQ(one->GetAsset<engine::TextAsset>(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 2) << "one lookup line per load, nothing else";
    EXPECT_FALSE(log.Contains(LogLevel::Error, "Failed downloading bundle"));
    std::string error;
    // A failed opening leaves its error under the bundle's name, so an empty error here shows that
    // none was tried.
    EXPECT_EQ(AssetBundleManager::GetLoadedAssetBundle("", error), nullptr);
    EXPECT_EQ(error, "") << "no download of an empty name was started";
}

TEST_F(AssetBundleManagerTest, UnsafeBundleNamesAreRefusedWithoutTouchingFiles) {
    for (const std::string name : {"../outside", "/etc/passwd", "a/../../b"}) {
        // Calls the opening step directly. An asset load would first look the name up in the
        // manifest and end there, without reaching this refusal.
        AssetBundleManager::LoadAssetBundle(name);
        Frames(1);
        std::string error;
        EXPECT_EQ(AssetBundleManager::GetLoadedAssetBundle(name, error), nullptr);
        EXPECT_TRUE(error.ends_with("the name can't be a bundle file's name")) << name << ": " << error;
    }
}

TEST_F(AssetBundleManagerTest, JustErrorsModeWritesOnlyErrors) {
    AssetBundleManager::SetLogMode(AssetBundleManager::LogMode::JustErrors);
    log.Clear();
    AssetBundleManager::Log(AssetBundleManager::LogType::Info, "i");
    AssetBundleManager::Log(AssetBundleManager::LogType::Warning, "w");
    AssetBundleManager::Log(AssetBundleManager::LogType::Error, "e");
    // Counts entries of every level, so the info and warning lines must have been dropped and not
    // just written at another level.
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[AssetBundleManager] e"));
}

TEST_F(AssetBundleManagerTest, AllGameAssetsOfAType) {
    // The short name is put under the running title's folder, so this reads "ugrastan/other".
    auto task = AssetBundleManager::LoadAllGameAssetsAsync<engine::TextAsset>("other");
    Frames(3);
    ASSERT_TRUE(task.isDone() && task.Result().has_value());
    ASSERT_EQ(task.Result()->size(), 2u);
    // "Data" comes before "Note" although it was written later, and a JSON file counts as a text
    // asset too.
    EXPECT_EQ((*task.Result())[0]->name(), "Data");
    EXPECT_EQ((*task.Result())[1]->text(), "note");
}

// The game bundles sit under the running title's folder, so another title reads its own.
TEST_F(AssetBundleManagerTest, GameBundlesFollowTheRunningTitle) {
    EXPECT_EQ(AssetBundleManager::GameBundle("other"), "ugrastan/other");
    // From here short names resolve under the other title's folder. No such bundle was packed, so
    // the load ends empty instead of falling back on the first title's bundle.
    GameData::SetCurrentGame(Game::Lokmara);
    EXPECT_EQ(AssetBundleManager::GameBundle("other"), "lokmara/other");
    auto task = AssetBundleManager::LoadGameAssetAsync<engine::TextAsset>("other", "Note");
    Frames(3);
    ASSERT_TRUE(task.isDone());
    EXPECT_EQ(task.Result(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No assets bundle found with name starts with 'lokmara/other'"));
}

// Vehicles that share a body: one resource template packed under each vehicle's name.
TEST_F(AssetBundleManagerTest, ABundleCarriesResourceTemplatesUnderItsOwnNames) {
    auto task = AssetBundleManager::LoadAllGameAssetsAsync<engine::ObjectTemplate>("fleet");
    Frames(3);
    ASSERT_TRUE(task.isDone() && task.Result().has_value());
    ASSERT_EQ(task.Result()->size(), 2u);
    // The packed copy takes its name from the key in bundle.json. The template calls its object
    // "Base", yet the two assets are named "01_A" and "02_A".
    EXPECT_EQ((*task.Result())[0]->root()["name"], "01_A");
    EXPECT_EQ((*task.Result())[1]->root()["name"], "02_A");

    // A tree of its own, so the packing errors below don't touch the bundles the manager has open.
    // PackBundles reports a failure by returning its text.
    const std::filesystem::path content = dataDir / "bad";
    kr_test::WriteTextFile(content, "ugrastan/fleet/bundle.json", R"({"templates": {"01_A": "../outside"}})");
    EXPECT_EQ(bundler::PackBundles(content, dataDir / "bad-out", "Linux"),
              "ugrastan/fleet: the template \"01_A\" names no resource path");
    // Overwrites the same bundle.json. The path now has a valid form, so packing gets as far as
    // looking for the file and fails there instead.
    kr_test::WriteTextFile(content, "ugrastan/fleet/bundle.json", R"({"templates": {"01_A": "Tanks/Missing"}})");
    EXPECT_EQ(bundler::PackBundles(content, dataDir / "bad-out", "Linux"),
              "ugrastan/fleet: the template \"01_A\" finds no template at Tanks/Missing.template.json");
}

}  // namespace

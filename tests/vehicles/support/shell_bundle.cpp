/*
 * Builds a content tree in a test's data folder, packs it for the current platform and starts an
 * asset bundle manager on the result. The tree comes either from folders copied out of the source
 * content or from bare templates written on the spot. Both ways end in the same packing step,
 * which reads the tree at once, so the files must be complete by then.
 */
#include "tests/vehicles/support/shell_bundle.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/application.h"
#include "platform/engine/game_object.h"
#include "src/startup/asset_bundle_manager.h"
#include "src/startup/asset_bundle_utility.h"
#include "tools/bundler/bundle_packer.h"

namespace kr_test {

namespace {

namespace fs = std::filesystem;

// Packs the title's folders written under the data folder and opens them.
void PackAndOpen(const TempDir& dataDir) {
    const std::string platform = Utility::GetPlatformName();
    EXPECT_EQ(bundler::PackBundles(dataDir / "content", dataDir / "assets" / platform, platform), "");
    engine::Application::SetStreamingAssetsPath(dataDir.Path().string());
    engine::GameObject::Create("Bundles")->AddComponent<AssetBundleManager>();
    // The manager is given the folder above the platform's one, although the bundles were packed
    // into the platform folder itself.
    AssetBundleManager::SetSourceAssetBundleAbsoluteDirectory((dataDir / "assets").string());
    AssetBundleManager::Initialize();
}

}  // namespace

void OpenTitleBundles(const TempDir& dataDir, std::initializer_list<std::string_view> folders) {
    OpenTitleBundles(dataDir, "ugrastan", folders);
}

void OpenTitleBundles(const TempDir& dataDir, std::string_view sourceTitle, std::initializer_list<std::string_view> folders) {
    // The source title's folders, under the running title's name, where its bundle manager looks.
    const fs::path title = dataDir / "content" / AssetBundleManager::TitleBundleFolder();
    // The parents must exist first: neither the symlink nor the copy below creates missing parent
    // folders.
    fs::create_directories(title);
    // The vehicles bundle names resource templates.
    fs::create_directory_symlink(fs::path(KR_SOURCE_DIR) / "content" / "resources", dataDir / "content" / "resources");
    for (const std::string_view folder : folders) {
        // Without the recursive option this copies the files directly in the folder and leaves out
        // its subfolders.
        fs::copy(fs::path(KR_SOURCE_DIR) / "content" / sourceTitle / folder, title / folder);
    }
    PackAndOpen(dataDir);
}

void OpenItemBundle(const TempDir& dataDir, std::initializer_list<std::string_view> templateNames) {
    const fs::path folder = dataDir / "content" / AssetBundleManager::TitleBundleFolder() / "vehicles";
    fs::create_directories(folder);
    std::ofstream(folder / "bundle.json") << "{}";
    for (const std::string_view name : templateNames) {
        // The name goes into the JSON unescaped, so it must not contain quotes or backslashes.
        // "Tank" becomes Tank.template.json with one object named Tank.
        std::ofstream(folder / (std::string(name) + ".template.json")) << R"({"objects": [{"name": ")" << name << R"("}]})";
    }
    PackAndOpen(dataDir);
}

}  // namespace kr_test

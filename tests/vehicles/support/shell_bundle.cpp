#include "tests/vehicles/support/shell_bundle.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/application.h"
#include "platform/engine/game_object.h"
#include "src/startup/asset_bundle_manager.h"
#include "src/startup/asset_bundle_utility.h"
#include "tools/bundler/bundle_packer.h"

namespace kr_test {

void OpenTitleBundles(const TempDir& dataDir, std::initializer_list<std::string_view> folders) {
    namespace fs = std::filesystem;
    fs::create_directories(dataDir / "content" / "ugrastan");
    // The vehicles bundle names resource templates.
    fs::create_directory_symlink(fs::path(KR_SOURCE_DIR) / "content" / "resources", dataDir / "content" / "resources");
    for (const std::string_view folder : folders) {
        fs::copy(fs::path(KR_SOURCE_DIR) / "content" / "ugrastan" / folder, dataDir / "content" / "ugrastan" / folder);
    }
    const std::string platform = Utility::GetPlatformName();
    EXPECT_EQ(bundler::PackBundles(dataDir / "content", dataDir / "assets" / platform, platform), "");
    engine::Application::SetStreamingAssetsPath(dataDir.Path().string());
    engine::GameObject::Create("Bundles")->AddComponent<AssetBundleManager>();
    AssetBundleManager::SetSourceAssetBundleAbsoluteDirectory((dataDir / "assets").string());
    AssetBundleManager::Initialize();
}

}  // namespace kr_test

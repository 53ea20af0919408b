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

void OpenShellBundle(const TempDir& dataDir) {
    namespace fs = std::filesystem;
    fs::create_directories(dataDir / "content" / "ugrastan");
    fs::copy(fs::path(KR_SOURCE_DIR) / "content" / "ugrastan" / "shells", dataDir / "content" / "ugrastan" / "shells");
    const std::string platform = Utility::GetPlatformName();
    EXPECT_EQ(bundler::PackBundles(dataDir / "content", dataDir / "assets" / platform, platform), "");
    engine::Application::SetStreamingAssetsPath(dataDir.Path().string());
    engine::GameObject::Create("Bundles")->AddComponent<AssetBundleManager>();
    AssetBundleManager::SetSourceAssetBundleAbsoluteDirectory((dataDir / "assets").string());
    AssetBundleManager::Initialize();
}

}  // namespace kr_test

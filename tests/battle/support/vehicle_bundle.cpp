/*
 * Writes vehicle templates into the data folder, packs them into a bundle and opens it through an
 * AssetBundleManager, so that code run afterwards can load the vehicles by name.
 */
#include "tests/battle/support/vehicle_bundle.h"

#include <fstream>
#include <string_view>

#include "platform/engine/application.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "src/startup/asset_bundle_manager.h"
#include "src/startup/asset_bundle_utility.h"
#include "tools/bundler/bundle_packer.h"

// The registered name is the one the templates below give as their component type, so the two must
// stay the same.
KR_DERIVED_COMPONENT(kr_test::BundleVehicle, VehicleController);

namespace kr_test {

namespace {

void WriteTextFile(const std::filesystem::path& path, std::string_view text) {
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // packer reads it.
    std::ofstream(path, std::ios::binary) << text;
}

}  // namespace

std::string OpenVehicleBundle(const std::filesystem::path& dataDir, const std::vector<std::string>& moreVehicles) {
    const std::filesystem::path content = dataDir / "content" / "ugrastan" / "vehicles";
    WriteTextFile(content / "bundle.json", "{}");
    for (const std::string& name : moreVehicles) {
        WriteTextFile(content / (name + ".template.json"),
                      R"({"objects": [{"name": ")" + name + R"(", "components": [{"type": "kr_test::BundleVehicle"}]}]})");
    }
    WriteTextFile(content / "Tank_T.template.json",
                  R"({"objects": [{"name": "Tank_T", "components": [{"type": "kr_test::BundleVehicle"}]}]})");
    WriteTextFile(content / "Rock.template.json", R"({"objects": [{"name": "Rock", "components": []}]})");
    const std::filesystem::path assets = dataDir / "assets";
    std::string failure =
        bundler::PackBundles(dataDir / "content", assets / Utility::GetPlatformName(), Utility::GetPlatformName());
    // Returns before the engine is touched, so a failed packing leaves no manager behind.
    if (!failure.empty()) return failure;
    engine::Application::SetStreamingAssetsPath(dataDir.string());
    engine::GameObject::Create("Bundles")->AddComponent<AssetBundleManager>();
    // The source folder is set before Initialize, so the manager starts on the bundle just packed.
    AssetBundleManager::SetSourceAssetBundleAbsoluteDirectory(assets.string());
    AssetBundleManager::Initialize();
    return {};
}

}  // namespace kr_test

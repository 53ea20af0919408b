/*
 * Maps a runtime platform to its bundle folder name, with an empty string for platforms outside
 * the switch, so callers must handle empty.
 */
#include "src/startup/asset_bundle_utility.h"

std::string Utility::GetPlatformForAssetBundles(engine::RuntimePlatform platform) {
    switch (platform) {
        case engine::RuntimePlatform::Android: return "Android";
        case engine::RuntimePlatform::IPhonePlayer: return "iOS";
        case engine::RuntimePlatform::LinuxPlayer: return "Linux";
        case engine::RuntimePlatform::WebGLPlayer: return "WebGL";
    }
    return {};
}

// `Utility`: the platform folder names of the bundle sets (content server and local folders).
// Static; any thread.
#pragma once

#include <string>

#include "platform/engine/application.h"

class Utility {
public:
    static constexpr const char* AssetBundlesOutputPath = "AssetBundles";
    // "Android", "iOS", "Linux", "WebGL"; empty for a platform without bundles.
    static std::string GetPlatformForAssetBundles(engine::RuntimePlatform platform);
    static std::string GetPlatformName() { return GetPlatformForAssetBundles(engine::Application::platform()); }
};

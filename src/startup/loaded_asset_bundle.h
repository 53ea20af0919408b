// `LoadedAssetBundle`: an open engine bundle with the number of requests that hold it. Owned by
// the bundle manager's table of open bundles; main thread only.
#pragma once

#include <memory>

#include "platform/engine/asset_bundle.h"
#include "platform/engine/event.h"

class LoadedAssetBundle {
public:
    explicit LoadedAssetBundle(std::shared_ptr<engine::AssetBundle> assetBundle) : m_AssetBundle(std::move(assetBundle)) {}

    // Closes the engine bundle, keeping what was loaded from it, then tells who listens.
    void OnUnload() {
        m_AssetBundle->Unload(false);
        unload.Invoke();
    }

    std::shared_ptr<engine::AssetBundle> m_AssetBundle;
    int m_ReferencedCount = 1;
    engine::Event<> unload;
};

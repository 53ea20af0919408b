// The operations that load out of a bundle once it and its dependencies are open: one asset, the
// manifest, every asset of a type, a scene. Each asks the manager for the bundle once a frame and
// starts the engine's load when it is there; a bundle that failed makes it done with the error
// logged and no result. Shared by the manager and the requester; main thread only.
#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/engine/async_operation.h"
#include "platform/engine/asset_bundle.h"
#include "src/startup/asset_bundle_load_operation.h"

class AssetBundleLoadAssetOperation : public AssetBundleLoadOperation {
public:
    template <class T>
    std::shared_ptr<T> GetAsset() const {
        return std::dynamic_pointer_cast<T>(GetAsset());
    }
    virtual std::shared_ptr<engine::Asset> GetAsset() const = 0;
};

class AssetBundleLoadAssetOperationFull : public AssetBundleLoadAssetOperation {
public:
    AssetBundleLoadAssetOperationFull(std::string bundleName, std::string assetName, const std::type_info& type)
        : m_AssetBundleName(std::move(bundleName)), m_AssetName(std::move(assetName)), m_Type(&type) {}

    bool Update() override;
    bool IsDone() const override;
    using AssetBundleLoadAssetOperation::GetAsset;
    std::shared_ptr<engine::Asset> GetAsset() const override;

protected:
    std::string m_AssetBundleName;
    std::string m_AssetName;
    std::string m_DownloadingError;
    const std::type_info* m_Type;
    std::shared_ptr<engine::AssetBundleRequest> m_Request;
    mutable bool m_errorLogged = false;
};

// Stores the manifest in the manager once it has loaded.
class AssetBundleLoadManifestOperation final : public AssetBundleLoadAssetOperationFull {
public:
    using AssetBundleLoadAssetOperationFull::AssetBundleLoadAssetOperationFull;
    bool Update() override;
};

class AssetBundleLoadAllAssetsOperation : public AssetBundleLoadOperation {
public:
    template <class T>
    std::vector<std::shared_ptr<T>> GetAssets() const {
        std::vector<std::shared_ptr<T>> assets;
        for (const std::shared_ptr<engine::Asset>& asset : GetAllAssets()) assets.push_back(std::dynamic_pointer_cast<T>(asset));
        return assets;
    }
    // Empty until finished.
    virtual std::vector<std::shared_ptr<engine::Asset>> GetAllAssets() const = 0;
};

class AssetBundleLoadAllAssetsOperationFull final : public AssetBundleLoadAllAssetsOperation {
public:
    AssetBundleLoadAllAssetsOperationFull(std::string bundleName, const std::type_info& type)
        : m_AssetBundleName(std::move(bundleName)), m_Type(&type) {}

    bool Update() override;
    bool IsDone() const override;
    std::vector<std::shared_ptr<engine::Asset>> GetAllAssets() const override;

private:
    std::string m_AssetBundleName;
    std::string m_DownloadingError;
    const std::type_info* m_Type;
    std::shared_ptr<engine::AssetBundleRequest> m_Request;
    mutable bool m_errorLogged = false;
};

// Opens a scene of the bundle in place of the open ones.
class AssetBundleLoadLevelOperation final : public AssetBundleLoadOperation {
public:
    AssetBundleLoadLevelOperation(std::string bundleName, std::string levelName, bool isAdditive)
        : m_AssetBundleName(std::move(bundleName)), m_LevelName(std::move(levelName)), m_IsAdditive(isAdditive) {}

    bool Update() override;
    bool IsDone() const override;

private:
    std::string m_AssetBundleName;
    std::string m_LevelName;
    bool m_IsAdditive;
    std::string m_DownloadingError;
    std::shared_ptr<engine::AsyncOperation> m_Request;
    mutable bool m_errorLogged = false;
};

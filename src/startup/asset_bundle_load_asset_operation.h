// The operations that load out of a bundle once it and its dependencies are open: one asset, the
// manifest, every asset of a type, a scene. Each asks the manager for the bundle once a frame and
// starts the engine's load when it is there; a bundle that failed makes it done with the error
// logged and no result. Shared by the manager and the requester; main thread only.
#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/di/context.h"
#include "platform/di/factory.h"
#include "platform/di/injectable.h"
#include "platform/engine/async_operation.h"
#include "platform/engine/asset_bundle.h"
#include "src/startup/asset_bundle_load_operation.h"
#include "src/startup/scene_loader.h"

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

// Opens a scene of the bundle in place of the open ones, handing the caller's bindings to the new
// scene's context through the container's scene loader (none outside a container).
class AssetBundleLoadLevelOperation final : public AssetBundleLoadOperation, public di::Injectable {
public:
    // Made for the bundle manager by the container, which injects the scene loader.
    class Factory : public di::Factory<AssetBundleLoadLevelOperation, std::string, std::string, bool, di::ExtraBindings> {
    public:
        using di::Factory<AssetBundleLoadLevelOperation, std::string, std::string, bool, di::ExtraBindings>::Factory;
    };

    AssetBundleLoadLevelOperation(std::string bundleName, std::string levelName, bool isAdditive,
                                  di::ExtraBindings extraBindings = {})
        : m_AssetBundleName(std::move(bundleName)),
          m_LevelName(std::move(levelName)),
          m_IsAdditive(isAdditive),
          m_extraBindings(std::move(extraBindings)) {}
    void Inject(di::Injector& injector) override;

    bool Update() override;
    bool IsDone() const override;

private:
    std::string m_AssetBundleName;
    std::string m_LevelName;
    bool m_IsAdditive;
    std::string m_DownloadingError;
    std::shared_ptr<engine::AsyncOperation> m_Request;
    di::ExtraBindings m_extraBindings;
    std::shared_ptr<SceneLoader> m_sceneLoader;
    mutable bool m_errorLogged = false;
};

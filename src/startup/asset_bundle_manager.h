// `AssetBundleManager`: the one way the game opens asset bundles and loads assets and scenes from
// them. It reads the platform manifest once, opens each bundle once with its dependencies, counts
// the requests that hold a bundle, resolves prefixes and variants, and steps every operation once
// a frame from the instance's Update. The state is process-wide; one instance (a behaviour on a
// surviving object) drives it. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/di/injectable.h"
#include "platform/engine/asset_bundle_manifest.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/task.h"
#include "src/startup/asset_bundle_load_asset_operation.h"
#include "src/startup/loaded_asset_bundle.h"

class AssetBundleManager : public engine::Behaviour, public di::Injectable {
public:
    enum class LogMode : std::int32_t { All = 0, JustErrors = 1 };
    enum class LogType : std::int32_t { Info = 0, Warning = 1, Error = 2 };
    // A bundle's own base URL, or nothing to leave it to the next subscriber or the default.
    using OverrideBaseDownloadingURLDelegate = std::function<std::optional<std::string>(std::string_view bundleName)>;

    // The lower-case name of the running title, the folder its bundles sit under ("ugrastan/other").
    static std::string TitleBundleFolder();

    static LogMode logMode();
    static void SetLogMode(LogMode mode);
    static const std::string& BaseDownloadingURL();
    static void SetBaseDownloadingURL(std::string url);
    static const std::vector<std::string>& ActiveVariants();
    static void SetActiveVariants(std::vector<std::string> variants);
    static const std::shared_ptr<engine::AssetBundleManifest>& AssetBundleManifestObject();
    static void SetAssetBundleManifestObject(std::shared_ptr<engine::AssetBundleManifest> manifest);
    static std::vector<OverrideBaseDownloadingURLDelegate>& overrideBaseDownloadingURL();

    // "/x" or "C:..." gets "file://"; then "/" when missing, the platform folder and "/".
    static void SetSourceAssetBundleURL(std::string_view absolutePath);
    static void SetSourceAssetBundleAbsoluteDirectory(std::string_view absolutePath);
    static void SetSourceAssetBundleDirectory(std::string_view relativePath);
    static void SetDevelopmentAssetBundleServer();

    static std::shared_ptr<AssetBundleLoadManifestOperation> Initialize();
    // Initialize was asked for since the manager came; its run state goes with it.
    static bool IsInitialized();
    static std::shared_ptr<AssetBundleLoadManifestOperation> Initialize(const std::string& manifestAssetBundleName);
    static void LoadAssetBundle(const std::string& assetBundleName, bool isLoadingAssetBundleManifest = false);

    static std::shared_ptr<AssetBundleLoadAssetOperation> LoadAssetAsync(std::string_view assetBundleName,
                                                                         const std::string& assetName,
                                                                         const std::type_info& type);
    static std::shared_ptr<AssetBundleLoadAllAssetsOperation> LoadAllAssetsAsync(std::string_view assetBundleName,
                                                                                  const std::type_info& type);
    // The scene operation comes from the container's factory (made plainly outside a container).
    std::shared_ptr<AssetBundleLoadOperation> LoadLevelAsync(std::string_view assetBundleName, const std::string& levelName,
                                                             bool isAdditive, di::ExtraBindings extraBindings = {});
    void Inject(di::Injector& injector) override;

    // The asset as T, or null (bundle failed, no such asset, another type).
    template <class T>
    static engine::Task<std::shared_ptr<T>> LoadAssetAsync(std::string assetBundleName, std::string assetName) {
        const std::shared_ptr<AssetBundleLoadAssetOperation> operation = LoadAssetAsync(assetBundleName, assetName, typeid(T));
        co_await operation;
        co_return operation->GetAsset<T>();
    }
    template <class T>
    static engine::Task<std::shared_ptr<T>> LoadGameAssetAsync(std::string assetBundleName, std::string assetName) {
        return LoadAssetAsync<T>(GameBundle(assetBundleName), std::move(assetName));
    }
    // Every asset of type T of the title's bundle; nothing when the bundle failed.
    template <class T>
    static engine::Task<std::optional<std::vector<std::shared_ptr<T>>>> LoadAllGameAssetsAsync(std::string assetBundleName) {
        const std::string bundle = GameBundle(assetBundleName);
        const std::shared_ptr<AssetBundleLoadAllAssetsOperation> operation = LoadAllAssetsAsync(bundle, typeid(T));
        co_await operation;
        std::string error;
        if (GetLoadedAssetBundle(RemapVariantName(FindAssetBundle(bundle)), error) == nullptr) co_return std::nullopt;
        co_return operation->GetAssets<T>();
    }

    // The title's bundle of that short name.
    static std::string GameBundle(std::string_view assetBundleName);

    // The bundle when it and all its dependencies are open; else null, with the recorded error.
    static LoadedAssetBundle* GetLoadedAssetBundle(const std::string& assetBundleName, std::string& error);
    static bool IsAssetBundleDownloaded(const std::string& assetBundleName);
    static bool UsesExternalBundleVariantResolutionMechanism(const std::string&) { return false; }
    static void UnloadAssetBundle(const std::string& assetBundleName);

    static std::string RemapVariantName(const std::string& assetBundleName);
    static std::string FindAssetBundle(std::string_view prefix);
    static void Log(LogType logType, std::string_view text);

    void Update() override;
    // The run's bundles, manifest and sources go with the instance that drives them.
    void OnDestroy() override;

private:
    // True when the bundle was already open, being opened or failed.
    static bool LoadAssetBundleInternal(const std::string& assetBundleName);
    // The bundle a load names (prefix, then variant), opened; logs `what` and the bundle.
    static std::string OpenForLoad(std::string_view assetBundleName, const std::string& what);
    static void LoadDependencies(const std::string& assetBundleName);
    static void UnloadAssetBundleInternal(const std::string& assetBundleName);
    static void UnloadDependencies(const std::string& assetBundleName);
    static void ProcessFinishedOperation(AssetBundleLoadOperation& operation);

    std::shared_ptr<AssetBundleLoadLevelOperation::Factory> m_AssetBundleLoadLevelOperationFactory;
};

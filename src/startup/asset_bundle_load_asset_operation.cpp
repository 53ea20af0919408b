/*
 * Waits for a bundle to open and then starts the engine's own load from it, for one asset, the
 * manifest, all assets of a type or a scene. The manager steps Update, which asks
 * GetLoadedAssetBundle until it gets the bundle and then keeps the engine's request in m_Request.
 * From then on IsDone and the getters read that request. While there is none, IsDone rests on the
 * bundle name and on the error text the lookup filled in.
 */
#include "src/startup/asset_bundle_load_asset_operation.h"

#include "platform/di/injector.h"
#include "platform/engine/asset_bundle_manifest.h"
#include "platform/engine/debug.h"
#include "platform/engine/scene_manager.h"
#include "src/startup/asset_bundle_manager.h"

namespace {

// Without a request: done once the bundle failed, logging its error the first time. A load of no
// bundle (the lookup found none and said so) is done at once, with nothing.
bool FailedWithoutRequest(const std::string& bundle, const std::string& error, bool& logged) {
    if (bundle.empty()) return true;
    if (error.empty()) return false;
    if (!logged) {
        logged = true;
        engine::Debug::LogError(error);
    }
    return true;
}

}  // namespace

bool AssetBundleLoadAssetOperationFull::Update() {
    if (m_Request || m_AssetBundleName.empty()) return false;
    LoadedAssetBundle* bundle = AssetBundleManager::GetLoadedAssetBundle(m_AssetBundleName, m_DownloadingError);
    if (bundle == nullptr) return true;
    m_Request = bundle->m_AssetBundle->LoadAssetAsync(m_AssetName, *m_Type);
    return false;
}

// The check itself logs a failure, so the error appears when the requester first asks, not when
// the bundle fails.
bool AssetBundleLoadAssetOperationFull::IsDone() const {
    if (!m_Request) return FailedWithoutRequest(m_AssetBundleName, m_DownloadingError, m_errorLogged);
    return m_Request->isDone();
}

// Null both before the load ends and after a failed one; IsDone tells the two apart.
std::shared_ptr<engine::Asset> AssetBundleLoadAssetOperationFull::GetAsset() const {
    return m_Request && m_Request->isDone() ? m_Request->asset() : nullptr;
}

bool AssetBundleLoadManifestOperation::Update() {
    // The base step's answer is dropped: it turns false as soon as the load starts, while this
    // operation must be stepped until the asset is there to store.
    AssetBundleLoadAssetOperationFull::Update();
    if (m_Request && m_Request->isDone()) {
        AssetBundleManager::SetAssetBundleManifestObject(GetAsset<engine::AssetBundleManifest>());
        return false;
    }
    return true;
}

bool AssetBundleLoadAllAssetsOperationFull::Update() {
    if (m_Request || m_AssetBundleName.empty()) return false;
    LoadedAssetBundle* bundle = AssetBundleManager::GetLoadedAssetBundle(m_AssetBundleName, m_DownloadingError);
    if (bundle == nullptr) return true;
    m_Request = bundle->m_AssetBundle->LoadAllAssetsAsync(*m_Type);
    return false;
}

bool AssetBundleLoadAllAssetsOperationFull::IsDone() const {
    if (!m_Request) return FailedWithoutRequest(m_AssetBundleName, m_DownloadingError, m_errorLogged);
    return m_Request->isDone();
}

std::vector<std::shared_ptr<engine::Asset>> AssetBundleLoadAllAssetsOperationFull::GetAllAssets() const {
    if (!m_Request || !m_Request->isDone()) return {};
    return m_Request->allAssets();
}

void AssetBundleLoadLevelOperation::Inject(di::Injector& injector) { m_sceneLoader = injector.TryResolve<SceneLoader>(); }

bool AssetBundleLoadLevelOperation::Update() {
    if (m_Request || m_AssetBundleName.empty()) return false;
    LoadedAssetBundle* bundle = AssetBundleManager::GetLoadedAssetBundle(m_AssetBundleName, m_DownloadingError);
    if (bundle == nullptr) return true;
    // An additive load gets only this warning and goes on like any other.
    if (m_IsAdditive) engine::Debug::LogWarning("[AssetBundleManager] the engine opens scenes only in place of the open ones: " + m_LevelName);
    // Only the scene loader takes the extra bindings; without one the engine opens the scene and
    // they are not used.
    m_Request = m_sceneLoader ? m_sceneLoader->LoadSceneAsync(m_LevelName, m_extraBindings)
                              : engine::SceneManager::LoadSceneAsync(m_LevelName);
    return false;
}

bool AssetBundleLoadLevelOperation::IsDone() const {
    if (!m_Request) return FailedWithoutRequest(m_AssetBundleName, m_DownloadingError, m_errorLogged);
    return m_Request->isDone();
}

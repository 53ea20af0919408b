#include "src/startup/asset_bundle_load_operation.h"

#include <fmt/format.h>

bool AssetBundleDownloadOperation::Update() {
    if (!done && downloadIsDone()) {
        FinishDownload();
        done = true;
    }
    return !done;
}

AssetBundleDownloadFileOperation::AssetBundleDownloadFileOperation(std::string bundleName, std::string path)
    : AssetBundleDownloadOperation(std::move(bundleName)),
      m_Operation(engine::AssetBundle::LoadFromFileAsync(path)),
      m_Url(std::move(path)) {}

void AssetBundleDownloadFileOperation::FinishDownload() {
    if (!m_Operation || !m_Operation->assetBundle()) {
        error = fmt::format("failed to load assetBundle {0}.", assetBundleName);
        return;
    }
    assetBundle = std::make_shared<LoadedAssetBundle>(m_Operation->assetBundle());
    m_Operation.reset();
}

AssetBundleRefusedOperation::AssetBundleRefusedOperation(std::string bundleName, std::string url, std::string why)
    : AssetBundleDownloadOperation(std::move(bundleName)), m_Url(std::move(url)) {
    error = std::move(why);
}

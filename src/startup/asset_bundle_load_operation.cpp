/*
 * Carries a bundle from a file or a web request to a LoadedAssetBundle, or to an error text. The
 * base Update polls downloadIsDone, calls FinishDownload once and only then sets done, so whoever
 * sees done also finds the outcome filled in.
 */
#include "src/startup/asset_bundle_load_operation.h"

#include <stdexcept>

#include <fmt/format.h>

bool AssetBundleDownloadOperation::Update() {
    if (!done && downloadIsDone()) {
        FinishDownload();
        done = true;
    }
    return !done;
}

// m_Operation is declared before m_Url, so it reads path before the move takes its text; swapping
// the two members would break the open.
AssetBundleDownloadFileOperation::AssetBundleDownloadFileOperation(std::string bundleName, std::string path)
    : AssetBundleDownloadOperation(std::move(bundleName)),
      m_Operation(engine::AssetBundle::LoadFromFileAsync(path)),
      m_Url(std::move(path)) {}

void AssetBundleDownloadFileOperation::FinishDownload() {
    // A missing request counts as finished in downloadIsDone, so it has to be caught here.
    if (!m_Operation || !m_Operation->assetBundle()) {
        error = fmt::format("failed to load assetBundle {0}.", assetBundleName);
        return;
    }
    assetBundle = std::make_shared<LoadedAssetBundle>(m_Operation->assetBundle());
    m_Operation.reset();
}

AssetBundleDownloadWebRequestOperation::AssetBundleDownloadWebRequestOperation(std::string bundleName,
                                                                               std::shared_ptr<web::WebRequest> request)
    : AssetBundleDownloadOperation(std::move(bundleName)), m_request(std::move(request)) {
    if (!m_request) throw std::invalid_argument("request");
    // Kept apart from the request because FinishDownload may let that go before the manager asks
    // for the source URL.
    m_Url = m_request->url();
    m_request->Send();
}

void AssetBundleDownloadWebRequestOperation::FinishDownload() {
    error = m_request->error();
    if (!error.empty()) return;
    if (std::shared_ptr<engine::AssetBundle> bundle = engine::AssetBundle::LoadFromMemory(m_request->text(), m_Url)) {
        assetBundle = std::make_shared<LoadedAssetBundle>(std::move(bundle));
    } else {
        error = fmt::format("{0} is not a valid asset bundle.", assetBundleName);
    }
    m_request.reset();
}

AssetBundleRefusedOperation::AssetBundleRefusedOperation(std::string bundleName, std::string url, std::string why)
    : AssetBundleDownloadOperation(std::move(bundleName)), m_Url(std::move(url)) {
    // The first Update ends the operation with this text, since FinishDownload leaves it alone.
    error = std::move(why);
}

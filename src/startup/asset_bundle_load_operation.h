// `AssetBundleLoadOperation`: one request to the bundle manager, stepped by the manager once a
// frame until its step returns false; the requester waits on it (a routine yields it, a task
// awaits it) until `IsDone`. Download operations open one bundle; see
// asset_bundle_load_asset_operation.h for loads of assets and scenes. Shared by the manager and
// the requester; main thread only.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/asset_bundle.h"
#include "platform/web/web_request.h"
#include "src/startup/loaded_asset_bundle.h"

class AssetBundleLoadOperation {
public:
    virtual ~AssetBundleLoadOperation() = default;

    // The enumerator's advance: true while not done.
    bool MoveNext() { return !IsDone(); }
    // True while the manager must call it again.
    virtual bool Update() = 0;
    virtual bool IsDone() const = 0;
    // What routines and tasks wait on.
    bool isDone() const { return IsDone(); }
};

class AssetBundleDownloadOperation : public AssetBundleLoadOperation {
public:
    explicit AssetBundleDownloadOperation(std::string bundleName) : assetBundleName(std::move(bundleName)) {}

    bool Update() override;
    bool IsDone() const override { return done; }
    virtual bool downloadIsDone() const = 0;
    virtual void FinishDownload() = 0;
    virtual std::string GetSourceURL() const = 0;

    bool done = false;
    std::string assetBundleName;
    std::shared_ptr<LoadedAssetBundle> assetBundle;
    std::string error;
};

// Opens a bundle file through the engine's asynchronous open.
class AssetBundleDownloadFileOperation final : public AssetBundleDownloadOperation {
public:
    AssetBundleDownloadFileOperation(std::string bundleName, std::string path);

    bool downloadIsDone() const override { return !m_Operation || m_Operation->isDone(); }
    void FinishDownload() override;
    std::string GetSourceURL() const override { return m_Url; }

private:
    std::shared_ptr<engine::AssetBundleCreateRequest> m_Operation;
    std::string m_Url;
};

// Opens a bundle requested from the web: the request's body is the bundle. Sent at once; a request
// that ended with an error is kept, one that brought a bundle (or none) is let go.
class AssetBundleDownloadWebRequestOperation final : public AssetBundleDownloadOperation {
public:
    // Throws std::invalid_argument naming "request" for no request.
    AssetBundleDownloadWebRequestOperation(std::string bundleName, std::shared_ptr<web::WebRequest> request);

    bool downloadIsDone() const override { return !m_request || m_request->isDone(); }
    void FinishDownload() override;
    std::string GetSourceURL() const override { return m_Url; }

private:
    std::shared_ptr<web::WebRequest> m_request;
    std::string m_Url;
};

// A bundle that cannot be opened at all (a name that is no safe file name): fails at once.
class AssetBundleRefusedOperation final : public AssetBundleDownloadOperation {
public:
    AssetBundleRefusedOperation(std::string bundleName, std::string url, std::string why);

    bool downloadIsDone() const override { return true; }
    void FinishDownload() override {}
    std::string GetSourceURL() const override { return m_Url; }

private:
    std::string m_Url;
};

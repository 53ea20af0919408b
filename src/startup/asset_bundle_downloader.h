// `AssetBundleDownloader`: brings the local bundle folder ("assets/<platform>" under the data
// folder) up to date with the content server before any bundle opens. It checks the local bundles
// against their manifest and sizes, fetches the server's manifest and size manifest, deletes local
// bundles the server dropped, downloads every bundle whose hash the device lacks (three at a time,
// each retried a second after a failure, checked against its hash before it takes its name) and
// writes the server's manifests last, so the local manifest never names a file it does not hold.
// A behaviour on the persistent object that start-up creates and destroys; main thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/asset_bundle_manifest.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/json.h"
#include "platform/engine/routine.h"
#include "src/startup/bundleinfo.h"
#include "src/startup/download_file_task.h"

class AssetBundleDownloader : public engine::Behaviour {
public:
    static constexpr const char* kManifestAssetName = "AssetBundleManifest";
    static constexpr const char* kCantDownload = "Can't download game assets.";
    static constexpr int kMaxRemoteManifestRequests = 4;
    static constexpr float kRetrySeconds = 1.0f;

    // While set, no download starts or moves on.
    bool WaitBeforeBundlesDownload = false;

    bool IsDone() const { return m_isDone; }
    bool IsLoading() const { return m_isLoading; }
    bool IsSizeEstimated() const { return m_isSizeEstimated; }
    // The summed sizes of the bundles to download.
    std::int64_t LoadingBytesFull() const { return m_loadingFullBytes; }
    std::int64_t LoadingBytes() const { return m_progressBytes + m_currentProgressBytes; }
    const std::string& AssetsPath() const { return m_assetsPath; }
    // The address of the bundle the content server answered it does not hold (its set's manifest,
    // for a title or version it has nothing for); empty while none is missing.
    const std::string& MissingBundle() const { return m_missingBundle; }

    // The file of a bundle under the platform folder; nothing, logged, for a name that is not a
    // safe relative name, leaves the folder or would take a manifest's place.
    std::optional<std::filesystem::path> BundlePath(std::string_view bundleName) const;

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine MainRoutine();
    void LoadLocalManifest();
    engine::Routine LoadRemoteManifest();
    // GETs `url` into `request` with the retry rule; false (logged) after the last failure.
    engine::Routine Fetch(std::string url, bool waitBetweenTries, std::shared_ptr<web::WebRequest>& request, bool& ok);
    // True when every name of the manifest can be a local file.
    bool NamesAreSafe(const engine::AssetBundleManifest& manifest) const;
    void DeleteDroppedBundles();
    void QueueDownloads();
    // The downloaded file has the listed hash and opens as a bundle; then it takes its name.
    bool IsBundleOk(DownloadFileTask& task);
    // Writes the server's manifests over the local ones (when they differ); false when it failed.
    bool WriteManifests();
    void StepTasks();

    std::filesystem::path LocalManifestPath() const;

    std::vector<Bundleinfo> m_remoteBundles;
    bool m_isRemoteManifestLoaded = false;
    bool m_isSizeEstimated = false;
    std::string m_baseRemoteUri;
    bool m_isDone = false;
    bool m_initDone = false;
    bool m_isLoading = false;
    std::int64_t m_loadingFullBytes = 0;
    std::int64_t m_progressBytes = 0;
    std::int64_t m_currentProgressBytes = 0;
    int m_maxConcurentDownloads = 3;
    std::string cacheInvalidationRandomQueryString;
    std::deque<std::unique_ptr<DownloadFileTask>> m_tasksQueue;
    std::vector<std::unique_ptr<DownloadFileTask>> m_workingTasks;
    std::vector<std::unique_ptr<DownloadFileTask>> m_waitingTasks;

    std::string m_assetsPath;
    std::filesystem::path m_basePath;
    // Where downloads land before their hash is checked; emptied at start.
    std::filesystem::path m_scratchPath;
    bool m_isLocalAssetsGood = false;
    std::vector<Bundleinfo> m_localBundles;

    // The server's manifests as received, written last; no size manifest when none arrived.
    std::string m_remoteManifestBytes;
    std::optional<std::string> m_remoteSizeBytes;
    Json m_remoteSizes;
    bool m_manifestsPending = false;
    float m_manifestRetryWait = 0.0f;
    std::string m_missingBundle;
};

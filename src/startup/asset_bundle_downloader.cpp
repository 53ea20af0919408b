/*
 * Brings the local bundle folder in line with the server's list. `MainRoutine` checks the local
 * files, loads the remote manifest, deletes dropped bundles and queues those whose hash is not
 * held locally. `Update` then moves the tasks between the queued, working and waiting lists, and a
 * bundle reaches its final place only after its checks. The new manifests are written once all
 * three lists are empty, so the manifest on disk does not run ahead of the files. When the
 * server's list cannot be loaded, a complete local set is enough to finish.
 */
#include "src/startup/asset_bundle_downloader.h"

#include <algorithm>
#include <climits>
#include <fstream>
#include <system_error>

#include <fmt/format.h>

#include "platform/engine/application.h"
#include "platform/engine/asset_bundle.h"
#include "platform/engine/content_file.h"
#include "platform/engine/debug.h"
#include "platform/engine/json_text.h"
#include "platform/engine/time.h"
#include "platform/engine/wait_instructions.h"
#include "src/core/misc_tools.h"
#include "src/data/game_data.h"
#include "src/gui/pages/message_box.h"
#include "src/startup/asset_bundle_manager.h"
#include "src/startup/asset_bundle_utility.h"
#include "src/startup/bundle_sizes.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kLogPrefix = "[AssetBundleDownloader] ";

// Writes through a temporary file beside `path`, so the file is whole or untouched.
bool WriteWhole(const fs::path& path, const std::string& bytes) {
    // A file that already holds these bytes is left alone.
    if (engine::ReadContentFile(path.parent_path(), path.filename().string(), "") == bytes) return true;
    const fs::path temporary = path.string() + ".tmp";
    {
        // The inner block closes the stream before the file is renamed.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << bytes;
        if (!out) {
            engine::Debug::LogError(kLogPrefix + std::string("Can't write ") + temporary.string());
            return false;
        }
    }
    std::error_code error;
    fs::rename(temporary, path, error);
    if (error) {
        engine::Debug::LogError(fmt::format("{0}Can't move {1} into place: {2}", kLogPrefix, path.string(), error.message()));
        fs::remove(temporary, error);
        return false;
    }
    return true;
}

// No answer, or a server-side failure: worth asking again.
bool CanTryRedownload(const web::WebRequest& request) {
    // A code of 0 or 503 allows another try; 404 does not, since the server has given a definite
    // answer.
    return request.responseCode() <= 0 || request.responseCode() >= 500;
}

bool HasHash(const std::vector<Bundleinfo>& bundles, const engine::Hash128& hash) {
    return std::any_of(bundles.begin(), bundles.end(), [&hash](const Bundleinfo& bundle) { return bundle.hash == hash; });
}

}  // namespace

std::filesystem::path AssetBundleDownloader::LocalManifestPath() const { return m_basePath / Utility::GetPlatformName(); }

// Turns a bundle name from a manifest into a path, or refuses it. Both manifests pass through
// here, so names are checked before they are used to read, write or delete files.
std::optional<fs::path> AssetBundleDownloader::BundlePath(std::string_view bundleName) const {
    const std::string platform = Utility::GetPlatformName();
    const bool control = std::any_of(bundleName.begin(), bundleName.end(),
                                     [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
    // The platform's name and that name with ".json" are taken by the manifest and the size list
    // in the same folder; a bundle of either name would overwrite them.
    bool safe = !control && engine::IsSafeRelativeName(bundleName) && bundleName != platform &&
                bundleName != platform + ".json";
    fs::path path;
    if (safe) {
        // Folders on the way may be links: the resolved file must still be inside.
        std::error_code error;
        const fs::path base = fs::weakly_canonical(m_basePath, error);
        path = fs::weakly_canonical(m_basePath / fs::path(std::string(bundleName)), error);
        // Compares whole path parts, not characters: with the base "/data/a", the path "/data/a/x"
        // passes and "/data/ab/x" does not. The base folder itself is refused too.
        const auto [baseEnd, unused] = std::mismatch(base.begin(), base.end(), path.begin(), path.end());
        safe = !error && baseEnd == base.end() && path != base;
    }
    if (!safe) {
        engine::Debug::LogError(fmt::format("{0}Refused the bundle name '{1}': not a file inside the bundle folder",
                                            kLogPrefix, bundleName));
        return std::nullopt;
    }
    return path;
}

void AssetBundleDownloader::Awake() {
    m_baseRemoteUri = AssetBundleManager::BaseDownloadingURL();
    // Names are appended directly to this address, so it must end in a slash.
    if (m_baseRemoteUri.empty() || m_baseRemoteUri.back() != '/') m_baseRemoteUri += '/';
    // One random value for the whole run, written in hexadecimal: 255 gives "?=FF". It is appended
    // to the manifest's and the size list's addresses, not to the bundles'.
    cacheInvalidationRandomQueryString = fmt::format("?={0:X}", MiscTools::random.Next(0, INT32_MAX));
    m_assetsPath = (fs::path(engine::Application::persistentDataPath()) / "assets").string();
    m_basePath = fs::path(m_assetsPath) / Utility::GetPlatformName();
    // Beside the platform folder, so no bundle name can reach it.
    m_scratchPath = fs::path(m_assetsPath) / "downloads";
    std::error_code error;
    fs::create_directories(m_basePath, error);
    // Clears partial downloads of an earlier run; the scratch names start from 0 again each time.
    fs::remove_all(m_scratchPath, error);
    fs::create_directories(m_scratchPath, error);
    if (error) engine::Debug::LogError(fmt::format("{0}Can't prepare {1}: {2}", kLogPrefix, m_scratchPath.string(), error.message()));
}

void AssetBundleDownloader::Start() { StartRoutine(MainRoutine()); }

// Fills `m_localBundles` with the bundles that pass every check. An early return leaves the list
// empty, so each bundle the server lists is then downloaded.
void AssetBundleDownloader::LoadLocalManifest() {
    const fs::path manifestPath = LocalManifestPath();
    std::error_code error;
    if (!fs::exists(manifestPath, error)) return;
    const std::shared_ptr<engine::AssetBundle> bundle = engine::AssetBundle::LoadFromFile(manifestPath);
    if (!bundle) return;
    const auto manifest = bundle->LoadAsset<engine::AssetBundleManifest>(kManifestAssetName);
    if (!manifest) {
        bundle->Unload(true);
        return;
    }
    Json sizes;
    if (const std::optional<std::string> text = engine::ReadContentFile(m_basePath, Utility::GetPlatformName(), ".json")) {
        sizes = JsonText::Read(*text);
    } else {
        engine::Debug::LogWarning("JSON manifest does not exist. Skipping bundles size checking.");
    }
    // One bad bundle makes the set incomplete, but the loop goes on: the good ones are still
    // recorded and need no new download.
    bool good = true;
    for (const engine::AssetBundleManifest::Entry& entry : manifest->entries()) {
        const std::optional<fs::path> file = BundlePath(entry.name);
        if (!file) {
            good = false;
            continue;
        }
        if (!fs::is_regular_file(*file, error)) {
            engine::Debug::LogWarning(fmt::format("Local bundle does not exist: '{0}'", entry.name));
            good = false;
            continue;
        }
        const std::int64_t listed = BundleSizes::Listed(sizes, entry.name);
        const auto length = static_cast<std::int64_t>(fs::file_size(*file, error));
        // A listed size of 0 or less means no size is known, and the comparison is skipped.
        if (listed > 0 && listed != length) {
            engine::Debug::LogWarning(fmt::format(
                "Loaded bundle size not equal required in JSON manifest: '{0}' ({1}), requred size: {2}", entry.name, length, listed));
            good = false;
            continue;
        }
        // A trial load finds files of the right size that still cannot be opened. The bundle is
        // unloaded at once, as only the result matters.
        const std::shared_ptr<engine::AssetBundle> test = engine::AssetBundle::LoadFromFile(*file);
        if (!test) {
            engine::Debug::LogWarning(fmt::format("Test load local bundle failed! '{0}'", entry.name));
            good = false;
            continue;
        }
        test->Unload(true);
        // The hash is the one the local manifest states; it is not computed from the file here.
        m_localBundles.push_back(Bundleinfo::FromLocalPath(entry.name, *file, entry.hash));
    }
    m_isLocalAssetsGood = good;
    // Unloaded only now, because the loop above reads entries of a manifest that came from this
    // bundle.
    bundle->Unload(true);
}

// `ok` means that the request ended without a network error, not that the status was good, so
// callers check the answer themselves. `request` and `ok` are references: the caller must keep
// both alive until this routine ends, as `LoadRemoteManifest` does by waiting for it.
engine::Routine AssetBundleDownloader::Fetch(std::string url, bool waitBetweenTries, std::shared_ptr<web::WebRequest>& request,
                                            bool& ok) {
    ok = false;
    for (int tries = 1;; ++tries) {
        request = web::WebRequest::Get(url);
        request->Send();
        co_yield request;
        if (!request->isNetworkError()) break;
        // The limit counts the first try as well.
        if (tries >= kMaxRemoteManifestRequests || !CanTryRedownload(*request)) {
            engine::Debug::LogError(kLogPrefix + std::string("Can't load ") + url + ": " + request->error());
            co_return;
        }
        engine::Debug::LogWarning(kLogPrefix + std::string("Error while loading ") + url + ": " + request->error());
        engine::Debug::LogWarning(kLogPrefix + std::string("Try to redownload..."));
        // Without `waitBetweenTries` the next request goes out at once.
        if (waitBetweenTries) co_yield engine::WaitRealtime{kRetrySeconds};
    }
    ok = true;
}

bool AssetBundleDownloader::NamesAreSafe(const engine::AssetBundleManifest& manifest) const {
    bool safe = true;
    // `BundlePath` stands before `&& safe`, so it runs for every entry and each bad name is
    // logged, not just the first.
    for (const engine::AssetBundleManifest::Entry& entry : manifest.entries()) safe = BundlePath(entry.name).has_value() && safe;
    return safe;
}

// Gets the server's manifest, then its optional size list. A failure before
// `m_isRemoteManifestLoaded` is set leaves the local files untouched, since `MainRoutine` deletes
// and queues only with that flag.
engine::Routine AssetBundleDownloader::LoadRemoteManifest() {
    const std::string platform = Utility::GetPlatformName();
    const std::string manifestUrl = m_baseRemoteUri + platform + cacheInvalidationRandomQueryString;
    std::shared_ptr<web::WebRequest> request;
    bool ok = false;
    co_yield Fetch(manifestUrl, true, request, ok);
    if (!ok) co_return;
    // The server has no set for this title and version: say which bundle, not that it does not read.
    if (request->responseCode() >= 400) {
        m_missingBundle = m_baseRemoteUri + platform;
        engine::Debug::LogError(fmt::format("{0}The bundle '{1}' is missing: {2} answered {3}", kLogPrefix, platform,
                                            manifestUrl, request->responseCode()));
        co_return;
    }
    const std::shared_ptr<engine::AssetBundle> bundle = engine::AssetBundle::LoadFromMemory(request->text(), manifestUrl);
    if (!bundle) {
        engine::Debug::LogError(kLogPrefix + manifestUrl + " is not a valid asset bundle.");
        co_return;
    }
    const auto manifest = bundle->LoadAsset<engine::AssetBundleManifest>(kManifestAssetName);
    // Names become file names: one that cannot be refuses the whole list before anything is touched.
    if (!manifest || !NamesAreSafe(*manifest)) {
        bundle->Unload(true);
        co_return;
    }
    m_isRemoteManifestLoaded = true;
    // Copied before the next `Fetch` replaces `request`. The bytes are kept as received because
    // `WriteManifests` saves them as the local manifest.
    m_remoteManifestBytes = request->text();

    const std::string sizesUrl = m_baseRemoteUri + platform + ".json" + cacheInvalidationRandomQueryString;
    // The size list is optional: a failure here does not undo the loaded manifest.
    co_yield Fetch(sizesUrl, false, request, ok);
    if (ok && request->error().empty()) {
        m_remoteSizes = JsonText::Read(request->text());
        // Kept only when the text is a JSON object. Otherwise `m_remoteSizeBytes` stays unset, and
        // `WriteManifests` removes the old size file.
        if (m_remoteSizes.is_object()) m_remoteSizeBytes = request->text();
    }
    co_yield engine::NextFrame{};
    for (const engine::AssetBundleManifest::Entry& entry : manifest->entries()) {
        m_remoteBundles.push_back(
            Bundleinfo::FromRemotePath(entry.name, m_baseRemoteUri + entry.name, entry.hash, BundleSizes::Listed(m_remoteSizes, entry.name)));
    }
    co_yield engine::NextFrame{};
    // The entries have been copied into `m_remoteBundles`, so the manifest is no longer needed.
    bundle->Unload(true);
}

// Looks only at bundles that passed the local checks; files that failed them are not in
// `m_localBundles`.
void AssetBundleDownloader::DeleteDroppedBundles() {
    for (const Bundleinfo& local : m_localBundles) {
        // A bundle the server changed keeps its old file until the new one is checked and moved over it.
        const bool listed = std::any_of(m_remoteBundles.begin(), m_remoteBundles.end(),
                                        [&local](const Bundleinfo& remote) { return remote.bundleName == local.bundleName; });
        // A file whose hash is still listed must stay even under another name, since
        // `QueueDownloads` skips every remote bundle whose hash is held locally.
        if (listed || HasHash(m_remoteBundles, local.hash)) continue;
        std::error_code error;
        fs::remove(local.pathOrUri, error);
        if (error) engine::Debug::LogWarning(fmt::format("{0}Can't delete {1}: {2}", kLogPrefix, local.pathOrUri, error.message()));
    }
}

void AssetBundleDownloader::QueueDownloads() {
    int index = 0;
    for (const Bundleinfo& remote : m_remoteBundles) {
        if (HasHash(m_localBundles, remote.hash)) continue;
        const std::optional<fs::path> file = BundlePath(remote.bundleName);
        if (!file) continue;
        // Adds up the full size of the queued bundles only, so those already on disk do not count
        // towards the download.
        m_loadingFullBytes = BundleSizes::Add(m_loadingFullBytes, remote.size);
        // Scratch files are named by number ("0", "1" and so on), so each task has its own and
        // folders in bundle names play no part until the final move.
        m_tasksQueue.push_back(std::make_unique<DownloadFileTask>(remote.pathOrUri, *file, m_scratchPath / std::to_string(index++),
                                                                  remote.hash, remote.size));
    }
}

engine::Routine AssetBundleDownloader::MainRoutine() {
    // The local list must be ready first, as both the deletion and the queue compare against it.
    LoadLocalManifest();
    co_yield LoadRemoteManifest();
    if (m_isRemoteManifestLoaded) DeleteDroppedBundles();
    co_yield engine::NextFrame{};
    if (m_isRemoteManifestLoaded) QueueDownloads();
    // Set after the queue is filled, when `m_loadingFullBytes` has its final value.
    m_isSizeEstimated = true;
    // With the server's list in hand the local files are what it lists once the queue is done,
    // so the manifests follow even when nothing was fetched (a dropped bundle changes them).
    m_manifestsPending = m_isRemoteManifestLoaded;
    if (!m_tasksQueue.empty()) {
        m_isLoading = true;
        // From here on `Update` does the work; until this flag is set it returns at once.
        m_initDone = true;
        m_isDone = false;
    } else if (m_isRemoteManifestLoaded || m_isLocalAssetsGood) {
        m_initDone = true;
        // With nothing to fetch, this call can finish in the same frame instead of the next. If
        // `WaitBeforeBundlesDownload` is set it returns at once, and a later `Update` finishes.
        Update();
    } else if (MessageBox::Instance() != nullptr) {
        // Its button ends the game.
        MessageBox::Show(MessageBox::Type::Critical, kCantDownload);
    } else {
        // Nobody could close a box that is not there.
        engine::Debug::LogError(kCantDownload);
        GameData::QuitGame();
    }
}

// Checks a finished download in order: received, right hash, loadable, moved into place. Each
// failure deletes the scratch file, so the next try starts afresh, and the old bundle is not
// touched before the final move.
bool AssetBundleDownloader::IsBundleOk(DownloadFileTask& task) {
    std::error_code error;
    if (!task.Received()) {
        const std::string why = task.Request() ? task.Request()->error() : std::string("no request");
        engine::Debug::LogWarning(fmt::format("{0}Error while loading {1}: {2}", kLogPrefix, task.Uri(), why));
        fs::remove(task.TempFile(), error);
        return false;
    }
    // Computed from the downloaded bytes and compared with the hash in the server's manifest; a
    // cut or altered file fails here.
    const std::optional<engine::Hash128> hash = engine::Hash128::OfFile(task.TempFile());
    if (!hash || *hash != task.Hash()) {
        engine::Debug::LogWarning(fmt::format("{0}{1} does not have the hash {2}", kLogPrefix, task.Uri(), task.Hash().ToString()));
        fs::remove(task.TempFile(), error);
        return false;
    }
    if (const std::shared_ptr<engine::AssetBundle> bundle = engine::AssetBundle::LoadFromFile(task.TempFile())) {
        // Unloaded before the file is moved.
        bundle->Unload(true);
    } else {
        fs::remove(task.TempFile(), error);
        return false;
    }
    // A bundle name may contain folders that do not exist yet.
    fs::create_directories(task.FileName().parent_path(), error);
    // Replaces an older file of the same name in one step.
    fs::rename(task.TempFile(), task.FileName(), error);
    if (error) {
        engine::Debug::LogError(fmt::format("{0}Can't move {1} into place: {2}", kLogPrefix, task.FileName().string(), error.message()));
        fs::remove(task.TempFile(), error);
        return false;
    }
    return true;
}

// The size list goes first and the manifest last, and a failed size list holds the manifest back.
// Until the new manifest is in place, the old one still gives the old hashes for changed bundles,
// so an interrupted run queues them again at the next start.
bool AssetBundleDownloader::WriteManifests() {
    const fs::path manifestPath = LocalManifestPath();
    const fs::path sizesPath = manifestPath.string() + ".json";
    bool ok = true;
    if (m_remoteSizeBytes) {
        ok = WriteWhole(sizesPath, *m_remoteSizeBytes);
    } else {
        // Old sizes would fail the new bundles' checks; no list only skips them.
        std::error_code error;
        fs::remove(sizesPath, error);
    }
    return ok && WriteWhole(manifestPath, m_remoteManifestBytes);
}

// Runs once per `Update`: tasks whose wait is over go back to the queue, free places are filled
// from its front, and then the working tasks are looked at. A task is owned by exactly one of the
// three lists at a time.
void AssetBundleDownloader::StepTasks() {
    const float delta = engine::Time::unscaledDeltaTime();
    // Goes backwards, so erasing an entry does not shift those still to be visited.
    for (size_t i = m_waitingTasks.size(); i-- > 0;) {
        DownloadFileTask& task = *m_waitingTasks[i];
        task.SetWaitForSeconds(task.WaitForSeconds() - delta);
        if (task.WaitForSeconds() > 0.0f) continue;
        m_tasksQueue.push_back(std::move(m_waitingTasks[i]));
        m_waitingTasks.erase(m_waitingTasks.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // With a limit of 3 and 2 tasks working, one more starts; the rest stay queued until a place
    // is free.
    while (!m_tasksQueue.empty() && static_cast<int>(m_workingTasks.size()) < m_maxConcurentDownloads) {
        m_tasksQueue.front()->Start();
        m_workingTasks.push_back(std::move(m_tasksQueue.front()));
        m_tasksQueue.pop_front();
    }
    // Counted anew each time from the tasks still running; finished bundles are in
    // `m_progressBytes`. Bundles without a known size are left out of both.
    m_currentProgressBytes = 0;
    for (size_t i = 0; i < m_workingTasks.size();) {
        DownloadFileTask& task = *m_workingTasks[i];
        if (!task.IsDone()) {
            if (task.Size() > 0) m_currentProgressBytes += task.Downloaded();
            ++i;
            continue;
        }
        // Taken out of the list before the check. `i` is not advanced, because the erase moves the
        // next task into this place.
        std::unique_ptr<DownloadFileTask> finished = std::move(m_workingTasks[i]);
        m_workingTasks.erase(m_workingTasks.begin() + static_cast<std::ptrdiff_t>(i));
        const bool ok = IsBundleOk(*finished);
        // Released only after the check, which reads the request for its error text.
        finished->Release();
        if (ok) {
            if (finished->Size() > 0) m_progressBytes += finished->Size();
        } else {
            // A failed bundle waits and is then queued again, with no limit on the tries. Its
            // partial bytes leave the progress, which can therefore go down.
            finished->SetWaitForSeconds(kRetrySeconds);
            m_waitingTasks.push_back(std::move(finished));
        }
    }
}

void AssetBundleDownloader::Update() {
    if (!m_initDone || m_isDone || WaitBeforeBundlesDownload) return;
    StepTasks();
    // A waiting task counts as unfinished too, so the manifests are not written while a bundle
    // still has to be tried again.
    if (!m_tasksQueue.empty() || !m_workingTasks.empty() || !m_waitingTasks.empty()) return;
    if (m_manifestsPending) {
        m_manifestRetryWait -= engine::Time::unscaledDeltaTime();
        if (m_manifestRetryWait > 0.0f) return;
        if (!WriteManifests()) {
            // A failed write is tried again after this pause, and `m_isDone` stays unset until it
            // succeeds.
            m_manifestRetryWait = kRetrySeconds;
            return;
        }
        m_manifestsPending = false;
    }
    // Reached with no manifest written when the server's list was not loaded and the local set was
    // complete.
    m_isDone = true;
}

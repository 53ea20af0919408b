/*
 * Opens bundles by name, counts their users and steps the operations that wait for them. A load
 * finds the full bundle name in the manifest, picks a variant, queues downloads for it and its
 * dependencies, and then queues the operation that reads from it. Update steps that queue; a
 * finished download moves its name from downloading to loaded or errors, where
 * GetLoadedAssetBundle finds it for the waiting operations. The manifest has to be loaded through
 * Initialize first, since lookup, variants and dependencies rest on it. The shared state is the
 * one object behind S().
 */
#include "src/startup/asset_bundle_manager.h"

#include <algorithm>
#include <climits>
#include <map>

#include <fmt/format.h>

#include "platform/di/injector.h"
#include "platform/engine/application.h"
#include "platform/engine/ascii.h"
#include "platform/engine/content_file.h"
#include "platform/engine/debug.h"
#include "platform/engine/resources.h"
#include "platform/engine/text_asset.h"
#include "src/core/enum_names.h"
#include "src/data/game_data.h"
#include "src/startup/asset_bundle_utility.h"

namespace {

constexpr const char* kNoManifest = "Please initialize AssetBundleManifest by calling AssetBundleManager.Initialize()";

// Between calls a bundle name is in at most one of loaded, errors and downloading:
// LoadAssetBundleInternal starts only names found in none of them, and ProcessFinishedOperation
// moves them on.
struct State {
    AssetBundleManager::LogMode logMode = AssetBundleManager::LogMode::All;
    std::string baseDownloadingURL;
    std::vector<std::string> activeVariants;
    std::shared_ptr<engine::AssetBundleManifest> manifest;
    std::map<std::string, std::shared_ptr<LoadedAssetBundle>, std::less<>> loaded;
    std::map<std::string, std::string, std::less<>> errors;
    std::vector<std::string> downloading;
    std::vector<std::shared_ptr<AssetBundleLoadOperation>> inProgress;
    // Keyed by the bundle that needs them, with the names already remapped to variants. A bundle
    // with no entry waits for nothing but itself.
    std::map<std::string, std::vector<std::string>, std::less<>> dependencies;
    std::vector<AssetBundleManager::OverrideBaseDownloadingURLDelegate> overrides;
    bool initialized = false;
};

State& S() {
    static State state;
    return state;
}

std::string WithSlash(std::string_view text) {
    std::string result(text);
    if (result.empty() || result.back() != '/') result += '/';
    return result;
}

bool StartsWith(std::string_view text, std::string_view start) {
    // An empty start matches nothing; otherwise an empty folder path would make every URL look
    // local in LocalPathOf.
    return !start.empty() && text.substr(0, start.size()) == start;
}

std::string BaseURLOf(std::string_view bundleName) {
    // Asked in order: the first subscriber that returns a URL decides, and the base URL serves
    // when none does.
    for (const auto& subscriber : S().overrides) {
        if (std::optional<std::string> url = subscriber(bundleName)) return *url;
    }
    return S().baseDownloadingURL;
}

// The local file a URL names: a "file://" URL or a path in the data or content folder.
std::optional<std::string> LocalPathOf(const std::string& url) {
    if (StartsWith(url, "file://")) return url.substr(7);
    if (StartsWith(url, engine::Application::persistentDataPath()) || StartsWith(url, engine::Application::streamingAssetsPath())) {
        return url;
    }
    return std::nullopt;
}

// The name up to its first dot, or all of it when there is none: "ui.hd" and "ui" share the stem
// "ui".
std::string_view Stem(std::string_view name) { return name.substr(0, name.find('.')); }

}  // namespace

AssetBundleManager::LogMode AssetBundleManager::logMode() { return S().logMode; }
void AssetBundleManager::SetLogMode(LogMode mode) { S().logMode = mode; }
const std::string& AssetBundleManager::BaseDownloadingURL() { return S().baseDownloadingURL; }
void AssetBundleManager::SetBaseDownloadingURL(std::string url) { S().baseDownloadingURL = std::move(url); }
const std::vector<std::string>& AssetBundleManager::ActiveVariants() { return S().activeVariants; }
void AssetBundleManager::SetActiveVariants(std::vector<std::string> variants) { S().activeVariants = std::move(variants); }
const std::shared_ptr<engine::AssetBundleManifest>& AssetBundleManager::AssetBundleManifestObject() { return S().manifest; }
void AssetBundleManager::SetAssetBundleManifestObject(std::shared_ptr<engine::AssetBundleManifest> manifest) {
    S().manifest = std::move(manifest);
}
std::vector<AssetBundleManager::OverrideBaseDownloadingURLDelegate>& AssetBundleManager::overrideBaseDownloadingURL() {
    return S().overrides;
}

void AssetBundleManager::SetSourceAssetBundleURL(std::string_view absolutePath) {
    std::string url(absolutePath);
    if (StartsWith(url, "/") || (url.size() > 1 && url[1] == ':')) url = "file://" + url;
    S().baseDownloadingURL = WithSlash(url) + Utility::GetPlatformName() + "/";
}

void AssetBundleManager::SetSourceAssetBundleAbsoluteDirectory(std::string_view absolutePath) {
    S().baseDownloadingURL = WithSlash(absolutePath) + Utility::GetPlatformName() + "/";
}

void AssetBundleManager::SetSourceAssetBundleDirectory(std::string_view relativePath) {
    const std::string& streaming = engine::Application::streamingAssetsPath();
    const std::string base = engine::Application::isMobilePlatform() ? streaming : "file://" + streaming;
    // Unlike the setters above, this adds no platform folder, so relativePath has to bring it
    // where one is needed. The closing slash is added when a bundle's URL is built.
    S().baseDownloadingURL = WithSlash(base) + std::string(relativePath);
}

void AssetBundleManager::SetDevelopmentAssetBundleServer() {
    const auto text = engine::Resources::Load<engine::TextAsset>("AssetBundleServerURL");
    std::string url = text ? text->text() : std::string{};
    // Trims both ends. For text of blanks alone the first erase gets npos and clears it all, and
    // in the second npos + 1 wraps to 0, so the empty check below catches it.
    url.erase(0, url.find_first_not_of(" \t\r\n"));
    url.erase(url.find_last_not_of(" \t\r\n") + 1);
    if (url.empty()) {
        engine::Debug::LogError("Development Server URL could not be found.");
        return;
    }
    SetSourceAssetBundleURL(url);
}

void AssetBundleManager::Log(LogType logType, std::string_view text) {
    const std::string line = "[AssetBundleManager] " + std::string(text);
    // Errors get through in every log mode; the mode holds back only infos and warnings.
    if (logType == LogType::Error) {
        engine::Debug::LogError(line);
    } else if (S().logMode == LogMode::All) {
        logType == LogType::Warning ? engine::Debug::LogWarning(line) : engine::Debug::Log(line);
    }
}

std::shared_ptr<AssetBundleLoadManifestOperation> AssetBundleManager::Initialize() { return Initialize(Utility::GetPlatformName()); }

bool AssetBundleManager::IsInitialized() { return S().initialized; }

std::shared_ptr<AssetBundleLoadManifestOperation> AssetBundleManager::Initialize(const std::string& manifestAssetBundleName) {
    S().initialized = true;
    // The bundle is queued before the operation that reads it. Update steps in queue order, so a
    // bundle that finishes opening can be used in the same pass.
    LoadAssetBundle(manifestAssetBundleName, true);
    auto operation = std::make_shared<AssetBundleLoadManifestOperation>(manifestAssetBundleName, "AssetBundleManifest",
                                                                          typeid(engine::AssetBundleManifest));
    S().inProgress.push_back(operation);
    return operation;
}

void AssetBundleManager::LoadAssetBundle(const std::string& assetBundleName, bool isLoadingAssetBundleManifest) {
    Log(LogType::Info, std::string("Loading Asset Bundle ") + (isLoadingAssetBundleManifest ? "Manifest: " : ": ") + assetBundleName);
    if (!isLoadingAssetBundleManifest && !S().manifest) {
        Log(LogType::Error, kNoManifest);
        return;
    }
    const bool handled = LoadAssetBundleInternal(assetBundleName);
    // Dependencies are queued only along with a newly started download, not again for a bundle
    // that is already open, downloading or failed.
    if (!handled && !isLoadingAssetBundleManifest) LoadDependencies(assetBundleName);
}

// Returns true when nothing new was started, because the bundle is open, on its way or failed, and
// false when an operation was queued.
bool AssetBundleManager::LoadAssetBundleInternal(const std::string& assetBundleName) {
    State& state = S();
    if (const auto open = state.loaded.find(assetBundleName); open != state.loaded.end()) {
        ++open->second->m_ReferencedCount;
        return true;
    }
    if (std::find(state.downloading.begin(), state.downloading.end(), assetBundleName) != state.downloading.end()) return true;
    // A failed bundle keeps its error; it is not opened again.
    if (state.errors.contains(assetBundleName)) return true;

    const std::string url = WithSlash(BaseURLOf(assetBundleName)) + assetBundleName;
    std::shared_ptr<AssetBundleDownloadOperation> operation;
    const std::optional<std::string> path = LocalPathOf(url);
    // Checked before either way of opening. The refusal goes through the queue like a download, so
    // its text lands in errors and reaches the waiting operation the usual way.
    if (!engine::IsSafeRelativeName(assetBundleName)) {
        operation = std::make_shared<AssetBundleRefusedOperation>(assetBundleName, url, "the name can't be a bundle file's name");
    } else if (!path) {
        operation = std::make_shared<AssetBundleDownloadWebRequestOperation>(assetBundleName, web::WebRequest::Get(url));
    } else {
        operation = std::make_shared<AssetBundleDownloadFileOperation>(assetBundleName, *path);
    }
    state.inProgress.push_back(operation);
    state.downloading.push_back(assetBundleName);
    return false;
}

void AssetBundleManager::LoadDependencies(const std::string& assetBundleName) {
    State& state = S();
    if (!state.manifest) {
        Log(LogType::Error, kNoManifest);
        return;
    }
    std::vector<std::string> dependencies = state.manifest->GetAllDependencies(assetBundleName);
    if (dependencies.empty()) return;
    for (std::string& dependency : dependencies) dependency = RemapVariantName(dependency);
    // Recorded in the same call that starts the bundle, so GetLoadedAssetBundle can't hand it out
    // before these are open. The names are the remapped ones because loaded and errors are keyed
    // by them.
    state.dependencies[assetBundleName] = dependencies;
    for (const std::string& dependency : dependencies) LoadAssetBundleInternal(dependency);
}

// Picks, among the manifest's variants with the same stem, the one that comes first in the active
// variants. With "hd", "sd" active and the candidates "ui.sd", "ui.hd", the ranks are 1 and 0, so
// "ui.hd" wins. A name that has no variants comes back unchanged, as does any name while there is
// no manifest.
std::string AssetBundleManager::RemapVariantName(const std::string& assetBundleName) {
    if (!S().manifest) return assetBundleName;
    const std::vector<std::string> withVariant = S().manifest->GetAllAssetBundlesWithVariant();
    const std::vector<std::string>& active = S().activeVariants;
    int bestFit = INT_MAX;
    const std::string* best = nullptr;
    for (const std::string& candidate : withVariant) {
        if (Stem(candidate) != Stem(assetBundleName)) continue;
        const std::string variant = candidate.substr(candidate.find('.') + 1);
        const auto found = std::find(active.begin(), active.end(), variant);
        // INT_MAX - 1 puts an inactive variant behind every active one but ahead of the starting
        // INT_MAX, so the first such candidate is kept when nothing better turns up.
        const int rank = found == active.end() ? INT_MAX - 1 : static_cast<int>(found - active.begin());
        if (rank < bestFit) {
            bestFit = rank;
            best = &candidate;
        }
    }
    if (best == nullptr) return assetBundleName;
    if (bestFit == INT_MAX - 1) {
        engine::Debug::LogWarning("Ambigious asset bundle variant chosen because there was no matching active variant: " + *best);
    }
    return *best;
}

std::string AssetBundleManager::FindAssetBundle(std::string_view prefix) {
    if (S().manifest) {
        for (const engine::AssetBundleManifest::Entry& entry : S().manifest->entries()) {
            // Only the start of the name is compared, and the first entry in manifest order wins:
            // "a/ui" finds "a/ui.hd", but "a/ui_old" instead if that is listed earlier.
            if (entry.name.starts_with(prefix)) return entry.name;
        }
    }
    engine::Debug::LogError(fmt::format("No assets bundle found with name starts with '{0}'", prefix));
    return {};
}

std::string AssetBundleManager::TitleBundleFolder() { return engine::ToAsciiLower(EnumNames::Name(GameData::CurInterface())); }

std::string AssetBundleManager::GameBundle(std::string_view assetBundleName) {
    return TitleBundleFolder() + "/" + std::string(assetBundleName);
}

// Callers must go on with the returned name, not their own: it is the full, remapped one under
// which the bundle is tracked. An empty one makes the operation built on it finish at once without
// a result.
std::string AssetBundleManager::OpenForLoad(std::string_view assetBundleName, const std::string& what) {
    const std::string bundle = FindAssetBundle(assetBundleName);
    // No bundle of that name: nothing to download; the load ends empty.
    if (bundle.empty()) return bundle;
    Log(LogType::Info, what + " from " + bundle + " bundle");
    std::string remapped = RemapVariantName(bundle);
    LoadAssetBundle(remapped);
    return remapped;
}

std::shared_ptr<AssetBundleLoadAssetOperation> AssetBundleManager::LoadAssetAsync(std::string_view assetBundleName,
                                                                                 const std::string& assetName,
                                                                                 const std::type_info& type) {
    const std::string bundle = OpenForLoad(assetBundleName, "Loading " + assetName);
    auto operation = std::make_shared<AssetBundleLoadAssetOperationFull>(bundle, assetName, type);
    S().inProgress.push_back(operation);
    return operation;
}

std::shared_ptr<AssetBundleLoadAllAssetsOperation> AssetBundleManager::LoadAllAssetsAsync(std::string_view assetBundleName,
                                                                                        const std::type_info& type) {
    const std::string bundle = OpenForLoad(assetBundleName, std::string("Loading all assets of type ") + type.name());
    auto operation = std::make_shared<AssetBundleLoadAllAssetsOperationFull>(bundle, type);
    S().inProgress.push_back(operation);
    return operation;
}

void AssetBundleManager::Inject(di::Injector& injector) {
    m_AssetBundleLoadLevelOperationFactory = injector.TryResolve<AssetBundleLoadLevelOperation::Factory>();
}

std::shared_ptr<AssetBundleLoadOperation> AssetBundleManager::LoadLevelAsync(std::string_view assetBundleName,
                                                                           const std::string& levelName, bool isAdditive,
                                                                           di::ExtraBindings extraBindings) {
    const std::string bundle = OpenForLoad(assetBundleName, "Loading " + levelName);
    // Without the injected factory the operation is built directly; it then has no scene loader
    // and opens the scene through the engine.
    std::shared_ptr<AssetBundleLoadLevelOperation> operation =
        m_AssetBundleLoadLevelOperationFactory
            ? m_AssetBundleLoadLevelOperationFactory->Create(bundle, levelName, isAdditive, std::move(extraBindings))
            : std::make_shared<AssetBundleLoadLevelOperation>(bundle, levelName, isAdditive, std::move(extraBindings));
    S().inProgress.push_back(operation);
    return operation;
}

// Null has two meanings: with error filled in, the bundle or a dependency has failed; with error
// untouched, the bundle is not ready. It counts as ready only when all its recorded dependencies
// are open too.
LoadedAssetBundle* AssetBundleManager::GetLoadedAssetBundle(const std::string& assetBundleName, std::string& error) {
    State& state = S();
    if (const auto failed = state.errors.find(assetBundleName); failed != state.errors.end()) {
        error = failed->second;
        return nullptr;
    }
    const auto open = state.loaded.find(assetBundleName);
    if (open == state.loaded.end()) return nullptr;
    const auto dependencies = state.dependencies.find(assetBundleName);
    if (dependencies == state.dependencies.end()) return open->second.get();
    for (const std::string& dependency : dependencies->second) {
        // A failed dependency fails the bundle even when the bundle itself is open. Waiting on
        // would not help, as a failed name is not tried again.
        if (const auto failed = state.errors.find(dependency); failed != state.errors.end()) {
            error = failed->second;
            return nullptr;
        }
        if (!state.loaded.contains(dependency)) return nullptr;
    }
    return open->second.get();
}

bool AssetBundleManager::IsAssetBundleDownloaded(const std::string& assetBundleName) {
    // Looks at the bundle alone, so it can be true while GetLoadedAssetBundle still waits for a
    // dependency.
    return S().loaded.contains(assetBundleName);
}

void AssetBundleManager::UnloadAssetBundle(const std::string& assetBundleName) {
    const std::string name = RemapVariantName(assetBundleName);
    UnloadAssetBundleInternal(name);
    UnloadDependencies(name);
}

void AssetBundleManager::UnloadDependencies(const std::string& assetBundleName) {
    const auto dependencies = S().dependencies.find(assetBundleName);
    if (dependencies == S().dependencies.end()) return;
    // Taken out before the erase, which destroys the vector the names live in.
    const std::vector<std::string> names = std::move(dependencies->second);
    S().dependencies.erase(dependencies);
    for (const std::string& dependency : names) UnloadAssetBundleInternal(dependency);
}

void AssetBundleManager::UnloadAssetBundleInternal(const std::string& assetBundleName) {
    std::string error;
    LoadedAssetBundle* bundle = GetLoadedAssetBundle(assetBundleName, error);
    if (bundle == nullptr) return;
    // With a count of 2 this leaves 1 and the bundle stays open; only a count that reaches 0 goes
    // on to the unload.
    if (--bundle->m_ReferencedCount > 0) return;
    const std::shared_ptr<LoadedAssetBundle> keep = S().loaded.at(assetBundleName);
    keep->OnUnload();
    S().loaded.erase(assetBundleName);
    Log(LogType::Info, assetBundleName + " has been unloaded successfully");
}

void AssetBundleManager::Update() {
    std::vector<std::shared_ptr<AssetBundleLoadOperation>>& operations = S().inProgress;
    // No increment in the loop header: after an erase the next operation has moved to index i, so
    // i advances only past one that stays.
    for (size_t i = 0; i < operations.size();) {
        if (operations[i]->Update()) {
            ++i;
            continue;
        }
        // A copy, not a reference: the erase shifts the slots and may drop the queue's last hold
        // on the operation, which is still needed for the call below.
        const std::shared_ptr<AssetBundleLoadOperation> finished = operations[i];
        operations.erase(operations.begin() + static_cast<std::ptrdiff_t>(i));
        ProcessFinishedOperation(*finished);
    }
}

// Drops everything at once, including the manifest, the URL overrides and the log mode, so
// Initialize has to run again before bundles can be loaded by name.
void AssetBundleManager::OnDestroy() { S() = State{}; }

void AssetBundleManager::ProcessFinishedOperation(AssetBundleLoadOperation& operation) {
    auto* download = dynamic_cast<AssetBundleDownloadOperation*>(&operation);
    // Asset and scene operations keep their own results; only a download has an outcome to record
    // here.
    if (download == nullptr) return;
    State& state = S();
    if (download->error.empty()) {
        state.loaded[download->assetBundleName] = download->assetBundle;
    } else {
        state.errors[download->assetBundleName] =
            fmt::format("Failed downloading bundle {0} from {1}: {2}", download->assetBundleName, download->GetSourceURL(), download->error);
    }
    std::erase(state.downloading, download->assetBundleName);
}

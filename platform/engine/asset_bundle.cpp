/*
 * Turns the JSON text of a bundle into named entries and makes assets from them on demand.
 * LoadFromMemory checks the whole document first, and the constructor then enters the bundle in a
 * process-wide list of open ones. That list serves both the check for duplicate names and the
 * scene lookup. Loads go through Read, which caches each asset it makes by name. Unload takes the
 * bundle off the list, after which lookups and loads find nothing, while assets already handed out
 * live on with their holders.
 */
#include "platform/engine/asset_bundle.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "platform/engine/asset_bundle_manifest.h"
#include "platform/engine/debug.h"
#include "platform/engine/json.h"
#include "platform/engine/json_text.h"
#include "platform/engine/object_template.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/text_asset.h"

namespace engine {

namespace {

constexpr const char* kKinds[] = {"text", "template", "data", "scene", "manifest"};

// Never destroyed: bundles held by other statics unload after this file's statics are gone.
std::vector<AssetBundle*>& OpenBundles() {
    static auto* open = new std::vector<AssetBundle*>;
    return *open;
}

// Scenes of the open bundles, asked before the content folder.
class OpenBundlesSceneSource final : public SceneSource {
public:
    std::optional<SceneFile> Read(std::string_view sceneName) override {
        // Bundles are asked in the order they were opened, so when two hold a scene of the same
        // name the one opened first supplies it.
        for (AssetBundle* bundle : OpenBundles()) {
            if (std::optional<std::string> text = bundle->SceneText(sceneName)) return SceneFile{std::move(*text), bundle->name()};
        }
        return std::nullopt;
    }
};

void AddSceneSourceOnce() {
    // One source serves the whole process. It reads the list of open bundles at each request, so
    // it needs no change when bundles open or close.
    static bool added = false;
    if (added) return;
    added = true;
    SceneManager::AddSceneSource(std::make_shared<OpenBundlesSceneSource>());
}

// Matches the exact type, so a class derived from TextAsset counts as "data". So does Asset
// itself, which is why LoadAllAssets tests for it separately.
const char* KindOf(const std::type_info& type) {
    if (type == typeid(TextAsset)) return "text";
    if (type == typeid(ObjectTemplate)) return "template";
    if (type == typeid(AssetBundleManifest)) return "manifest";
    return "data";
}

bool IsKnownKind(const std::string& kind) {
    return std::find(std::begin(kKinds), std::end(kKinds), kind) != std::end(kKinds);
}

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Debug::LogError(fmt::format("AssetBundle: can't open {0}", path.string()));
        return nullptr;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return LoadFromMemory(bytes.str(), path.string());
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::string_view bytes, std::string_view origin) {
    const Json document = JsonText::Read(bytes);
    // Anything but an object yields end(), so the test below fails on its first condition and
    // never looks up keys in a value that has none.
    const auto format = document.is_object() ? document.find("bundle") : document.end();
    if (format == document.end() || *format != 1 || !document.contains("name") || !document["name"].is_string() ||
        !document.contains("assets") || !document["assets"].is_array()) {
        Debug::LogError(fmt::format("AssetBundle: {0} is not an asset bundle", origin));
        return nullptr;
    }
    // Nothing is registered until every entry has passed, so one malformed entry refuses the whole
    // bundle and leaves no trace. When two entries share a name, emplace keeps the first.
    std::map<std::string, Entry, std::less<>> entries;
    for (const Json& item : document["assets"]) {
        const bool wellFormed = item.is_object() && item.contains("name") && item["name"].is_string() &&
                                item.contains("kind") && item["kind"].is_string() && item.contains("text") &&
                                item["text"].is_string() && IsKnownKind(item["kind"].get<std::string>());
        if (!wellFormed) {
            Debug::LogError(fmt::format("AssetBundle: {0} holds an entry without a name, a known kind and a text", origin));
            return nullptr;
        }
        entries.emplace(item["name"].get<std::string>(), Entry{item["kind"].get<std::string>(), item["text"].get<std::string>()});
    }
    std::string name = document["name"].get<std::string>();
    // The check has to come before construction, because the constructor adds the bundle to the
    // open list without looking for its name.
    if (FindOpen(name) != nullptr) {
        Debug::LogError(fmt::format("AssetBundle: {0} can't be opened because the bundle \"{1}\" is already open", origin, name));
        return nullptr;
    }
    return std::make_shared<AssetBundle>(std::move(name), std::move(entries));
}

// A file that fails to open still gives a finished request, not a null one; its assetBundle() is
// null.
std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(const std::filesystem::path& path) {
    return std::make_shared<AssetBundleCreateRequest>(LoadFromFile(path));
}

// The pointer does not own the bundle: the list holds raw pointers and keeps nothing alive. It
// dangles once the last shared_ptr is gone.
AssetBundle* AssetBundle::FindOpen(std::string_view name) {
    for (AssetBundle* bundle : OpenBundles()) {
        if (bundle->name() == name) return bundle;
    }
    return nullptr;
}

AssetBundle::AssetBundle(std::string name, std::map<std::string, Entry, std::less<>> entries)
    : m_name(std::move(name)), m_entries(std::move(entries)) {
    OpenBundles().push_back(this);
    AddSceneSourceOnce();
}

// Takes the raw pointer off the open list before the object goes. Passing false is enough, since
// m_loaded is destroyed with the bundle anyway.
AssetBundle::~AssetBundle() { Unload(false); }

bool AssetBundle::Contains(std::string_view assetName) const {
    return m_open && m_entries.find(assetName) != m_entries.end();
}

// Names come sorted, as the map keeps them. The entries outlive Unload, so a closed bundle still
// lists its names although Contains says false for them.
std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : m_entries) {
        if (entry.kind != "scene") names.push_back(name);
    }
    return names;
}

std::vector<std::string> AssetBundle::GetAllScenePaths() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : m_entries) {
        if (entry.kind == "scene") names.push_back(name);
    }
    return names;
}

std::optional<std::string> AssetBundle::SceneText(std::string_view sceneName) const {
    const auto found = m_entries.find(sceneName);
    if (!m_open || found == m_entries.end() || found->second.kind != "scene") return std::nullopt;
    return found->second.text;
}

std::shared_ptr<Asset> AssetBundle::LoadAsset(std::string_view assetName, const std::type_info& type) {
    const auto found = m_entries.find(assetName);
    // The kind must match even for an asset that is already cached: asking for a "text" entry as
    // ObjectTemplate gives null.
    if (!m_open || found == m_entries.end() || found->second.kind != KindOf(type)) return nullptr;
    return Read(found->first, found->second, type);
}

std::vector<std::shared_ptr<Asset>> AssetBundle::LoadAllAssets(const std::type_info& type) {
    std::vector<std::shared_ptr<Asset>> assets;
    if (!m_open) return assets;
    // Asset as the type means every kind except scenes, which are handed out as text by SceneText.
    // An entry that can't be read is left out, so the result may be shorter than the list of
    // names.
    const bool any = type == typeid(Asset);
    for (const auto& [name, entry] : m_entries) {
        if (entry.kind == "scene" || (!any && entry.kind != KindOf(type))) continue;
        if (std::shared_ptr<Asset> asset = Read(name, entry, type)) assets.push_back(std::move(asset));
    }
    return assets;
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAssetAsync(std::string_view assetName, const std::type_info& type) {
    std::vector<std::shared_ptr<Asset>> assets;
    // A failed load leaves the list empty instead of storing a null, so asset() gives null and
    // allAssets() holds only real assets.
    if (std::shared_ptr<Asset> asset = LoadAsset(assetName, type)) assets.push_back(std::move(asset));
    return std::make_shared<AssetBundleRequest>(std::move(assets));
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAllAssetsAsync(const std::type_info& type) {
    return std::make_shared<AssetBundleRequest>(LoadAllAssets(type));
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    // Only the removal from the list is guarded. Unload(true) after an earlier Unload(false)
    // therefore still drops the cached assets.
    if (m_open) {
        std::erase(OpenBundles(), this);
        m_open = false;
    }
    if (unloadAllLoadedObjects) m_loaded.clear();
}

std::shared_ptr<Asset> AssetBundle::Read(const std::string& assetName, const Entry& entry, const std::type_info& type) {
    // Repeated loads of a name share one object for as long as the cache holds it.
    if (const auto cached = m_loaded.find(assetName); cached != m_loaded.end()) return cached->second;
    const std::string origin = m_name + "/" + assetName;
    std::shared_ptr<Asset> asset;
    if (entry.kind == "manifest") {
        const Json document = JsonText::Read(entry.text);
        asset = AssetBundleManifest::FromJson(document, origin);
    } else {
        // Text and template entries have a fixed type, so they come out right even when Asset was
        // asked for. A data entry takes the requested type, or DataAsset when that is just Asset.
        const std::type_info& kindType = entry.kind == "text"       ? typeid(TextAsset)
                                         : entry.kind == "template" ? typeid(ObjectTemplate)
                                                                    : (type == typeid(Asset) ? typeid(DataAsset) : type);
        asset = Resources::FromText(entry.text, kindType, origin);
    }
    // A failure is not cached, so the next load of the name reads the entry again.
    if (!asset) return nullptr;
    asset->SetName(assetName);
    m_loaded.emplace(assetName, asset);
    return asset;
}

}  // namespace engine
